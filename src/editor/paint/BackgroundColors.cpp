/*
 * Switches the canvas colours between the dark and light sets, taking the stitching-hole colour
 * from the palette list and the stroke definitions from strokeDefsFor.
 */
#include "editor/paint/BackgroundColors.h"

#include "editor/pallets/PalletList.h"

void TBackgroundColors::setBackgroundColors(bool dark, const TPalletList& pallets)
{
    MandalaSectionColor = dark ? 0xFFFFFFFF : 0xFFA9A9A9;
    // The same red serves both backgrounds.
    MandalaSectionColor2 = 0xFFFF0000;
    HandleColor = dark ? 0xFFFFFFFF : 0xFF666666;
    Color_Drawing = dark ? 0xFF00FFFF : 0xFF00BBBB;
    Color_Centerline = dark ? 0xFFFFC0CB : 0xFFFF4500;
    if (const TDrawPallet* hole = pallets.at(TPalletList::kStitchingHolePallet))
        Color_StitchingHole = dark ? hole->Color_BlackMode() : hole->Color_WhiteMode();
    setStrokeDefs(dark);
}

void TBackgroundColors::setStrokeDefs(bool dark)
{
    StrokeDefs = strokeDefsFor(dark);
}
