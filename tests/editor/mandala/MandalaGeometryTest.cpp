/*
 * Checks the mandala calculations on plain points, without an editor. Angles start at the positive
 * x axis and grow towards positive y, and sections are counted the same way from the grid's
 * rotation. Expected values are worked out by hand, so tolerances only cover float rounding.
 */
#include "editor/mandala/MandalaGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TPointF atAngle(double degrees, double radius = 10, TPointF centre = {})
{
    const double a = degrees * std::numbers::pi / 180;
    return {float(centre.x + radius * std::cos(a)), float(centre.y + radius * std::sin(a))};
}

struct TSectionCase {
    const char* name;
    int n;
    float rotation;
    double degrees;
    int section;
};

TEST(MandalaGeometryTest, PointsFallIntoTheSectionBetweenTheirBoundaries)
{
    // Six sections span 60 degrees each, so 100 falls into section 1. With the grid turned by 45,
    // an angle of 50 lies 5 degrees past the first ray, while 30 lies 15 before it and wraps into
    // section 5. With two sections both halves give 0.
    for (const TSectionCase& c : {
             TSectionCase{"first section", 6, 0, 30, 0},
             TSectionCase{"100 degrees of six", 6, 0, 100, 1},
             TSectionCase{"last section", 6, 0, 330, 5},
             TSectionCase{"turned grid", 6, 45, 50, 0},
             TSectionCase{"turned grid, before its first ray", 6, 45, 30, 5},
             TSectionCase{"two sections, lower half", 2, 0, 90, 0},
             TSectionCase{"two sections, upper half", 2, 0, 270, 0},
             TSectionCase{"36 sections", 36, 0, 95, 9},
         }) {
        EXPECT_EQ(findMandalaSection(c.n, {}, atAngle(c.degrees), c.rotation), c.section) << c.name;
    }
}

TEST(MandalaGeometryTest, APointMapsBackIntoTheFirstSection)
{
    // Section 1 starts at 60 degrees, so 100 maps to 40: 10 cos 40 = 7.6604 and 10 sin 40 =
    // 6.4279.
    const TSectionPoint p = mapToFirstMandalaSection({{}, 6, 0}, atAngle(100));
    EXPECT_EQ(p.Section, 1);
    EXPECT_NEAR(p.Base.x, 7.6604f, 1e-4f);
    EXPECT_NEAR(p.Base.y, 6.4279f, 1e-4f);
    const TPointF back = rotateToMandalaSection(6, 1, p.Base, {});
    EXPECT_NEAR(back.x, atAngle(100).x, 1e-4f);
    EXPECT_NEAR(back.y, atAngle(100).y, 1e-4f);
}

TEST(MandalaGeometryTest, TheLastSectionsAxesWrapToTheFirstBoundary)
{
    // Section 3 of 4 runs from 270 to 360 degrees, so its end is the ray at 0, (1, 0).
    const TSectionAxes axes = getMandalaSectionAxes(4, 3, 0);
    EXPECT_NEAR(axes.This.y, -1, 1e-6);
    EXPECT_NEAR(axes.Next.x, 1, 1e-6);
    // With two sections the boundaries point opposite ways; the middle still has a direction.
    const TPointF middle = mandalaSectionMiddle(2, 0, 0);
    EXPECT_NEAR(middle.x, 0, 1e-6);
    EXPECT_NEAR(middle.y, 1, 1e-6);
}

TEST(MandalaGeometryTest, LinesCrossOrReportThatTheyDoNot)
{
    TPointF x(-1, -1);
    ASSERT_TRUE(calcLinesCrossing({0, 0}, {1, 0}, x, {20, 10}, {0, 1}));
    EXPECT_NEAR(x.x, 20, 1e-3);
    EXPECT_NEAR(x.y, 0, 1e-3);
    EXPECT_FALSE(calcLinesCrossing({0, 0}, {1, 0}, x, {0, 5}, {1, 0})) << "parallel";
    EXPECT_FALSE(calcLinesCrossing({0, 0}, {0, 0}, x, {0, 5}, {0, 1})) << "no direction";
    // Seen from (10, 0) the point is at (3, 2); a diagonal mirror swaps the two, giving (2, 3) and
    // so (12, 3).
    const TPointF m = mirrorAcrossLine({13, 2}, {10, 0}, {1, 1});
    EXPECT_NEAR(m.x, 12, 1e-4);
    EXPECT_NEAR(m.y, 3, 1e-4);
}

TEST(MandalaGeometryTest, GuideTextGivesRadii)
{
    struct TCase {
        const char* text;
        bool relative;
        std::vector<float> radii;
    };
    // Relative numbers add up: 5, 5 + 10, 15 + 7. Entries that are negative, not finite or not
    // numbers are dropped without ending the list, and absolute radii keep their order unsorted.
    for (const TCase& c : {
             TCase{"5,10 x -3 7", true, {5, 15, 22}},
             TCase{"5,10 x -3 7", false, {5, 10, 7}},
             TCase{"5 10 10 15 20 30", true, {5, 15, 25, 40, 60, 90}},
             TCase{"  ,, ", true, {}},
             TCase{"1.5 nan inf 2", false, {1.5f, 2}},
         }) {
        EXPECT_EQ(parseMandalaCircleGuides(QString::fromLatin1(c.text), c.relative), c.radii)
            << c.text << (c.relative ? " relative" : "");
    }
}

TEST(MandalaGeometryTest, GuideSnapPointsLieOnEveryRayOfEveryCircle)
{
    // Three sections give six directions 60 degrees apart, times two circles. The factor 0.5 turns
    // radii 2 and 4 into 1 and 2, so the first points lie at x = 11 and 12.
    const std::vector<TPointF> points = mandalaCircleSnapPoints({{10, 0}, 3, 0}, {2, 4}, 0.5f);
    ASSERT_EQ(points.size(), 12u);
    EXPECT_NEAR(points[0].x, 11, 1e-5);
    EXPECT_NEAR(points[3].x, 9, 1e-5) << "half way round: the ray at 180 degrees";
    EXPECT_NEAR(points[6].x, 12, 1e-5) << "the second circle";
}

} // namespace
