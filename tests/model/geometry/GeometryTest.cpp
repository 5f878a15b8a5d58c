/*
 * Tables of inputs and expected results pin down the free geometry functions: rounding, point
 * comparison, vectors, angles, rotation, arc sweeps, triangle heights, line crossings, Bezier
 * values and colour text. Coordinates have y growing downwards, so positive angles turn clockwise
 * on screen. Units are mixed: calcVectorAngle answers in radians, while the rotation, sweep and
 * arc functions work in degrees. Many rows sit on a tie, a zero length or a float rounding limit,
 * where a simpler formula would give a different answer.
 */
#include "model/geometry/Geometry.h"

#include "common/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The tolerance applies to x and y separately, not to the distance. The label is needed because a
// failure is reported at these lines, not at the caller's.
void expectNear(TPointF actual, TPointF expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

} // namespace

// Results must equal the float nearest to the decimal, without tolerance. Rounding the exact
// binary value is not enough: 0.005f is stored just under the half, yet 0.01 is expected. At
// 5000000.5 neighbouring floats are 0.5 apart, so the input has to come back unchanged.
TEST(Geometry, RoundToHundredthRoundsHalvesAwayFromZero)
{
    struct Case {
        float x, expected;
    };
    const Case cases[] = {
        // Decimal halves: 0.005f and 1.005f lie just below the half, 2.675f too; 0.125f is exact.
        {0.005f, 0.01f},
        {-0.005f, -0.01f},
        {0.125f, 0.13f},
        {-0.125f, -0.13f},
        {1.005f, 1.01f},
        {-2.675f, -2.68f},
        // Clearly on one side of a half.
        {0.0049f, 0.0f},
        {0.0051f, 0.01f},
        {-0.0049f, 0.0f},
        {0.1249f, 0.12f},
        {-0.1251f, -0.13f},
        {1234.567f, 1234.57f},
        {0.0f, 0.0f},
        // Too large to carry hundredths.
        {1e30f, 1e30f},
        {-5000000.5f, -5000000.5f},
    };
    // Equality treats -0 and 0 as the same, so the sign of a zero result for -0.0049f is left
    // open.
    for (const Case& c : cases)
        EXPECT_EQ(roundToHundredth(c.x), c.expected) << c.x;
}

TEST(Geometry, IsSamePointRoundsOrMeasures)
{
    struct Case {
        TPointF p1, p2;
        float tolerance;
        bool expected;
    };
    const Case cases[] = {
        {{0.004f, 0}, {0, 0}, kSameToHundredth, true},
        {{-0.004f, 0}, {0, 0}, kSameToHundredth, true},
        {{0.006f, 0}, {0, 0}, kSameToHundredth, false},
        {{1.234f, 5.678f}, {1.2349f, 5.6751f}, kSameToHundredth, true},
        {{3, 0.004f}, {3, 0.006f}, kSameToHundredth, false},
        {{0, 0}, {0.1f, 0}, 0.1f, false},
        {{0, 0}, {0, 0.1f}, 0.1f, false},
        {{0, 0}, {0, 0.0999f}, 0.1f, true},
        {{2, 2}, {2.009f, 2}, 0.01f, true},
        {{2, 2}, {2.011f, 2}, 0.01f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSamePoint(c.p1, c.p2, c.tolerance), c.expected)
            << c.p1.x << "," << c.p1.y << " " << c.p2.x << "," << c.p2.y << " tol " << c.tolerance;
        // Swapping the points must not change the answer.
        EXPECT_EQ(isSamePoint(c.p2, c.p1, c.tolerance), c.expected);
    }
}

TEST(Geometry, DistanceUnitVectorAndPerpendicular)
{
    EXPECT_FLOAT_EQ(distanceOf({1, 1}, {4, 5}), 5.0f);
    expectNear(calcUnitVector({1, 1}, {4, 5}), {0.6f, 0.8f}, 1e-7, "unit vector");
    expectNear(calcUnitVector({4, 5}, {1, 1}), {-0.6f, -0.8f}, 1e-7, "reversed");
    // Two equal points have no direction; the result is exactly zero rather than the NaN of a
    // division by zero length.
    EXPECT_TRUE(calcUnitVector({2, 3}, {2, 3}).isExactly({0, 0}));

    // The flag picks the side: true gives (y, -x), false gives (-y, x). The length is kept, not
    // normalised.
    EXPECT_TRUE(calcPerpendicular({1, 2}, true).isExactly({2, -1}));
    EXPECT_TRUE(calcPerpendicular({1, 2}, false).isExactly({-2, 1}));
}

// Angles lie from 0 up to a full turn, so straight up is 3/2 pi and not -pi/2. The last row has a
// component whose square, 2.5e61, would overflow a float.
TEST(Geometry, VectorAngleRunsClockwiseFromTheRight)
{
    struct Case {
        TPointF v;
        double expected;
    };
    const Case cases[] = {
        {{0, 0}, 0},
        {{3, 0}, 0},
        {{0, 1}, kPi / 2},
        {{-2, 0}, kPi},
        {{0, -1}, 3 * kPi / 2},
        {{1, 1}, kPi / 4},
        {{1, -1}, 7 * kPi / 4},
        {{-1e-30f, 5e30f}, kPi / 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(calcVectorAngle(c.v), c.expected, 1e-12) << c.v.x << "," << c.v.y;

    // The result has length 1 whatever the input length, and the angle is in degrees, unlike the
    // radians above.
    expectNear(rotateUnitVector({2, 0}, 90), {0, 1}, 1e-7, "right turned 90");
    expectNear(rotateUnitVector({0, -3}, 90), {1, 0}, 1e-7, "up turned 90");
    expectNear(rotateUnitVector({1, 1}, -45), {1, 0}, 1e-7, "diagonal turned -45");
    // A zero vector counts as angle 0, pointing right, so turning it by 90 gives straight down.
    expectNear(rotateUnitVector({0, 0}, 90), {0, 1}, 1e-7, "zero vector");
}

// A zero vector on either side gives -1 and 180 degrees. Nearly parallel vectors guard against a
// cosine rounded above 1, for which acos would return NaN, and the 1e-20 row against squares that
// sink below the normal float range.
TEST(Geometry, CosAndAngleBetweenVectors)
{
    struct Case {
        TPointF u, w;
        float cosine, degrees;
    };
    const Case cases[] = {
        {{1, 0}, {0, 5}, 0, 90},
        {{1, 0}, {-2, 0}, -1, 180},
        {{1, 1}, {3, 0}, float(std::sqrt(0.5)), 45},
        {{0, 0}, {1, 2}, -1, 180},
        {{1, 2}, {0, 0}, -1, 180},
        {{0.1f, 0.3f}, {0.1f, 0.3f}, 1, 0},
        {{3, 4}, {3.0000002f, 4}, 1, 0},
        {{1e-20f, 3e-20f}, {2e-20f, 6e-20f}, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(calcCosBetween(c.u, c.w), c.cosine, 1e-7) << c.u.x << "," << c.u.y;
        // Much stricter than the cosine check near 1: a cosine off by 1e-7 there already means
        // about 0.026 degrees.
        EXPECT_NEAR(calcAngleBetween(c.u, c.w), c.degrees, 1e-4) << c.u.x << "," << c.u.y;
    }
}

// Turning (5, 5) by 180 about (2, 3) flips the offset (3, 2) to (-3, -2), which gives (-1, 1).
TEST(Geometry, RotatePointTurnsClockwiseOnScreenAndMatchesRotatePointAround)
{
    struct Case {
        TPointF pt, center;
        float angle;
        TPointF expected;
    };
    const Case cases[] = {
        {{10, 0}, {0, 0}, 90, {0, 10}},
        {{5, 5}, {2, 3}, 180, {-1, 1}},
        {{3, 1}, {1, 1}, -90, {1, -1}},
        {{1, 1}, {1, 1}, 37, {1, 1}},
        {{7.3f, -2.1f}, {-4.4f, 6.2f}, 0, {7.3f, -2.1f}},
        {{0, 0}, {0, 0}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        const TPointF around = rotatePointAround(c.pt, c.center, c.angle);
        expectNear(around, c.expected, 1e-5, "rotatePointAround");
        // Both functions must agree to the last bit, so a change to the arithmetic of one has to
        // be matched in the other.
        EXPECT_TRUE(rotatePoint(c.pt, c.center, c.angle).isExactly(around)) << c.angle;
    }
    // These angles have no round results to list, so besides the agreement the test uses a
    // property of rotation: the distance to the centre stays the same.
    for (float angle : {12.5f, -33.3f, 271.0f, 1e-4f}) {
        const TPointF pt(123.456f, -78.9f), center(-4.4f, 6.2f);
        const TPointF around = rotatePointAround(pt, center, angle);
        EXPECT_TRUE(rotatePoint(pt, center, angle).isExactly(around)) << angle;
        EXPECT_NEAR(distanceOf(around, center), distanceOf(pt, center), 1e-4) << angle;
    }
}

TEST(Geometry, RotationDirectionTowardsTheSecondPoint)
{
    struct Case {
        TPointF p1, p2, center;
        int expected;
    };
    const Case cases[] = {
        {{10, 0}, {0, 10}, {0, 0}, 1},   {{10, 0}, {0, -10}, {0, 0}, -1},
        {{10, 0}, {3, 0.5f}, {0, 0}, 1}, {{10, 0}, {3, -0.5f}, {0, 0}, -1},
        {{5, 0}, {10, 5}, {5, 5}, 1},   // up to right
        {{5, 0}, {0, 5}, {5, 5}, -1},   // up to left
        {{10, 0}, {-10, 0}, {0, 0}, 1}, // half turn: a tie
    };
    for (const Case& c : cases)
        EXPECT_EQ(getRotationDirection(c.p1, c.p2, c.center), c.expected)
            << c.p2.x << "," << c.p2.y;
}

// A non-zero refSweep lends its sign but not its size: -10 gives -30 even though the end point
// lies clockwise, and otherWay then swaps 30 for 360 - 30 while the sign stays. With refSweep 0
// the shorter turn sets the sign, and otherWay changes both: 90 becomes -270. Equal directions
// count as a clockwise turn of 0, so the other way round is -360.
TEST(Geometry, SweepAngleTakesItsSignFromRefSweepOrTheTurn)
{
    const TPointF origin(0, 0);
    // The point at 30 degrees on the circle of radius 10, about (8.66, 5).
    const TPointF at30(float(10 * std::cos(kPi / 6)), 5);
    struct Case {
        TPointF center, startPt, endPt;
        float refSweep;
        bool otherWay;
        float expected;
    };
    const Case cases[] = {
        {origin, {10, 0}, at30, -10, false, -30},
        {origin, {10, 0}, at30, -10, true, -330},
        {origin, {10, 0}, at30, 10, false, 30},
        {origin, {10, 0}, at30, 10, true, 330},
        // refSweep 0: the direction of the turn decides.
        {origin, {10, 0}, {0, 10}, 0, false, 90},
        {origin, {10, 0}, {0, 10}, 0, true, -270},
        {origin, {10, 0}, {0, -10}, 0, false, -90},
        {origin, {10, 0}, {0, -10}, 0, true, 270},
        {{5, 5}, {15, 5}, {5, 25}, 0, false, 90},
        {{5, 5}, {5, 0}, {0, 5}, 0, false, -90},
        // Collinear directions.
        {origin, {10, 0}, {-10, 0}, 0, false, 180},
        {origin, {10, 0}, {-10, 0}, 0, true, -180},
        {origin, {10, 0}, {20, 0}, 0, false, 0},
        {origin, {10, 0}, {20, 0}, 0, true, -360},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(calcSweepAngle(c.center, c.startPt, c.endPt, c.refSweep, c.otherWay),
                    c.expected, 1e-4)
            << c.endPt.x << "," << c.endPt.y << " ref " << c.refSweep << " other " << c.otherWay;
}

TEST(Geometry, SweepAngleOfATinyTurnFarFromTheCentreKeepsItsDirection)
{
    // At this radius the float angle is too coarse for a rotated trial point to land on the
    // end point to the hundredth; the turn's direction must still decide the sign.
    const TPointF center(0, 0), start(1000, 0);
    // About 0.0172 degrees. The tolerance of 0.01 below is smaller than this, so a result with the
    // wrong sign, some 0.034 away, still fails.
    const double tinyTurn = std::atan(0.3 / 1000) * 180 / kPi;
    EXPECT_NEAR(calcSweepAngle(center, start, {1000, -0.3f}, 0, false), -tinyTurn, 0.01);
    EXPECT_NEAR(calcSweepAngle(center, start, {1000, -0.3f}, 0, true), 360 - tinyTurn, 0.01);
    EXPECT_NEAR(calcSweepAngle(center, start, {1000, 0.3f}, 0, false), tinyTurn, 0.01);
    EXPECT_NEAR(calcSweepAngle(center, start, {1000, 0.3f}, 0, true), -(360 - tinyTurn), 0.01);
}

// The size of the angle comes from k, the x offset divided by the x radius, and its sign from the
// y offset. For (10, 5) on radii (20, 10), k is 0.5 and the angle 60.
TEST(Geometry, ArcAngleOfAPointAroundTheCentre)
{
    // Rounding to five decimals makes a visible jump near the axis: k = 0.999996 becomes 1 and
    // gives 0 degrees, while 0.999994 becomes 0.99999 and gives about 0.256.
    const double nearOne = std::acos(0.99999) * 180 / kPi;
    const double atSix = std::acos(0.6) * 180 / kPi;
    struct Case {
        TPointF pt, radius;
        double expected;
    };
    const Case cases[] = {
        {{10, 0}, {10, 10}, 0},
        {{0, 10}, {10, 10}, 90},
        {{0, -10}, {10, 10}, -90},
        {{-10, 0}, {10, 10}, 180},
        {{6, 8}, {10, 10}, atSix},
        {{-6, -8}, {10, 10}, -(180 - atSix)},
        {{10, 5}, {20, 10}, 60},
        // k beyond +-1 is clamped.
        {{12, 0}, {10, 10}, 0},
        {{-12, -1}, {10, 10}, -180},
        // k is rounded to five decimals first.
        {{9.99996f, 3}, {10, 10}, 0},
        {{9.99994f, 3}, {10, 10}, nearOne},
        // A zero-width ellipse.
        {{0, -10}, {0, 10}, -90},
        {{0, 10}, {0, 10}, 90},
        {{3, 1}, {0, 10}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(calcArcAngle({0, 0}, c.pt, c.radius), c.expected, 1e-4)
            << c.pt.x << "," << c.pt.y;
    // With a centre away from the origin the offset counts: (5, 0) lies 5 straight above (5, 5),
    // hence -90.
    EXPECT_NEAR(calcArcAngle({5, 5}, {5, 0}, {5, 5}), -90, 1e-4);
}

// The height stands on the first side given. For base 5 with sides 3 and 4 the area is 6, so the
// height is 2 * 6 / 5 = 2.4. A product rounded below zero must not reach the square root as it is,
// since a NaN fails the comparison, and a zero base yields 0 instead of a division by zero.
TEST(Geometry, TriangleHeightFromSideLengths)
{
    struct Case {
        float base, side1, side2, expected;
    };
    const Case cases[] = {
        {5, 3, 4, 2.4f},
        {4, 5, 5, float(std::sqrt(21.0))},
        {3, 1, 2, 0},             // point on the segment
        {0.37f, 0.69f, 0.32f, 0}, // collinear, Heron's product rounds to slightly below 0
        {0, 2, 2, 0},             // zero base
    };
    for (const Case& c : cases)
        EXPECT_NEAR(calcTriangleHeight(c.base, c.side1, c.side2), c.expected, 1e-5) << c.base;
}

// The points define endless lines, not segments. A line that is almost vertical is taken as
// vertical at its mean x: between x = 0 and 1e-5 the answer is 5e-6, where the true crossing at y
// = 2 would be 7e-6. A line of zero length acts as a horizontal one, so (3, 3) meets y = 2x at
// (1.5, 3).
TEST(Geometry, CrossPointOfTwoLinesInEitherOrder)
{
    struct Case {
        const char* name;
        TPointF p1, p2, p3, p4;
        bool crosses;
        TPointF expected;
    };
    const Case cases[] = {
        {"general", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        {"two verticals", {0, 0}, {0, 10}, {5, 0}, {5, 10}, false, {}},
        {"two horizontals", {0, 0}, {10, 0}, {0, 5}, {10, 5}, false, {}},
        {"parallel slanted", {0, 0}, {10, 10}, {0, 5}, {10, 15}, false, {}},
        {"vertical and horizontal", {3, -5}, {3, 5}, {0, 2}, {10, 2}, true, {3, 2}},
        {"nearly vertical averaged", {0, -5}, {1e-5f, 5}, {-10, 2}, {10, 2}, true, {5e-6f, 2}},
        {"horizontal and slanted", {0, 2}, {10, 2}, {0, 0}, {4, 4}, true, {2, 2}},
        {"vertical and slope 1e-6",
         {50, -10},
         {50, 10},
         {0, 1},
         {100, 1.0001f},
         true,
         {50, 1.00005f}},
        {"vertical and steep", {50, -10}, {50, 10}, {49, -100}, {51, 100}, true, {50, 0}},
        {"collinear steep", {0, 0}, {0.001f, 100}, {0.002f, 200}, {0.003f, 300}, false, {}},
        {"zero length and slanted", {3, 3}, {3, 3}, {0, 0}, {10, 20}, true, {1.5f, 3}},
    };
    for (const Case& c : cases) {
        // Swapping the lines sends each special shape through both argument positions, and the
        // same crossing must come out.
        for (bool swapped : {false, true}) {
            // A start value far from the expected points, so a function that reports a crossing
            // without setting the point is caught.
            TPointF pt(-99, -99);
            const bool crosses = swapped ? getCrossPoint(c.p3, c.p4, c.p1, c.p2, pt)
                                         : getCrossPoint(c.p1, c.p2, c.p3, c.p4, pt);
            EXPECT_EQ(crosses, c.crosses) << c.name << (swapped ? " swapped" : "");
            // The point is compared just when a crossing is both expected and reported; a mismatch
            // has already failed above.
            if (crosses && c.crosses)
                expectNear(pt, c.expected, 1e-6, c.name);
        }
    }
}

// The coefficients are passed from c3 down to c0, so t = 0 gives the last one and t = 1 the first.
TEST(Geometry, BezierValueRunsFromC0ToC3)
{
    // c3 = 4, c2 = 10, c1 = -2, c0 = 1
    EXPECT_FLOAT_EQ(bezierValue(4, 10, -2, 1, 0), 1);
    EXPECT_FLOAT_EQ(bezierValue(4, 10, -2, 1, 1), 4);
    // The weights are 1/8, 3/8, 3/8, 1/8, so the value is (1 - 6 + 30 + 4) / 8 = 3.625. Swapping
    // c1 and c2 would go unnoticed here, which is why t = 0.25 is tested too.
    EXPECT_FLOAT_EQ(bezierValue(4, 10, -2, 1, 0.5f), 3.625f);
    // Weights at t = 0.25: 27/64, 27/64, 9/64, 1/64; c1 and c2 weigh differently here.
    EXPECT_FLOAT_EQ(bezierValue(4, 10, -2, 1, 0.25f), 1.046875f);
}

TEST(Geometry, AlphaColorToHexIsAarrggbb)
{
    EXPECT_EQ(alphaColorToHex(0xFF000000u), QStringLiteral("FF000000"));
    // An alpha below 0x10 must keep its leading zero, because the text has a fixed width of eight
    // upper-case digits.
    EXPECT_EQ(alphaColorToHex(0x0A1B2C3Du), QStringLiteral("0A1B2C3D"));
    EXPECT_EQ(alphaColorToHex(0xFFABCDEFu), QStringLiteral("FFABCDEF"));
    EXPECT_EQ(alphaColorToHex(0u), QStringLiteral("00000000"));
}
