/*
 * Checks the default settings and the way they pass through the options dialog.
 * optionsToDialogValues turns the settings into what the boxes show, limited to their ranges and
 * decimals, and acceptOptionsDialog writes the dialog's values back into the settings and into the
 * controls for the pitch mode. The tests take the round trip with untouched defaults, with numbers
 * outside the ranges and with changed values.
 */
#include "editor/settings/KV_Options.h"
#include "common/TestSupport.h"
#include "editor/settings/OptionsValues.h"

#include <functional>
#include <gtest/gtest.h>

// The settings the file does not carry keep these values for the whole run unless a command
// changes them; the stored ones are checked against the defaults file of the settings tests.
TEST(KV_OptionsTest, DefaultsOfSettingsNotStoredInTheFile)
{
    const TKV_Options o;
    EXPECT_EQ(o.FStitchColor, 0xFFFFFFFFu);
    EXPECT_EQ(o.FStitchOpacity, 1.0f);
    EXPECT_EQ(o.FWhiteBGColor, 0xFFF8F8F8u);
    EXPECT_TRUE(o.FHighlightSnapTargets);
    EXPECT_TRUE(o.FLangID.isEmpty());
    EXPECT_TRUE(o.FDefaultFont.isEmpty());
    EXPECT_TRUE(o.FLastVersion.isEmpty());
    EXPECT_TRUE(o.FPinSideBar);
    EXPECT_TRUE(o.FLoadDemoProjectAtStartup);
}

TEST(OptionsDialogValuesTest, DefaultsPassThroughTheDialogUnchanged)
{
    // Kept apart and never passed to the dialog, so it still holds the original values to compare
    // with.
    const TKV_Options defaults;
    TKV_Options o;
    TSettingsControls controls;
    const TOptionsDialogValues values = optionsToDialogValues(o);
    EXPECT_TRUE(values.rbAutoPitchAuto);
    EXPECT_FALSE(values.rbAutoPitchFixed);
    // The setting is a float, and 0.001f widened to double is not equal to 0.001. The exact
    // comparison holds only because the shown number is rounded to the box's decimals.
    EXPECT_EQ(values.nbOP_AutoPitchPrecision, 0.001);
    EXPECT_EQ(values.nbOP_AutoPitchGapAllowance, 0.1);
    // Writing the rounded double back has to give the same float again, or pressing OK without a
    // change would alter the settings.
    acceptOptionsDialog(values, o, controls);
    EXPECT_EQ(o.FIsFixedPitchDefault, defaults.FIsFixedPitchDefault);
    EXPECT_EQ(o.FAutoPitchPrecision, defaults.FAutoPitchPrecision);
    EXPECT_EQ(o.FAutoPitchSteps, defaults.FAutoPitchSteps);
    EXPECT_EQ(o.FAutoPitchStopGap, defaults.FAutoPitchStopGap);
    EXPECT_TRUE(o.FPrintCalibration.isExactly(defaults.FPrintCalibration));
    EXPECT_EQ(o.FBoxStitchDistance, defaults.FBoxStitchDistance);
    EXPECT_EQ(o.FMentoriWithoutCtrl, defaults.FMentoriWithoutCtrl);
    EXPECT_EQ(o.FReverseCursorKeyGridAreaMove, defaults.FReverseCursorKeyGridAreaMove);
}

TEST(OptionsDialogValuesTest, NumbersAreShownWithinTheBoxRangesAndDecimals)
{
    // Each case changes one setting through set and reads the matching box through shown, so a
    // failure points to a single number.
    struct Case {
        const char* name;
        std::function<void(TKV_Options&)> set;
        std::function<double(const TOptionsDialogValues&)> shown;
        double expected;
    };
    // Values beyond a limit are shown as the limit, such as 500 steps as 100 and a distance of 0
    // as 0.1. A value within the range is only rounded, so 12.34 becomes 12.3.
    const Case cases[] = {
        {"steps above 100", [](TKV_Options& o) { o.FAutoPitchSteps = 500; },
         [](const TOptionsDialogValues& v) { return v.nbOP_AutoPitchSteps; }, 100.0},
        {"precision below 0.001", [](TKV_Options& o) { o.FAutoPitchPrecision = 0.0001f; },
         [](const TOptionsDialogValues& v) { return v.nbOP_AutoPitchPrecision; }, 0.001},
        {"gap above 1", [](TKV_Options& o) { o.FAutoPitchStopGap = 3.0f; },
         [](const TOptionsDialogValues& v) { return v.nbOP_AutoPitchGapAllowance; }, 1.0},
        {"calibration above 150", [](TKV_Options& o) { o.FPrintCalibration.y = 200.0f; },
         [](const TOptionsDialogValues& v) { return v.nbPrintCalibrationY; }, 150.0},
        {"distance to one decimal", [](TKV_Options& o) { o.FBoxStitchDistance = 12.34f; },
         [](const TOptionsDialogValues& v) { return v.nbBoxStitchDistance; }, 12.3},
        {"distance below 0.1", [](TKV_Options& o) { o.FBoxStitchDistance = 0.0f; },
         [](const TOptionsDialogValues& v) { return v.nbBoxStitchDistance; }, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh settings for each case, so a value set by an earlier one cannot carry over.
        TKV_Options o;
        c.set(o);
        EXPECT_DOUBLE_EQ(c.shown(optionsToDialogValues(o)), c.expected);
    }
}

TEST(OptionsDialogValuesTest, OkWritesTheDialogsSettingsAndNothingElse)
{
    TKV_Options o;
    // This setting and the next have no box in the dialog. They get unusual values here so that
    // resetting them to a default would be noticed at the end.
    o.FSVGDotRadius = 0.7f;
    o.FStitchThickness = 2.0f;
    TSettingsControls controls;
    TOptionsDialogValues v = optionsToDialogValues(o);
    v.rbAutoPitchAuto = false;
    v.rbAutoPitchFixed = true;
    v.chkForceFitLastPrick = false;
    v.nbOP_AutoPitchPrecision = 0.005;
    v.nbOP_AutoPitchSteps = 7;
    v.nbOP_AutoPitchGapAllowance = 0.25;
    v.chkUseAutoSave = true;
    v.chkIncrementalSelection = true;
    v.chkMentoriWithoutCtrl = false;
    v.nbPrintCalibrationX = 99.5;
    v.nbPrintCalibrationY = 100.5;
    v.nbBoxStitchDistance = 25.5;
    v.chkOP_ReverseZoomDirection = true;
    v.chkOP_ReverseKeyboardPanDirection = false;
    acceptOptionsDialog(v, o, controls);

    EXPECT_TRUE(o.FIsFixedPitchDefault);
    // The mode goes to two places: the stored default and the pair of controls, of which just one
    // may be on.
    EXPECT_TRUE(controls.rbFixedPitch);
    EXPECT_FALSE(controls.rbAutoPitchAdjust);
    EXPECT_FALSE(o.FForceFitLastPrick);
    // The dialog holds doubles and the settings floats, so the result is the float nearest to
    // 0.005, not the double itself.
    EXPECT_EQ(o.FAutoPitchPrecision, 0.005f);
    EXPECT_EQ(o.FAutoPitchSteps, 7);
    EXPECT_EQ(o.FAutoPitchStopGap, 0.25f);
    EXPECT_TRUE(o.FUseAutoSave);
    EXPECT_TRUE(o.FIncrementalSelectionMode);
    EXPECT_FALSE(o.FMentoriWithoutCtrl);
    EXPECT_TRUE(o.FPrintCalibration.isExactly({99.5f, 100.5f}));
    EXPECT_EQ(o.FBoxStitchDistance, 25.5f);
    EXPECT_TRUE(o.FReverseMouseWheelZoomDirection);
    EXPECT_FALSE(o.FReverseCursorKeyGridAreaMove);
    EXPECT_EQ(o.FSVGDotRadius, 0.7f);
    EXPECT_EQ(o.FStitchThickness, 2.0f);

    // Only "Auto Pitch" decides the mode.
    v.rbAutoPitchAuto = true;
    // Both are set, which a pair of radio buttons would not allow, to show that the fixed button
    // is ignored: the result is auto pitch.
    v.rbAutoPitchFixed = true;
    acceptOptionsDialog(v, o, controls);
    EXPECT_FALSE(o.FIsFixedPitchDefault);
    EXPECT_FALSE(controls.rbFixedPitch);
    EXPECT_TRUE(controls.rbAutoPitchAdjust);
}
