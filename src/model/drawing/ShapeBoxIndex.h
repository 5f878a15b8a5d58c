#pragma once

#include "platform/RectF.h"

#include <QtGlobal>
#include <algorithm>
#include <vector>

class TKV_Path;
class TShapeList;

// What of a shape the editor's geometric queries look at: its body (outline, grip points, control
// points, centre, the snap point of a text) and its two ends. The ends are kept apart because some
// shapes never set them (a stitching hole's end stays at the origin): one box around all would
// stretch across the drawing.
struct TShapeBoxes {
    TRectF Body;
    TPointF Start;
    TPointF End;

    bool touches(const TRectF& area) const;
    // Body and both ends in one box.
    TRectF reach() const { return Body.united(Start).united(End); }
};

// A broad phase over the shapes of one drawing: a uniform grid holding each shape's body box and
// its two ends. A query gives the drawing indexes of the shapes of which something meets a
// rectangle, in drawing order, so that callers that test those shapes exactly get the same results
// in the same order as a loop over the whole drawing. Shapes with non-finite coordinates, or a
// body spanning much of the drawing, are always among the answers.
//
// Shapes whose outline changed since the grid was built are boxed again and kept in a second,
// small grid over the same cells: an edit of a few shapes (a wheel notch turning the selection)
// costs those shapes, not the drawing. Their old cells still name them, but every answer is
// tested against the shape's box as it is now. When many shapes moved, the grid is built afresh.
class TShapeBoxIndex {
  public:
    // Makes the index hold this drawing as it is now. Nothing happens while its geometry revision
    // stands; when only outlines changed (no shape added, taken out or reordered) the changed
    // shapes are boxed again; otherwise, or in another drawing, the index is rebuilt.
    void update(const TShapeList& drawing);
    // The drawing indexes of the shapes whose body or an end meets `area` (touching counts),
    // ascending.
    void query(const TRectF& area, std::vector<int>& out) const;
    // Visits the shapes whose body may lie within `reach` of p, from the cells nearest p
    // outwards, each once and in no set order: visit(index, lowerBound) gets a distance that no
    // point of the shape's body undercuts (0 for a floating shape) and answers the reach from then
    // on, so that a search for the nearest point ends as soon as no cell can hold a nearer one.
    // Shapes whose body lies farther than the reach are not visited.
    template <class Visit>
    void visitNearestFirst(const TPointF& p, double reach, Visit&& visit) const;
    // Visits the same shapes as visitNearestFirst, but topmost (highest index) first, each once:
    // the cells that fall out of the reach answered by visit are left. True when every shape
    // within the first reach was visited, none left for the reach having shrunk.
    template <class Visit>
    bool visitTopmostFirst(const TPointF& p, double reach, Visit&& visit) const;
    // Distance from p to the body box of the shape at `index`: 0 inside it, for a floating shape
    // and for a body of unknown extent (not finite, or holding nothing).
    double bodyDistance(const TPointF& p, int index) const;
    // The body and ends of the shape at `index` as indexed; null for a floating shape, whose
    // indexed boxes are stale.
    const TShapeBoxes* heldBoxesOf(int index) const
    {
        return FIsFloating[size_t(index)] ? nullptr : &FBoxes[size_t(index)];
    }

    // Shapes that a drag moves at every mouse move float: they are answered to every query, and
    // the drawing's geometry revision moving on does not rebuild the index while they float.
    // Meanwhile only these shapes may change; a drawing with another count of shapes is indexed
    // afresh, which ends the float. Brings the index up to date first.
    void floatShapes(const TShapeList& drawing, const std::vector<int>& indexes);
    // Ends the float: the next update boxes the shapes that moved again.
    void landShapes();
    bool hasFloatingShapes() const { return !FFloating.empty(); }
    // The geometry revision of the drawing that the index holds; it stands still while shapes
    // float.
    quint64 revision() const { return FRevision; }

    int count() const { return int(FBoxes.size()); }
    // The body and both ends of the shape at `index` in one box; unbounded for a floating shape.
    TRectF boxOf(int index) const;

    static TShapeBoxes boxesOf(const TKV_Path& shape);
    // boxesOf(shape).reach().
    static TRectF reachBoxOf(const TKV_Path& shape) { return boxesOf(shape).reach(); }

  private:
    // boxesOf, with the body box kept on the shape until its geometry changes.
    static TShapeBoxes keptBoxesOf(const TKV_Path& shape);
    void rebuild(const TShapeList& drawing);
    // Boxes again the shapes whose outline changed since the index last looked; false (nothing
    // done) when so many changed that a rebuild is cheaper.
    bool reboxChangedShapes(const TShapeList& drawing);
    // Fills the second grid from the moved shapes' boxes, and the always-answered list.
    void fillMovedGrid();
    void addCandidates(const std::vector<int>& cellStart, const std::vector<int>& items,
                       const TRectF& area, int x0, int y0, int x1, int y1,
                       std::vector<int>& out) const;
    bool cellRange(const TRectF& box, int& x0, int& y0, int& x1, int& y1) const;
    // Calls visit(cell) for every cell of the shape's parts; false (and no call) when the shape
    // belongs to the always-answered ones.
    template <class F> bool forCellsOf(int index, F&& visit) const;
    // Puts the shapes that forEach(visit) names into the cells of the grid (cellStart, items:
    // the grid's layout); those in no cell go to `uncelled`, in the order named.
    template <class ForEach>
    void fillCells(ForEach&& forEach, std::vector<int>& cellStart, std::vector<int>& items,
                   std::vector<int>& uncelled) const;
    // Starts marking the shapes a query has met.
    void newQueryMark() const;
    // A cell's items taken from the highest index down: FItems[begin .. next).
    struct TCellCursor {
        int next;
        int begin;
        // The least distance from the query point to what the cell holds; -1 for the shapes
        // in no cell, which are never left.
        double distance;
        // A cell of the second grid, which holds the moved shapes.
        bool moved;
    };
    // Sets FCursors up for a topmost-first visit of the cells meeting the square of `reach`
    // about p, with the shapes in no cell first among them; false when the point or the reach
    // is not finite.
    bool startCursors(const TPointF& p, double reach) const;
    // The block of cells [x0, x1] x [y0, y1] about p that a nearest-first visit starts from.
    void startBlock(const TPointF& p, int& x0, int& y0, int& x1, int& y1) const;
    // The least distance from p to a cell outside the block; infinite when the block is the grid.
    double distanceBeyondBlock(const TPointF& p, int x0, int y0, int x1, int y1) const;

    const TShapeList* FDrawing = nullptr;
    quint64 FRevision = 0;
    quint64 FLayoutRevision = 0;
    std::vector<TShapeBoxes> FBoxes;
    // Shapes in no cell of the grid they are in: not finite, or a body covering too many cells.
    std::vector<int> FAlways;
    // Shapes in no cell as they are now: FAlways without the moved shapes, and the moved shapes
    // that are in no cell of the second grid; ascending. Queries answer these.
    std::vector<int> FAnswerAlways;
    // Floating shapes (not among FAnswerAlways), ascending, and a mark per shape.
    std::vector<int> FFloating;
    std::vector<bool> FIsFloating;
    // Shapes boxed again since the grid was built, ascending, and a mark per shape.
    std::vector<int> FMoved;
    std::vector<bool> FIsMoved;
    // The second grid, over the same cells, holding the moved shapes where they are now.
    std::vector<int> FMovedCellStart;
    std::vector<int> FMovedItems;
    // The grid: cell (x, y) holds FItems[FCellStart[c] .. FCellStart[c + 1]), c = y * FColumns + x.
    float FOriginX = 0, FOriginY = 0, FCell = 1;
    int FColumns = 0, FRows = 0;
    std::vector<int> FCellStart;
    std::vector<int> FItems;
    // Marks of the last query, so a shape in several cells is answered once.
    mutable std::vector<quint32> FSeen;
    mutable quint32 FQuery = 0;
    // The cursors of a topmost-first visit, a heap by their next index, and the shapes in no
    // cell (always answered and floating) in ascending order.
    mutable std::vector<TCellCursor> FCursors;
    mutable std::vector<int> FUncelled;
};

template <class Visit>
void TShapeBoxIndex::visitNearestFirst(const TPointF& p, double reach, Visit&& visit) const
{
    if (FBoxes.empty())
        return;
    newQueryMark();
    const auto offer = [&](int i) {
        if (FSeen[size_t(i)] == FQuery)
            return;
        FSeen[size_t(i)] = FQuery;
        const double lowerBound = bodyDistance(p, i);
        if (!(lowerBound > reach))
            reach = visit(i, lowerBound);
    };
    for (const int i : FAnswerAlways)
        offer(i);
    for (const int i : FFloating)
        offer(i);
    // The block of visited cells grows by a ring at a time until no cell outside it can hold a
    // body within reach.
    int x0, y0, x1, y1;
    startBlock(p, x0, y0, x1, y1);
    int doneX0 = x0 + 1, doneY0 = y0, doneX1 = x0, doneY1 = y0 - 1; // nothing visited yet
    for (;;) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (y >= doneY0 && y <= doneY1 && x >= doneX0 && x <= doneX1) {
                    x = doneX1; // the inside of the block was visited in earlier rings
                    continue;
                }
                const size_t c = size_t(y) * size_t(FColumns) + size_t(x);
                for (int k = FCellStart[c]; k < FCellStart[c + 1]; ++k)
                    offer(FItems[size_t(k)]);
                // Moved shapes sit in the second grid where they are now; their old cells may
                // still name them, and the marks answer each once.
                if (!FMoved.empty()) {
                    for (int k = FMovedCellStart[c]; k < FMovedCellStart[c + 1]; ++k)
                        offer(FMovedItems[size_t(k)]);
                }
            }
        }
        const bool wholeGrid = x0 == 0 && y0 == 0 && x1 == FColumns - 1 && y1 == FRows - 1;
        if (wholeGrid || distanceBeyondBlock(p, x0, y0, x1, y1) > reach)
            return;
        doneX0 = x0, doneY0 = y0, doneX1 = x1, doneY1 = y1;
        x0 = std::max(x0 - 1, 0);
        y0 = std::max(y0 - 1, 0);
        x1 = std::min(x1 + 1, FColumns - 1);
        y1 = std::min(y1 + 1, FRows - 1);
    }
}

template <class Visit>
bool TShapeBoxIndex::visitTopmostFirst(const TPointF& p, double reach, Visit&& visit) const
{
    if (FBoxes.empty())
        return true;
    const double firstReach = reach;
    bool left = false;
    const auto offer = [&](int i) {
        const double lowerBound = bodyDistance(p, i);
        if (!(lowerBound > reach))
            reach = visit(i, lowerBound);
        else
            left = left || !(lowerBound > firstReach);
    };
    if (!startCursors(p, reach)) {
        for (int i = count() - 1; i >= 0; --i)
            offer(i);
        return !left;
    }
    const auto itemAt = [this](const TCellCursor& cursor) {
        const std::vector<int>& items = cursor.distance < 0 ? FUncelled
                                        : cursor.moved      ? FMovedItems
                                                            : FItems;
        return items[size_t(cursor.next - 1)];
    };
    const auto lower = [&](const TCellCursor& a, const TCellCursor& b) {
        return itemAt(a) < itemAt(b);
    };
    std::make_heap(FCursors.begin(), FCursors.end(), lower);
    // A shape in several cells comes out of them one right after another.
    int last = -1;
    while (!FCursors.empty()) {
        std::pop_heap(FCursors.begin(), FCursors.end(), lower);
        TCellCursor& cursor = FCursors.back();
        if (cursor.distance > reach) {
            left = left || !(cursor.distance > firstReach);
            FCursors.pop_back();
            continue;
        }
        const int i = itemAt(cursor);
        if (--cursor.next == cursor.begin)
            FCursors.pop_back();
        else
            std::push_heap(FCursors.begin(), FCursors.end(), lower);
        if (i != last)
            offer(i);
        last = i;
    }
    return !left;
}
