/*
 * Gathers two clicked points and turns them into lines whose geometry comes from the subclass's
 * linesFor, then stores them through addShapes.
 */
#include "editor/tools/LineOrRectTool.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

TKV_Path* TLineOrRectTool::handleLineOrRectToolClick(const TPointF& point, TShiftState shift,
                                                     bool skipConstraints, TDocumentEdit* edit,
                                                     bool selectNew)
{
    points().push_back(point);
    if (points().size() != 2) {
        firstPointClicked(point);
        return nullptr;
    }
    std::vector<std::unique_ptr<TKV_Path>> lines;
    for (const auto& [start, end] : linesFor(points()[0], points()[1], shift, skipConstraints)) {
        // A line without length is a fault the project reader drops; none is made.
        if (isSamePoint(start, end, kSameToHundredth))
            continue;
        auto line = newShape();
        line->drawLinePath(start, end);
        lines.push_back(std::move(line));
    }
    const std::vector<TKV_Path*> added = addShapes(std::move(lines), selectNew, edit);
    // Clears the points even when every line was too short to be made. If they stayed, the next
    // click would be the third point and the test for exactly two would not be met again.
    endConstruction();
    return added.empty() ? nullptr : added.back();
}

void TLineOrRectTool::clickAt(const TCanvasClick& click)
{
    handleLineOrRectToolClick(click.Point, click.Shift);
}
