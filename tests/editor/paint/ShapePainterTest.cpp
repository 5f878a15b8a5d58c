/*
 * Checks what drawing a single shape puts on a canvas, from outline and handles to markers, labels
 * and arrows, under the view, mode flags and hooks of a paint context. Small factories build
 * shapes in millimetres, and the fixture's painter draws them into a recording canvas whose
 * entries hold pixel positions with the view applied. Tests change the context between paints and
 * the painter picks the change up, so a flag or hook left set carries over to later paints in the
 * same test. A few tests draw into a real image instead and look at its pixels.
 */
#include "editor/paint/ShapePainter.h"

#include "editor/pallets/PalletList.h"
#include "model/shape/KV_Path.h"
#include "platform/PainterCanvas.h"
#include "platform/RecordingCanvas.h"

#include "common/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// The two colours must differ, since the tests tell outlines from handles by colour.
constexpr TAlphaColor kShapeColor = 0xFF123456;
constexpr TAlphaColor kHandleColor = 0xFF00FF00;

using TShapePtr = std::unique_ptr<TKV_Path>;

// The id matters to the ellipse info test, which reports shapes by it, and to the drag preview
// test, where -1 stands for a shape without one.
TShapePtr newShape(int id = 1)
{
    // Palette -1: the shape's own pen.
    return std::make_unique<TKV_Path>(-1, kShapeColor, 1.0f, TStrokeDash::Solid, id);
}

TShapePtr makeLine(const TPointF& a, const TPointF& b)
{
    TShapePtr s = newShape();
    s->drawLinePath(a, b);
    return s;
}

// At 10 pixels per millimetre the control points land at (30, -30) and (70, -30), the values the
// control point test starts from.
TShapePtr makeBezier()
{
    TShapePtr s = newShape();
    s->drawBezierPath({0, 0}, {3, -3}, {7, -3}, {10, 0});
    return s;
}

// The 4s are the full width and height: at scale 10 the circle is expected to be 40 pixels across,
// from 80 to 120 about its centre at 100.
TShapePtr makeEllipse(int id = 1)
{
    TShapePtr s = newShape(id);
    s->drawEllipsePath({10, 10}, 4, 4);
    return s;
}

// A quarter circle about (10, 10) with radius 5, from (15, 10) to (10, 15). With y pointing down,
// the positive sweep of 90 degrees turns clockwise on screen.
TShapePtr makeArc()
{
    TShapePtr s = newShape();
    s->drawArcPath({10, 10}, {5, 5}, {15, 10}, {10, 15}, 90);
    return s;
}

// A text outline stand-in: a closed rectangle typed as text, independent of the fonts at hand.
TShapePtr makeText()
{
    TShapePtr s = newShape();
    TPathData data;
    data.MoveTo({1, 1});
    data.LineTo({9, 1});
    data.LineTo({9, 4});
    data.LineTo({1, 4});
    data.ClosePath();
    s->setData(data);
    s->setShapeType(shapetype::Text);
    // The start point is the middle of the left edge: y runs from 1 to 4, and half way is 2.5.
    s->setStartPt({1, 2.5f});
    return s;
}

TShapePtr makeDot(int id = 1)
{
    TShapePtr s = newShape(id);
    s->drawDotPath({5, 5}, 0.45f);
    return s;
}

// A small diamond hole centred on (5, 5).
TShapePtr makeHole()
{
    TShapePtr s = newShape();
    TPathData data;
    data.MoveTo({4.5f, 5});
    data.LineTo({5, 4.8f});
    data.LineTo({5.5f, 5});
    data.LineTo({5, 5.2f});
    data.ClosePath();
    s->setData(data);
    s->setShapeType(shapetype::Hole);
    s->setCenter({5, 5});
    s->setStartPt({5, 5});
    return s;
}

// Holds one context that the painter is built from and keeps reading, so a test changes the
// context and paints again. The context's starting view is 10 pixels per millimetre without an
// offset, which is why a point at 5 mm is expected at 50 unless a test sets its own scale.
class ShapePainterTest : public ::testing::Test {
  protected:
    ShapePainterTest()
    {
        pallets.setDefaultPallets(true);
        context.Pallets = &pallets;
        context.Colors.HandleColor = kHandleColor;
    }

    // Old entries are dropped first, so each check sees the calls of the latest paint alone.
    void paint(const TKV_Path& shape)
    {
        canvas.clearEntries();
        painter.drawShape(canvas, shape, false);
    }

    // The calls drawn in `color` with a 1-pixel stroke: the handles.
    std::vector<TCanvasCall> callsIn(TAlphaColor color) const
    {
        std::vector<TCanvasCall> calls;
        // Colour and thickness must both match, and the calls keep their drawing order, so
        // comparing the result with a list also checks the order of the handles.
        for (const TCanvasEntry& e : canvas.entries())
            if (e.Color == color && e.Thickness == 1.0f)
                calls.push_back(e.Call);
        return calls;
    }

    // The first entry of a kind drawn in `color`.
    const TCanvasEntry* firstIn(TCanvasCall call, TAlphaColor color) const
    {
        for (const TCanvasEntry* e : canvas.entriesOf(call))
            if (e->Color == color)
                return e;
        // Null means that no such call was recorded, which some tests assert on purpose.
        return nullptr;
    }

    // The order of these members matters: the context points to the pallets and the painter is
    // built from the context, so each must exist before the next and outlive it.
    TPalletList pallets;
    TShapePaintContext context;
    TShapePainter painter{context};
    TRecordingCanvas canvas;
};

// The tolerance of a thousandth of a pixel absorbs the rounding of float geometry that is compared
// in double.
void expectPoint(const QPointF& actual, const QPointF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-3);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-3);
}

} // namespace

TEST_F(ShapePainterTest, SelectedShapesShowTheHandlesOfTheirType)
{
    using C = TCanvasCall;
    const std::vector<C> fourEdges{C::DrawLine, C::DrawLine, C::DrawLine, C::DrawLine};
    struct TCase {
        const char* name;
        std::function<TShapePtr()> make;
        TAlphaColor handleColor;
        std::vector<C> handles;
        bool handlesInGroup;
    };
    // Five boxes come first and then the four edges of the frame; the comparison depends on that
    // order.
    std::vector<C> ellipseHandles(5, C::DrawRect);
    ellipseHandles.insert(ellipseHandles.end(), fourEdges.begin(), fourEdges.end());
    std::vector<C> textHandles(4, C::DrawRect);
    textHandles.insert(textHandles.end(), fourEdges.begin(), fourEdges.end());

    const TCase cases[] = {
        {"line",
         [] {
             return makeLine({0, 0}, {10, 0});
         },
         kHandleColor,
         {C::DrawRect, C::DrawRect},
         false},
        {"bezier", makeBezier, kHandleColor, {C::DrawLine, C::DrawLine, C::DrawPath}, false},
        {"ellipse", [] { return makeEllipse(); }, kHandleColor, ellipseHandles, false},
        {"arc",
         makeArc,
         kHandleColor,
         {C::DrawEllipse, C::DrawEllipse, C::DrawEllipse, C::DrawLine, C::DrawLine},
         true},
        {"text", makeText, kHandleColor, textHandles, false},
        {"dot", [] { return makeDot(); }, alphacolor::White, {C::DrawRect}, false},
        {"hole", makeHole, alphacolor::White, {C::DrawRect}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TShapePtr shape = c.make();
        paint(*shape);
        // Unselected, the shape must draw nothing in the handle colour, so whatever appears after
        // selecting it is its handles.
        EXPECT_TRUE(callsIn(c.handleColor).empty());

        shape->SetSelected(true);
        paint(*shape);
        EXPECT_EQ(callsIn(c.handleColor), c.handles);

        // A grouped shape shows the group's box instead; only arcs keep their handles.
        shape->setGroupID(3);
        paint(*shape);
        EXPECT_EQ(callsIn(c.handleColor), c.handlesInGroup ? c.handles : std::vector<C>{});
        // Zero takes the shape out of the group again. Otherwise the checks below would pass for
        // grouped shapes without testing printing.
        shape->setGroupID(0);

        for (bool printing : {true, false}) {
            // Exactly one of the two flags is on in each turn, which shows that either one alone
            // hides the handles of a selected shape.
            context.IsPrinting = printing;
            context.IsPrintPreviewing = !printing;
            paint(*shape);
            EXPECT_TRUE(callsIn(c.handleColor).empty());
        }
        // The context is shared by all cases, so the next shape would lose its handles if a flag
        // stayed on.
        context.IsPrinting = context.IsPrintPreviewing = false;
    }
}

TEST_F(ShapePainterTest, HandlesSitOnTheShapeAtTheCurrentView)
{
    context.Scale = {10, 10};
    context.Offset = {5, 7};
    TShapePtr line = makeLine({1, 1}, {3, 1});
    line->SetSelected(true);
    paint(*line);
    const auto rects = canvas.entriesOf(TCanvasCall::DrawRect);
    ASSERT_EQ(rects.size(), 2u);
    // A pixel position is millimetres times scale plus offset: (1, 1) becomes (15, 17), and a box
    // of 6 pixels centred there starts at (12, 14). The line's end at x = 3 becomes 35, so its box
    // starts at 32.
    EXPECT_EQ(rects[0]->Bounds, QRectF(12, 14, 6, 6));
    EXPECT_EQ(rects[1]->Bounds, QRectF(32, 14, 6, 6));
    EXPECT_EQ(rects[0]->Dash, TStrokeDash::Solid);

    // The dot's handle is black on the light canvas, at 0.7.
    context.IsBlackBackgroundMode = false;
    TShapePtr dot = makeDot();
    dot->SetSelected(true);
    paint(*dot);
    const TCanvasEntry* handle = firstIn(TCanvasCall::DrawRect, alphacolor::Black);
    ASSERT_NE(handle, nullptr);
    // The dot's centre (5, 5) lands at (55, 57), and half of the 6 pixel box is taken off each
    // coordinate.
    EXPECT_EQ(handle->Bounds, QRectF(52, 54, 6, 6));
    EXPECT_DOUBLE_EQ(handle->Opacity, 0.7);
}

TEST_F(ShapePainterTest, ShapesOffTheActiveLayerAreDimmedOnScreenOnly)
{
    TShapePtr line = makeLine({0, 0}, {10, 0});
    line->setLayerID(2);
    context.ActiveLayer = 1;

    struct TCase {
        const char* name;
        std::function<void(TShapePaintContext&)> set;
        float opacity;
    } const cases[] = {
        {"other layer", [](TShapePaintContext&) {}, 0.5f},
        {"active layer", [](TShapePaintContext& c) { c.ActiveLayer = 2; }, 1.0f},
        {"printing", [](TShapePaintContext& c) { c.IsPrinting = true; }, 1.0f},
        {"previewing", [](TShapePaintContext& c) { c.IsPrintPreviewing = true; }, 1.0f},
        {"no layer highlight", [](TShapePaintContext& c) { c.chkHighlightActiveLayer = true; },
         1.0f},
        {"layers ignored", [](TShapePaintContext& c) { c.IgnoreLayer = true; }, 1.0f},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same context because the copy is put back at the end of the
        // turn.
        TShapePaintContext saved = context;
        c.set(context);
        EXPECT_EQ(painter.getLayerOpacity(*line), c.opacity);
        paint(*line);
        ASSERT_EQ(canvas.count(TCanvasCall::DrawLine), 1);
        EXPECT_DOUBLE_EQ(canvas.first(TCanvasCall::DrawLine)->Opacity, double(c.opacity));
        context = saved;
    }
}

TEST_F(ShapePainterTest, DotAndHoleMarkersFollowTheZoomAndTheStitchPattern)
{
    struct TCase {
        const char* name;
        bool hole;
        float scale;
        bool pattern;
        bool nextHoleMode;
        bool selected;
        double markerRadius;
        double markerOpacity;
        double outlineOpacity;
    } const cases[] = {
        {"dot at scale 10", false, 10, false, false, false, 3, 0.6, 1},
        {"dot at scale 100", false, 100, false, false, false, 4, 0.6, 1},
        {"dot with pattern", false, 10, true, false, false, 3, 0.6, 1},
        {"hole", true, 10, false, false, false, 3, 0.6, 1},
        {"hole with pattern", true, 10, true, false, false, 2, 0.3, 0.4},
        {"hole with pattern at 100", true, 100, true, false, false, 2.1, 0.3, 0.4},
        {"selected hole with pattern", true, 10, true, false, true, 2, 0.3, 1},
        {"hole in next-hole mode", true, 10, true, true, false, 3, 0.6, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        context.Scale = {c.scale, c.scale};
        context.ShowStitchPattern = c.pattern;
        context.SelectNextStitchingHoleMode = c.nextHoleMode;
        TShapePtr shape = c.hole ? makeHole() : makeDot();
        shape->SetSelected(c.selected);
        paint(*shape);

        const TCanvasEntry* marker = canvas.first(TCanvasCall::FillEllipse);
        ASSERT_NE(marker, nullptr);
        // Shape and marker are both centred on (5, 5) mm, so the expected centre is 50 at scale 10
        // and 500 at scale 100.
        const double centre = 5.0 * double(c.scale);
        EXPECT_NEAR(marker->Bounds.width(), 2 * c.markerRadius, 1e-9);
        expectPoint(marker->Bounds.center(), QPointF(centre, centre));
        EXPECT_DOUBLE_EQ(marker->Opacity, c.markerOpacity);
        EXPECT_EQ(marker->Color, kShapeColor);

        const TCanvasEntry* outline = canvas.first(TCanvasCall::DrawPath);
        ASSERT_NE(outline, nullptr);
        EXPECT_DOUBLE_EQ(outline->Opacity, c.outlineOpacity);
        expectPoint(outline->Bounds.center(), QPointF(centre, centre));
    }

    // So far out that the formula gives no radius: the marker is left out, not inverted.
    context.Scale = {0.005f, 0.005f};
    paint(*makeDot());
    EXPECT_EQ(canvas.count(TCanvasCall::FillEllipse), 0);
    EXPECT_EQ(canvas.count(TCanvasCall::DrawPath), 1);
}

TEST_F(ShapePainterTest, DotsShowTheirDragPreviewAndPathMarks)
{
    // A dot being dragged 1 mm to the right: outline and marker move, nothing is stored.
    context.Hooks.calcEdgeDraggingPoints = [](const TKV_Path& s) {
        return TEdgeDragPoints{s.StartPt() + TPointF(1, 0), s.EndPt(), s.SweepAngle()};
    };
    TShapePtr dot = makeDot();
    const QString before = dot->Data().Data();
    paint(*dot);
    expectPoint(canvas.first(TCanvasCall::DrawPath)->Bounds.center(), QPointF(60, 50));
    expectPoint(canvas.first(TCanvasCall::FillEllipse)->Bounds.center(), QPointF(60, 50));
    EXPECT_EQ(dot->Data().Data(), before);
    // Left in place, the hook would shift the shapes painted below as well.
    context.Hooks.calcEdgeDraggingPoints = nullptr;

    // A hole without an id yet is stroked yellow, 2 pixels, at full opacity.
    TShapePtr preview = makeDot(-1);
    preview->setLayerID(5);
    paint(*preview);
    const TCanvasEntry* outline = canvas.first(TCanvasCall::DrawPath);
    EXPECT_EQ(outline->Color, 0xFFFFFF00u);
    EXPECT_EQ(outline->Thickness, 2.0f);
    EXPECT_DOUBLE_EQ(outline->Opacity, 1.0);

    // A hole on a path: a blue line across its direction, 5 mm to each side.
    TShapePtr hole = makeHole();
    // The hole is given a plain pointer, so this line keeps ownership and has to live until the
    // last paint of the hole.
    TShapePtr path = makeLine({0, 5}, {10, 5});
    hole->setTemp_OnPath(path.get());
    hole->setTemp_vector({1, 0});
    paint(*hole);
    const TCanvasEntry* across = firstIn(TCanvasCall::DrawLine, 0xFF0000FF);
    ASSERT_NE(across, nullptr);
    // The path runs along x, so the mark is vertical. At scale 10, 5 mm is 50 pixels on each side
    // of the centre (50, 50), from y = 100 to y = 0.
    EXPECT_EQ(across->Points, QPolygonF({QPointF(50, 100), QPointF(50, 0)}));
    EXPECT_DOUBLE_EQ(across->Opacity, 0.7);

    // Printed as dots: only a circle of 0.25 mm about the centre.
    context.IsPrinting = true;
    context.chkPrintStitchingHoleAsDot = true;
    paint(*hole);
    // The whole call list is compared, so outline, marker and blue line must all be absent. The
    // radius of 0.25 mm is 2.5 pixels, hence a box from 47.5 with a side of 5.
    ASSERT_EQ(canvas.calls(), std::vector<TCanvasCall>{TCanvasCall::DrawEllipse});
    EXPECT_EQ(canvas.entries()[0].Bounds, QRectF(47.5, 47.5, 5, 5));
}

TEST_F(ShapePainterTest, BezierControlPointsFollowADraggedEndUnlessShift)
{
    // The start is dragged 1 mm (10 pixels) to the right.
    context.Hooks.calcEdgeDraggingPoints = [](const TKV_Path& s) {
        return TEdgeDragPoints{s.StartPt() + TPointF(1, 0), s.EndPt(), s.SweepAngle()};
    };
    TShapePtr curve = makeBezier();
    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift ? "shift" : "no shift");
        context.ShiftHeld = shift;
        paint(*curve);
        const TCanvasEntry* drawn = canvas.first(TCanvasCall::DrawPath);
        ASSERT_NE(drawn, nullptr);
        const QPainterPath& p = drawn->Path;
        // One move plus one cubic curve makes four path elements: the start, the two control
        // points and the end.
        ASSERT_EQ(p.elementCount(), 4);
        expectPoint(p.elementAt(0), QPointF(10, 0));
        // Without shift the first control point takes the same 10 pixels as the start, from 30 to
        // 40; with shift it stays. The second control point belongs to the end, which is not
        // dragged, so it is the same in both turns.
        expectPoint(p.elementAt(1), shift ? QPointF(30, -30) : QPointF(40, -30));
        expectPoint(p.elementAt(2), QPointF(70, -30));
        expectPoint(p.elementAt(3), QPointF(100, 0));
    }

    // A control point being edited comes from the hook, in canvas pixels.
    context.ShiftHeld = false;
    context.Hooks.calcEdgeDraggingPoints = nullptr;
    context.Hooks.bezierControlPointsOnScreen = [](TCanvas&, const TKV_Path&) {
        return std::pair<TPointF, TPointF>{{12, 34}, {56, 78}};
    };
    paint(*curve);
    const QPainterPath& p = canvas.first(TCanvasCall::DrawPath)->Path;
    // The values arrive unchanged. Were they taken as millimetres, the view would turn (12, 34)
    // into (120, 340).
    expectPoint(p.elementAt(1), QPointF(12, 34));
    expectPoint(p.elementAt(2), QPointF(56, 78));
}

TEST_F(ShapePainterTest, BezierOffsetTicksNeedTheSegmentFinder)
{
    TShapePtr curve = newShape();
    // Evenly spaced control points on a straight line make the stored pieces equally long, so the
    // tick positions can be worked out by hand.
    curve->drawBezierPath({0, 0}, {1, 0}, {2, 0}, {3, 0});
    curve->setShowBezierOffsetSupport(true);
    context.nbOffsetDist = 2;
    paint(*curve);
    // Support is switched on and a distance is set, yet without the hook there is no direction to
    // draw a tick across, so none appears.
    EXPECT_EQ(firstIn(TCanvasCall::DrawLine, 0xFFFFA500), nullptr);

    context.Hooks.findNearestStraightSegment = [](const TKV_Path&, const TPointF&) {
        return std::optional<TPointF>(TPointF(1, 0));
    };
    paint(*curve);
    std::vector<const TCanvasEntry*> ticks;
    for (const TCanvasEntry* e : canvas.entriesOf(TCanvasCall::DrawLine))
        if (e->Color == 0xFFFFA500)
            ticks.push_back(e);
    // The start, the ends of the stored pieces (a third of a millimetre long) that lie at least
    // half a millimetre beyond the last tick, and the end.
    ASSERT_EQ(ticks.size(), 6u);
    // The hook reports a segment along x, so each tick is vertical, and the distance of 2 mm
    // reaches 20 pixels to both sides.
    EXPECT_EQ(ticks.front()->Points, QPolygonF({QPointF(0, 20), QPointF(0, -20)}));
    EXPECT_EQ(ticks.back()->Points, QPolygonF({QPointF(30, 20), QPointF(30, -20)}));
    for (std::size_t i = 1; i + 1 < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i]->Points[0].x(), 20.0 * double(i) / 3.0, 1e-3);
}

TEST_F(ShapePainterTest, DraggedArcShowsItsSweepNextToTheCursor)
{
    TShapePtr arc = makeArc();
    arc->SetSelected(true);
    context.LastMousePos = {200, 300};

    // Not dragged: the stored outline, no label.
    paint(*arc);
    EXPECT_EQ(canvas.count(TCanvasCall::FillText), 0);
    const QRectF storedBounds = canvas.first(TCanvasCall::DrawPath)->Bounds;
    // The quarter arc spans 10 to 15 mm both ways, which is 100 to 150 pixels.
    expectPoint(storedBounds.topLeft(), QPointF(100, 100));
    expectPoint(storedBounds.bottomRight(), QPointF(150, 150));

    struct TCase {
        float sweep;
        TPointF end;
        const char* text;
    } const cases[] = {
        {180, {5, 10}, "180.0 degree"},
        {-45.25f, {13.5355f, 6.4645f}, "45.3 degree"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        context.Hooks.calcEdgeDraggingPoints = [&c](const TKV_Path& s) {
            return TEdgeDragPoints{s.StartPt(), c.end, c.sweep};
        };
        paint(*arc);
        const TCanvasEntry* label = canvas.first(TCanvasCall::FillText);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text, QString::fromLatin1(c.text));
        EXPECT_EQ(label->FontSize, 15.0);
        EXPECT_EQ(label->Color, kHandleColor);
        EXPECT_EQ(label->HorizontalAlign, TTextAlign::Center);
        EXPECT_EQ(label->VerticalAlign, TTextAlign::Center);
        const double w = 0.6 * 15 * QString::fromLatin1(c.text).size();
        // The label box is a square with 0.6 of the font size per character. For the 12 characters
        // of "180.0 degree" the side is 108, so the box starts 3 pixels left of the cursor and 72
        // pixels above it, at (197, 228).
        EXPECT_EQ(label->Bounds, QRectF(197, 300 - 2 * w / 3, w, w));
        // The outline is the arc as it would be.
        EXPECT_NE(canvas.first(TCanvasCall::DrawPath)->Bounds, storedBounds);
    }
    // The drawing keeps the stored arc.
    EXPECT_EQ(arc->SweepAngle(), 90.0f);
    EXPECT_EQ(arc->EndPt(), TPointF(10, 15));
}

TEST_F(ShapePainterTest, DirectionArrowPointsAlongTheLastPiece)
{
    context.ShowPathDirec = true;
    const auto barbs = [this] {
        std::vector<const TCanvasEntry*> lines;
        // Arrow strokes start at the tip, which is the line's end at (100, 0). The shape's own
        // line starts at (0, 0) and is thus left out.
        for (const TCanvasEntry* e : canvas.entriesOf(TCanvasCall::DrawLine))
            if (e->Points[0] == QPointF(100, 0))
                lines.push_back(e);
        return lines;
    };

    paint(*makeLine({0, 0}, {10, 0}));
    auto arrow = barbs();
    ASSERT_EQ(arrow.size(), 2u);
    // Each barb is 10 pixels long and leans 30 degrees off the line, so it ends about 8.66 pixels
    // back from the tip and 5 pixels to the side.
    const double along = 100 - 10 * std::cos(std::numbers::pi / 6);
    expectPoint(arrow[0]->Points[1], QPointF(along, -5));
    expectPoint(arrow[1]->Points[1], QPointF(along, 5));
    EXPECT_DOUBLE_EQ(arrow[0]->Opacity, 1.0);

    // A repeated end point does not turn the arrow.
    TShapePtr repeated = makeLine({0, 0}, {10, 0});
    // The last piece now has no length and gives no direction; the arrow has to come from the
    // piece before it.
    repeated->editData().LineTo({10, 0});
    paint(*repeated);
    arrow = barbs();
    ASSERT_EQ(arrow.size(), 2u);
    expectPoint(arrow[0]->Points[1], QPointF(along, -5));

    // No arrow without two distinct points; not for other types or when switched off.
    TShapePtr single = makeLine({10, 0}, {10, 0});
    paint(*single);
    // The one line counted is the shape itself. The total is checked here because this line also
    // starts at (100, 0), so barbs() would pick it up.
    EXPECT_EQ(canvas.count(TCanvasCall::DrawLine), 1);
    TPathData onePoint;
    onePoint.MoveTo({10, 0});
    single->setData(onePoint);
    paint(*single);
    EXPECT_EQ(canvas.count(TCanvasCall::DrawLine), 1);

    TShapePtr text = makeText();
    paint(*text);
    // The text outline is not drawn with DrawLine, so zero here means that no barbs were added.
    EXPECT_EQ(canvas.count(TCanvasCall::DrawLine), 0);
    context.ShowPathDirec = false;
    paint(*makeLine({0, 0}, {10, 0}));
    EXPECT_EQ(canvas.count(TCanvasCall::DrawLine), 1);
}

TEST_F(ShapePainterTest, DimensionLinesHideWithTheirToggleAndShowTheirArrows)
{
    TShapePtr dimension = makeLine({0, 0}, {10, 0});
    dimension->setIsDimensionLine(true);
    dimension->setShowArrowSt(true);
    dimension->setShowArrowEd(true);
    dimension->setArrowLen(2);

    context.ShowDimensionShapes = false;
    paint(*dimension);
    // With the toggle off, nothing at all is drawn, neither the line nor its arrows.
    EXPECT_TRUE(canvas.entries().empty());

    context.ShowDimensionShapes = true;
    paint(*dimension);
    const auto lines = canvas.entriesOf(TCanvasCall::DrawLine);
    // The line comes first, followed by two strokes for the start arrow and two for the end arrow.
    ASSERT_EQ(lines.size(), 5u);
    // The arrow length is in millimetres, unlike the direction arrow's fixed pixels: 2 mm is 20
    // pixels, at 30 degrees about 17.32 along the line and 10 across.
    const double dx = 20 * std::cos(std::numbers::pi / 6), dy = 20 * std::sin(std::numbers::pi / 6);
    expectPoint(lines[1]->Points[0], QPointF(0, 0));
    expectPoint(lines[1]->Points[1], QPointF(dx, dy));
    expectPoint(lines[2]->Points[1], QPointF(dx, -dy));
    expectPoint(lines[3]->Points[0], QPointF(100, 0));
    // The end arrow points the opposite way, so its first stroke goes to -dy where the start
    // arrow's first one goes to +dy.
    expectPoint(lines[3]->Points[1], QPointF(100 - dx, -dy));

    // A dimension line of no length has no direction for its arrows.
    TShapePtr point = makeLine({3, 3}, {3, 3});
    point->setShowArrowSt(true);
    // The single stroke expected is the line itself.
    paint(*point);
    EXPECT_EQ(canvas.count(TCanvasCall::DrawLine), 1);
}

TEST_F(ShapePainterTest, EllipseInfoIsShownOncePerPaintForTheLastSelected)
{
    std::vector<int> shown;
    context.Hooks.showShapeInfo = [&shown](const TKV_Path& s) { shown.push_back(s.ID()); };
    std::vector<TShapePtr> shapes;
    for (int id : {1, 2, 3, 4})
        shapes.push_back(makeEllipse(id));
    shapes[0]->SetSelected(true);
    shapes[1]->SetSelected(true);
    shapes[2]->SetSelected(true);
    // The third ellipse is selected but grouped, so it must not count, and the second becomes the
    // last selected one.
    shapes[2]->setGroupID(1);

    // beginPaint, the draws and finishPaint belong together in this order: drawing just remembers
    // a candidate, and finishPaint reports it once. The painter hands back a plain pointer to the
    // shape, so the shapes have to stay alive until then.
    painter.beginPaint();
    for (const TShapePtr& s : shapes)
        painter.drawShape(canvas, *s, false);
    EXPECT_EQ(painter.lastSelectedEllipse(), shapes[1].get());
    EXPECT_TRUE(shown.empty());
    painter.finishPaint();
    EXPECT_EQ(shown, std::vector<int>{2});

    // Nothing selected: nothing shown.
    for (const TShapePtr& s : shapes)
        s->SetSelected(false);
    // beginPaint has to forget the ellipse of the previous round; otherwise its id would be
    // reported a second time.
    painter.beginPaint();
    for (const TShapePtr& s : shapes)
        painter.drawShape(canvas, *s, false);
    painter.finishPaint();
    EXPECT_EQ(shown, std::vector<int>{2});
}

TEST_F(ShapePainterTest, DraggedCircleSnapsToLinesOnlyWhenDraggedAlone)
{
    int guideCalls = 0;
    context.Hooks.snapCircleTangentToLines = [&guideCalls](TCanvas&, const TKV_Path&) {
        ++guideCalls;
        // The returned point is a shift in millimetres, not a new centre: (1, 0) moves the circle
        // from 100 to 110 pixels.
        return std::optional<TPointF>(TPointF(1, 0));
    };
    TShapePtr circle = makeEllipse();
    circle->SetSelected(true);
    context.SelectionCount = 1;

    struct TCase {
        const char* name;
        bool dragging;
        int selectionCount;
        bool ctrl;
        double centreX;
    } const cases[] = {
        {"dragged alone", true, 1, false, 110},
        {"not dragged", false, 1, false, 100},
        {"two selected", true, 2, false, 100},
        {"ctrl held", true, 1, true, 100},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        guideCalls = 0;
        context.IsShapeDragging = c.dragging;
        context.SelectionCount = c.selectionCount;
        context.CtrlHeld = c.ctrl;
        paint(*circle);
        // The hook must not even be called when a condition fails, since it also receives the
        // canvas and could draw on it.
        EXPECT_EQ(guideCalls, c.centreX == 110 ? 1 : 0);
        const TCanvasEntry* drawn = canvas.first(TCanvasCall::DrawEllipse);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->Bounds, QRectF(c.centreX - 20, 80, 40, 40));
    }
}

TEST_F(ShapePainterTest, OtherTypesUseTheTemplateHookOrTheirOwnPen)
{
    TShapePtr path = newShape();
    TPathData data;
    data.MoveTo({1, 1});
    data.LineTo({2, 3});
    path->setData(data);
    path->setThickness(1.5f);
    path->setDash(TStrokeDash::Dash);
    path->SetSelected(true);
    context.PrintLineFactor = 2;

    // Without the leather fill: the outline in the shape's own colour, thickness x factor.
    paint(*path);
    ASSERT_EQ(canvas.count(TCanvasCall::DrawPath), 1);
    const TCanvasEntry* drawn = canvas.first(TCanvasCall::DrawPath);
    EXPECT_EQ(drawn->Color, kShapeColor);
    // The factor multiplies the shape's thickness although neither printing flag is set: 1.5 x 2 =
    // 3.
    EXPECT_EQ(drawn->Thickness, 3.0f);
    EXPECT_EQ(drawn->Dash, TStrokeDash::Dash);
    EXPECT_EQ(drawn->Bounds, QRectF(10, 10, 10, 20));

    // A type the painter does not know falls back to the plain outline in the shape's own colour.
    path->setShapeType(QStringLiteral("UNKNOWN"));
    paint(*path);
    EXPECT_EQ(canvas.first(TCanvasCall::DrawPath)->Color, kShapeColor);

    // With it, the hook paints in millimetres with the shape's stroke already set.
    path->setShapeType(shapetype::Other);
    context.Hooks.drawTemplateShape = [](TCanvas& c, const TKV_Path& s, const TShapePaintContext&) {
        c.DrawPath(s.Data());
    };
    paint(*path);
    drawn = canvas.first(TCanvasCall::DrawPath);
    // The hook sets no colour itself, so the selection colour shows that the painter chose the
    // stroke beforehand. The pixel bounds show that the view transform was in force too.
    EXPECT_EQ(drawn->Color, context.Stroke.SelectionColor);
    EXPECT_EQ(drawn->Bounds, QRectF(10, 10, 10, 20));
}

TEST_F(ShapePainterTest, PaintingLeavesTheCanvasStateAsItWas)
{
    // A transform other than the identity is needed here, as a painter that merely reset it would
    // otherwise pass.
    const QTransform callers(2, 0, 0, 2, 7, 9);
    canvas.setTransform(callers);
    canvas.setStrokeColor(0xFFABCDEF);
    canvas.setStrokeThickness(4);
    TShapePtr arc = makeArc();
    // Selecting the arc makes the painter draw handles as well, which changes the stroke more than
    // once before it has to be restored.
    arc->SetSelected(true);
    painter.drawShape(canvas, *arc, false);
    EXPECT_EQ(canvas.transform(), callers);
    EXPECT_EQ(canvas.strokeColor(), 0xFFABCDEFu);
    EXPECT_EQ(canvas.strokeThickness(), 4.0f);

    // A single painter gives the transform back too.
    painter.drawBezierShape(canvas, *makeBezier(), true);
    EXPECT_EQ(canvas.transform(), callers);

    // strokeAlreadySet: the caller's stroke is used.
    canvas.resetTransform();
    canvas.setStrokeColor(0xFFABCDEF);
    canvas.setStrokeThickness(4);
    canvas.clearEntries();
    painter.drawShape(canvas, *makeLine({0, 0}, {1, 0}), true);
    EXPECT_EQ(canvas.first(TCanvasCall::DrawLine)->Color, 0xFFABCDEFu);
    EXPECT_EQ(canvas.first(TCanvasCall::DrawLine)->Thickness, 4.0f);
}

// On a real canvas the outline lands at its view position with a pixel-thin stroke, however far
// the view is zoomed in.
TEST_F(ShapePainterTest, OutlinesLandInPlaceWithPixelThickStrokes)
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    context.Scale = {100, 100};
    context.Offset = {-400, -400};
    {
        QPainter qp(&image);
        TPainterCanvas pc(qp);
        painter.drawShape(pc, *makeHole(), false);
    }
    // Any pixel that is not black counts as lit, so the faint edge of a smoothed stroke does too.
    const auto lit = [&image](int x, int y) { return qGray(image.pixel(x, y)) > 0; };
    // The diamond's corners land at (50, 100), (100, 80), (150, 100) and (100, 120); its upper
    // left edge passes (75, 90) and is stroked 1.5 pixels thick.
    EXPECT_TRUE(lit(75, 90));
    EXPECT_FALSE(lit(75, 95));
    EXPECT_FALSE(lit(75, 85));
    // The marker fills a circle of 4 pixels about the centre (100, 100) only.
    EXPECT_TRUE(lit(100, 100));
    EXPECT_FALSE(lit(100, 94));
    EXPECT_FALSE(lit(10, 10));
}

// Zoomed out with the level of detail, a shape smaller than a pixel is one pixel in its colour;
// a selected one keeps its outline and handles, and without the level of detail every outline
// is stroked.
TEST_F(ShapePainterTest, ShapesSmallerThanAPixelShowAsOnePixel)
{
    struct TCase {
        const char* name;
        std::function<TShapePtr()> make;
    } const cases[] = {
        {"line",
         [] {
             return makeLine({0, 0}, {10, 10});
         }},
        {"bezier", makeBezier},
        {"ellipse", [] { return makeEllipse(); }},
        {"arc", makeArc},
        {"text", makeText},
    };
    // The longest shape here is 10 mm, which becomes half a pixel.
    context.Scale = {0.05f, 0.05f};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TShapePtr shape = c.make();
        context.LevelOfDetail = true;
        paint(*shape);
        ASSERT_EQ(canvas.entries().size(), 1u);
        const TCanvasEntry& dot = canvas.entries().front();
        EXPECT_EQ(dot.Call, TCanvasCall::FillRect);
        EXPECT_EQ(dot.Color, kShapeColor);
        EXPECT_EQ(dot.Bounds.size(), QSizeF(1, 1));
        // The pixel may be aligned to the grid, so the test asks that it covers the shape's centre
        // and not that it is centred on it.
        const QPointF centre = context.realToScreen(shape->boundary().centerPoint()).toQPointF();
        EXPECT_TRUE(dot.Bounds.contains(centre));

        shape->SetSelected(true);
        paint(*shape);
        EXPECT_EQ(canvas.count(TCanvasCall::FillRect), 0);

        shape->SetSelected(false);
        context.LevelOfDetail = false;
        paint(*shape);
        EXPECT_EQ(canvas.count(TCanvasCall::FillRect), 0);
        // Which call draws the outline depends on the type, so the three counts are added up.
        EXPECT_GT(canvas.count(TCanvasCall::DrawPath) + canvas.count(TCanvasCall::DrawLine) +
                      canvas.count(TCanvasCall::DrawEllipse),
                  0);
    }

    // On a real image the pixel is lit in the shape's own colour.
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    context.LevelOfDetail = true;
    context.Offset = {10, 10};
    {
        QPainter qp(&image);
        TPainterCanvas pc(qp);
        painter.drawShape(pc, *makeLine({0, 0}, {10, 10}), false);
    }
    // The centre (5, 5) lands at 5 x 0.05 + 10 = 10.25, inside pixel (10, 10).
    EXPECT_EQ(image.pixel(10, 10), QColor::fromRgba(kShapeColor).rgba());
}

// A hole whose outline spans fewer than three pixels is a filled dot of its size, at least a
// pixel across; larger holes and painting without the level of detail keep the outline.
TEST_F(ShapePainterTest, SmallHoleOutlinesBecomeFilledDots)
{
    struct TCase {
        float scale;
        bool levelOfDetail;
        double dotWidth; // 0: the outline is stroked
    } const cases[] = {
        {2, true, 2},    // 2 px across
        {0.2f, true, 1}, // 0.2 px across, shown as a pixel
        {10, true, 0},
        {2, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.levelOfDetail);
        context.Scale = {c.scale, c.scale};
        context.LevelOfDetail = c.levelOfDetail;
        paint(*makeHole());
        if (c.dotWidth > 0) {
            // With no outline path, the filled ellipse found next is the outline's replacement and
            // has to match the hole's size.
            EXPECT_EQ(canvas.count(TCanvasCall::DrawPath), 0);
            const TCanvasEntry* dot = canvas.first(TCanvasCall::FillEllipse);
            ASSERT_NE(dot, nullptr);
            EXPECT_EQ(dot->Color, kShapeColor);
            EXPECT_NEAR(dot->Bounds.width(), c.dotWidth, 1e-4);
            expectPoint(dot->Bounds.center(), QPointF(5.0 * c.scale, 5.0 * c.scale));
        } else {
            EXPECT_EQ(canvas.count(TCanvasCall::DrawPath), 1);
        }
    }
}

// The sweep label is written in the canvas's default font next to the cursor.
TEST_F(ShapePainterTest, SweepLabelReachesARealCanvas)
{
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    TShapePtr arc = makeArc();
    context.LastMousePos = {100, 150};
    // The arc is not selected here: a reported drag is enough for the label, and no handles add
    // green pixels to the count.
    context.Hooks.calcEdgeDraggingPoints = [](const TKV_Path& s) {
        return TEdgeDragPoints{s.StartPt(), {5, 10}, 180};
    };
    {
        QPainter qp(&image);
        TPainterCanvas pc(qp);
        painter.drawArcShape(pc, *arc);
    }
    // Handle-coloured text pixels right of and above the cursor, none left of it.
    int labelPixels = 0;
    for (int y = 60; y < 150; ++y)
        for (int x = 97; x < 300; ++x)
            if (image.pixel(x, y) == QColor(Qt::green).rgba())
                ++labelPixels;
    EXPECT_GT(labelPixels, 20);
    // The scan stops at 140 because the dragged half circle, with a radius of 50 pixels about
    // (100, 100), crosses column 90 near y = 149.
    for (int y = 60; y < 140; ++y)
        EXPECT_EQ(image.pixel(90, y), QColor(Qt::black).rgba());
}
