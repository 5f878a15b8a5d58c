/*
 * Builds mandala sets: from the geometry of one shape it adds a copy for each section of the grid,
 * all under one new set id. createMandalaCopiesOf picks the creator by the shape's kind. A creator
 * finds the section of a leading point, carries the geometry from there into the other sections,
 * and leaves the copy in the given section at the original coordinates. Finished copies go through
 * addSectionCopy, which stamps the set's fields, settles the selection and passes ownership to the
 * edit.
 */
#include "editor/mandala/MandalaCreators.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/Matrix.h"

#include <QUuid>
#include <cmath>
#include <numbers>

namespace {

// A circle counts as lying on the pattern's centre this near to it (mm).
constexpr float kOnCenterDistance = 0.1f;

std::unique_ptr<TKV_Path> newPenShape(const TMandalaPen& pen)
{
    return std::make_unique<TKV_Path>(pen.PalletIndex, pen.Color, pen.Thickness, pen.Dash, -1);
}

// A copy of the given shape that is a shape of its own: a new identity, not selected.
std::unique_ptr<TKV_Path> freshCopy(const TKV_Path& shape)
{
    auto copy = shape.createCopy();
    copy->setGUID(QUuid::createUuid());
    copy->SetSelected(false);
    // The copy would otherwise keep the source's group id and join that group.
    copy->setGroupID(0);
    return copy;
}

// To be called once per set, before the loop over the sections: the copies belong together only
// through sharing this number.
int newSetId(const TMandalaTarget& target)
{
    return target.Edit.document().getNewID();
}

// Adds the copy of section i, selected when it is the given shape's section.
void addSectionCopy(const TMandalaTarget& target, std::unique_ptr<TKV_Path> copy, int setId,
                    const TMandalaGrid& grid, int section, int givenSection, bool unselected)
{
    // The fields and the selection have to be set before the move, which leaves copy empty.
    stampMandalaSet(*copy, setId, grid, section);
    copy->SetSelected(!unselected && section == givenSection);
    addMandalaCopy(target, std::move(copy));
}

} // namespace

// The whole grid is written into every member, so that a single shape is enough to recover it, as
// createMandalaCopies and loadGridFrom in TMandala do.
void stampMandalaSet(TKV_Path& shape, int setId, const TMandalaGrid& grid, int section)
{
    shape.setMandalaID(setId);
    shape.setMandalaSectionID(section);
    shape.setMandalaCenter(grid.Center);
    shape.setNumMandalaSections(grid.NumSections);
    shape.setMandalaRotation(grid.Rotation);
}

TKV_Path* addMandalaCopy(const TMandalaTarget& target, std::unique_ptr<TKV_Path> shape)
{
    // Without intersections the commit still records the step.
    return target.Edit.add(std::move(shape), target.Layer,
                           target.SkipIntersections ? TMeet::Skip : TMeet::Find);
}

int createMandalaLineCopies(const TMandalaTarget& target, const TMandalaGrid& grid,
                            const TPointF& start, const TPointF& end, const TMandalaPen& pen,
                            bool unselected)
{
    // A line without length is a fault the project reader drops; no set is made of it.
    if (isSamePoint(start, end, kSameToHundredth))
        return 0;
    const int n = grid.NumSections;
    const TSectionPoint s = mapToFirstMandalaSection(grid, start);
    // The end is turned by the start's section even when it lies in another one, so the line keeps
    // its length and direction relative to the start. With 6 sections and a start in section 2,
    // both points turn back by 120 degrees.
    const TPointF baseEnd = rotateFromMandalaSection(n, s.Section, end, grid.Center);
    const int setId = newSetId(target);
    for (int i = 0; i < n; ++i) {
        auto line = newPenShape(pen);
        // The given points are used as they are, because turning them back and out again in float
        // could shift them slightly.
        if (i == s.Section)
            line->drawLinePath(start, end);
        else
            line->drawLinePath(rotateToMandalaSection(n, i, s.Base, grid.Center),
                               rotateToMandalaSection(n, i, baseEnd, grid.Center));
        addSectionCopy(target, std::move(line), setId, grid, i, s.Section, unselected);
    }
    return setId;
}

int createMandalaBezierCopies(const TMandalaTarget& target, const TMandalaGrid& grid,
                              const TPointF& start, const TPointF& cp1, const TPointF& end,
                              const TPointF& cp2, const TMandalaPen& pen, bool unselected)
{
    const int n = grid.NumSections;
    const TSectionPoint s = mapToFirstMandalaSection(grid, start);
    const auto back = [&](const TPointF& p) {
        return rotateFromMandalaSection(n, s.Section, p, grid.Center);
    };
    // The parameters arrive as start, cp1, end, cp2, but the array follows the order of
    // drawBezierPath: start, cp1, cp2, end. All four have the same type, so a mix-up would still
    // compile.
    const TPointF base[4] = {s.Base, back(cp1), back(cp2), back(end)};
    const int setId = newSetId(target);
    for (int i = 0; i < n; ++i) {
        auto curve = newPenShape(pen);
        if (i == s.Section) {
            curve->drawBezierPath(start, cp1, cp2, end);
        } else {
            const auto to = [&](const TPointF& p) {
                return rotateToMandalaSection(n, i, p, grid.Center);
            };
            curve->drawBezierPath(to(base[0]), to(base[1]), to(base[2]), to(base[3]));
        }
        addSectionCopy(target, std::move(curve), setId, grid, i, s.Section, unselected);
    }
    return setId;
}

int createMandalaArcCopies(const TMandalaTarget& target, const TMandalaGrid& grid,
                           const TKV_Path& arc, bool unselected)
{
    const int n = grid.NumSections;
    const TSectionPoint s = mapToFirstMandalaSection(grid, arc.StartPt());
    const auto back = [&](const TPointF& p) {
        return rotateFromMandalaSection(n, s.Section, p, grid.Center);
    };
    // The centre and the end follow the section of the start point, wherever they lie themselves,
    // so the three points keep their places relative to each other.
    const TPointF baseEnd = back(arc.EndPt());
    const TPointF baseCenter = back(arc.storedCenter());
    const int setId = newSetId(target);
    for (int i = 0; i < n; ++i) {
        auto copy = freshCopy(arc);
        if (i != s.Section) {
            const auto to = [&](const TPointF& p) {
                return rotateToMandalaSection(n, i, p, grid.Center);
            };
            // Only the centre and the two end points are turned; the size and the sweep, sign
            // included, are the same in every section.
            copy->drawArcPath(to(baseCenter), {arc.Width(), arc.Height()}, to(s.Base), to(baseEnd),
                              arc.SweepAngle());
        }
        addSectionCopy(target, std::move(copy), setId, grid, i, s.Section, unselected);
    }
    return setId;
}

int createMandalaEllipseCopies(const TMandalaTarget& target, const TMandalaGrid& grid,
                               const TKV_Path& ellipse, bool unselected)
{
    const TPointF centre = ellipse.storedCenter();
    const bool onCenter = isSamePoint(centre, grid.Center, kSameToHundredth) ||
                          distanceOf(centre, grid.Center) < kOnCenterDistance;
    // A circle on the pattern's centre is cut into one arc per section; an ellipse there has no
    // such arcs and stays an ellipse in every section.
    if (onCenter && ellipse.hasCircleSize()) {
        const float r = ellipse.Width() / 2;
        const int n = grid.NumSections;
        const TPointF x(1, 0);
        // The pattern arc spans section 0, from boundary 0 to boundary 1 of the rotated grid. With
        // 6 sections, rotation 0 and radius 10 it starts at (10, 0) from the centre and sweeps 60
        // degrees.
        const TPointF a0 =
            grid.Center + rotateUnitVector(x, mandalaSectionAngle(n, 0, grid.Rotation)) * r;
        const TPointF a1 =
            grid.Center + rotateUnitVector(x, mandalaSectionAngle(n, 1, grid.Rotation)) * r;
        TKV_Path arc(ellipse.PalletIndex(), ellipse.Color(), ellipse.Thickness(), ellipse.Dash(),
                     -1);
        // The constructor takes only the pen, so opacity and layer are carried over from the
        // ellipse by hand.
        arc.setOpacity(ellipse.Opacity());
        arc.setLayerID(ellipse.LayerID());
        arc.drawArcPath(grid.Center, {r, r}, a0, a1, float(360.0 / n));
        // The arc is a pattern on the stack: the set is made of copies of it, so it may go out of
        // scope on return.
        return createMandalaArcCopies(target, grid, arc, unselected);
    }
    const int n = grid.NumSections;
    const TSectionPoint s = mapToFirstMandalaSection(grid, centre);
    const int setId = newSetId(target);
    for (int i = 0; i < n; ++i) {
        auto copy = freshCopy(ellipse);
        // The centre alone is carried round; width and height are passed on unchanged.
        if (i != s.Section)
            copy->drawEllipsePath(rotateToMandalaSection(n, i, s.Base, grid.Center),
                                  ellipse.Width(), ellipse.Height());
        addSectionCopy(target, std::move(copy), setId, grid, i, s.Section, unselected);
    }
    return setId;
}

int createMandalaPathCopies(const TMandalaTarget& target, const TMandalaGrid& grid,
                            const TKV_Path& path, bool unselected)
{
    // The centre is asked of a throwaway copy, which leaves the given path untouched.
    auto probe = freshCopy(path);
    const TPointF centre = probe->GetCenter();
    const int n = grid.NumSections;
    const TSectionPoint s = mapToFirstMandalaSection(grid, centre);
    const int setId = newSetId(target);
    for (int i = 0; i < n; ++i) {
        auto copy = freshCopy(path);
        if (i != s.Section) {
            const TPointF to = rotateToMandalaSection(n, i, s.Base, grid.Center);
            TPathData& data = copy->editData();
            // The matrix turns about the origin, so the path is first brought there by its centre
            // and afterwards moved to its new place; without the first shift it would swing away
            // from the target. From section 1 to section 4 of 6 the angle is 60 * 3 = 180 degrees,
            // and towards a lower section it is negative.
            data.Translate(-centre.x, -centre.y);
            data.ApplyMatrix(
                TMatrix::rotation(360.0 / n * (i - s.Section) * std::numbers::pi / 180.0));
            data.Translate(to.x, to.y);
            // The points were changed in place, so the boundary is taken again to match them.
            copy->getBoundary(true);
        }
        addSectionCopy(target, std::move(copy), setId, grid, i, s.Section, unselected);
    }
    return setId;
}

std::vector<int> createMandalaRectangleCopies(const TMandalaTarget& target,
                                              const TMandalaGrid& grid, const TPointF& corner1,
                                              const TPointF& corner2, const TMandalaPen& pen,
                                              bool unselected)
{
    const TPointF c1 = corner1, c2 = corner2;
    const TPointF c3(c2.x, c1.y), c4(c1.x, c2.y);
    // Each side from the corner it starts at; every side takes corner1's section, so that the
    // rectangle stays whole in one section.
    const int n = grid.NumSections;
    const TSectionPoint s = mapToFirstMandalaSection(grid, c1);
    const auto back = [&](const TPointF& p) {
        return rotateFromMandalaSection(n, s.Section, p, grid.Center);
    };
    // The sides run head to tail round the rectangle. Corners (0, 0) and (4, 2) give c3 = (4, 0)
    // and c4 = (0, 2), and the sides pass c1, c3, c2, c4 and back to c1.
    const std::pair<TPointF, TPointF> sides[4] = {{c1, c3}, {c3, c2}, {c2, c4}, {c4, c1}};
    std::vector<int> setIds;
    for (const auto& [a, b] : sides) {
        // A flat rectangle has two sides without length and so yields two set ids, not four;
        // corners that coincide yield an empty list.
        if (isSamePoint(a, b, kSameToHundredth))
            continue;
        const TPointF baseA = back(a), baseB = back(b);
        // With an id of its own, each side is a separate set, and its members are the copies of
        // that side alone.
        const int setId = newSetId(target);
        setIds.push_back(setId);
        for (int i = 0; i < n; ++i) {
            auto line = newPenShape(pen);
            if (i == s.Section)
                line->drawLinePath(a, b);
            else
                line->drawLinePath(rotateToMandalaSection(n, i, baseA, grid.Center),
                                   rotateToMandalaSection(n, i, baseB, grid.Center));
            addSectionCopy(target, std::move(line), setId, grid, i, s.Section, unselected);
        }
    }
    return setIds;
}

int createMandalaCopiesOf(const TMandalaTarget& target, const TMandalaGrid& grid,
                          const TKV_Path& shape, bool unselected)
{
    // Used for lines and Bezier curves, which are drawn anew; the other creators start from the
    // shape itself and take its pen from there.
    const TMandalaPen pen{shape.PalletIndex(), shape.Color(), shape.Thickness(), shape.Dash()};
    switch (shape.Kind()) {
    case TShapeKind::Line:
        return createMandalaLineCopies(target, grid, shape.StartPt(), shape.EndPt(), pen,
                                       unselected);
    case TShapeKind::Bezier:
        // The end point goes before the second control point here, as the creator's parameters
        // demand.
        return createMandalaBezierCopies(target, grid, shape.StartPt(), shape.BezierCp1(),
                                         shape.EndPt(), shape.BezierCp2(), pen, unselected);
    case TShapeKind::Arc:
        return createMandalaArcCopies(target, grid, shape, unselected);
    case TShapeKind::Ellipse:
        return createMandalaEllipseCopies(target, grid, shape, unselected);
    case TShapeKind::Other:
        return createMandalaPathCopies(target, grid, shape, unselected);
    default:
        return 0;
    }
}
