/*
 * Draws the print pages as an overlay in preview pixels, taking each rectangle from TPrintLayout
 * and the print flag and scale corner from the drawing's page list. Pages go down in list order,
 * so a later page lies over an earlier one, which matches findPageAt giving the highest index
 * under the mouse.
 */
#include "exchange/print/PreviewPagesPainter.h"

#include "exchange/print/PrintLayout.h"
#include "model/drawing/ShapeList.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace {

constexpr TAlphaColor kBlue = 0xFF0000FF;
constexpr TAlphaColor kRed = 0xFFFF0000;
constexpr int kTicks = 10;
constexpr double kTickLength = 8.0;
constexpr int kNumberFontSize = 40;

// The check scale's corner as a sketch, not to scale: two red lines of a third of the page's
// shorter side from the corner, ticked at every tenth.
void paintScale(TCanvas& canvas, const QRectF& page, int position)
{
    struct TCorner {
        QPointF k;
        double dx, dy;
    };
    // The order follows ScalePos 0 to 3 and must stay the same as in cycleScalePos and
    // drawCheckScale. dx and dy point from the corner into the page.
    const TCorner corners[] = {{page.bottomRight(), -1, -1},
                               {page.bottomLeft(), 1, -1},
                               {page.topLeft(), 1, 1},
                               {page.topRight(), -1, 1}};
    // A page without a scale has position 4 (kNoCheckScale) and leaves here.
    if (position < 0 || position >= int(std::size(corners)))
        return;
    const TCorner& c = corners[position];
    const double length = std::min(page.width(), page.height()) / 3.0;
    canvas.setStrokeColor(kRed);
    canvas.setStrokeThickness(2);
    canvas.setStrokeDash(TStrokeDash::Solid);
    canvas.DrawLine(c.k, c.k + QPointF(c.dx * length, 0));
    canvas.DrawLine(c.k, c.k + QPointF(0, c.dy * length));
    // From the tick next to the far end down to the one at the corner.
    for (int i = kTicks - 1; i >= 0; --i) {
        // On a 534 x 360 page the length is 120, so the ticks sit at 108, 96 and so on down to 0;
        // the far end gets none.
        const double along = length * i / kTicks;
        const QPointF onX = c.k + QPointF(c.dx * along, 0);
        canvas.DrawLine(onX, onX + QPointF(0, c.dy * kTickLength));
        const QPointF onY = c.k + QPointF(0, c.dy * along);
        canvas.DrawLine(onY, onY + QPointF(c.dx * kTickLength, 0));
    }
}

} // namespace

void paintPreviewPages(TCanvas& canvas, const TPrintLayout& layout)
{
    if (!layout.Project() || !layout.isLaidOut())
        return;
    const auto& pages = layout.Project()->PrintPages();
    for (int i = 0; i < int(pages.size()); ++i) {
        const TPrintPage& page = pages[std::size_t(i)];
        const TAlphaColor color = page.Target ? kBlue : kRed;
        const QRectF rect = layout.pageRectOnPreview(i);
        canvas.setStrokeColor(color);
        canvas.setFillColor(color);
        canvas.setStrokeDash(TStrokeDash::Solid);
        canvas.setStrokeThickness(1);
        canvas.FillRect(rect, 0.2);
        canvas.DrawRect(rect, 0.5);
        paintScale(canvas, rect, page.ScalePos);
        // paintScale may have left the stroke red and 2 thick, so the page's own colour and width
        // are set again for the diagonal.
        canvas.setStrokeColor(color);
        canvas.setStrokeThickness(1);
        canvas.FillText(rect, QStringLiteral("#") + QString::number(i + 1), QString(),
                        kNumberFontSize, TTextAlign::Center, TTextAlign::Center, true, 0.8);
        if (!page.Target)
            canvas.DrawLine(rect.topLeft(), rect.bottomRight(), 0.5);
    }
}
