#pragma once

#include "platform/RectF.h"

#include <QtGlobal>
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
};
