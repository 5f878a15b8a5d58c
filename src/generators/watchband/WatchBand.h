#pragma once

#include "model/shape/ArcBeziers.h"

#include <QStringList>
#include <memory>
#include <vector>

// The watch-band wizard's boxes (mm) and what Calculate derives from them. The dialog keeps
// the values while the program runs.
struct TWatchWizardValues {
    double nbWatchLength = 44;    // watch body length, from 10
    double nbBandWidthWatch = 24; // lug inner width, 5 to 40
    double nbBandWidthBucke = 18; // buckle-side band width, 5 to 40
    double nbBackleLen = 10;      // buckle inner length, 1 to 40
    double nbWristLength = 185;   // wrist circumference, 50 to 300
    // The result lines; each Calculate appends one.
    QStringList Memo1;
    // Set by Calculate; any change of a box clears it, so Create never mixes old lengths with
    // new widths.
    bool IsCalculated = false;

    float FA_plus_B = 0;     // both strap parts together
    float FA_Len = 0;        // the buckle strap
    float FB_Len_center = 0; // watch end to the middle buckle hole
    float FB_Len_end = 0;    // length of the holed strap
    float FY_Center = 0;     // half the lug width
    float FEndTaperLen = 23;
    float FCenterToEndLen = 55;
};

// Calculate: the strap lengths from the wrist size, "Total len = <total>mm" appended to the
// result lines, and Create allowed.
void calculateWatchBand(TWatchWizardValues& values);

// The holed strap's pattern in creation order: the outline (six lines), five buckle holes (dots
// of radius 0.5, 7 mm apart about the middle one), the two lines of the fold-over; then, in the
// pen of palette entry #5 (`newFoldShape`), the fold line, the spring-bar line and the centre
// line. Uses the lengths of the last Calculate.
std::vector<std::unique_ptr<TKV_Path>> makeWatchBandShapes(const TWatchWizardValues& values,
                                                           const TNewShape& newShape,
                                                           const TNewShape& newFoldShape);

// The wizard: shows the values, true when the user pressed Create (only possible after
// Calculate, with the values it calculated).
class IWatchWizardDialog {
  public:
    virtual ~IWatchWizardDialog() = default;
    virtual bool execute(TWatchWizardValues& values) = 0;
};
