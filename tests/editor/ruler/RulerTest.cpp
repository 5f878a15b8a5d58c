/*
 * Checks the ruler from its plain geometry up to what it paints. The first tests call the layout
 * and tick functions alone; the later ones put lines and arcs into a started editor, measure the
 * route along them, and read the labels and strokes off a recording canvas. The ruler's start
 * comes from the snapped point at the moment it is shown or fixed, so the tests set that point
 * before they run the action.
 */
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/paint/StrokeDefs.h"
#include "editor/ruler/RulerGeometry.h"
#include "editor/ruler/RulerRoute.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/network/VertexNetwork.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

TEST(RulerGeometryTest, ScaleLengthAngleAndAxisConstraint)
{
    // The scale is at least 150 and otherwise ends at the next ten strictly above the length: 212
    // gives 220, and exactly 150 already gives 160.
    EXPECT_EQ(rulerScaleLength(0), 150);
    EXPECT_EQ(rulerScaleLength(149.9), 150);
    EXPECT_EQ(rulerScaleLength(150), 160);
    EXPECT_EQ(rulerScaleLength(212), 220);

    // Y grows downwards, so a cursor below the start, at (10, 20), gives 90 degrees and one above
    // it gives 270.
    const struct {
        TPointF cursor;
        double angle;
    } cases[] = {{{10, 20}, 90}, {{10, 0}, 270}, {{20, 10}, 0}, {{0, 10}, 180}, {{20, 20}, 45}};
    for (const auto& c : cases) {
        const TRulerLayout layout = layoutRuler(true, {10, 10}, c.cursor);
        EXPECT_NEAR(layout.Angle, c.angle, 1e-9) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(layout.Origin, TPointF(10, 10));
    }
    // Without a fixed start the ruler hangs on the cursor, unturned and at its shortest length.
    const TRulerLayout loose = layoutRuler(false, {10, 10}, {50, 60});
    EXPECT_EQ(loose.Origin, TPointF(50, 60));
    EXPECT_EQ(loose.Angle, 0);
    EXPECT_EQ(loose.ScaleLength, 150);

    // The larger of the two offsets wins: (20, 4) keeps x and gives (30, 10), while (3, 30) keeps
    // y and gives (10, 40).
    EXPECT_EQ(constrainToAxis({10, 10}, {30, 14}), TPointF(30, 10));
    EXPECT_EQ(constrainToAxis({10, 10}, {13, 40}), TPointF(10, 40));
}

TEST(RulerGeometryTest, TicksEveryMillimetreLongerAtFivesAndTens)
{
    const QPainterPath ticks = rulerTicks(150);
    // One move and one line per millimetre, 0 to 150.
    ASSERT_EQ(ticks.elementCount(), 2 * 151);
    // Each tick takes two elements, its move and then its line, so the tip of tick `mm` is element
    // 2 * mm + 1. Tick 5 is element 11.
    const auto tipOf = [&ticks](int mm) { return ticks.elementAt(2 * mm + 1).y; };
    EXPECT_EQ(tipOf(0), -6);
    EXPECT_EQ(tipOf(5), -3);
    EXPECT_EQ(tipOf(7), -1.5);
    EXPECT_EQ(tipOf(150), -6);
}

class RulerTest : public ::testing::Test {
  protected:
    TEditor& editor() { return *m_started.editor; }
    void addLine(TPointF a, TPointF b)
    {
        auto line = newTestShape();
        line->drawLinePath(a, b);
        addThroughEdit(editor(), std::move(line));
    }
    // Returns -1 when no route vertex lies at `to`. The vertex is reached through `route`, so its
    // distance is read before that local object goes.
    float routeLength(TPointF from, TPointF to)
    {
        TRulerRoute route;
        const TRouteVertex* end = route.vertexAt(editor().Document(), 1, from, to);
        return end ? end->MinDist() : -1;
    }
    // The ruler fixed at `start`, the mouse snapped at `cursor`; the overlays painted.
    TRecordingCanvas paintRuler(TPointF start, TPointF cursor)
    {
        // The snapped point has to be at `start` before the ruler is shown, since showing it takes
        // the start from there.
        editor().Snap().setSticky(start);
        editor().actShowHideScaleExecute();
        const TPointF px = editor().View().realToScreen(cursor);
        editor().pboxMouseMove({}, px.x, px.y);
        // Set again after the mouse move, so that painting measures to exactly `cursor`, whatever
        // point the move itself snapped to.
        editor().Snap().setSticky(cursor);
        TRecordingCanvas canvas;
        editor().paintOverlays(canvas);
        return canvas;
    }
    QStringList texts(const TRecordingCanvas& canvas)
    {
        QStringList all;
        for (const TCanvasEntry* e : canvas.entriesOf(TCanvasCall::FillText))
            all << e->Text;
        return all;
    }

    TStartedEditor m_started;
};

TEST_F(RulerTest, TotalAlongAnLAndAlongAnArc)
{
    addLine({10, 10}, {40, 10});
    addLine({40, 10}, {40, 50});
    // 30 mm along the first line and 40 mm along the second; the straight distance would be 50.
    EXPECT_NEAR(routeLength({10, 10}, {40, 50}), 70.0f, 1e-3f);

    auto arc = newTestShape();
    arc->drawArcPath({100, 100}, {10, 10}, {110, 100}, {100, 110}, 90);
    addThroughEdit(editor(), std::move(arc));
    // A quarter of a circle of radius 10 is 5 pi, about 15.71 mm. The tolerance is wider than for
    // straight lines.
    EXPECT_NEAR(routeLength({110, 100}, {100, 110}), 5 * std::numbers::pi, 0.05);

    // A crossing is reached where the route ends at it.
    addLine({10, 60}, {50, 60});
    addLine({30, 40}, {30, 80});
    // Neither line has an end at (30, 60); the route still stops there, 20 mm from its start.
    EXPECT_NEAR(routeLength({10, 60}, {30, 60}), 20.0f, 1e-3f);
}

TEST_F(RulerTest, PaintsTheRouteThroughTheJointAndBothLabels)
{
    addLine({10, 20}, {30, 20});
    addLine({30, 20}, {30, 40});
    const TRecordingCanvas canvas = paintRuler({10, 20}, {30, 40});

    const QStringList labels = texts(canvas);
    // The first label is the straight distance, the root of 20² + 20². The second adds the two 20
    // mm lines.
    EXPECT_TRUE(labels.contains(QStringLiteral("28.28mm"))) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("(Total Len=40.00mm)")))
        << labels.join('|').toStdString();

    // Other paths are painted as well, so the route's stretches are picked out by their colour.
    const TAlphaColor routeColor = editor().Display().BackgroundColors().StrokeDefs.RulerPathColor;
    std::vector<QRectF> stretches;
    for (const TCanvasEntry* e : canvas.entriesOf(TCanvasCall::DrawPath))
        if (e->Color == routeColor)
            stretches.push_back(e->Bounds);
    // From the cursor back to the joint at (30, 20), then to the start: in pixels.
    ASSERT_EQ(stretches.size(), 2u);
    // The view draws ten pixels to the millimetre, so the joint at (30, 20) is at pixel (300,
    // 200).
    EXPECT_NEAR(stretches[0].left(), 300, 1);
    EXPECT_NEAR(stretches[0].top(), 200, 1);
    EXPECT_NEAR(stretches[0].bottom(), 400, 1);
    EXPECT_NEAR(stretches[1].left(), 100, 1);
    EXPECT_NEAR(stretches[1].right(), 300, 1);
}

TEST_F(RulerTest, NoTotalWhereNoRouteVertexArises)
{
    addLine({10, 20}, {50, 20});
    // The cursor is off the line, so only the straight distance remains: the root of 50² + 40² is
    // 64.03.
    const TRecordingCanvas canvas = paintRuler({10, 20}, {60, 60});
    const QStringList labels = texts(canvas);
    EXPECT_TRUE(labels.contains(QStringLiteral("64.03mm")));
    EXPECT_TRUE(labels.filter(QStringLiteral("Total")).isEmpty()) << labels.join('|').toStdString();
}

TEST_F(RulerTest, FixRulerActionMovesTheStartOnlyWhileShown)
{
    editor().Snap().setSticky({5, 5});
    // The action counts as executed even with the ruler hidden, but does not bring it up.
    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actFixRuler")));
    EXPECT_FALSE(editor().Display().ShowRuler());
    editor().actShowHideScaleExecute();
    editor().Snap().setSticky({7, 8});
    editor().Actions().execute(QStringLiteral("actFixRuler"));
    EXPECT_TRUE(editor().Display().RulerFixed());
    EXPECT_EQ(editor().Display().RulerRealSt(), TPointF(7, 8));
}

} // namespace
