/*
 * Drives manual pricking as a run of clicks. The first click sets the origin; later ones are tried
 * as the end of a route and then as a press of the iron, while a click on a closed outline outside
 * a run pricks it in one go. After a start or a press the reach points are worked out again from
 * the run's last position, and they decide which click counts as the next press. They double as
 * snap targets, so both are replaced together. The preview draws from the same run and iron
 * without changing either.
 */
#include "drafting/pricking/StitchTool.h"

#include "drafting/irons/PrickingIrons.h"
#include "drafting/pricking/ClosedChain.h"
#include "drafting/pricking/ClosedOutlinePricking.h"
#include "drafting/pricking/ReachCircle.h"
#include "drafting/pricking/RoutePricking.h"
#include "drafting/pricking/StitchControls.h"
#include "drafting/pricking/StitchingHoleSearch.h"
#include "drafting/stitchchains/StitchChains.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/PalletList.h"
#include "editor/ruler/RouteDrawing.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "model/network/VertexNetwork.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace {

constexpr TAlphaColor kReachCircleColor = 0xFFADFF2F;

} // namespace

// Only references are kept, so the editor, irons, controls and chains must outlive the tool.
TStitchTool::TStitchTool(TEditor& editor, TPrickingIrons& irons, TStitchControls& controls,
                         TStitchChains& chains)
    : FEditor(editor), FIrons(irons), FControls(controls), FChains(chains)
{
}

TToolTraits TStitchTool::traits() const
{
    TToolTraits traits;
    traits.KeepsSelectionPens = true;
    traits.ShowsRightTabs = true;
    traits.ShiftKeysOnlyRepaint = true;
    return traits;
}

void TStitchTool::activate()
{
    FEditor.Selection().deselectAll();
    endRun();
}

bool TStitchTool::key(int key, QChar, TShiftState)
{
    // Escape counts as handled only while a run is under way; otherwise it is reported as
    // unhandled.
    if (key != Qt::Key_Escape || !FRun.isRunning())
        return false;
    endRun();
    return true;
}

bool TStitchTool::click(const TCanvasClick& click)
{
    handleStitchToolClick(click.Point, click.Shift);
    // Clicks of the stitching tool never select.
    return true;
}

void TStitchTool::handleStitchToolClick(const TPointF& point, TShiftState shift)
{
    // An empty library leaves the tool without an iron: nothing to press.
    if (!FIrons.choice().iron())
        return;
    if (!FRun.isRunning()) {
        // A run starts on a shape end or an intersection; a click on the body of a closed
        // outline pricks it all round instead.
        if (FEditor.Snapping().findNearestEdgesAt(point).empty()) {
            prickAllRound(point);
            return;
        }
        // At the default pitch of 4 mm, a hole whose centre is less than 2 mm from the click
        // counts as being at the origin.
        const bool onHole =
            findStitchingHoleNear(FEditor.Document(), FEditor.Layers().ActiveLayer(), point,
                                  float(FControls.nbFixedPitchLen / 2));
        FRun.start(point, onHole);
    } else {
        // The route is tried first, so a point that is both a route vertex and a reach point
        // pricks the route. Success has already ended the run and repainted, hence the early
        // return.
        if (prickRouteTo(point))
            return;
        // A click elsewhere is ignored and leaves the run as it was, with no press counted.
        if (!isReachPoint(point))
            return;
        FRun.countPress(FIrons.choice().numOfBlades());
        pressIron(point, shift.testFlag(TShiftStateFlag::Shift));
    }
    // Reached after a start as well as after a press, as both can move the position the circle is
    // centred on.
    calcStitchReachIntersections();
    FEditor.repaintCanvas();
}

void TStitchTool::prickAllRound(const TPointF& point)
{
    const std::vector<const TKV_Path*> hit = FEditor.Snapping().findShapesAt(
        FEditor.Document().PathList(), false, point, false, false, false);
    // A click that hits nothing, or several shapes at once, does not name a single outline and is
    // dropped.
    if (hit.size() != 1)
        return;
    const TKV_Path* shape = hit.front();
    std::vector<const TKV_Path*> outline;
    TPointF start;
    if (shape->is(TShapeKind::Ellipse)) {
        // The ellipse's path begins with a lone move to its centre: the walk starts where the
        // outline itself does.
        const auto& pieces = shape->pathSegments().segments;
        // Guards front() below, which must not be called on an empty list.
        if (pieces.empty())
            return;
        outline.push_back(shape);
        start = pieces.front().a;
    } else if (shape->is(TShapeKind::Line) || shape->is(TShapeKind::Bezier) ||
               shape->is(TShapeKind::Arc)) {
        for (const TKV_Path* member : findClosedChain(FEditor.Snapping(), *shape))
            outline.push_back(member);
        start = shape->StartPt();
    }
    // The outline is still empty for shape kinds not handled above and when the chain search
    // yields no members.
    if (outline.empty())
        return;
    // The iron can be dereferenced because handleStitchToolClick returns early when there is none;
    // another caller would need the same check.
    if (!autoPrickClosedOutline(FEditor, *FIrons.choice().iron(), FControls, FChains, outline,
                                start))
        return;
    // Reached only after successful pricking; on failure the stitching tool stays active.
    FEditor.sbToolsClick(TSelectTool::toolName());
    FEditor.Host().refreshControls();
}

bool TStitchTool::prickRouteTo(const TPointF& point)
{
    // The route runs along the drawn lines from the run's origin; the clicked point must be one
    // of its vertices. Clicking the origin again is a route of no shapes.
    const TDocument& document = FEditor.Document();
    TVertexNetwork network(document.PathList(), document.Intersections());
    std::vector<const TKV_Path*> route;
    // The origin skips the search and goes on with an empty route, so clicking it still ends the
    // run.
    if (!isSamePoint(point, FRun.Origin(), kSameToHundredth)) {
        // The false returns come before the press is counted, so the caller can go on to treat the
        // point as a reach point without counting it twice.
        if (!network.dpConnect(FRun.Origin(), point) || !network.EndVertex())
            return false;
        const std::vector<const TKV_Path*> shapes = network.getActualPathList(network.EndVertex());
        if (shapes.empty())
            return false;
        route.assign(shapes.begin(), shapes.end());
    }
    FRun.countPress(FIrons.choice().numOfBlades());
    prickRoute(FEditor, *FIrons.choice().iron(), FControls, FChains, route, FRun.LastPos(), point);
    // Route pricking always ends the run.
    endRun();
    FEditor.repaintCanvas();
    FEditor.Host().refreshControls();
    return true;
}

void TStitchTool::pressIron(const TPointF& target, bool shift)
{
    TPrickingIron* iron = FIrons.choice().iron();
    // Two pitches are at work: the iron's own spaces the holes, while this one from the panel
    // decides whether a place is taken and whether a hole joins the chain.
    const float pitchValue = float(FControls.nbFixedPitchLen);
    const TPressPositions press =
        FRun.placing(target, FIrons.choice().numOfBlades(), iron->Pitch(), shift);
    const int layer = FEditor.Layers().ActiveLayer();
    const TAlphaColor color = FEditor.Display().BackgroundColors().Color_StitchingHole;

    TDocumentEdit edit(FEditor.Document());
    // Stays empty when each place was taken or no hole could be added.
    std::optional<TPointF> lastPlaced;
    for (const TPointF& pos : press.Holes) {
        // A hole already there is kept; none is laid over it.
        if (findStitchingHoleNear(FEditor.Document(), layer, pos, pitchValue / 2))
            continue;
        auto hole = std::make_unique<TKV_Path>(TPalletList::kStitchingHolePallet, color, 1.0f,
                                               TStrokeDash::Dot, -1);
        hole->createStichPath(pos, FControls.chkInverted, iron, press.Angle, 0);
        TKV_Path* added = edit.add(std::move(hole), layer);
        if (!added)
            continue;
        // Links are hole ids, so this has to follow the add. Each new hole becomes the last
        // stitch, which lets the holes of one press chain in order; at a panel pitch of 4 mm the
        // link reaches just under 7.2 mm.
        FChains.linkNewHole(edit, *added, pitchValue);
        lastPlaced = pos;
    }
    edit.commit();
    // The run is told even when nothing was laid, with lastPlaced empty.
    FRun.pressed(press, lastPlaced);
}

void TStitchTool::calcStitchReachIntersections()
{
    // The reach points are offered (and snapped to) only while a run goes on.
    if (!FRun.isRunning() || !FIrons.choice().iron()) {
        setReachPoints({});
        return;
    }
    const int k = FRun.calcNextHoleCnt(FIrons.choice().numOfBlades(), FControls.chkReduceOneBlade);
    // A count of 5 with an iron of 3 mm pitch gives a radius of 15 mm.
    const float radius = float(k) * FIrons.choice().iron()->Pitch();
    setReachPoints(calcReachPoints(FEditor.Document(), FEditor.Layers().ActiveLayer(),
                                   FRun.LastPos(), radius));
}

bool TStitchTool::isReachPoint(const TPointF& pt) const
{
    // Uses the same tolerance as the origin test in prickRouteTo. An empty list gives false, so no
    // press is possible without reach points.
    return std::any_of(FReachPoints.begin(), FReachPoints.end(), [&pt](const TPointF& reach) {
        return isSamePoint(reach, pt, kSameToHundredth);
    });
}

void TStitchTool::endRun()
{
    // May be called with no run under way: the reach points are then empty already and the snap
    // points stay untouched.
    FRun.end();
    setReachPoints({});
}

void TStitchTool::setReachPoints(std::vector<TPointF> points)
{
    // While the stitching tool is pressed no other construction offers snap targets.
    TSnapState& snap = FEditor.Snap();
    // The test needs the old list, so it must come before FReachPoints is overwritten. With
    // nothing to remove or add, the snap points of others are left alone.
    if (!FReachPoints.empty() || !points.empty())
        snap.clearSnapPoints();
    FReachPoints = std::move(points);
    for (const TPointF& p : FReachPoints)
        snap.addSnapPoint(p);
}

void TStitchTool::paintPreview(TCanvas& canvas) const
{
    TPrickingIron* iron = FIrons.choice().iron();
    if (!FRun.isRunning() || !iron)
        return;
    const TViewTransform& view = FEditor.View();
    // Aimed at the snap point the cursor shows (found once per move), else under the mouse.
    const TSnapState& snap = FEditor.Snap();
    const TShiftState modifiers = FEditor.Mouse().LastShiftState();
    // Holding Ctrl passes over the snap point and aims at the bare mouse position.
    const TPointF target = snap.StickyExists() && !modifiers.testFlag(TShiftStateFlag::Ctrl)
                               ? snap.StickyPoint()
                               : view.screenToReal(FEditor.Mouse().LastMousePos(), false);
    const bool shift = modifiers.testFlag(TShiftStateFlag::Shift);
    const TPressPositions press =
        FRun.preview(target, FIrons.choice().numOfBlades(), iron->Pitch(), shift);
    // Painted first, so the circle and the holes lie on top of the route.
    paintRoutePreview(canvas);

    const float reach = float(FRun.NextHoleCnt()) * iron->Pitch();
    canvas.setStrokeColor(kReachCircleColor);
    canvas.setStrokeDash(TStrokeDash::Solid);
    canvas.setStrokeThickness(0.8f);
    const TPointF centre = FRun.LastPos();
    // The circle is built in millimetres and then converted, so it scales with the zoom;
    // normalized() keeps its size positive if the conversion swaps corners.
    canvas.DrawEllipse(view.realRectToScreen(TRectF(centre - TPointF(reach, reach),
                                                    centre + TPointF(reach, reach)))
                           .toQRectF()
                           .normalized());

    // One throw-away hole, rebuilt at each position: its outline in canvas pixels, never part
    // of the drawing.
    const TAlphaColor color = FEditor.Display().BackgroundColors().Color_StitchingHole;
    TKV_Path hole(TPalletList::kStitchingHolePallet, color, 1.0f, TStrokeDash::Dot, -1);
    for (const TPointF& pos : press.Holes) {
        hole.createStichPath(pos, FControls.chkInverted, iron, press.Angle, 0);
        // This turns the outline into screen pixels in place, which is why the path is created
        // anew for each position.
        view.transformPathToScreen(hole, view.Offset());
        canvas.setStrokeColor(hole.Color());
        canvas.setStrokeDash(hole.Dash());
        const QPointF c = view.realToScreen(pos).toQPointF();
        // The centre dot is 6 pixels wide at any zoom: a centre at (100, 50) fills from (97, 47)
        // to (103, 53).
        canvas.FillEllipse(QRectF(c.x() - 3, c.y() - 3, 6, 6), 0.6);
        canvas.setStrokeThickness(1.5f);
        canvas.DrawPath(hole.Data(), 0.7);
    }
}

void TStitchTool::paintRoutePreview(TCanvas& canvas) const
{
    // A click on a vertex of the route network pricks along the route to it from the origin.
    const TSnapState& snap = FEditor.Snap();
    // There is no line to show at the origin itself, although a click there still pricks.
    if (!snap.StickyExists() || isSamePoint(snap.StickyPoint(), FRun.Origin(), kSameToHundredth))
        return;
    // Must come before network() is read, since this call brings the kept network up to date and
    // the vertex belongs to it.
    const TRouteVertex* end = FRoutePreview.vertexAt(
        FEditor.Document(), FEditor.Painter().StaticRevision(), FRun.Origin(), snap.StickyPoint());
    if (!end || !FRoutePreview.network())
        return;
    const TStrokeDefs& defs = FEditor.Display().BackgroundColors().StrokeDefs;
    // Keeps the route's pen settings out of what is painted next.
    canvas.save();
    drawRoute(canvas, *FRoutePreview.network(), end, FEditor.PathList(), FEditor.View(),
              defs.RulerPathColor, defs.SelectionThickness);
    canvas.restore();
}
