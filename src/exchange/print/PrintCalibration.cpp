/*
 * Turns the lengths measured on a printed check scale into x and y scale corrections.
 */
#include "exchange/print/PrintCalibration.h"

#include "editor/settings/OptionsValues.h"

TPointF calibrationFactors(const TPointF& printCalibration, const TPaperSetup& paper)
{
    const auto& range = optionsranges::nbPrintCalibration;
    const double x = range.boxValue(double(printCalibration.x));
    const double y = range.boxValue(double(printCalibration.y));
    const bool portrait = paper.PageWidth < paper.PageHeight;
    const double measuredX = portrait ? x : y;
    const double measuredY = portrait ? y : x;
    // A length of 98 that the range lets through gives about 1.02, enlarging the next print.
    return {float(100.0 / measuredX), float(100.0 / measuredY)};
}
