#pragma once

#include "exchange/print/PrintOptions.h"
#include "platform/PointF.h"

// The factors that correct the printer's scale: (calX, calY) = 100 / the lengths the user measured
// on a printed 100 mm check scale, x and y as measured on a portrait page, so swapped on a
// landscape (or square) one. The measured lengths are first kept within the range the settings
// dialog allows, so that no stored value can divide by zero or turn the page inside out.
TPointF calibrationFactors(const TPointF& printCalibration, const TPaperSetup& paper);
