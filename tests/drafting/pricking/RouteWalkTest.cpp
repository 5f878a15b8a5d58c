#include "drafting/pricking/RouteFixture.h"

#include "model/geometry/Geometry.h"

#include <cmath>

namespace {


using RouteWalkTest = RouteFixture;

TEST(RoutePitchEstimate, SpreadsTheShortfallAndKeepsThePitchForALonePosition)
{
    struct Case {
        float gap;
        int count;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 11, 4.0f},             // on the end
        {1.0f, 11, 4.1f},             // 1 mm short: spread over 10 intervals
        {2.0f, 11, 4.0f - 2.0f / 11}, // half a pitch: the end is a further position
        {3.0f, 11, 4.0f - 1.0f / 11},
        {1.0f, 1, 4.0f}, // one position near the end: no interval to spread over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        EXPECT_NEAR(estimateRoutePitch(4.0f, c.gap, c.count), c.expected, 1e-5);
    }
}

TEST_F(RouteWalkTest, StraightLinesGiveTheHoleCountsAndEstimates)
{
    struct Case {
        float length;
        size_t holes;
        float estimate;
        float gap;
    };
    const Case cases[] = {
        {40, 11, 4.0f, 0.0f},
        {41, 11, 4.1f, 1.0f},
        {42, 12, 4.0f - 2.0f / 11, 2.0f},
        {43, 12, 4.0f - 1.0f / 11, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const TPointF end(c.length, 30);
        const TRouteTry walk = walker({line({0, 30}, end)}, {0, 30}, end).walk(4.0f, 0);
        ASSERT_FALSE(walk.Endless);
        ASSERT_EQ(walk.Positions.size(), c.holes);
        EXPECT_EQ(walk.Directions.size(), c.holes);
        for (size_t i = 0; i + 1 < 11; ++i)
            EXPECT_NEAR(walk.Positions[i].x, 4.0f * float(i), kTol);
        EXPECT_NEAR(walk.Estimate, c.estimate, kTol);
        EXPECT_NEAR(walk.Gap, c.gap, kTol);
        EXPECT_NEAR(walk.Directions.front().x, 1.0f, 1e-5);
        // A last position short of the end by half a pitch or more is the end itself.
        if (c.holes == 12) {
            EXPECT_EQ(walk.Positions.back(), end);
        }
    }
}

TEST_F(RouteWalkTest, AutomaticPitchFindsThePitchThatMeetsTheEnd)
{
    const TPointF end(41, 30);
    const TRouteWalker w = walker({line({0, 30}, end)}, {0, 30}, end);
    const TRoutePitch found = findRoutePitch(w, 4.0f, TClosingPitchSearch{});
    EXPECT_NEAR(found.FirstEstimate, 4.1f, kTol);
    ASSERT_EQ(found.Best.Positions.size(), 11u);
    EXPECT_LT(found.Best.Gap, 0.1f);
    for (size_t i = 0; i < 11; ++i)
        EXPECT_NEAR(found.Best.Positions[i].x, 4.1f * float(i), kTol);

    TClosingPitchSearch fixed;
    fixed.AutoPitch = false;
    const TRoutePitch once = findRoutePitch(w, 4.0f, fixed);
    EXPECT_NEAR(once.BestEstimate, 4.1f, kTol);
    EXPECT_NEAR(once.Best.Positions.back().x, 40.0f, kTol);
}

TEST_F(RouteWalkTest, QuarterArcAtFixedPitch)
{
    const TKV_Path* quarter = arc({0, 100}, 50, 90);
    const TPointF start = quarter->StartPt();
    const TPointF end = quarter->EndPt();
    const TRouteTry walk = walker({quarter}, start, end).walk(4.0f, 0);
    EXPECT_EQ(walk.Positions.size(), 21u);
    EXPECT_NEAR(walk.Estimate, 3.9326f, kTol);
    EXPECT_EQ(walk.Positions.back(), end);
    for (size_t i = 0; i + 2 < walk.Positions.size(); ++i)
        // Crossings of the flattened probe and arc: within 0.015 mm of the pitch.
        EXPECT_NEAR(distanceOf(walk.Positions[i], walk.Positions[i + 1]), 4.0f, 0.015f);
}

TEST_F(RouteWalkTest, LRouteTurnsTheCorner)
{
    const TKV_Path* first = line({0, 30}, {30, 30});
    const TKV_Path* second = line({30, 30}, {30, 51});
    const TRouteTry walk = walker({second, first}, {0, 30}, {30, 51}).walk(4.0f, 0);
    ASSERT_EQ(walk.Positions.size(), 13u);
    // Eight holes along the first line, then on along the second to within half a pitch of
    // the end.
    EXPECT_NEAR(walk.Positions[7].x, 28.0f, kTol);
    EXPECT_NEAR(walk.Positions.back().x, 30.0f, kTol);
    EXPECT_LT(walk.Gap, 2.0f);
    // The holes turn with the line under them.
    EXPECT_NEAR(walk.Directions.front().x, 1.0f, 1e-5);
    EXPECT_NEAR(walk.Directions.back().y, 1.0f, 1e-5);
}

TEST_F(RouteWalkTest, AUTurnNarrowerThanThePitchIsWalkedToTheEnd)
{
    // Down 20 mm, across 3 mm, back up: the end lies within one pitch of the start.
    const TKV_Path* down = line({0, 30}, {0, 50});
    const TKV_Path* across = line({0, 50}, {3, 50});
    const TKV_Path* up = line({3, 50}, {3, 30});
    const TRouteTry walk = walker({up, across, down}, {0, 30}, {3, 30}).walk(4.0f, 0);
    EXPECT_GT(walk.Positions.size(), 8u);
    // Round the bend and back up the far side to within half a pitch of the end.
    EXPECT_NEAR(walk.Positions.back().x, 3.0f, kTol);
    EXPECT_LT(walk.Gap, 2.0f);
}

TEST_F(RouteWalkTest, AStartInsideAShapeBranchesBothWays)
{
    const TKV_Path* shape = line({0, 30}, {40, 30});
    const TRouteWalker w = walker({shape}, {20, 30}, {40, 30});
    const TRouteTry last = w.walk(4.0f, 0);
    const TRouteTry firstWay = w.walk(4.0f, 1);
    EXPECT_TRUE(last.Branched);
    ASSERT_GE(last.Positions.size(), 2u);
    ASSERT_GE(firstWay.Positions.size(), 2u);
    EXPECT_NE(last.Positions[1], firstWay.Positions[1]);
    // The search keeps the way that ends on the end.
    const TRoutePitch found = findRoutePitch(w, 4.0f, TClosingPitchSearch{});
    EXPECT_NEAR(found.Best.Positions.back().x, 40.0f, kTol);
    EXPECT_EQ(found.Best.Positions.size(), 6u);
}

TEST_F(RouteWalkTest, AWalkPastTheLimitIsStoppedAsEndless)
{
    const TPointF end(5200, 30);
    const TRouteWalker w = walker({line({0, 30}, end)}, {0, 30}, end);
    const TRouteTry walk = w.walk(0.5f, 0);
    EXPECT_TRUE(walk.Endless);
    EXPECT_EQ(walk.Estimate, 0.0f);
    const TRoutePitch found = findRoutePitch(w, 0.5f, TClosingPitchSearch{});
    EXPECT_TRUE(found.HitWalkBound);
    EXPECT_EQ(found.BestEstimate, 0.0f);
    EXPECT_TRUE(found.Best.Positions.empty());
}

} // namespace
