/*
 * Cuts the clicked stretch out of a shape. A click goes through three stages: handleTrimToolClick
 * picks the target and brings mandala crossings up to date, trimTarget works out the result as a
 * TTrimOutcome without changing the document, and applyTrim writes that result in one edit. An
 * absent outcome leads to the refusal message, while an outcome that changes nothing ends the
 * click quietly. Mandala shapes take a separate path when the result is written, because the whole
 * set has to follow the cut.
 */
#include "drafting/trim/TrimCommand.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/IntersectionQueries.h"
#include "editor/layers/LayerModes.h"
#include "editor/selection/DeleteCommands.h"
#include "editor/snapping/Snapping.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "model/trim/ArcTrim.h"
#include "model/trim/BezierTrim.h"
#include "model/trim/CircleTrim.h"
#include "model/trim/LineTrim.h"

#include <cmath>
#include <vector>

namespace {

// What a trim makes of its target.
struct TTrimOutcome {
    // Either the target goes and the pieces replace it, or it stays with changedTarget as its
    // outline. With this false and changedTarget null, nothing was cut.
    bool removesTarget = false;
    // The target's new outline (a Bezier curve that keeps its first part); null for none.
    std::unique_ptr<TKV_Path> changedTarget;
    std::vector<std::unique_ptr<TKV_Path>> pieces;

    // Null pieces are dropped here, which lets applyTrim dereference each entry without a test.
    void addPiece(std::unique_ptr<TKV_Path> piece)
    {
        if (piece)
            pieces.push_back(std::move(piece));
    }
};

bool isCircle(const TKV_Path& shape)
{
    return shape.is(TShapeKind::Ellipse) && shape.hasCircleSize();
}

// A circle is picked at its centre grip too; a trim needs a click on its outline.
bool isClickedAtCircleCentre(const TKV_Path& shape, const TPointF& point)
{
    if (!isCircle(shape))
        return false;
    const double toCentre = distanceOf(shape.storedCenter(), point);
    // True when the click is nearer to the centre than to the outline, that is within half the
    // radius. For a width of 10 the radius is 5: a click 2 from the centre gives 3 > 2, so it
    // counts as the centre; one 3 away gives 2 > 3, so it counts as the outline.
    return std::fabs(toCentre - double(shape.Width()) / 2) > toCentre;
}

void refuse(TEditor& editor)
{
    editor.Host().messageDlg(
        editor.translate(QStringLiteral("TrimmingNotSupported"),
                         QStringLiteral("Trimming is only available for line, Bezier curve, arc "
                                        "or circle in this version.")),
        TMsgDlgType::Error, TMsgDlgBtn::Yes);
}

// The trim of the target, worked out on copies; nullopt when the type is not trimmed.
std::optional<TTrimOutcome> trimTarget(const TIntersections& intersections, const TKV_Path& target,
                                       const TPointF& point)
{
    TTrimOutcome outcome;
    switch (target.Kind()) {
    case TShapeKind::Line: {
        // The two sides come back as plain points, not as an optional, so a line isn't refused for
        // lack of intersections as the other kinds are. The line is replaced by whichever of the
        // two pieces exist.
        const TPointsOnBothSides sides = findNearestPointsOnBothSides(intersections, target, point);
        TLinePieces pieces = trimLine(target, sides.endSide, sides.startSide);
        outcome.removesTarget = true;
        outcome.addPiece(std::move(pieces.piece1));
        outcome.addPiece(std::move(pieces.piece2));
        return outcome;
    }
    case TShapeKind::Arc: {
        // An elliptic arc has no circular pieces.
        if (!target.hasCircleSize())
            return std::nullopt;
        // Without neighbouring intersections there is nothing to cut between, and the nullopt that
        // follows brings up the same message as an unsupported shape.
        const auto sides = findNeighbourIntersections(intersections, target);
        if (!sides)
            return std::nullopt;
        TArcPieces pieces = trimArc(target, sides->endSide, sides->startSide);
        outcome.removesTarget = true;
        outcome.addPiece(std::move(pieces.piece1));
        outcome.addPiece(std::move(pieces.piece2));
        return outcome;
    }
    case TShapeKind::Ellipse: {
        if (!isCircle(target))
            return std::nullopt;
        const auto sides = findNeighbourIntersections(intersections, target);
        if (!sides)
            return std::nullopt;
        outcome.removesTarget = true;
        // A circle is closed, so taking out one stretch leaves a single arc and not two pieces.
        outcome.addPiece(trimCircle(target, sides->endSide, sides->startSide));
        return outcome;
    }
    case TShapeKind::Bezier: {
        const auto sides = findNeighbourIntersections(intersections, target);
        if (!sides)
            return std::nullopt;
        // trimBezier reshapes the curve it is given, so it works on a copy and the document's
        // curve stays as it was until applyTrim.
        std::unique_ptr<TKV_Path> curve = target.createCopy();
        TBezierTrim trim = trimBezier(*curve, sides->endSide, sides->startSide);
        // An empty outcome differs from nullopt: the caller returns false without showing a
        // message.
        if (!trim.Cut)
            return TTrimOutcome{};
        // KeepsCurve decides between the two forms of result: the copy becomes the new outline, or
        // the curve is removed. In both cases a further piece may be added.
        outcome.removesTarget = !trim.KeepsCurve;
        if (trim.KeepsCurve)
            outcome.changedTarget = std::move(curve);
        outcome.addPiece(std::move(trim.piece));
        return outcome;
    }
    default:
        return std::nullopt;
    }
}

// A piece of a mandala shape stays in that shape's set: same centre, count and rotation.
void takeMandalaSet(TKV_Path& piece, const TKV_Path& target)
{
    piece.setMandalaID(target.MandalaID());
    piece.setMandalaSectionID(target.MandalaSectionID());
    piece.setMandalaCenter(target.MandalaCenter());
    piece.setNumMandalaSections(target.NumMandalaSections());
    piece.setMandalaRotation(target.MandalaRotation());
}

void applyTrim(TEditor& editor, const TKV_Path& target, TTrimOutcome outcome)
{
    TDocument& document = editor.Document();
    // The IDs are read up front for the same reason as the copy below: the reference can't be
    // relied on once the target has been removed.
    const int targetId = target.ID();
    const int mandalaId = target.MandalaID();
    // Copies of the fields the pieces need: the target may go before they are placed.
    std::unique_ptr<TKV_Path> targetCopy = target.createCopy();
    TDocumentEdit edit(document);
    if (outcome.changedTarget) {
        if (TKV_Path* curve = edit.change(targetId)) {
            const TKV_Path& kept = *outcome.changedTarget;
            // Only the four points are carried over to the document's curve, which is changed in
            // place under its own ID.
            curve->drawBezierPath(kept.StartPt(), kept.BezierCp1(), kept.BezierCp2(), kept.EndPt());
        }
    }
    // A positive ID marks a member of a mandala set. Removing it clears the whole set, so the
    // uncut copies don't remain beside the new pieces.
    if (mandalaId > 0) {
        if (outcome.removesTarget)
            deleteMandalaItems(edit, mandalaId);
        IMandalaCopies* copies = document.mandalaCopies();
        for (std::unique_ptr<TKV_Path>& piece : outcome.pieces) {
            // The set's fields must be on the piece before createMandalaCopies is called with it.
            takeMandalaSet(*piece, *targetCopy);
            if (copies)
                copies->createMandalaCopies(edit, *piece, true);
        }
    } else {
        if (outcome.removesTarget)
            edit.remove(targetId);
        // Pieces go to the active layer, whichever layer the target was on.
        const int layer = editor.Layers().ActiveLayer();
        for (std::unique_ptr<TKV_Path>& piece : outcome.pieces)
            edit.add(std::move(piece), layer);
    }
    // The removal, the new outline and the pieces share this edit, so they're committed together.
    edit.commit();
}

} // namespace

bool handleTrimToolClick(TEditor& editor, const TPointF& point)
{
    TDocument& document = editor.Document();
    std::vector<const TKV_Path*> hits =
        editor.Snapping().findShapesAt(document.PathList(), false, point, true, true, false);
    // Dropping these hits, rather than giving up on the click, lets another shape at the same
    // point become the target.
    std::erase_if(hits, [&](const TKV_Path* hit) { return isClickedAtCircleCentre(*hit, point); });
    if (hits.empty())
        return false;
    const TKV_Path& target = *hits.front();
    // Mandala copies may have been made without their intersections.
    if (target.MandalaID() > 0)
        TDocumentEdit(document).refindIntersections(target.ID());
    // Read after the refind above, so that a mandala shape is cut at its current crossings.
    std::optional<TTrimOutcome> outcome = trimTarget(document.Intersections(), target, point);
    if (!outcome) {
        refuse(editor);
        return false;
    }
    // Returning before applyTrim means that no edit is opened for a cut that changes nothing.
    if (!outcome->removesTarget && !outcome->changedTarget)
        return false;
    applyTrim(editor, target, std::move(*outcome));
    return true;
}
