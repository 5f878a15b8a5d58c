/*
 * Sorts the boxes of a drawing's shapes into a uniform grid and answers rectangle queries from it.
 * A call to update compares the drawing with the one last indexed and runs rebuild on a
 * difference; query then collects candidates from the cells under the area, tests their boxes and
 * sorts the indexes. Filling and querying both map coordinates through cellRange, so a gridded box
 * and an area that meet share at least one cell. An update has to come before the first query and
 * after each change to the drawing. Although const, query writes the shared marks, so two threads
 * must not query one index at once.
 */
#include "model/ShapeBoxIndex.h"

#include "model/ShapeList.h"

#include <algorithm>
#include <cmath>

namespace {

// A shape whose box covers more cells than this is answered to every query instead.
constexpr double kMaxCellsPerShape = 64;

bool isFinite(const TRectF& box)
{
    return std::isfinite(box.Left) && std::isfinite(box.Top) && std::isfinite(box.Right) &&
           std::isfinite(box.Bottom);
}

// An inverted box (Left > Right) holds no point and meets nothing.
bool holdsNothing(const TRectF& box)
{
    return box.Left > box.Right || box.Top > box.Bottom;
}

} // namespace

// The box may be larger than needed but not smaller: excess only costs callers an extra exact
// test, while a point left outside makes the shape vanish from answers near it.
TRectF TShapeBoxIndex::reachBoxOf(const TKV_Path& shape)
{
    TRectF box = shape.pathSegments().box.united(shape.StartPt()).united(shape.EndPt());
    for (const TPointF& p : shape.getControlPoints(true, false))
        box = box.united(p);
    switch (shape.Kind()) {
    case TShapeKind::Bezier:
        box = box.united(shape.BezierCp1()).united(shape.BezierCp2());
        break;
    case TShapeKind::Dot:
    case TShapeKind::Hole:
    case TShapeKind::Ellipse:
        box = box.united(shape.storedCenter());
        break;
    case TShapeKind::Text:
        box = box.united(shape.StartPt() + TPointF{shape.TextRadius(), 0});
        break;
    case TShapeKind::Line:
    case TShapeKind::Arc:
    case TShapeKind::Other:
    case TShapeKind::Unknown:
        break;
    }
    return box;
}

void TShapeBoxIndex::update(const TShapeList& drawing)
{
    // Revisions of two drawings can be equal, so the address is compared too. The stored address
    // is only compared here, not followed.
    if (FDrawing == &drawing && FRevision == drawing.GeometryRevision() &&
        int(FBoxes.size()) == drawing.Count())
        return;
    rebuild(drawing);
}

void TShapeBoxIndex::rebuild(const TShapeList& drawing)
{
    FDrawing = &drawing;
    FRevision = drawing.GeometryRevision();
    const int n = drawing.Count();
    FBoxes.resize(size_t(n));
    FAlways.clear();
    // Marks and query number restart together: 0 means not yet seen, and query raises the number
    // to 1 before its first comparison.
    FSeen.assign(size_t(n), 0);
    FQuery = 0;

    // The grid spans the finite boxes; its cells are about as many as the shapes.
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        const TRectF box = reachBoxOf(*drawing.at(i));
        FBoxes[size_t(i)] = box;
        if (!isFinite(box) || holdsNothing(box))
            continue;
        // The first usable box replaces the initial zeros. Otherwise shapes lying between 1000 and
        // 1010 would get a grid stretched back to 0.
        left = any ? std::min(left, double(box.Left)) : box.Left;
        top = any ? std::min(top, double(box.Top)) : box.Top;
        right = any ? std::max(right, double(box.Right)) : box.Right;
        bottom = any ? std::max(bottom, double(box.Bottom)) : box.Bottom;
        any = true;
    }
    // The minimum keeps the cell side above zero when the shapes share one point or line, or when
    // no box is usable.
    const double width = std::max(right - left, 1e-3);
    const double height = std::max(bottom - top, 1e-3);
    // For example, 100 shapes over 200 by 50 mm give sqrt(10000 / 100) = 10, hence 21 columns and
    // 6 rows; the extra one takes the far edge.
    const double cell = std::sqrt(width * height / std::max(n, 1));
    FCell = float(std::max(cell, 1e-3));
    FOriginX = float(left);
    FOriginY = float(top);
    FColumns = std::clamp(int(width / FCell) + 1, 1, 4096);
    FRows = std::clamp(int(height / FCell) + 1, 1, 4096);

    // Two passes: count per cell, then fill.
    const size_t cells = size_t(FColumns) * size_t(FRows);
    FCellStart.assign(cells + 1, 0);
    // Both passes use this one test, so they visit the same cells. If they differed, the second
    // would write outside the ranges counted by the first. A box over 8 by 8 cells is still
    // gridded; one over 9 by 8 is refused.
    const auto forCells = [&](int i, auto&& visit) {
        const TRectF& box = FBoxes[size_t(i)];
        int x0, y0, x1, y1;
        if (!isFinite(box) || !cellRange(box, x0, y0, x1, y1) ||
            double(x1 - x0 + 1) * double(y1 - y0 + 1) > kMaxCellsPerShape)
            return false;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x)
                visit(size_t(y) * size_t(FColumns) + size_t(x));
        }
        return true;
    };
    for (int i = 0; i < n; ++i) {
        // Finiteness counts here: a box with an infinite Left looks inverted too, but it has to
        // reach FAlways.
        if (holdsNothing(FBoxes[size_t(i)]) && isFinite(FBoxes[size_t(i)]))
            continue; // meets no area
        if (!forCells(i, [&](size_t c) { ++FCellStart[c + 1]; }))
            FAlways.push_back(i);
    }
    // Counts sit one place late, so a running sum turns them into starts: counts 2, 0, 3 are
    // stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
    for (size_t c = 0; c < cells; ++c)
        FCellStart[c + 1] += FCellStart[c];
    FItems.assign(size_t(FCellStart[cells]), 0);
    // A write position per cell, advanced as items go in, so that FCellStart itself stays intact.
    std::vector<int> fill(FCellStart.begin(), FCellStart.end() - 1);
    for (int i = 0; i < n; ++i) {
        if (holdsNothing(FBoxes[size_t(i)]) && isFinite(FBoxes[size_t(i)]))
            continue;
        forCells(i, [&](size_t c) { FItems[size_t(fill[c]++)] = i; });
    }
}

// Needs FColumns and FRows of at least 1, since std::clamp requires ordered bounds. Clamping
// happens in double, before the conversion to int, and sends coordinates outside the grid to its
// border cells.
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

void TShapeBoxIndex::query(const TRectF& area, std::vector<int>& out) const
{
    // These go out without a box test, even when the area is inverted or not finite and the grid
    // is skipped.
    out.assign(FAlways.begin(), FAlways.end());
    int x0, y0, x1, y1;
    if (cellRange(area, x0, y0, x1, y1)) {
        // A new number makes all old marks stale without clearing them. When it wraps to 0, old
        // marks could match again, so they are wiped and counting resumes at 1.
        if (++FQuery == 0) {
            std::fill(FSeen.begin(), FSeen.end(), 0);
            FQuery = 1;
        }
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const size_t c = size_t(y) * size_t(FColumns) + size_t(x);
                for (int k = FCellStart[c]; k < FCellStart[c + 1]; ++k) {
                    const int i = FItems[size_t(k)];
                    if (FSeen[size_t(i)] == FQuery)
                        continue;
                    FSeen[size_t(i)] = FQuery;
                    // Sharing a cell only means being close, so the box itself decides.
                    if (FBoxes[size_t(i)].touches(area))
                        out.push_back(i);
                }
            }
        }
    }
    // Restores drawing order across FAlways and the cells. No index repeats, because a shape is in
    // one or the other.
    std::sort(out.begin(), out.end());
}
