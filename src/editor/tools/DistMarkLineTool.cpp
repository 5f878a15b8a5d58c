/*
 * Places short marks across shapes at a set distance from an origin. Clicks arrive through the
 * handler that connectRelease registers. The first one takes the snap point as origin, with
 * temporary red lines if no end or intersection is there, and the next asks the probe for the
 * nearest place at the distance and sets the mark. The preview asks the same probe. The clicked
 * point, the temporary lines and the cached probe are the state to keep in step, and cancel resets
 * all three.
 */
#include "editor/tools/DistMarkLineTool.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/tools/MarkingPreview.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "model/geometry/StraightSegment.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace {

constexpr TAlphaColor kTemporaryLineColor = 0xFFFF0000;

// Decides both which shapes count as having an end at the origin and which ones get a red line
// there.
bool endsOnOutline(const TKV_Path& shape)
{
    return shape.is(TShapeKind::Line) || shape.is(TShapeKind::Bezier) ||
           shape.is(TShapeKind::Ellipse) || shape.is(TShapeKind::Arc);
}

// An intersection or an end of a line, Bezier, ellipse or arc is among the entries.
bool anyEndOrIntersection(const TDocument& document, const std::vector<TEdgeDraggingInfo>& edges)
{
    return std::any_of(edges.begin(), edges.end(), [&document](const TEdgeDraggingInfo& edge) {
        if (edge.FIntersection)
            return true;
        // An entry whose shape is not found in the document counts as neither an end nor an
        // intersection.
        const TKV_Path* shape = document.findShapeByID(edge.FKVPath);
        return shape && endsOnOutline(*shape);
    });
}

} // namespace

TDistMarkLineTool::TDistMarkLineTool(TEditor& editor) : TDrawingTool(editor) {}

TDistMarkLineTool::~TDistMarkLineTool() = default;

void TDistMarkLineTool::connectRelease()
{
    // The handler keeps a pointer to this tool, so the tool must outlive its registration. It
    // returns false for another pressed tool, another button or a click with Alt, before any state
    // changes.
    editor().Mouse().addClickHandler(clickrank::Marking, [this](const TCanvasClick& click) {
        TEditor& ed = editor();
        if (!ed.Tools().isPressed(toolName()) || click.Button != TMouseButton::Left ||
            click.Shift.testFlag(TShiftStateFlag::Alt) || !ed.IsCreated())
            return false;
        // Once an origin is set the mark goes where the mouse is, not to the snap point.
        const TSnapState& snap = ed.Snap();
        const TPointF point = !clickedPoints().empty() || !snap.StickyExists()
                                  ? ed.View().screenToReal(click.Pos, false)
                                  : snap.StickyPoint();
        const bool used = handleDistanceMarkToolClick(point);
        ed.repaintCanvas();
        return used;
    });
}

TTemporaryMarkLines& TDistMarkLineTool::temporary()
{
    // The holder is tied to one document, so it is replaced when the editor has moved on to
    // another.
    if (!FTemporary || &FTemporary->document() != &editor().Document())
        FTemporary = std::make_unique<TTemporaryMarkLines>(editor().Document());
    return *FTemporary;
}

void TDistMarkLineTool::activate()
{
    endConstruction();
    if (editor().IsCreated() && editor().Selection().deselectAll())
        editor().repaintCanvas();
}

void TDistMarkLineTool::cancel()
{
    TDrawingTool::cancel();
    FProbe.reset();
    // The temporary lines are reached through the editor's document, so they are touched only once
    // the editor is created.
    if (editor().IsCreated())
        removeTempDistMarkLine();
}

void TDistMarkLineTool::removeTempDistMarkLine()
{
    if (temporary().removeAll())
        editor().repaintCanvas();
}

// Finds the straight segment of the shape nearest to the point and turns its direction by 90
// degrees. On a horizontal segment with mark length 10, the mark reaches 5 above and 5 below the
// point. Without such a segment there is no mark, and callers must check for that.
std::optional<std::pair<TPointF, TPointF>> TDistMarkLineTool::markAt(const TKV_Path& shape,
                                                                     const TPointF& point) const
{
    const TKV_Path* found = nullptr;
    TPointF dir;
    if (!findNearestStraightSegment({&shape}, point, found, dir))
        return std::nullopt;
    const TPointF across = rotateUnitVector(dir, 90);
    const double half = panel().nbMarkLen / 2;
    const TPointF offset(float(across.x * half), float(across.y * half));
    return std::make_pair(point + offset, point - offset);
}

bool TDistMarkLineTool::placeDistanceMark(const TKV_Path& shape, const TPointF& point)
{
    const auto ends = markAt(shape, point);
    // Left before an edit is opened, so a failed mark changes nothing in the document.
    if (!ends)
        return false;
    auto line = newShape();
    line->drawLinePath(ends->first, ends->second);
    TDocumentEdit edit(editor().Document());
    line->SetSelected(false);
    edit.add(std::move(line), editor().Layers().ActiveLayer());
    // The red lines go before the commit, so the new mark does not meet them.
    removeTempDistMarkLine();
    edit.commit();
    return true;
}

void TDistMarkLineTool::markOriginOnShapes(const TPointF& origin)
{
    TEditor& ed = editor();
    // Several shapes may pass through the origin, and each one that qualifies gets its own red
    // line, set across its own direction.
    const std::vector<const TKV_Path*> shapes =
        ed.Snapping().findShapesAt(ed.PathList(), false, origin, false, false, false);
    for (const TKV_Path* shape : shapes) {
        if (!endsOnOutline(*shape))
            continue;
        const auto ends = markAt(*shape, origin);
        if (!ends)
            continue;
        auto line = newShape();
        line->setColor(kTemporaryLineColor);
        line->drawLinePath(ends->first, ends->second);
        temporary().add(std::move(line), ed.Layers().ActiveLayer());
    }
}

// Adds a lasting mark at the origin, in an edit of its own. It relies on finding an end or an
// intersection there, which on a plain stretch of a shape is the crossing with the red line, so
// markOriginOnShapes has to run first.
void TDistMarkLineTool::markOrigin(const TPointF& origin)
{
    TEditor& ed = editor();
    const std::vector<TEdgeDraggingInfo> atOrigin = ed.Snapping().findNearestEdgesAt(origin);
    if (atOrigin.empty())
        return;
    // Only the first entry decides which shape the mark crosses. For an intersection that is its
    // first path, or the second if the first is a temporary line.
    const TEdgeDraggingInfo& first = atOrigin.front();
    int id = first.FKVPath;
    if (first.FIntersection) {
        // Not across the red line that made the origin findable.
        id = first.FIntersection->PathID1;
        if (ed.Document().isTransient(id))
            id = first.FIntersection->PathID2;
    }
    const TKV_Path* shape = ed.Document().findShapeByID(id);
    const auto ends = shape ? markAt(*shape, origin) : std::nullopt;
    if (!ends)
        return;
    auto line = newShape();
    line->drawLinePath(ends->first, ends->second);
    TDocumentEdit edit(ed.Document());
    edit.add(std::move(line), ed.Layers().ActiveLayer());
    edit.commit();
}

bool TDistMarkLineTool::handleDistanceMarkToolClick(TPointF point)
{
    TEditor& ed = editor();
    const TSnapState& snap = ed.Snap();
    // The search for ends and intersections uses the snap point when there is one, even if the
    // caller passed the raw mouse position.
    const TPointF q = snap.StickyExists() ? snap.StickyPoint() : point;
    const std::vector<TEdgeDraggingInfo> edges = ed.Snapping().findNearestEdgesAt(q);
    // Counts the points this click can build on, and is raised by one further down for the click
    // itself.
    size_t known = clickedPoints().size();
    bool result = false;

    // A click on a shape end or an intersection starts again from there.
    if (known > 0 && !edges.empty()) {
        endConstruction();
        removeTempDistMarkLine();
        point = q;
        --known;
    }
    bool originSet = false;
    // An origin comes only from a snap point. A first click without one stores nothing and returns
    // false.
    if (clickedPoints().empty() && snap.StickyExists()) {
        const TPointF origin = snap.StickyPoint();
        points().push_back(origin);
        result = originSet = true;
        if (!anyEndOrIntersection(ed.Document(), edges))
            markOriginOnShapes(origin);
        ed.repaintCanvas();
    }
    // Must follow the red lines above, since the lookup in markOrigin may depend on them.
    if (originSet && panel().chkDrawFirstPos)
        markOrigin(clickedPoints().front());
    // A first click goes from 0 to 1 and stops here with at most an origin. A second click on open
    // canvas goes from 1 to 2 and places the mark. A second click on a shape end falls back to 0,
    // reaches 1 and stops here as a new start.
    if (++known < 2)
        return result;

    // If nothing is found at the distance, the origin stays for another try, and the click still
    // counts as used.
    if (const auto hit = probe().nearest(point)) {
        if (const TKV_Path* shape = ed.Document().findShapeByID(hit->ShapeId)) {
            const TPointF position = hit->Point;
            placeDistanceMark(*shape, position);
            endConstruction();
            // The mark just placed becomes the next origin: with a distance of 50, each further
            // click sets a mark 50 from the one before.
            if (panel().chkContinuousDistanceMarking)
                points().push_back(position);
        }
    }
    // The drawing may have changed, so the next use builds a new probe.
    FProbe.reset();
    return true;
}

// Keeps one probe for as long as origin, distance and the painter's static revision stay the same,
// so that repaints during mouse moves need not rebuild it. At least one clicked point is required,
// because front() on an empty list is undefined. The returned reference lasts only until the probe
// is rebuilt or reset.
const TMarkingProbe& TDistMarkLineTool::probe() const
{
    const TEditor& ed = editor();
    const TPointF origin = clickedPoints().front();
    const double distance = panel().nbMarkingDistance;
    const quint64 revision = ed.Painter().StaticRevision();
    if (!FProbe || FProbe->origin() != origin || FProbe->distance() != distance ||
        FProbeRevision != revision) {
        FProbe = std::make_unique<TMarkingProbe>(ed, origin, distance);
        FProbeRevision = revision;
    }
    return *FProbe;
}

void TDistMarkLineTool::paintPreview(TCanvas& canvas) const
{
    if (clickedPoints().size() != 1 || !editor().IsCreated())
        return;
    paintOriginRing(canvas, toScreen(clickedPoints().front()));
    // The mark a click here would place: the click takes the point under the mouse.
    const TPointF cursor = editor().View().screenToReal(editor().Mouse().LastMousePos(), false);
    // With no place at the distance, or a shape that is not found, only the ring at the origin is
    // shown.
    const auto hit = probe().nearest(cursor);
    const TKV_Path* shape = hit ? editor().Document().findShapeByID(hit->ShapeId) : nullptr;
    if (!shape)
        return;
    if (const auto ends = markAt(*shape, hit->Point))
        canvas.DrawLine(toScreen(ends->first), toScreen(ends->second));
}
