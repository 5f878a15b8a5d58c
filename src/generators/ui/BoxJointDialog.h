#pragma once

#include "generators/boxjoint/BoxJointCommand.h"
#include "generators/ui/GeneratorForm.h"

#include <array>

class IEditorHost;
class QRadioButton;
class TBoxJointPreview;

// The box-joint maker `frmBoxJoint`: outer sizes, pin width and overhang, bottom offset, the six
// board thicknesses ("Same thickness" copies the first into the others and locks them), kerf,
// closed or open box with its lid, the sliding lid's groove, and the live preview beside them.
// Every change remakes the preview at once.
class TfrmBoxJoint : public TGeneratorForm, public IBoxJointDialog {
    Q_OBJECT
  public:
    TfrmBoxJoint(IEditorHost& host, TTranslate translate, QWidget* parent = nullptr);

    bool execute(const QString& caption, TBoxJointValues& values) override;

    // The values the controls show now.
    TBoxJointValues readDialogValues() const;
    TBoxJointPreview* preview() const { return pbBoxJoint; }
    TExpressionNumberBox* thicknessBox(int panel) const { return FThickness[size_t(panel)]; }
    QCheckBox* sameThicknessBox() const { return chkBJ_IsSameThickness; }
    QRadioButton* openBoxButton() const { return rbBJ_OpenBox; }
    QRadioButton* slidingLidButton() const { return rbBJ_WithSlidingLid; }
    TExpressionNumberBox* grooveOffsetBox() const { return nbBJ_GrooveOffset; }

  private:
    void showValues(const TBoxJointValues& values);
    // Enables what the choices allow and remakes the preview.
    void remake();

    TTranslate FTranslate;
    bool FShowing = false;
    TExpressionNumberBox* nbBJ_BoxWidth = nullptr;
    TExpressionNumberBox* nbBJ_BoxHeight = nullptr;
    TExpressionNumberBox* nbBJ_BoxDepth = nullptr;
    TExpressionNumberBox* nbBJ_PinWidth = nullptr;
    TExpressionNumberBox* nbBJ_PinOverhang = nullptr;
    TExpressionNumberBox* nbBJ_BottomOffset = nullptr;
    std::array<TExpressionNumberBox*, 6> FThickness{};
    QCheckBox* chkBJ_IsSameThickness = nullptr;
    TExpressionNumberBox* nbBJ_Kerf = nullptr;
    QRadioButton* rbBJ_ClosedBox = nullptr;
    QRadioButton* rbBJ_OpenBox = nullptr;
    QRadioButton* rbBJ_NoLid = nullptr;
    QRadioButton* rbBJ_WithLid = nullptr;
    QRadioButton* rbBJ_WithSlidingLid = nullptr;
    TExpressionNumberBox* nbBJ_GrooveOffset = nullptr;
    TExpressionNumberBox* nbBJ_GrooveDepth = nullptr;
    TBoxJointPreview* pbBoxJoint = nullptr;
};
