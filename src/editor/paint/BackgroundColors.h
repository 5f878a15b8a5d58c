#pragma once

#include "editor/paint/StrokeDefs.h"
#include "platform/AlphaColor.h"

class TPalletList;

// The canvas colours that change with the dark or light background: mandala guides, handles,
// shapes under construction, line-symmetry marks, new stitching holes, and the stroke
// definitions. Default-constructed it holds the dark set with white stitching holes.
struct TBackgroundColors {
    TAlphaColor MandalaSectionColor = 0xFFFFFFFF;
    TAlphaColor MandalaSectionColor2 = 0xFFFF0000;
    TAlphaColor HandleColor = 0xFFFFFFFF;
    TAlphaColor Color_Drawing = 0xFF00FFFF;
    TAlphaColor Color_Centerline = 0xFFFFC0CB;
    TAlphaColor Color_StitchingHole = 0xFFFFFFFF;
    TStrokeDefs StrokeDefs;

    // Fills every colour and the stroke definitions for the dark (true) or light background.
    // The stitching-hole colour is that background's colour of palette entry #37, so an edited
    // #37 shows in the holes drawn after the next switch; it stays as it is when the list has
    // no #37.
    void setBackgroundColors(bool dark, const TPalletList& pallets);
    // Fills only the stroke definitions for that background.
    void setStrokeDefs(bool dark);

    bool operator==(const TBackgroundColors&) const = default;
};
