/*
 * Checks how a single shape is written as path text and how a list of shapes is chained into
 * subpaths. A TShapes vector owns the shapes while the functions get a separate pointer list,
 * which they reorder and shorten in place. The tests therefore look at what is left in that list
 * as well as at the text.
 */
#include "model/paths/PathShapes.h"
#include "model/paths/PathText.h"
#include "model/paths/ShapesToPath.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using TShapes = std::vector<std::unique_ptr<TKV_Path>>;

// One radius serves both axes. The start and end must already fit the circle and the sweep,
// because nothing here derives one from the other.
std::unique_ptr<TKV_Path> makeArc(TPointF centre, float radius, TPointF start, TPointF end,
                                  float sweep)
{
    auto arc = std::make_unique<TKV_Path>(0, 0xFF000000u, 1.0f, TStrokeDash::Solid, 0);
    arc->drawArcPath(centre, {radius, radius}, start, end, sweep);
    return arc;
}

std::unique_ptr<TKV_Path> makeCircle(TPointF centre, float diameter)
{
    auto circle = std::make_unique<TKV_Path>(0, 0xFF000000u, 1.0f, TStrokeDash::Solid, 0);
    circle->drawEllipsePath(centre, diameter, diameter);
    return circle;
}

TEST(PathText, EachKindOfShapeIsWrittenWithFourDecimals)
{
    const auto line = makeLine({1, 2}, {3.5f, -4});
    const auto curve = makeBezier({0, 0}, {1, 1}, {2, 1}, {3, 0});
    EXPECT_EQ(shapeToPathText(*line, false, true),
              QStringLiteral("M1.0000,2.0000 L3.5000,-4.0000 "));
    // With the second argument true the leading move is left out, so the text can continue a
    // subpath that already stands at (1, 2).
    EXPECT_EQ(shapeToPathText(*line, true, true), QStringLiteral("L3.5000,-4.0000 "));
    EXPECT_EQ(shapeToPathText(*curve, false, true),
              QStringLiteral("M0.0000,0.0000 C1.0000,1.0000 2.0000,1.0000 3.0000,0.0000 "));

    // A half turn is two quarter pieces; a circle four from its left point, closed on request.
    const auto half = makeArc({0, 0}, 5, {5, 0}, {-5, 0}, 180);
    const QString halfText = shapeToPathText(*half, false, true);
    EXPECT_TRUE(halfText.startsWith(QStringLiteral("M5.0000,0.0000 C"))) << halfText.toStdString();
    EXPECT_EQ(halfText.count(QLatin1Char('C')), 2) << halfText.toStdString();
    EXPECT_TRUE(halfText.endsWith(QStringLiteral(" -5.0000,0.0000 "))) << halfText.toStdString();
    const auto circle = makeCircle({10, 10}, 4);
    const QString circleText = shapeToPathText(*circle, false, true);
    // A diameter of 4 about (10, 10) puts the left point at 10 - 4 / 2 = 8, where the text both
    // starts and ends.
    EXPECT_TRUE(circleText.startsWith(QStringLiteral("M8.0000,10.0000 C")))
        << circleText.toStdString();
    EXPECT_EQ(circleText.count(QLatin1Char('C')), 4) << circleText.toStdString();
    EXPECT_TRUE(circleText.endsWith(QStringLiteral("8.0000,10.0000 z ")))
        << circleText.toStdString();
    EXPECT_FALSE(shapeToPathText(*circle, false, false).contains(QLatin1Char('z')));
}

TEST(ShapesToPath, ARectangleDrawnInOrderBecomesOneClosedSubpath)
{
    TShapes shapes;
    shapes.push_back(makeLine({10, 10}, {20, 10}));
    shapes.push_back(makeLine({20, 10}, {20, 20}));
    shapes.push_back(makeLine({20, 20}, {10, 20}));
    shapes.push_back(makeLine({10, 20}, {10, 10}));
    std::vector<TKV_Path*> list = pointers(shapes);
    // The first line drawn ends up last in the chain and supplies the final L20,10, so the subpath
    // is back at its start before the z.
    EXPECT_EQ(shapesToPathText(list, {}, true),
              QStringLiteral("M20.0000,10.0000 L20.0000,20.0000 L10.0000,20.0000 "
                             "L10.0000,10.0000 L20.0000,10.0000 z"));
    // The list now has the written order, so its indices no longer match those of `shapes`.
    EXPECT_EQ(list, (std::vector<TKV_Path*>{shapes[1].get(), shapes[2].get(), shapes[3].get(),
                                            shapes[0].get()}));
}

TEST(ShapesToPath, GroupsComeFirstInTheirOrderAndOtherShapesStandAlone)
{
    TShapes shapes;
    shapes.push_back(makeLine({0, 0}, {1, 0})); // ungrouped
    shapes.push_back(makeLine({0, 5}, {1, 5})); // group 7
    shapes.push_back(makeLine({0, 9}, {1, 9})); // group 3
    shapes.push_back(makeLine({1, 0}, {2, 0})); // ungrouped, continues the first
    shapes.push_back(makeLine({1, 0}, {1, 3})); // a dimension line at the chain's end
    shapes.back()->setIsDimensionLine(true);
    shapes[1]->setGroupID(7);
    shapes[2]->setGroupID(3);
    std::vector<TKV_Path*> list = pointers(shapes);
    // Groups follow the id list, 7 before 3, not their numbers. The ungrouped lines meet at (1, 0)
    // and share a subpath. The double spaces count: a subpath ends in one space and another
    // separates it from the next.
    EXPECT_EQ(shapesToPathText(list, {7, 3}, false),
              QStringLiteral("M0.0000,5.0000 L1.0000,5.0000  M0.0000,9.0000 L1.0000,9.0000  "
                             "M0.0000,0.0000 L1.0000,0.0000 L2.0000,0.0000 "));
    // The dimension line went into nothing.
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(std::count(list.begin(), list.end(), shapes[4].get()), 0);
}

TEST(ShapesToPath, NothingToWriteGivesNoTemplate)
{
    TShapes shapes;
    shapes.push_back(makeLine({0, 0}, {1, 0}));
    shapes.back()->setIsDimensionLine(true);
    std::vector<TKV_Path*> list = pointers(shapes);
    // A dimension line is not written, so the result is null although the maker could supply a
    // template.
    const auto path = convertShapesToPath(
        list, {}, [] { return makeLine({}, {}); }, true);
    EXPECT_EQ(path, nullptr);
    EXPECT_TRUE(list.empty());
}

} // namespace
