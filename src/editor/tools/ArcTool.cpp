/*
 * Collects clicks into an arc, previews it while the mouse moves, and lets the wheel step the
 * panel value it is built from. The click handler and the preview take the mode from the panel and
 * share chordFor, arcTowards and arcThroughThreePoints. With a radius or ratio, the first two
 * points fix a chord with two possible centres and the third point picks one. In three-point mode
 * the first two points are the ends and the third lies on the arc. The raw clicks stay in the
 * point list until the arc is made, so panel changes between clicks still count.
 */
#include "editor/tools/ArcTool.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/status/StatusInfo.h"
#include "editor/tools/PanelRanges.h"
#include "editor/view/DisplayToggles.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <cmath>

namespace {

// Where the radius is written over the distance, in pixels.
constexpr double kRadiusLabelRise = 30;
constexpr double kLabelOpacity = 0.8;

} // namespace

// The radius button is checked first and the ratio second; three points is the fallback when
// neither is set.
TArcMode arcModeOf(const TDrawingToolControls& panel)
{
    if (panel.rbArc_R)
        return TArcMode::Radius;
    if (panel.rbArc_HalfMoonRatio)
        return TArcMode::HalfMoonRatio;
    return TArcMode::ThreePoints;
}

TArcChord TArcTool::chordFor(const TPointF& start, const TPointF& end, TArcMode mode) const
{
    // A typed radius is independent of the clicks, while the ratio derives it from them: clicks
    // 100 apart at 50 percent give 100 / 2 / 0.5 = 100, and at 100 percent give 50, a semicircle.
    const double radius =
        mode == TArcMode::Radius
            ? panel().nbRforArc
            : arcRadiusByHalfMoonRatio(pointDistance(start, end), panel().nbArc_HalfMoonRatio);
    return arcChordByRadius(start, end, radius);
}

TMadeShapes TArcTool::handleArcToolClick(const TPointF& point, TArcMode mode, bool selectNew,
                                         bool keep)
{
    TMadeShapes made;
    std::vector<TPointF>& p = points();
    p.push_back(point);
    if (p.size() < 2)
        return made;
    std::optional<TArcGeometry> arc;
    if (mode == TArcMode::ThreePoints) {
        if (p.size() < 3)
            return made;
        arc = arcThroughThreePoints(p[0], p[1], p[2]);
        TPointF centre;
        if (arc) // the status line shows which way the arc turns
            editor().Status().arcCenterStatus(p[0], p[1], p[2], centre);
    } else {
        // Computed afresh at the second and the third click from the raw points, so a radius
        // changed by the wheel in between applies to the finished arc.
        const TArcChord chord = chordFor(p[0], p[1], mode);
        if (chord.HasCentres && p.size() >= 3)
            arc = arcTowards(chord, p[2]);
        else if (chord.HasCentres)
            return made; // the third click picks the side
    }
    // Only the point just added is taken back. The earlier ones stay, and the user can try another
    // place for this click without starting over.
    if (!arc) {
        p.pop_back();
        return made;
    }

    auto shape = newShape();
    const float r = float(arc->Radius);
    // The arc's own ends are used, not the clicked points, because the chord may have been
    // shortened: with radius 30 and clicks 100 apart it ends 60 from the start.
    shape->drawArcPath(arc->Centre, {r, r}, arc->Start, arc->End, arc->Sweep);
    if (keep) {
        made.Kept.push_back(std::move(shape));
        return made;
    }
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    shapes.push_back(std::move(shape));
    made.Added = addShapes(std::move(shapes), selectNew, nullptr);
    endConstruction();
    return made;
}

void TArcTool::clickAt(const TCanvasClick& click)
{
    handleArcToolClick(click.Point, arcModeOf(panel()));
}

// Only the sign of delta matters, so one call moves the value by one step however large delta is.
// In three-point mode no value changes, yet the wheel still counts as used.
bool TArcTool::wheel(int delta, TShiftState)
{
    TEditorControls& controls = editor().Controls();
    const double step = delta > 0 ? 1 : -1;
    if (controls.rbArc_R) {
        controls.nbRforArc =
            panelrange::RforArc.clamp(controls.nbRforArc + step * panelrange::RforArc.Step);
    } else if (controls.rbArc_HalfMoonRatio) {
        controls.nbArc_HalfMoonRatio = panelrange::ArcHalfMoonRatio.clamp(
            controls.nbArc_HalfMoonRatio + step * panelrange::ArcHalfMoonRatio.Step);
    }
    editor().Host().refreshControls();
    return true;
}

void TArcTool::paintPreview(TCanvas& canvas) const
{
    paintClickedPoints(canvas);
    if (clickedPoints().empty())
        return;
    const TArcMode mode = arcModeOf(panel());
    if (mode == TArcMode::ThreePoints)
        paintThreePointPreview(canvas, cursorPoint());
    else
        paintChordPreview(canvas, mode, cursorPoint());
}

void TArcTool::paintArcGeometry(TCanvas& canvas, const TArcGeometry& arc) const
{
    paintArc(canvas, arc.Centre, arc.Radius, arc.Start, arc.Sweep);
}

void TArcTool::paintChordPreview(TCanvas& canvas, TArcMode mode, const TPointF& cursor) const
{
    const std::vector<TPointF>& p = clickedPoints();
    const bool sideOpen = p.size() == 1;
    const TArcChord chord = chordFor(p[0], sideOpen ? cursor : p[1], mode);
    // With the cursor still on the start there is no direction for a chord, so nothing is drawn.
    if (!chord.HasCentres || chord.Radius <= 0 || chord.End == chord.Start)
        return;
    const TBackgroundColors& colors = editor().Display().BackgroundColors();
    setPreviewStroke(canvas, sideOpen ? colors.Color_Drawing : colors.Color_Centerline);
    // In a semicircle the two sweeps are equal, so the one about B is turned round: 180 and -180
    // draw the two halves instead of the same half twice.
    if (sideOpen) {
        // Both arcs the third click can still choose between.
        const float sweepB = chord.SweepA == chord.SweepB ? -chord.SweepA : chord.SweepB;
        paintArc(canvas, chord.CentreA, chord.Radius, chord.Start, chord.SweepA);
        paintArc(canvas, chord.CentreB, chord.Radius, chord.Start, sweepB);
    } else if (pointDistance(cursor, chord.CentreA) == pointDistance(cursor, chord.CentreB)) {
        paintArc(canvas, chord.CentreA, chord.Radius, chord.Start, chord.SweepA);
        paintArc(canvas, chord.CentreB, chord.Radius, chord.Start, chord.SweepB);
    } else {
        paintArcGeometry(canvas, arcTowards(chord, cursor));
    }
    const QPointF middle = (toScreen(chord.Start) + toScreen(chord.End)) / 2;
    // This is the distance between the clicks, not the shortened chord: radius 30 and a cursor 100
    // away show 100 over a chord of 60.
    paintMeasure(canvas, middle,
                 editor().translate(QStringLiteral("directdist"), QStringLiteral("Distance=")),
                 chord.Chord, true, kLabelOpacity);
    paintMeasure(canvas, middle - QPointF(0, kRadiusLabelRise), QStringLiteral("R = "),
                 chord.Radius, true, kLabelOpacity);
}

void TArcTool::paintThreePointPreview(TCanvas& canvas, const TPointF& cursor) const
{
    const std::vector<TPointF>& p = clickedPoints();
    setPreviewStroke(canvas, drawingColor());
    if (p.size() == 1) {
        canvas.DrawLine(toScreen(p[0]), toScreen(cursor));
        return;
    }
    // The cursor stands in for the third click. While it is in line with both ends there is no
    // arc, and only the clicked points are shown.
    const std::optional<TArcGeometry> arc = arcThroughThreePoints(p[0], p[1], cursor);
    if (arc && arc->Radius > 0 && arc->Start != arc->End)
        paintArcGeometry(canvas, *arc);
}
