/*
 * Moves the selected shapes, either until a side or middle of their boxes meets that of the common
 * box, or by a fixed offset. Both commands collect the selection first, change each shape through
 * one TDocumentEdit and commit it at the end. Alignment measures the common box and the group
 * boxes before the first move, since moved shapes would otherwise shift the targets of those still
 * waiting.
 */
#include "editor/selection/Alignment.h"

#include "editor/Editor.h"
#include "editor/WaitCursor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "editor/selection/ShapeMoves.h"
#include "editor/view/ViewBoundary.h"

#include <unordered_map>

namespace {

double middle(float a, float b)
{
    // The sum is taken in double, so it is not rounded to float before it is halved.
    return (double(a) + b) / 2;
}

// How far a shape whose box (or its group's) is r moves to line up with the common box b.
TPointF displacement(TAlignment alignment, const TRectF& b, const TRectF& r)
{
    // With b.Left = 10 and r.Left = 25, Left gives x = -15. MiddleH with b from 0 to 100 and r
    // from 20 to 40 gives 50 - 30 = 20.
    switch (alignment) {
    case TAlignment::Left:
        return {float(double(b.Left) - r.Left), 0};
    case TAlignment::Right:
        return {float(double(b.Right) - r.Right), 0};
    case TAlignment::Top:
        return {0, float(double(b.Top) - r.Top)};
    case TAlignment::Bottom:
        return {0, float(double(b.Bottom) - r.Bottom)};
    case TAlignment::MiddleH:
        return {float(middle(b.Left, b.Right) - middle(r.Left, r.Right)), 0};
    case TAlignment::MiddleV:
        return {0, float(middle(b.Top, b.Bottom) - middle(r.Top, r.Bottom))};
    }
    return {};
}

} // namespace

void alignSelection(TEditor& editor, TAlignment alignment)
{
    TSelection& selection = editor.Selection();
    const std::vector<const TKV_Path*> shapes = selection.getSelectedShapes(false, false);
    if (shapes.size() < 2)
        return;
    const TRectF common = getBoundaryOfShapes(shapes);
    const TWaitCursor wait(editor.Host());
    // Every group's box as it is before anything moves.
    std::unordered_map<int, TRectF> groupBoxes;
    // A group id below 1 means the shape is in no group.
    for (const TKV_Path* shape : shapes)
        if (const int group = shape->GroupID(); group >= 1 && !groupBoxes.count(group))
            groupBoxes.emplace(group, selection.groupBoundary(editor.PathList(), group));
    selection.resetSelectedGroupBoundaries();

    TDocumentEdit edit(editor.Document());
    for (const TKV_Path* shape : shapes) {
        // All members of a group get the same box and so the same displacement, which keeps their
        // places relative to one another.
        const TRectF box =
            shape->GroupID() >= 1 ? groupBoxes.at(shape->GroupID()) : shape->boundary();
        const TPointF d = displacement(alignment, common, box);
        // A shape already in line is never handed to edit.change, so it adds nothing to the undo
        // step.
        if (d.x == 0 && d.y == 0)
            continue;
        moveShape(editor, *edit.change(shape->ID()), d);
    }
    selection.setFirstSelection(-1);
    editor.repaintCanvas();
    edit.commit();
}

void nudgeSelection(TEditor& editor, float dx, float dy)
{
    TSelection& selection = editor.Selection();
    const std::vector<const TKV_Path*> shapes = selection.getSelectedShapes(false, false);
    if (shapes.empty() || (dx == 0 && dy == 0))
        return;
    TDocumentEdit edit(editor.Document());
    for (const TKV_Path* shape : shapes) {
        moveShape(editor, *edit.change(shape->ID()), {dx, dy});
        selection.resetGroupBoundary(shape->GroupID());
    }
    edit.commit();
}
