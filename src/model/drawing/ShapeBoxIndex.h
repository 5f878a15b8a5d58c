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
class TShapeBoxIndex {
  public:
    // Makes the index hold this drawing as it is now; rebuilds only when the drawing is another
    // one or its geometry revision moved on.
    void update(const TShapeList& drawing);
    // The drawing indexes of the shapes whose body or an end meets `area` (touching counts),
    // ascending.
    void query(const TRectF& area, std::vector<int>& out) const;

    // Shapes that a drag moves at every mouse move float: they are answered to every query, and
    // the drawing's geometry revision moving on does not rebuild the index while they float.
    // Meanwhile only these shapes may change; a drawing with another count of shapes is indexed
    // afresh, which ends the float. Brings the index up to date first.
    void floatShapes(const TShapeList& drawing, const std::vector<int>& indexes);
    // Ends the float: the next update rebuilds the index.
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
    bool cellRange(const TRectF& box, int& x0, int& y0, int& x1, int& y1) const;
    // Calls visit(cell) for every cell of the shape's parts; false (and no call) when the shape
    // belongs to the always-answered ones.
    template <class F> bool forCellsOf(int index, F&& visit) const;

    const TShapeList* FDrawing = nullptr;
    quint64 FRevision = 0;
    std::vector<TShapeBoxes> FBoxes;
    // Shapes in no cell: not finite, or a body covering too many cells.
    std::vector<int> FAlways;
    // Floating shapes (not among FAlways), ascending, and a mark per shape.
    std::vector<int> FFloating;
    std::vector<bool> FIsFloating;
    // The grid: cell (x, y) holds FItems[FCellStart[c] .. FCellStart[c + 1]), c = y * FColumns + x.
    float FOriginX = 0, FOriginY = 0, FCell = 1;
    int FColumns = 0, FRows = 0;
    std::vector<int> FCellStart;
    std::vector<int> FItems;
    // Marks of the last query, so a shape in several cells is answered once.
    mutable std::vector<quint32> FSeen;
    mutable quint32 FQuery = 0;
};
