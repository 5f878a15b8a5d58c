/*
 * Wraps one dot in a list for the shared addShapes. No clicked point is recorded, so the base
 * class has nothing to compare with and a second click on the same spot makes another dot.
 */
#include "editor/tools/DotTool.h"

#include "editor/Editor.h"
#include "editor/view/DisplayToggles.h"
#include "model/shape/KV_Path.h"

TKV_Path* TDotTool::handleDotToolClick(const TPointF& point, bool selectNew)
{
    auto dot = newShape();
    dot->drawDotPath(point, editor().Display().BackgroundColors().StrokeDefs.DotRadius);
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    shapes.push_back(std::move(dot));
    const std::vector<TKV_Path*> added = addShapes(std::move(shapes), selectNew, nullptr);
    return added.empty() ? nullptr : added.front();
}

void TDotTool::clickAt(const TCanvasClick& click)
{
    handleDotToolClick(click.Point);
}
