/*
 * Chooses colour, thickness and dash for one shape, then hands them to the canvas. The pen is
 * looked up first, then the cases are tried in order: print or preview, symmetry target, ordinary
 * screen painting. The first that fits returns, so its rules win over the later ones.
 */
#include "editor/paint/ShapeStroke.h"

#include "editor/pallets/PalletList.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <cmath>

namespace {

// The thickness of a line of thickness t on screen at `scale` pixels per millimetre.
float screenThickness(double scale, double t)
{
    // At scale 100 a 1.5 line gets 2 / 2 + 1.0 = 2 pixels; at scale 1 a 0.5 line gets 0 and is
    // raised to the minimum.
    const double pixels = std::log10(scale) / 2.0 + (t - 0.5);
    // A NaN (no valid scale) falls to the minimum as well.
    if (!(pixels >= double(kMinScreenStrokeThickness)))
        return kMinScreenStrokeThickness;
    return float(pixels);
}

} // namespace

TShapeStroke computeShapeStroke(const TKV_Path& shape, const TPalletList& pallets, double scale,
                                const TShapeStrokeContext& context)
{
    // Null for an index outside the list, in which case the shape's own colour and dash are used.
    const TDrawPallet* entry = pallets.at(shape.PalletIndex());
    const TAlphaColor penColor = entry ? entry->Color() : shape.Color();
    const TStrokeDash penDash = entry ? entry->Dash() : shape.Dash();
    const float thickness = shape.Thickness();

    TShapeStroke stroke;
    if (context.IsPrinting || context.IsPrintPreviewing) {
        stroke.StrokeColor = context.PrintInColor ? penColor : alphacolor::Black;
        stroke.FillColor = stroke.StrokeColor;
        stroke.Dash = shape.Dash();
        // ShowNotForPrintLines counts only in the preview; it can't bring such lines onto a
        // printed page.
        const bool shownInPreview = context.IsPrintPreviewing && context.ShowNotForPrintLines;
        const bool hidden = !shownInPreview && pallets.isNotForPrintStroke(shape);
        stroke.Thickness =
            hidden ? 0.0f : float(double(context.PrintThicknessFactor) * double(thickness));
        return stroke;
    }
    // Tested before the selection, so a selected symmetry target keeps the centre-line colour.
    if (shape.IsSymmetryTarget()) {
        stroke.StrokeColor = context.Color_Centerline;
        stroke.FillColor = context.Color_Centerline;
        stroke.Thickness = 2.5f;
        stroke.Dash = TStrokeDash::Dot;
        return stroke;
    }
    stroke.StrokeColor = shape.Selected() ? context.SelectionColor : penColor;
    stroke.FillColor = penColor;
    stroke.Thickness = screenThickness(scale, double(thickness));
    stroke.Dash = penDash;
    return stroke;
}

void applyShapeStroke(TCanvas& canvas, const TKV_Path& shape, const TPalletList& pallets,
                      double scale, const TShapeStrokeContext& context)
{
    const TShapeStroke stroke = computeShapeStroke(shape, pallets, scale, context);
    canvas.setStrokeColor(stroke.StrokeColor);
    canvas.setFillColor(stroke.FillColor);
    canvas.setStrokeThickness(stroke.Thickness);
    canvas.setStrokeDash(stroke.Dash);
}
