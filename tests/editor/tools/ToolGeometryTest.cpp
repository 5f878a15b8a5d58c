#include "editor/EditorControls.h"
#include "editor/tools/ArcConstruction.h"
#include "editor/tools/DrawingToolFixture.h"
#include "editor/tools/ToolGeometry.h"
#include "model/geometry/Geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolGeometry, ShiftKeepsLinesOnTheAxesAndOtherShapesSquare)
{
    const struct {
        TPointF p1;
        bool axisOnly;
        TPointF expected;
    } cases[] = {
        {{10, 3}, true, {10, 0}},     // nearer the horizontal
        {{3, 10}, true, {0, 10}},     // nearer the vertical
        {{-4, 4}, true, {-4, 0}},     // a tie is horizontal
        {{10, 3}, false, {10, 10}},   // the larger side wins
        {{-3, 10}, false, {-10, 10}}, // each sign towards p1
        {{-3, -2}, false, {-3, -3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(constrainToAxisOrSquare({0, 0}, c.p1, c.axisOnly), c.expected)
            << c.p1.x << ", " << c.p1.y << " axisOnly " << c.axisOnly;
    }
}

TEST(ToolGeometry, PanelSizesReplaceTheCornerTowardsPlusXAndPlusY)
{
    TDrawingToolControls panel;
    EXPECT_EQ(applyRectPanel({0, 0}, {-5, -5}, panel), (TPointF{-5, -5}));
    panel.chkRectWidth = true;
    panel.nbRectWidth = 30;
    EXPECT_EQ(applyRectPanel({0, 0}, {-5, -5}, panel), (TPointF{30, -5}));
    panel.chkRectHeight = true;
    panel.nbRectHeight = 12;
    EXPECT_EQ(applyRectPanel({1, 2}, {-5, -5}, panel), (TPointF{31, 14}));

    EXPECT_EQ(applyEllipsePanel({1, 1}, {7, -3}, panel), (TPointF{7, -3}));
    panel.chkEllipseXlen = true;
    panel.nbEllipseXlen = 10;
    panel.nbEllipseYlen = 4;
    // The height of its own counts only while its box is checked.
    EXPECT_EQ(applyEllipsePanel({1, 1}, {7, -3}, panel), (TPointF{6, 6}));
    panel.chkEllipseYlen = true;
    EXPECT_EQ(applyEllipsePanel({1, 1}, {7, -3}, panel), (TPointF{6, 3}));
}

TEST(ToolGeometry, ArcCentresLieOnEitherSideOfTheChord)
{
    TPointF a, b;
    ASSERT_TRUE(calcArcCenters({0, 0}, {8, 0}, 5, a, b));
    // A on the side the chord's clockwise normal points away from (up on screen).
    expectNear(a, {4, -3});
    expectNear(b, {4, 3});

    // A chord of exactly 2r keeps two centres a hair apart.
    ASSERT_TRUE(calcArcCenters({0, 0}, {10, 0}, 5, a, b));
    expectNear(a, {5, -0.0009f}, 1e-6f);
    expectNear(b, {5, 0.0009f}, 1e-6f);

    EXPECT_FALSE(calcArcCenters({0, 0}, {10.5f, 0}, 5, a, b));
}

TEST(ToolGeometry, ThreePointCentreTakesTheFarEndAndRefusesLines)
{
    TPointF q{10, 0}, r{5, -5}, centre;
    ASSERT_TRUE(arcCenterStatus({0, 0}, q, r, centre));
    expectNear(centre, {5, 0});
    EXPECT_EQ(q, (TPointF{10, 0}));

    // The point clicked second lies between the others: it becomes the point passed through.
    q = {5, -5};
    r = {10, 0};
    ASSERT_TRUE(arcCenterStatus({0, 0}, q, r, centre));
    EXPECT_EQ(q, (TPointF{10, 0}));
    EXPECT_EQ(r, (TPointF{5, -5}));
    expectNear(centre, {5, 0});

    const struct {
        TPointF q, r;
    } refused[] = {
        {{10, 0}, {5, 0}},         // on one line
        {{10, 0}, {0, 0}},         // a point twice
        {{100, 0}, {50, 0.0001f}}, // the centre would lie kilometres away
    };
    for (const auto& c : refused) {
        TPointF qq = c.q, rr = c.r;
        EXPECT_FALSE(arcCenterStatus({0, 0}, qq, rr, centre)) << c.r.x << ", " << c.r.y;
    }
}

TEST(ArcConstruction, TheRadiusPullsTheEndAndTheThirdPointPicksTheSide)
{
    const TArcChord chord = arcChordByRadius({0, 0}, {20, 0}, 5);
    ASSERT_TRUE(chord.HasCentres);
    EXPECT_DOUBLE_EQ(chord.Chord, 20);
    expectNear(chord.End, {10, 0});

    // A semicircle either way: it bulges towards the third point.
    const TArcGeometry below = arcTowards(chord, {5, 8});
    const TArcGeometry above = arcTowards(chord, {5, -8});
    for (const TArcGeometry& arc : {below, above}) {
        expectNear(arc.Centre, {5, 0}, 0.001f);
        EXPECT_NEAR(std::fabs(arc.Sweep), 180, 0.1);
        EXPECT_EQ(arc.Radius, 5);
    }
    // Positive sweeps turn clockwise on screen (y down): from (0, 0) to (10, 0) over the top.
    EXPECT_LT(below.Sweep, 0);
    EXPECT_GT(above.Sweep, 0);

    // A shorter chord: the arc's middle lies on the third point's side of it.
    const TArcChord shortChord = arcChordByRadius({0, 0}, {8, 0}, 5);
    for (const float side : {1.0f, -1.0f}) {
        const TArcGeometry arc = arcTowards(shortChord, {4, side});
        const TPointF middle =
            rotatePoint(arc.Start, arc.Centre, arc.Sweep / 2); // halfway along the arc
        EXPECT_GT(middle.y * side, 1.9f) << side;
    }
}

TEST(ArcConstruction, ThreePointsGiveTheArcThroughTheMiddleOne)
{
    const struct {
        TPointF end, through;
        float sweep;
    } cases[] = {
        {{10, 0}, {5, -5}, 180},    // a semicircle over the top: clockwise on screen
        {{10, 0}, {5, 5}, -180},    // under the chord: anticlockwise
        {{10, 0}, {8, -4}, 180},    // the middle point anywhere on the semicircle
        {{5, -5}, {10, 0}, 180},    // clicked in the other order
        {{10, 0}, {5, -1}, 45.24f}, // a flat arc about (5, 12)
        {{10, 0}, {5, 25}, 202.6f}, // to (5, 25) the long way, through (10, 0)
    };
    for (const auto& c : cases) {
        const std::optional<TArcGeometry> arc = arcThroughThreePoints({0, 0}, c.end, c.through);
        ASSERT_TRUE(arc) << c.through.x << ", " << c.through.y;
        EXPECT_NEAR(arc->Sweep, c.sweep, 0.1) << c.through.x << ", " << c.through.y;
    }
    EXPECT_FALSE(arcThroughThreePoints({0, 0}, {10, 0}, {20, 0}));
}

} // namespace
