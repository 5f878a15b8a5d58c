#pragma once

#include "platform/AlphaColor.h"
#include "platform/StrokeDash.h"

// One line type of the palette: the pen a shape is drawn with. It keeps a colour for the dark
// canvas background and one for the light background; `Color` answers for the current mode.
class TDrawPallet {
  public:
    TDrawPallet() = default;

    // Takes over every field of the other entry, the background mode included.
    void copyFrom(const TDrawPallet& pallet);

    // The colour of the current background mode; writing it leaves the other mode's colour alone.
    TAlphaColor Color() const;
    void setColor(TAlphaColor color);

    TAlphaColor Color_BlackMode() const { return FColor_BlackMode; }
    void setColor_BlackMode(TAlphaColor color) { FColor_BlackMode = color; }
    TAlphaColor Color_WhiteMode() const { return FColor_WhiteMode; }
    void setColor_WhiteMode(TAlphaColor color) { FColor_WhiteMode = color; }
    float Thickness() const { return FThickness; }
    void setThickness(float thickness) { FThickness = thickness; }
    TStrokeDash Dash() const { return FDash; }
    void setDash(TStrokeDash dash) { FDash = dash; }
    bool IsSelected() const { return FIsSelected; }
    void setIsSelected(bool selected) { FIsSelected = selected; }
    bool IgnoreInPrinting() const { return FIgnoreInPrinting; }
    void setIgnoreInPrinting(bool ignore) { FIgnoreInPrinting = ignore; }
    bool IsVisible() const { return FIsVisible; }
    void setIsVisible(bool visible) { FIsVisible = visible; }
    bool IsBlackBackgroundMode() const { return FIsBlackBackgroundMode; }
    void setIsBlackBackgroundMode(bool black) { FIsBlackBackgroundMode = black; }

  private:
    float FThickness = 2.0f;
    TStrokeDash FDash = TStrokeDash::Solid;
    bool FIsSelected = false;
    bool FIgnoreInPrinting = false;
    bool FIsVisible = true;
    bool FIsBlackBackgroundMode = true;
    TAlphaColor FColor_BlackMode = alphacolor::White;
    TAlphaColor FColor_WhiteMode = alphacolor::Black;
};
