#pragma once

#include "platform/AlphaColor.h"
#include "platform/StrokeDash.h"

class TCanvas;
class TKV_Path;
class TPalletList;

// What, besides the shape and the palette, decides the stroke of a painted shape.
struct TShapeStrokeContext {
    bool IsPrinting = false;                   // painting a printer page
    bool IsPrintPreviewing = false;            // painting the print preview
    bool PrintInColor = false;                 // the preview's "Color Print"
    bool ShowNotForPrintLines = true;          // the preview shows shapes not to be printed
    float PrintThicknessFactor = 1.0f;         // the preview's line-thickness factor
    TAlphaColor Color_Centerline = 0xFFFFC0CB; // line-symmetry targets
    TAlphaColor SelectionColor = 0xFFFF5500;   // selected shapes
};

// Stroke and fill of one shape. Thickness is in canvas pixels; 0 means the shape is not drawn.
struct TShapeStroke {
    TAlphaColor StrokeColor = alphacolor::Black;
    TAlphaColor FillColor = alphacolor::Black;
    float Thickness = 1.0f;
    TStrokeDash Dash = TStrokeDash::Solid;

    bool operator==(const TShapeStroke&) const = default;
};

// On screen no line is drawn thinner than this many pixels, however far the view is zoomed
// out: it is what the thinnest line type (0.5) looks like at the start scale.
inline constexpr float kMinScreenStrokeThickness = 0.5f;

// The stroke a shape is painted or printed with. The pen comes from the shape's palette entry
// (its current colour and dash, the shape's own thickness) when its palette index is valid,
// else from the shape itself.
// - Printing or previewing: the pen's colour when printing in colour, else black; the shape's
//   thickness times the print factor and its dash; thickness 0 for a shape of a line type not
//   to be printed, unless the preview is asked to show those.
// - On screen, for a line-symmetry target: the centre-line colour, 2.5 pixels, dotted.
// - On screen otherwise: log10(scale) / 2 + thickness - 0.5 pixels (the thickness itself at
//   scale 10), never below kMinScreenStrokeThickness; a selected shape is stroked in the
//   selection colour and filled in the pen's colour.
TShapeStroke computeShapeStroke(const TKV_Path& shape, const TPalletList& pallets, double scale,
                                const TShapeStrokeContext& context);

// Sets the canvas stroke and fill to computeShapeStroke.
void applyShapeStroke(TCanvas& canvas, const TKV_Path& shape, const TPalletList& pallets,
                      double scale, const TShapeStrokeContext& context);
