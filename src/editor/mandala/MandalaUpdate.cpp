/*
 * Carries a change of one shape over to the other members of its mandala set. The shape's points
 * are turned back to section 0 once and from there out to each other section, so the copies do not
 * build on one another and rounding errors do not pile up from copy to copy. Existing members are
 * changed in place through the edit and missing ones are created. The shape itself is only read,
 * and copies are stamped with its set id and grid last.
 */
#include "editor/mandala/MandalaUpdate.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/mandala/MandalaCreators.h"
#include "editor/mandala/MandalaSetIndex.h"
#include "model/shape/KV_Path.h"
#include "platform/Matrix.h"

#include <QUuid>
#include <numbers>

namespace {

// Turns a template's outline about its own centre by `degrees`.
void turnPathAboutItsCentre(TKV_Path& path, double degrees)
{
    // The rotation matrix turns about the origin, so the outline is moved there and back again.
    // The centre is read once beforehand, because both moves must use the same value.
    const TPointF c = path.GetCenter();
    TPathData& data = path.editData();
    data.Translate(-c.x, -c.y);
    data.ApplyMatrix(TMatrix::rotation(degrees * std::numbers::pi / 180.0));
    data.Translate(c.x, c.y);
    // The outline was changed directly through editData, so the boundary has to be worked out
    // again.
    path.getBoundary(true);
}

// Returns the first other member in the section, or null when the section has none. The shape
// itself is passed over by its address.
const TKV_Path* findMandalaItemBySection(const std::vector<const TKV_Path*>& set,
                                         const TKV_Path& shape, int section)
{
    for (const TKV_Path* member : set) {
        if (member != &shape && member->MandalaSectionID() == section)
            return member;
    }
    return nullptr;
}

void copyPen(const TKV_Path& from, TKV_Path& to)
{
    to.setThickness(from.Thickness());
    to.setColor(from.Color());
    to.setDash(from.Dash());
    to.setOpacity(from.Opacity());
    to.setLayerID(from.LayerID());
    to.setPalletIndex(from.PalletIndex());
}

} // namespace

bool isValidMandalaMember(const TKV_Path& shape)
{
    const int n = shape.NumMandalaSections();
    // Sections count from 0, so a count of 6 allows 0 to 5. Checking the count also keeps the
    // later division 360 / n away from zero.
    return shape.MandalaID() > 0 && isValidMandalaSectionCount(n) &&
           shape.MandalaSectionID() >= 0 && shape.MandalaSectionID() < n;
}

void updateMandalaSet(TDocumentEdit& edit, TMandalaSetIndex& index, TKV_Path& shape,
                      bool skipIntersections)
{
    if (!isValidMandalaMember(shape))
        return;
    const TDocument& document = edit.document();
    const int s = shape.MandalaSectionID();
    const TMandalaGrid grid{shape.MandalaCenter(), shape.NumMandalaSections(),
                            shape.MandalaRotation()};
    const int n = grid.NumSections;
    const TPointF q = grid.Center;
    // With 6 sections and s = 2, a point at 130 degrees from the centre goes back by 120 to 10;
    // for i = 4 it is then turned by 240 to 250.
    const auto back = [&](const TPointF& p) { return rotateFromMandalaSection(n, s, p, q); };
    const TPointF baseStart = back(shape.StartPt());
    const TPointF baseEnd = back(shape.EndPt());
    const TPointF baseCenter = back(shape.GetCenter());
    const TPointF baseCp1 = back(shape.BezierCp1());
    const TPointF baseCp2 = back(shape.BezierCp2());

    // Fetched once before the loop. Copies added below are not in this list, which does no harm
    // because each section is visited only once.
    const std::vector<const TKV_Path*> set = index.members(document, shape.MandalaID());
    const TMandalaTarget target{edit, shape.LayerID(), skipIntersections};
    for (int i = 0; i < n; ++i) {
        if (i == s)
            continue;
        const auto to = [&](const TPointF& p) { return rotateToMandalaSection(n, i, p, q); };
        const TKV_Path* member = findMandalaItemBySection(set, shape, i);
        const bool isNew = member == nullptr;
        TKV_Path* copy = nullptr;
        if (isNew) {
            auto made = shape.createCopy();
            // The new copy gets an identity of its own and must not appear as selected beside the
            // shape.
            made->setGUID(QUuid::createUuid());
            made->SetSelected(false);
            made->setMandalaSectionID(i);
            // Ownership passes to the target here. When no copy comes back, this section is
            // skipped and the others are still served.
            copy = addMandalaCopy(target, std::move(made));
            if (!copy)
                continue;
        } else {
            // The index hands out const shapes; the edit supplies the one that may be written to.
            copy = edit.change(member->ID(), skipIntersections ? TMeet::Skip : TMeet::Find);
        }
        copyPen(shape, *copy);
        switch (shape.Kind()) {
        case TShapeKind::Line:
            copy->drawLinePath(to(baseStart), to(baseEnd));
            break;
        case TShapeKind::Arc:
            // A turn keeps the direction of travel, so the sweep keeps its sign, unlike in a
            // mirror image.
            copy->drawArcPath(to(baseCenter), {shape.Width(), shape.Height()}, to(baseStart),
                              to(baseEnd), shape.SweepAngle());
            break;
        case TShapeKind::Ellipse:
            copy->drawEllipsePath(to(baseCenter), shape.Width(), shape.Height());
            break;
        case TShapeKind::Bezier:
            copy->drawBezierPath(to(baseStart), to(baseCp1), to(baseCp2), to(baseEnd));
            break;
        case TShapeKind::Other: {
            // A copy made again starts from the shape's outline and turns by the sections
            // between; a kept copy turns by what the shape turned since they last agreed.
            const double turn =
                isNew ? 360.0 / n * (i - s) : double(shape.Rotation()) - double(copy->Rotation());
            // With 6 sections, a new copy for section 3 of a shape in section 1 turns by 120
            // degrees. A kept copy at rotation 30 turns by 15 when the shape is now at 45.
            if (turn != 0)
                turnPathAboutItsCentre(*copy, turn);
            // Records the rotation both now share. Without this the next update would apply the
            // same difference again.
            copy->SetRotation(shape.Rotation());
            // The turn left the copy about its own centre, so it still has to be moved to its
            // place in section i.
            const TPointF from = copy->GetCenter();
            const TPointF onto = to(baseCenter);
            copy->editData().Translate(onto.x - from.x, onto.y - from.y);
            copy->getBoundary(true);
            break;
        }
        default:
            // This continues the outer loop, so for a kind not handled above the stamp below is
            // skipped as well.
            continue;
        }
        stampMandalaSet(*copy, shape.MandalaID(), grid, i);
    }
}
