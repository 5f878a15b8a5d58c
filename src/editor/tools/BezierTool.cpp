/*
 * Gathers clicked points and turns every fourth one into a cubic curve on the active layer, with a
 * preview through the points up to the cursor until then.
 */
#include "editor/tools/BezierTool.h"

#include "model/shape/KV_Path.h"

TKV_Path* TBezierTool::handleBezierToolClick(const TPointF& point, TDocumentEdit* edit,
                                             bool selectNew)
{
    points().push_back(point);
    if (points().size() != 4)
        return nullptr;
    const std::vector<TPointF>& p = points();
    auto curve = newShape();
    // The end is clicked third but passed last, so p[3], the second control point, comes before
    // p[2].
    curve->drawBezierPath(p[0], p[1], p[3], p[2]);
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    shapes.push_back(std::move(curve));
    const std::vector<TKV_Path*> added = addShapes(std::move(shapes), selectNew, edit);
    // The reference p must not be read after this.
    endConstruction();
    return added.empty() ? nullptr : added.front();
}

void TBezierTool::clickAt(const TCanvasClick& click)
{
    handleBezierToolClick(click.Point);
}

void TBezierTool::paintPreview(TCanvas& canvas) const
{
    paintClickedPoints(canvas);
    if (clickedPoints().empty())
        return;
    setPreviewStroke(canvas, drawingColor());
    paintPolylineBack(canvas, cursorPoint());
}
