#pragma once

#include "editor/settings/OptionsDialogPort.h"
#include "editor/settings/OptionsValues.h"
#include "editor/ui/TranslatedDialog.h"

class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QRadioButton;

// The options dialog: the settings that users change by hand. Its number boxes evaluate
// arithmetic typed into them when Enter is pressed. The controls carry their component names as
// object names, which are also their translation keys. It does not write the settings file.
class TfrmOptions : public TTranslatedDialog, public IOptionsDialog {
    Q_OBJECT
  public:
    explicit TfrmOptions(QWidget* parent = nullptr);

    // Fills the controls from the settings and shows the dialog modally. On OK the controls'
    // values go back into the settings and the main window's pricking mode follows; Cancel
    // changes nothing. True on OK.
    bool editOptions(TKV_Options& options, TSettingsControls& controls) override;

    void setValues(const TOptionsDialogValues& values);
    TOptionsDialogValues values() const;

  private:
    QRadioButton* rbAutoPitchAuto = nullptr;
    QRadioButton* rbAutoPitchFixed = nullptr;
    QCheckBox* chkForceFitLastPrick = nullptr;
    QDoubleSpinBox* nbOP_AutoPitchPrecision = nullptr;
    QDoubleSpinBox* nbOP_AutoPitchSteps = nullptr;
    QDoubleSpinBox* nbOP_AutoPitchGapAllowance = nullptr;
    QCheckBox* chkUseAutoSave = nullptr;
    QCheckBox* chkIncrementalSelection = nullptr;
    QCheckBox* chkMentoriWithoutCtrl = nullptr;
    QDoubleSpinBox* nbPrintCalibrationX = nullptr;
    QDoubleSpinBox* nbPrintCalibrationY = nullptr;
    QDoubleSpinBox* nbBoxStitchDistance = nullptr;
    QCheckBox* chkOP_ReverseZoomDirection = nullptr;
    QCheckBox* chkOP_ReverseKeyboardPanDirection = nullptr;
    QDialogButtonBox* buttons = nullptr;
};
