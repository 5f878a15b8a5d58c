/*
 * Reads and writes the pen colour through the background-mode flag, so one entry serves dark and
 * light canvases.
 */
#include "model/shape/DrawPallet.h"

void TDrawPallet::copyFrom(const TDrawPallet& pallet)
{
    *this = pallet;
}

TAlphaColor TDrawPallet::Color() const
{
    return FIsBlackBackgroundMode ? FColor_BlackMode : FColor_WhiteMode;
}

void TDrawPallet::setColor(TAlphaColor color)
{
    if (FIsBlackBackgroundMode)
        FColor_BlackMode = color;
    else
        FColor_WhiteMode = color;
}
