/*
 * Paints the drawing for the preview and for paper through the same two painter passes; only the
 * view and the paint target differ. On paper the order matters: the drawing comes first, then the
 * white margins, the tile marks and the check scale, so that the mask hides the drawing but not
 * the marks. The marks and the scale are worked out in drawing mm and turned into printer pixels
 * by the same view as the drawing, which keeps them aligned with it.
 */
#include "exchange/print/PrintPagePainter.h"

#include "editor/Editor.h"
#include "editor/paint/CanvasPainter.h"
#include "exchange/print/PrintLayout.h"
#include "model/drawing/ShapeList.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace {

constexpr TAlphaColor kOverlapMarkColor = 0xFFFF0000;
constexpr TAlphaColor kBlack = 0xFF000000;
constexpr TAlphaColor kWhite = 0xFFFFFFFF;
// The check scale lies this far outside the printable area, mm.
constexpr float kScaleGap = 5.0f;
constexpr float kScaleLength = 100.0f;

// The preview's line-thickness factor, within its box's range.
float lineFactor(const TPrintPreviewOptions& options)
{
    return float(std::clamp(options.nbPrintLineThickFactor,
                            TPrintPreviewOptions::kMinLineThickFactor,
                            TPrintPreviewOptions::kMaxLineThickFactor));
}

void paintDrawing(const TEditor& editor, TCanvas& canvas, const TPaintTarget& target)
{
    editor.Painter().paintStaticLayers(canvas, target);
    editor.Painter().paintOverlays(canvas, target);
}

void drawLineMm(TCanvas& canvas, const TViewTransform& view, const TPointF& a, const TPointF& b)
{
    canvas.DrawLine(view.realToScreen(a), view.realToScreen(b));
}

} // namespace

TViewTransform printerView(const TPrintLayout& layout, int page, const TPointF& pixelsPerMm)
{
    const TPaperSetup& paper = layout.Paper();
    const TPointF cal = layout.CalibrationRatio();
    const double sx = double(pixelsPerMm.x) * double(cal.x);
    const double sy = double(pixelsPerMm.y) * double(cal.y);
    const TPointF origin = layout.getOffsetRealPt(page);
    TViewTransform view;
    view.setScale({float(sx), float(sy)});
    // With the origin at 257 mm, a 15 mm margin and 10 pixels per mm the offset is -2420, so 242
    // mm falls on the paper's left edge and 257 mm at pixel 150.
    view.setOffset({float(-(double(origin.x) - paper.MarginLeft) * sx),
                    float(-(double(origin.y) - paper.MarginTop) * sy)});
    return view;
}

TPaintTarget printTarget(const TPrintLayout& layout, const TViewTransform& view, bool preview)
{
    const TPrintPreviewOptions& options = layout.Options();
    TPaintTarget target;
    // The target keeps only a pointer, so the caller's view must outlive it.
    target.View = &view;
    target.IsPrinting = true;
    target.IsPrintPreviewing = preview;
    target.PrintLineFactor = lineFactor(options);
    target.PrintInColor = options.chkPrintInColor;
    target.ShowNotForPrintLines = options.chkShowNotForPrintLines;
    target.PrintSelectedShapesOnly = options.chkPrintSelectedShapesOnly;
    target.PrintStitchingHolesAsDots = options.chkPrintStitchingHoleAsDot;
    return target;
}

void paintPreviewDrawing(const TEditor& editor, const TPrintLayout& layout, TCanvas& canvas)
{
    const float f = float(layout.PixelsPerMm());
    const TRectF& boundary = layout.Boundary();
    TViewTransform view;
    view.setScale({f, f});
    view.setOffset({-f * boundary.Left, -f * boundary.Top});
    paintDrawing(editor, canvas, printTarget(layout, view, true));
}

void paintPrintPage(const TEditor& editor, const TPrintLayout& layout, int page, TCanvas& canvas,
                    const TPointF& pixelsPerMm)
{
    const TViewTransform view = printerView(layout, page, pixelsPerMm);
    paintDrawing(editor, canvas, printTarget(layout, view, false));
    canvas.save();
    // realToScreen already yields printer pixels, so a transform still set on the canvas would be
    // applied on top of it.
    canvas.resetTransform();
    const TPrintPreviewOptions& options = layout.Options();
    // The mask gets the calibrated scale of the view, not the plain printer resolution. Tiling
    // masks the margins whatever chkPrintIntoMergin says.
    if (options.chkTilePrint || !options.chkPrintIntoMergin)
        maskPageMargins(canvas, layout, view.Scale());
    if (options.chkTilePrint)
        drawTileMarks(canvas, view, layout.getPrintPageRect(page), options.nbTileOverlapLen);
    // The scale lies in the margins, so drawing it before the mask would let the white strips
    // cover it.
    drawCheckScale(canvas, view, layout, page);
    canvas.restore();
}

void maskPageMargins(TCanvas& canvas, const TPrintLayout& layout, const TPointF& printerScale)
{
    const TPaperSetup& paper = layout.Paper();
    const double w = canvas.width();
    const double h = canvas.height();
    // This is the scale printerView uses for its offset, so the top and left strips end exactly
    // where the page's origin lands: 15 mm at 10 pixels per mm is 150 pixels.
    const double top = paper.MarginTop * double(printerScale.y);
    const double bottom = paper.MarginBottom * double(printerScale.y);
    const double left = paper.MarginLeft * double(printerScale.x);
    const double right = paper.MarginRight * double(printerScale.x);
    canvas.setFillColor(kWhite);
    canvas.FillRect(QRectF(QPointF(0, 0), QPointF(w, top)));
    // The bottom and right strips are measured back from the canvas's far edges, so the canvas
    // must span the whole paper.
    canvas.FillRect(QRectF(QPointF(0, h - bottom), QPointF(w, h)));
    canvas.FillRect(QRectF(QPointF(0, 0), QPointF(left, h)));
    canvas.FillRect(QRectF(QPointF(w - right, 0), QPointF(w, h)));
}

void drawTileMarks(TCanvas& canvas, const TViewTransform& view, const TRectF& pageRect,
                   double overlap)
{
    // Half the overlap puts the marks of two neighbours on the same drawing points: with 10 mm,
    // one tile marks x at rt - 5 and the next, starting at rt - 10, marks it at its left edge plus
    // 5.
    const float q = float(overlap / 2.0);
    // Half the length of a mark: 8 mm even with no overlap, and at most 16.
    const float r = float(std::clamp(overlap, 8.0, 16.0));
    const float l = pageRect.Left;
    const float t = pageRect.Top;
    const float rt = pageRect.Right;
    const float b = pageRect.Bottom;
    canvas.setStrokeColor(kOverlapMarkColor);
    canvas.setStrokeDash(TStrokeDash::Solid);
    // Across the left and right edges near the top and the bottom.
    for (const float y : {t + q, b - q}) {
        drawLineMm(canvas, view, {l - r, y}, {l + r, y});
        drawLineMm(canvas, view, {rt - r, y}, {rt + r, y});
    }
    // Across the top and bottom edges near the left and the right.
    for (const float x : {l + q, rt - q}) {
        drawLineMm(canvas, view, {x, t - r}, {x, t + r});
        drawLineMm(canvas, view, {x, b - r}, {x, b + r});
    }
    canvas.setStrokeColor(kBlack);
}

void drawCheckScale(TCanvas& canvas, const TViewTransform& view, const TPrintLayout& layout,
                    int page)
{
    const TPrintPage* printPage = layout.Project() ? layout.Project()->printPage(page) : nullptr;
    // Also keeps the index into the four corners below within 0 to 3.
    if (!printPage || printPage->ScalePos < 0 || printPage->ScalePos >= kNoCheckScale)
        return;
    const TPaperSetup& paper = layout.Paper();
    const TPointF cal = layout.CalibrationRatio();
    const TPointF p = layout.getOffsetRealPt(page);
    // In drawing mm the whole paper spans PageWidth / cal.x, while the margin strips keep their
    // plain mm because they are scaled by the calibrated view. At factor 1.1 a width of 297 gives
    // 270 - 30 = 240.
    const TPointF size{paper.PageWidth / cal.x - float(paper.MarginLeft + paper.MarginRight),
                       paper.PageHeight / cal.y - float(paper.MarginTop + paper.MarginBottom)};
    const TPointF a = p - TPointF{kScaleGap, kScaleGap};
    const TPointF bb = p + size + TPointF{kScaleGap, kScaleGap};
    struct TCorner {
        TPointF k;
        float dx, dy;
    };
    // With p at (0, 0) and a size of 267 x 180, a is (-5, -5) and bb is (272, 185). The directions
    // lead from each corner back towards the opposite one.
    const TCorner corners[] = {{bb, -1, -1}, {{a.x, bb.y}, 1, -1}, {a, 1, 1}, {{bb.x, a.y}, -1, 1}};
    const TCorner& c = corners[printPage->ScalePos];

    canvas.setStrokeDash(TStrokeDash::Solid);
    canvas.setStrokeColor(kBlack);
    canvas.setStrokeThickness(3.0f * lineFactor(layout.Options()));
    // Drawn through the calibrated view, so measuring the printed line shows the error that is
    // left after the correction.
    drawLineMm(canvas, view, c.k, c.k + TPointF{c.dx * kScaleLength, 0});
    drawLineMm(canvas, view, c.k, c.k + TPointF{0, c.dy * kScaleLength});
    // Both ends are included, making eleven ticks on each line. From a corner at (272, 185) with
    // dx and dy of -1, k = 5 ticks the horizontal line at x = 222, from y = 185 to 181.
    for (int k = 0; k <= 10; ++k) {
        const float along = 10.0f * float(k);
        const float tick = (k == 0 || k == 5 || k == 10) ? 4.0f : 2.0f;
        drawLineMm(canvas, view, c.k + TPointF{c.dx * along, 0},
                   c.k + TPointF{c.dx * along, c.dy * tick});
        drawLineMm(canvas, view, c.k + TPointF{0, c.dy * along},
                   c.k + TPointF{c.dx * tick, c.dy * along});
    }
}
