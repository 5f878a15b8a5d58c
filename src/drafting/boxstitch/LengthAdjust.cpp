/*
 * Turns the dialog's choice into a factor: length 100 over total 80 gives 1.25, ratio -1.5 gives
 * 0.985.
 */
#include "drafting/boxstitch/LengthAdjust.h"

double TLengthAdjustValues::stretchFactor(double total) const
{
    switch (Mode) {
    case TMode::UseLength:
        return total > 0 ? nbLength / total : 1.0;
    case TMode::UseRatio:
        return 1.0 + nbAdjustRate / 100.0;
    case TMode::NoAdjustment:
        break;
    }
    return 1.0;
}
