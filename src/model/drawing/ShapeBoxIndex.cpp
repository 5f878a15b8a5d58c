/*
 * Finds the shapes near an area or point without looking at the whole drawing, through a uniform
 * grid of cells over the shapes' boxes. Updating comes first and either keeps the grid, puts the
 * changed shapes into a second grid of the same cells, or rebuilds everything. The first grid is
 * not corrected for moved shapes; their current boxes decide instead. Shapes that fit no cells,
 * and shapes set floating, are answered to every query. Lists of indexes are kept ascending,
 * because merging and searching them depend on it.
 */
#include "model/drawing/ShapeBoxIndex.h"

#include "model/drawing/GridCells.h"
#include "model/drawing/ShapeList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A shape whose body covers more cells than this is answered to every query instead.
constexpr double kMaxCellsPerShape = 64;

bool isFinite(const TRectF& box)
{
    return std::isfinite(box.Left) && std::isfinite(box.Top) && std::isfinite(box.Right) &&
           std::isfinite(box.Bottom);
}

bool isFinite(const TPointF& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// An inverted box (Left > Right) holds no point and meets nothing: a shape without outline.
bool holdsNothing(const TRectF& box)
{
    return box.Left > box.Right || box.Top > box.Bottom;
}

// An inverted body passes even with infinite sides, since it is simply left out of the grid; the
// ends must be finite in either case.
bool isFinite(const TShapeBoxes& boxes)
{
    return (holdsNothing(boxes.Body) || isFinite(boxes.Body)) && isFinite(boxes.Start) &&
           isFinite(boxes.End);
}

// A box without extent, but not an inverted one, so points can go through the same cell code as
// bodies.
TRectF pointBox(const TPointF& p)
{
    return {p.x, p.y, p.x, p.y};
}

} // namespace

bool TShapeBoxes::touches(const TRectF& area) const
{
    return Body.touches(area) || area.contains(Start) || area.contains(End);
}

// The body has to enclose whatever the shape can be found by, not just its drawn outline, or a
// query near a grip or centre would miss it. The two ends are kept apart from it, so an end far
// from the body does not blow up the box.
TShapeBoxes TShapeBoxIndex::boxesOf(const TKV_Path& shape)
{
    TRectF body = shape.pathSegments().box;
    const std::vector<TPointF> grips = shape.getControlPoints(true, false);
    for (const TPointF& p : grips)
        body = body.united(p);
    switch (shape.Kind()) {
    case TShapeKind::Bezier:
        // Control points can lie well outside the curve they shape.
        body = body.united(shape.BezierCp1()).united(shape.BezierCp2());
        break;
    case TShapeKind::Dot:
    case TShapeKind::Hole:
    case TShapeKind::Ellipse:
        body = body.united(shape.storedCenter());
        break;
    case TShapeKind::Text:
        body = body.united(shape.StartPt() + TPointF{shape.TextRadius(), 0});
        [[fallthrough]];
    case TShapeKind::Other:
        // Without outline points a point counts as inside the shape within the box of its ends.
        if (grips.empty())
            body = body.united(shape.StartPt()).united(shape.EndPt());
        break;
    case TShapeKind::Line:
    case TShapeKind::Arc:
    case TShapeKind::Unknown:
        break;
    }
    return {body, shape.StartPt(), shape.EndPt()};
}

// The body is costly to gather, so it is kept on the shape itself; the ends are read afresh on
// each call. Any change to the outline has to clear FIndexBodyValid, or the old box is served.
TShapeBoxes TShapeBoxIndex::keptBoxesOf(const TKV_Path& shape)
{
    if (!shape.FIndexBodyValid) {
        shape.FIndexBody = boxesOf(shape).Body;
        shape.FIndexBodyValid = true;
    }
    return {shape.FIndexBody, shape.StartPt(), shape.EndPt()};
}

// Visits the cells of the body and of ends outside it. False means the shape belongs in no cell,
// and this is decided before the first visit, so a refused shape leaves no partial counts. One
// cell may be visited twice when both ends fall into it.
template <class F> bool TShapeBoxIndex::forCellsOf(int index, F&& visit) const
{
    const TShapeBoxes& boxes = FBoxes[size_t(index)];
    if (!isFinite(boxes))
        return false;
    int x0, y0, x1, y1;
    if (cellRange(boxes.Body, x0, y0, x1, y1)) {
        // A body over 8 by 8 cells is still entered, one over 9 by 8 (72 cells) is not.
        if (double(x1 - x0 + 1) * double(y1 - y0 + 1) > kMaxCellsPerShape)
            return false;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x)
                visit(size_t(y) * size_t(FColumns) + size_t(x));
        }
    }
    // An end inside the body is found through the body's cells already.
    for (const TPointF& end : {boxes.Start, boxes.End}) {
        if (boxes.Body.contains(end) || !cellRange(pointBox(end), x0, y0, x1, y1))
            continue;
        visit(size_t(y0) * size_t(FColumns) + size_t(x0));
    }
    return true;
}

// Packs the cells' lists into one array: cell c owns items from cellStart[c] up to cellStart[c +
// 1]. Counts of 2, 0 and 1 become starts 0, 2, 2, 3. forEach runs twice and must give the same
// indexes both times. Shapes without cells are appended to uncelled, which is not cleared here.
template <class ForEach>
void TShapeBoxIndex::fillCells(ForEach&& forEach, std::vector<int>& cellStart,
                               std::vector<int>& items, std::vector<int>& uncelled) const
{
    // Two passes: count per cell, then fill.
    const size_t cells = size_t(FColumns) * size_t(FRows);
    cellStart.assign(cells + 1, 0);
    forEach([&](int i) {
        if (!forCellsOf(i, [&](size_t c) { ++cellStart[c + 1]; }))
            uncelled.push_back(i);
    });
    for (size_t c = 0; c < cells; ++c)
        cellStart[c + 1] += cellStart[c];
    items.assign(size_t(cellStart[cells]), 0);
    // A moving write position for each cell, copied so that cellStart itself stays intact.
    std::vector<int> fill(cellStart.begin(), cellStart.end() - 1);
    forEach([&](int i) { forCellsOf(i, [&](size_t c) { items[size_t(fill[c]++)] = i; }); });
}

void TShapeBoxIndex::update(const TShapeList& drawing)
{
    if (FDrawing == &drawing && int(FBoxes.size()) == drawing.Count()) {
        // While shapes float, changes to the geometry are left alone, so the boxes and cells stay
        // as they were. A different drawing or shape count still leads to a rebuild, which ends
        // the floating.
        if (FRevision == drawing.GeometryRevision() || !FFloating.empty())
            return;
        if (FLayoutRevision == drawing.LayoutRevision() && reboxChangedShapes(drawing))
            return;
    }
    rebuild(drawing);
}

bool TShapeBoxIndex::reboxChangedShapes(const TShapeList& drawing)
{
    // Beyond this share of moved shapes the second grid and the stale cells cost more than
    // building the grid afresh.
    const size_t limit = FBoxes.size() / 4;
    std::vector<int> changed;
    // With 100 shapes the limit is 25: once 25 have moved, the next change rebuilds. With fewer
    // than four shapes the limit is 0 and this path is not taken.
    if (FMoved.size() >= limit || !drawing.changedSince(FRevision, changed, limit))
        return false;
    bool added = false;
    for (const int i : changed) {
        FBoxes[size_t(i)] = keptBoxesOf(*drawing.at(i));
        if (!FIsMoved[size_t(i)]) {
            FIsMoved[size_t(i)] = true;
            FMoved.push_back(i);
            added = true;
        }
    }
    // Boxes and marks have already been changed at this point; that is harmless only because
    // update answers false with a rebuild, which resets them.
    if (FMoved.size() > limit)
        return false;
    if (added)
        std::sort(FMoved.begin(), FMoved.end());
    fillMovedGrid();
    FRevision = drawing.GeometryRevision();
    return true;
}

// Refills the second grid from scratch, since a shape in it may have moved again. The list of
// always-answered shapes is renewed as well: a moved shape may have gained cells or lost them, so
// its place in FAlways from the last rebuild no longer counts.
void TShapeBoxIndex::fillMovedGrid()
{
    std::vector<int> movedAlways;
    fillCells(
        [this](auto&& visit) {
            for (const int i : FMoved)
                visit(i);
        },
        FMovedCellStart, FMovedItems, movedAlways);

    FAnswerAlways.clear();
    for (const int i : FAlways) {
        if (!FIsMoved[size_t(i)])
            FAnswerAlways.push_back(i);
    }
    const size_t kept = FAnswerAlways.size();
    FAnswerAlways.insert(FAnswerAlways.end(), movedAlways.begin(), movedAlways.end());
    std::inplace_merge(FAnswerAlways.begin(), FAnswerAlways.begin() + std::ptrdiff_t(kept),
                       FAnswerAlways.end());
}

void TShapeBoxIndex::floatShapes(const TShapeList& drawing, const std::vector<int>& indexes)
{
    // Must come first: it brings the boxes up to date and may rebuild, which would drop marks set
    // before it.
    update(drawing);
    for (const int i : indexes) {
        // Skips indexes out of range, duplicates and shapes that are answered to every query
        // already; the last would otherwise appear twice in a result.
        if (i < 0 || i >= count() || FIsFloating[size_t(i)] ||
            std::binary_search(FAnswerAlways.begin(), FAnswerAlways.end(), i))
            continue;
        FIsFloating[size_t(i)] = true;
        FFloating.push_back(i);
    }
    std::sort(FFloating.begin(), FFloating.end());
}

// Only takes the marks away. FRevision is untouched, so the next update notices whatever changed
// while the shapes floated.
void TShapeBoxIndex::landShapes()
{
    for (const int i : FFloating)
        FIsFloating[size_t(i)] = false;
    FFloating.clear();
}

TRectF TShapeBoxIndex::boxOf(int index) const
{
    // The stored box may be out of date while the shape floats, so it is said to reach everywhere.
    if (FIsFloating[size_t(index)]) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return TRectF(-inf, -inf, inf, inf);
    }
    return FBoxes[size_t(index)].reach();
}

void TShapeBoxIndex::rebuild(const TShapeList& drawing)
{
    FDrawing = &drawing;
    FRevision = drawing.GeometryRevision();
    FLayoutRevision = drawing.LayoutRevision();
    const int n = drawing.Count();
    FBoxes.resize(size_t(n));
    FAlways.clear();
    FFloating.clear();
    FIsFloating.assign(size_t(n), false);
    FMoved.clear();
    FIsMoved.assign(size_t(n), false);
    FMovedCellStart.clear();
    FMovedItems.clear();
    FSeen.assign(size_t(n), 0);
    FQuery = 0;

    // The grid spans the finite bodies and ends; its cells are about as many as the shapes.
    double left = 0, top = 0, right = 0, bottom = 0;
    // Lets the first box replace the zeros. Otherwise a drawing far from the origin would get a
    // grid stretched back to it.
    bool any = false;
    const auto span = [&](const TRectF& box) {
        if (!isFinite(box) || holdsNothing(box))
            return;
        left = any ? std::min(left, double(box.Left)) : box.Left;
        top = any ? std::min(top, double(box.Top)) : box.Top;
        right = any ? std::max(right, double(box.Right)) : box.Right;
        bottom = any ? std::max(bottom, double(box.Bottom)) : box.Bottom;
        any = true;
    };
    for (int i = 0; i < n; ++i) {
        const TShapeBoxes boxes = keptBoxesOf(*drawing.at(i));
        FBoxes[size_t(i)] = boxes;
        span(boxes.Body);
        span(pointBox(boxes.Start));
        span(pointBox(boxes.End));
    }
    // The minimum keeps the cell size above zero when the drawing is empty or all shapes lie on
    // one straight line along an axis.
    const double width = std::max(right - left, 1e-3);
    const double height = std::max(bottom - top, 1e-3);
    // For 100 shapes over 200 by 50 the cell is sqrt(10000 / 100) = 10, giving 21 columns and 6
    // rows. Long thin drawings are capped at 4096 cells along a side, and what lies past the last
    // one falls into it.
    const double cell = std::sqrt(width * height / std::max(n, 1));
    FCell = float(std::max(cell, 1e-3));
    FOriginX = float(left);
    FOriginY = float(top);
    FColumns = gridCellsAlong(width, FCell, 4096);
    FRows = gridCellsAlong(height, FCell, 4096);

    fillCells(
        [n](auto&& visit) {
            for (int i = 0; i < n; ++i)
                visit(i);
        },
        FCellStart, FItems, FAlways);
    FAnswerAlways = FAlways;
}

// Positions off the grid are drawn into its border cells, before the conversion to int. With
// origin 0, cell 10 and 21 columns, x = -35 goes to column 0, 57 to 5 and 900 to 20. On false the
// four outputs are not set.
bool TShapeBoxIndex::cellRange(const TRectF& box, int& x0, int& y0, int& x1, int& y1) const
{
    const auto column = [this](float x) {
        return std::clamp(std::floor((double(x) - FOriginX) / FCell), 0.0, double(FColumns - 1));
    };
    const auto row = [this](float y) {
        return std::clamp(std::floor((double(y) - FOriginY) / FCell), 0.0, double(FRows - 1));
    };
    if (!isFinite(box) || holdsNothing(box))
        return false;
    x0 = int(column(box.Left));
    x1 = int(column(box.Right));
    y0 = int(row(box.Top));
    y1 = int(row(box.Bottom));
    return true;
}

// A shape is seen when its mark equals the current number, so a new query needs no clearing. Once
// the number wraps to 0, old marks could match again and are wiped. Const queries write this
// shared state, so one index must not be queried from two threads at once.
void TShapeBoxIndex::newQueryMark() const
{
    if (++FQuery == 0) {
        std::fill(FSeen.begin(), FSeen.end(), 0);
        FQuery = 1;
    }
}

// A lower bound for the distance to the shape's body. Where no box can be relied on it is 0, so
// the shape is not ruled out. For a box from (10,10) to (20,20) and p = (7,6) the gaps are 3 and
// 4, giving just under 5.
double TShapeBoxIndex::bodyDistance(const TPointF& p, int index) const
{
    if (FIsFloating[size_t(index)])
        return 0;
    const TRectF& box = FBoxes[size_t(index)].Body;
    if (!isFinite(box) || holdsNothing(box))
        return 0;
    const double dx = std::max({double(box.Left) - p.x, 0.0, double(p.x) - box.Right});
    const double dy = std::max({double(box.Top) - p.y, 0.0, double(p.y) - box.Bottom});
    // Taken a little short, so that a point of the body measured with another formula never
    // comes out nearer than its box.
    const double d = std::sqrt(dx * dx + dy * dy) * (1 - 1e-9);
    return std::isnan(d) ? 0 : d;
}

void TShapeBoxIndex::startBlock(const TPointF& p, int& x0, int& y0, int& x1, int& y1) const
{
    // A point that is not finite starts from the whole grid.
    if (!isFinite(p)) {
        x0 = 0, y0 = 0, x1 = FColumns - 1, y1 = FRows - 1;
        return;
    }
    cellRange(pointBox(p), x0, y0, x1, y1);
}

double TShapeBoxIndex::distanceBeyondBlock(const TPointF& p, int x0, int y0, int x1, int y1) const
{
    // A body in a cell outside the block reaches no nearer to p than the block's side facing
    // that cell. Cells at the grid's border also hold what lies beyond it, so the grid's border
    // has nothing outside. The sides are taken a thousandth of a cell further out, so that
    // rounding when the cells were assigned loses nothing.
    const double slack = 1e-3 * FCell;
    // Stays infinite when the block covers the whole grid, as nothing is left outside to find.
    double d = std::numeric_limits<double>::infinity();
    if (x0 > 0)
        d = std::min(d, double(p.x) - (FOriginX + double(x0) * FCell) - slack);
    if (x1 < FColumns - 1)
        d = std::min(d, FOriginX + double(x1 + 1) * FCell - p.x - slack);
    if (y0 > 0)
        d = std::min(d, double(p.y) - (FOriginY + double(y0) * FCell) - slack);
    if (y1 < FRows - 1)
        d = std::min(d, FOriginY + double(y1 + 1) * FCell - p.y - slack);
    // A point outside the block gives a negative gap, which counts as no distance.
    return std::max(d, 0.0);
}

// Lists the filled cells within reach of p, each with its item range and least possible distance,
// in row order and not by distance. False means p or reach is not finite, and the earlier cursors
// are left as they were.
bool TShapeBoxIndex::startCursors(const TPointF& p, double reach) const
{
    if (!isFinite(p) || !std::isfinite(reach))
        return false;
    FCursors.clear();
    FUncelled.resize(FAnswerAlways.size() + FFloating.size());
    std::merge(FAnswerAlways.begin(), FAnswerAlways.end(), FFloating.begin(), FFloating.end(),
               FUncelled.begin());
    // The distance -1 is below that of any cell, so no limit on distance can exclude these shapes.
    if (!FUncelled.empty())
        FCursors.push_back({int(FUncelled.size()), 0, -1, false});
    // Widened a little so that rounding to float cannot lose a cell at the rim: a reach of 10
    // becomes 10.0101.
    const float h = float(reach * 1.001 + 1e-4);
    int x0, y0, x1, y1;
    if (!cellRange(pointBox(p).inflated(h, h), x0, y0, x1, y1))
        return true;
    // The cells at the grid's border also hold what lies beyond it.
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double slack = 1e-3 * FCell;
    for (int y = y0; y <= y1; ++y) {
        const double top = y == 0 ? -inf : FOriginY + double(y) * FCell - slack;
        const double bottom = y == FRows - 1 ? inf : FOriginY + double(y + 1) * FCell + slack;
        const double dy = std::max({top - p.y, 0.0, double(p.y) - bottom});
        for (int x = x0; x <= x1; ++x) {
            const size_t c = size_t(y) * size_t(FColumns) + size_t(x);
            const bool held = FCellStart[c] != FCellStart[c + 1];
            // The second grid's starts are empty after a rebuild, so they may be read only once
            // something has moved.
            const bool moved = !FMoved.empty() && FMovedCellStart[c] != FMovedCellStart[c + 1];
            if (!held && !moved)
                continue;
            const double left = x == 0 ? -inf : FOriginX + double(x) * FCell - slack;
            const double right = x == FColumns - 1 ? inf : FOriginX + double(x + 1) * FCell + slack;
            const double dx = std::max({left - p.x, 0.0, double(p.x) - right});
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (held)
                FCursors.push_back({FCellStart[c + 1], FCellStart[c], distance, false});
            // The last value tells which item array the range belongs to: true for that of the
            // moved shapes.
            if (moved)
                FCursors.push_back({FMovedCellStart[c + 1], FMovedCellStart[c], distance, true});
        }
    }
    return true;
}

// Replaces out with ascending indexes. Always-answered and floating shapes are included without a
// test against the area, so the result may hold shapes that do not meet it. An inverted or
// non-finite area reaches no cell and yields just those.
void TShapeBoxIndex::query(const TRectF& area, std::vector<int>& out) const
{
    out.assign(FAnswerAlways.begin(), FAnswerAlways.end());
    out.insert(out.end(), FFloating.begin(), FFloating.end());
    int x0, y0, x1, y1;
    if (cellRange(area, x0, y0, x1, y1)) {
        newQueryMark();
        // Floating shapes still sit in the cells of where they were, and so may moved shapes
        // that are in no cell now.
        for (const int i : out)
            FSeen[size_t(i)] = FQuery;
        addCandidates(FCellStart, FItems, area, x0, y0, x1, y1, out);
        if (!FMoved.empty())
            addCandidates(FMovedCellStart, FMovedItems, area, x0, y0, x1, y1, out);
    }
    std::sort(out.begin(), out.end());
}

void TShapeBoxIndex::addCandidates(const std::vector<int>& cellStart, const std::vector<int>& items,
                                   const TRectF& area, int x0, int y0, int x1, int y1,
                                   std::vector<int>& out) const
{
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const size_t c = size_t(y) * size_t(FColumns) + size_t(x);
            for (int k = cellStart[c]; k < cellStart[c + 1]; ++k) {
                const int i = items[size_t(k)];
                if (FSeen[size_t(i)] == FQuery)
                    continue;
                // Marked before the box test, so a shape in several cells or in both grids is
                // tested once. A moved shape met in an old cell is judged by its current box.
                FSeen[size_t(i)] = FQuery;
                if (FBoxes[size_t(i)].touches(area))
                    out.push_back(i);
            }
        }
    }
}
