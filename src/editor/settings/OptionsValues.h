#pragma once

#include "editor/settings/KV_Options.h"
#include "editor/settings/SettingsControls.h"

// Range, step and shown decimals of a number box of the options dialog.
struct TOptionsNumberRange {
    double min;
    double max;
    double step;
    int decimals;

    // What the box holds after being given `value`: within the range, rounded to the decimals.
    double boxValue(double value) const;
};

namespace optionsranges {
inline constexpr TOptionsNumberRange nbOP_AutoPitchPrecision{0.001, 0.1, 0.001, 3};
inline constexpr TOptionsNumberRange nbOP_AutoPitchSteps{1.0, 100.0, 2.0, 0};
inline constexpr TOptionsNumberRange nbOP_AutoPitchGapAllowance{0.01, 1.0, 0.01, 2};
inline constexpr TOptionsNumberRange nbPrintCalibration{50.0, 150.0, 0.5, 2};
inline constexpr TOptionsNumberRange nbBoxStitchDistance{0.1, 1000.0, 0.1, 1};
} // namespace optionsranges

// The values of the options dialog's controls, named after them.
struct TOptionsDialogValues {
    bool rbAutoPitchFixed = false;
    bool rbAutoPitchAuto = true;
    bool chkForceFitLastPrick = true;
    double nbOP_AutoPitchPrecision = 0.001;
    double nbOP_AutoPitchSteps = 50.0;
    double nbOP_AutoPitchGapAllowance = 0.1;
    bool chkUseAutoSave = false;
    bool chkIncrementalSelection = false;
    bool chkMentoriWithoutCtrl = true;
    double nbPrintCalibrationX = 100.0;
    double nbPrintCalibrationY = 100.0;
    double nbBoxStitchDistance = 100.0;
    bool chkOP_ReverseZoomDirection = false;
    bool chkOP_ReverseKeyboardPanDirection = true;
};

// The dialog's controls filled from the settings, each number as its box would hold it.
TOptionsDialogValues optionsToDialogValues(const TKV_Options& options);

// What OK does: the controls' values go back into the settings (the pricking mode is fixed
// unless "Auto Pitch" is checked; the trial count is rounded to a whole number), and the main
// window's default pricking mode follows the new setting.
void acceptOptionsDialog(const TOptionsDialogValues& values, TKV_Options& options,
                         TSettingsControls& controls);
