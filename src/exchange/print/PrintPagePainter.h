#pragma once

#include "editor/view/ViewTransform.h"
#include "platform/PointF.h"
#include "platform/RectF.h"

class TCanvas;
class TEditor;
class TPrintLayout;
struct TPaintTarget;

// Painting for paper: the drawing through the canvas painting with a view of its own (never the
// screen's), white margins, tile marks and the 100 mm check scale.

// The view that shows print page `page` on a printer page: the paper's top left corner shows
// the page's origin less the margins, at the printer's pixels per mm (from its resolution) times
// the calibration factors.
TViewTransform printerView(const TPrintLayout& layout, int page, const TPointF& pixelsPerMm);

// The paint target of the print preview or of a printer page, with the preview's options.
TPaintTarget printTarget(const TPrintLayout& layout, const TViewTransform& view, bool preview);

// Renders the drawing as the preview shows it: the region shown at the preview scale, from the
// canvas's top left corner.
void paintPreviewDrawing(const TEditor& editor, const TPrintLayout& layout, TCanvas& canvas);

// Paints print page `page` onto a printer page that fills the canvas, at the printer's pixels
// per mm.
void paintPrintPage(const TEditor& editor, const TPrintLayout& layout, int page, TCanvas& canvas,
                    const TPointF& pixelsPerMm);

// Fills the four margin strips of the paper with white, covering what the drawing put there.
void maskPageMargins(TCanvas& canvas, const TPrintLayout& layout, const TPointF& printerScale);

// Eight red lines across the edges of the page rectangle (mm) near its corners, marking where
// neighbouring tiles overlap; in the canvas's current thickness. Leaves the stroke black.
void drawTileMarks(TCanvas& canvas, const TViewTransform& view, const TRectF& pageRect,
                   double overlap);

// The 100 mm check scale of the page at its corner, 5 mm outside the printable area: a
// horizontal and a vertical line with a tick every 10 mm, longer at 0, 50 and 100 mm.
void drawCheckScale(TCanvas& canvas, const TViewTransform& view, const TPrintLayout& layout,
                    int page);
