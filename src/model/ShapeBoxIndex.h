#pragma once

#include "platform/RectF.h"

#include <QtGlobal>
#include <vector>

class TKV_Path;
class TShapeList;

// A broad phase over the shapes of one drawing: a uniform grid of boxes, each box covering all
// that the editor's geometric queries look at on its shape (outline, ends, grip points, control
// points, centre, the snap point of a text). A query gives the drawing indexes of the shapes whose
// box meets a rectangle, in drawing order, so that callers that test those shapes exactly get the
// same results in the same order as a loop over the whole drawing. Shapes with a box of
// non-finite coordinates, or spanning much of the drawing, are always among the answers.
class TShapeBoxIndex {
  public:
    // Makes the index hold this drawing as it is now; rebuilds only when the drawing is another
    // one or its geometry revision moved on.
    void update(const TShapeList& drawing);
    // The drawing indexes of the shapes whose box meets `area` (touching counts), ascending.
    void query(const TRectF& area, std::vector<int>& out) const;

    int count() const { return int(FBoxes.size()); }
    const TRectF& boxOf(int index) const { return FBoxes[size_t(index)]; }

    // The box the index keeps for a shape.
    static TRectF reachBoxOf(const TKV_Path& shape);

  private:
    void rebuild(const TShapeList& drawing);
    bool cellRange(const TRectF& box, int& x0, int& y0, int& x1, int& y1) const;

    const TShapeList* FDrawing = nullptr;
    quint64 FRevision = 0;
    std::vector<TRectF> FBoxes;
    // Shapes in no cell: boxes that are not finite or cover too many cells.
    std::vector<int> FAlways;
    // The grid: cell (x, y) holds FItems[FCellStart[c] .. FCellStart[c + 1]), c = y * FColumns + x.
    float FOriginX = 0, FOriginY = 0, FCell = 1;
    int FColumns = 0, FRows = 0;
    std::vector<int> FCellStart;
    std::vector<int> FItems;
    // Marks of the last query, so a shape in several cells is answered once.
    mutable std::vector<quint32> FSeen;
    mutable quint32 FQuery = 0;
};
