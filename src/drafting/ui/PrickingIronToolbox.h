#pragma once

#include "drafting/holes/PrickingIronToolboxPort.h"
#include "editor/ui/TranslatedDialog.h"

#include <QObject>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class TEditor;
class TExpressionNumberBox;
class TPrickingIron;
class TPrickingIronGroup;
class TPrickingIronLibrary;
class TPrickingIronPreview;

// "Change Stitching Hole Type", the pricking-iron toolbox: the iron groups of the library in a
// list, the properties of the selected one (kind, blade width, height, slant, pitch, name, blade
// counts) with three live previews, and buttons that add, delete and re-order groups. Changes go
// into the library at once ("Apply Changes Made" for the properties); IsUpdated says whether any
// was made. Built-in groups can be edited but not deleted; a deleted group is retired, never
// freed. Its captions show in the program's language.
class TfrmChangeStitchingHoleType : public TTranslatedDialog {
    Q_OBJECT
  public:
    TfrmChangeStitchingHoleType(TEditor& editor, TPrickingIronLibrary& library,
                                QWidget* parent = nullptr);
    ~TfrmChangeStitchingHoleType() override;

    // One list item per group of the library, in order.
    void fillList();
    // The group of the selected list item; null when none is selected.
    TPrickingIronGroup* getSelectedGroup() const;
    bool IsUpdated() const { return FIsUpdated; }
    bool IsInverted() const;

    // ---- handlers (public for the tests that drive them) ----
    void lbPrickingIronGroupsChange();
    // A property control changed; `display` for the two check boxes that only change the view.
    void nbWidthChange(bool display);
    // Applies the controls to the selected group; false (with a message, nothing changed) for
    // malformed blade counts.
    bool btnPTB_ApplyChangeClick();
    void btnCreateNewGroupClick();
    void btnDeletePrickingIronGroupClick();
    // -1 for the up arrow, +1 for the down arrow.
    void btnUpClick(int step);
    // OK: with unapplied edits the user is asked whether to apply them first.
    void Button1Click();

  private:
    void buildControls();
    void applyControlsToIron(TPrickingIron& iron) const;
    // A copy of the selected iron with the controls' values, for the previews; null without a
    // selected group.
    std::unique_ptr<TPrickingIron> previewIron() const;
    void repaintPreviews();
    QString phrase(const char* key, const char* english) const;

    TEditor& FEditor;
    TPrickingIronLibrary& FLibrary;
    TPrickingIronGroup* FSelectedPrickingIronGroup = nullptr;
    bool FIsUpdated = false;
    bool FLoading = false;

    QListWidget* lbPrickingIronGroups = nullptr;
    QPushButton* btnCreateNewGroup = nullptr;
    QPushButton* btnDeletePrickingIronGroup = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    QWidget* pnlProperties = nullptr;
    QComboBox* cmbStitchingHoleType = nullptr;
    TExpressionNumberBox* nbWidth = nullptr;
    TExpressionNumberBox* nbHeight = nullptr;
    TExpressionNumberBox* nbAngle = nullptr;
    TExpressionNumberBox* nbPitch = nullptr;
    QLineEdit* edPrickingIronName = nullptr;
    QLineEdit* edNumOfBlades = nullptr;
    TPrickingIronPreview* pbMag = nullptr;
    TPrickingIronPreview* pbHorizontal = nullptr;
    TPrickingIronPreview* pbVertical = nullptr;
    QCheckBox* chkShow5mm = nullptr;
    QCheckBox* chkPTB_Invert = nullptr;
    QPushButton* btnPTB_ApplyChange = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};

// The toolbox as the hole commands ask for it: made for one use, modal.
class TPrickingIronToolboxPort : public QObject, public IPrickingIronToolbox {
    Q_OBJECT
  public:
    TPrickingIronToolboxPort(TEditor& editor, QWidget* parent);
    TPrickingIronToolboxResult execute(TPrickingIronLibrary& library) override;

  private:
    TEditor& FEditor;
    QWidget* FParent;
};
