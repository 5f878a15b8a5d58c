#include "model/drawing/ShapeBoxIndex.h"
#include "model/drawing/ShapeList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

std::unique_ptr<TKV_Path> line(TPointF a, TPointF b)
{
    auto shape = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1, TStrokeDash::Solid, -1);
    shape->drawLinePath(a, b);
    return shape;
}

// The answer of a loop over every shape.
std::vector<int> plainQuery(const TShapeList& drawing, const TRectF& area)
{
    std::vector<int> hits;
    for (int i = 0; i < drawing.Count(); ++i) {
        const TShapeBoxes b = TShapeBoxIndex::boxesOf(*drawing.at(i));
        const bool finite = std::isfinite(b.Start.x + b.Start.y + b.End.x + b.End.y) &&
                            std::isfinite(b.Body.Left + b.Body.Top - b.Body.Right - b.Body.Bottom);
        if (b.touches(area) || !finite)
            hits.push_back(i);
    }
    return hits;
}

// Lines long and short, small circles and Beziers spread over 200 x 200 mm, one shape with a
// coordinate that is not a number, and a hole whose end was never set.
void fillRandomDrawing(TShapeList& drawing, std::mt19937& random)
{
    const auto coordinate = [&] { return float(random() % 20000) / 100.0f; };
    for (int i = 0; i < 500; ++i) {
        const TPointF a{coordinate(), coordinate()};
        switch (i % 5) {
        case 0:
            drawing.add(line(a, {a.x + 200, a.y}), 0); // long: spans many cells
            break;
        case 1: {
            auto circle = line(a, a);
            circle->drawEllipsePath(a, 3, 3);
            drawing.add(std::move(circle), 0);
            break;
        }
        case 2: {
            auto curve = line(a, a);
            curve->drawBezierPath(a, {a.x + 30, a.y - 30}, {a.x - 5, a.y + 9}, {a.x + 4, a.y});
            drawing.add(std::move(curve), 0);
            break;
        }
        default:
            drawing.add(line(a, {a.x + coordinate() / 40, a.y + coordinate() / 40}), 0);
        }
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    drawing.add(line({nan, 0}, {5, 5}), 0);
    // A hole whose end was never set: the end stays at the origin, far from its body.
    auto hole = line({150, 150}, {150, 150});
    hole->setShapeType(QStringLiteral("S_HOLE"));
    hole->drawDotPath({150, 150}, 0.5f);
    hole->setEndPt({0, 0});
    drawing.add(std::move(hole), 0);
}

// Distance from p to the body box of a shape, as a loop over the drawing measures it: 0 where the
// box is not finite or holds nothing.
double plainBodyDistance(const TKV_Path& shape, const TPointF& p)
{
    const TRectF b = TShapeBoxIndex::boxesOf(shape).Body;
    if (!std::isfinite(b.Left + b.Top + b.Right + b.Bottom) || b.Left > b.Right || b.Top > b.Bottom)
        return 0;
    const double dx = std::max({double(b.Left) - p.x, 0.0, double(p.x) - b.Right});
    const double dy = std::max({double(b.Top) - p.y, 0.0, double(p.y) - b.Bottom});
    const double d = std::hypot(dx, dy);
    return std::isnan(d) ? 0 : d;
}

TEST(ShapeBoxIndex, AnswersAsALoopOverTheDrawingThroughEdits)
{
    std::mt19937 random(7);
    const auto coordinate = [&] { return float(random() % 20000) / 100.0f; };
    TShapeList drawing;
    fillRandomDrawing(drawing, random);

    TShapeBoxIndex index;
    std::vector<int> found;
    const auto agreeOnRandomAreas = [&] {
        index.update(drawing);
        for (int q = 0; q < 200; ++q) {
            const TPointF c{coordinate() - 10, coordinate() - 10};
            const float r = float(random() % 500) / 100.0f;
            const TRectF area(c.x - r, c.y - r, c.x + r, c.y + r);
            index.query(area, found);
            ASSERT_EQ(found, plainQuery(drawing, area)) << q;
        }
    };
    agreeOnRandomAreas();
    // The hole is found at its body and at its stray end, and nowhere between.
    index.query({149, 149, 151, 151}, found);
    EXPECT_TRUE(std::count(found.begin(), found.end(), drawing.Count() - 1));
    index.query({75, -1, 76, 1}, found);
    EXPECT_FALSE(std::count(found.begin(), found.end(), drawing.Count() - 1));

    // Edits through setters, builders and the list all reach the index.
    drawing.at(3)->setEndPt({190, 190});
    drawing.at(8)->drawLinePath({0, 0}, {1, 1});
    drawing.takeAt(20);
    drawing.exchange(1, 2);
    drawing.insert(0, line({50, 50}, {51, 51}));
    agreeOnRandomAreas();
}

// Visits that start at the cells around a point and go outwards, or take the shapes topmost
// first, meet exactly the shapes whose body lies within the reach; a reach that shrinks to the
// nearest body found finds the same nearest body (and, topmost first, the same run of ever nearer
// bodies) as a loop over the drawing.
TEST(ShapeBoxIndex, VisitsFromAPointMeetWhatALoopWould)
{
    std::mt19937 random(11);
    TShapeList drawing;
    fillRandomDrawing(drawing, random);
    TShapeBoxIndex index;
    index.floatShapes(drawing, {4, 40});
    drawing.at(4)->drawLinePath({-30, -30}, {-20, -30});
    drawing.at(40)->drawLinePath({100, 100}, {101, 101});

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<TPointF> points = {{100, 100}, {0.5f, 199.5f}, {-40, 90},
                                         {260, -50}, {150, 150},     {nan, 3}};
    std::vector<int> floating = {4, 40};
    const auto agree = [&] {
        for (const TPointF& p : points) {
            for (const double reach : {0.0, 0.7, 6.0, 45.0, 400.0, inf}) {
                SCOPED_TRACE(testing::Message() << p.x << "," << p.y << " reach " << reach);
                std::vector<int> within;
                for (int i = 0; i < drawing.Count(); ++i) {
                    const double d = plainBodyDistance(*drawing.at(i), p);
                    if (d <= reach)
                        within.push_back(i);
                }
                std::vector<int> nearestFirst, topmostFirst;
                index.visitNearestFirst(p, reach, [&](int i, double lowerBound) {
                    EXPECT_LE(lowerBound, plainBodyDistance(*drawing.at(i), p));
                    nearestFirst.push_back(i);
                    return reach;
                });
                EXPECT_TRUE(index.visitTopmostFirst(p, reach, [&](int i, double) {
                    topmostFirst.push_back(i);
                    return reach;
                }));
                EXPECT_TRUE(std::is_sorted(topmostFirst.rbegin(), topmostFirst.rend()));
                std::sort(nearestFirst.begin(), nearestFirst.end());
                EXPECT_EQ(std::adjacent_find(nearestFirst.begin(), nearestFirst.end()),
                          nearestFirst.end());
                EXPECT_EQ(std::vector<int>(topmostFirst.rbegin(), topmostFirst.rend()), nearestFirst);
                // Every shape within reach, and none clearly beyond it but the floating ones, whose
                // place the index does not know.
                EXPECT_TRUE(std::includes(nearestFirst.begin(), nearestFirst.end(), within.begin(),
                                          within.end()));
                for (const int i : nearestFirst) {
                    if (std::find(floating.begin(), floating.end(), i) == floating.end()) {
                        EXPECT_LE(plainBodyDistance(*drawing.at(i), p), reach * (1 + 1e-6) + 1e-9) << i;
                    }
                }
            }

            // The reach shrinks to the nearest body so far.
            double best = inf;
            for (int i = 0; i < drawing.Count(); ++i)
                best = std::min(best, plainBodyDistance(*drawing.at(i), p));
            double found = inf;
            index.visitNearestFirst(p, inf, [&](int i, double) {
                found = std::min(found, plainBodyDistance(*drawing.at(i), p));
                return found;
            });
            EXPECT_EQ(found, best);
            std::vector<int> loopRun, visitRun;
            double record = inf;
            for (int i = drawing.Count() - 1; i >= 0; --i) {
                const double d = plainBodyDistance(*drawing.at(i), p);
                if (d < record) {
                    record = d;
                    loopRun.push_back(i);
                }
            }
            record = inf;
            index.visitTopmostFirst(p, inf, [&](int i, double) {
                const double d = plainBodyDistance(*drawing.at(i), p);
                if (d < record) {
                    record = d;
                    visitRun.push_back(i);
                }
                return record;
            });
            EXPECT_EQ(visitRun, loopRun) << p.x << "," << p.y;
        }
    };
    agree();

    // After the float lands and a few outlines change, the moved shapes are boxed again in
    // the second grid (one of them into the always-answered ones): visits still meet the same.
    index.landShapes();
    floating.clear();
    drawing.at(7)->drawLinePath({149, 151}, {152, 149});
    drawing.at(12)->drawLinePath({-45, 88}, {-38, 92});
    drawing.at(30)->drawLinePath({-500, -500}, {700, 700});
    drawing.at(40)->drawLinePath({0, 199}, {1, 200});
    index.update(drawing);
    agree();
}

// Edits that only change outlines box the changed shapes again without a rebuild: shapes moving
// out of the grid, into and out of the always-answered ones (which may be answered anywhere),
// floating and landing, and edits of shapes that moved before.
TEST(ShapeBoxIndex, OutlineEditsAreAnsweredAsALoopOverTheDrawing)
{
    std::mt19937 random(11);
    const auto coordinate = [&] { return float(random() % 10000) / 100.0f; };
    TShapeList drawing;
    for (int i = 0; i < 400; ++i) {
        const TPointF a{coordinate(), coordinate()};
        drawing.add(line(a, {a.x + coordinate() / 20, a.y + coordinate() / 20}), 0);
    }
    drawing.add(line({0, 0}, {100, 100}), 0); // spans many cells: always answered
    const int across = drawing.Count() - 1;
    bool acrossIsLong = true;
    const float nan = std::numeric_limits<float>::quiet_NaN();

    TShapeBoxIndex index;
    index.update(drawing);
    std::vector<int> found;
    const auto agree = [&](int round) {
        index.update(drawing);
        EXPECT_EQ(index.revision(), drawing.GeometryRevision());
        for (int q = 0; q < 50; ++q) {
            const TPointF c{coordinate() * 3 - 100, coordinate() * 3 - 100};
            const float r = float(random() % 2000) / 100.0f;
            const TRectF area(c.x - r, c.y - r, c.x + r, c.y + r);
            index.query(area, found);
            std::vector<int> expected = plainQuery(drawing, area);
            if (acrossIsLong && !std::count(expected.begin(), expected.end(), across))
                expected.insert(std::upper_bound(expected.begin(), expected.end(), across), across);
            ASSERT_EQ(found, expected) << round << " " << q;
        }
    };
    for (int round = 0; round < 30; ++round) {
        for (int k = 0; k < 5; ++k) {
            const int i = int(random() % 60); // the same few shapes again and again
            const TPointF a{coordinate() * 3 - 100, coordinate() * 3 - 100};
            drawing.at(i)->drawLinePath(a, {a.x + 2, a.y + 1});
        }
        switch (round % 5) {
        case 1:
            drawing.at(across)->drawLinePath({50, 50}, {51, 51});
            acrossIsLong = false;
            drawing.at(7)->drawLinePath({nan, 0}, {1, 1});
            break;
        case 3:
            drawing.at(across)->drawLinePath({-50, 0}, {150, 100});
            acrossIsLong = true;
            drawing.at(7)->drawLinePath({3, 3}, {4, 4});
            break;
        case 4: {
            index.floatShapes(drawing, {100, 200});
            drawing.at(100)->drawLinePath({500, 500}, {501, 501});
            drawing.at(200)->drawLinePath({-300, 20}, {-301, 21});
            index.landShapes();
            break;
        }
        default:
            break;
        }
        agree(round);
    }
    // Many shapes changed at once: answered as well.
    for (int i = 0; i < drawing.Count(); i += 2)
        drawing.at(i)->drawLinePath({float(i) / 4, 0}, {float(i) / 4, 3});
    acrossIsLong = false;
    agree(-1);
}

// A damaged record's end point can lie far beyond any drawing: the grid stays bounded and the
// answers right.
TEST(ShapeBoxIndex, FarFlungPointsKeepTheGridBounded)
{
    TShapeList drawing;
    drawing.add(line({0, 0}, {1, 0}), 0);
    auto stray = line({0, 0}, {0, 0});
    stray->drawDotPath({0, 0}, 0.5f);
    stray->setEndPt({1e30f, 1e-3f});
    drawing.add(std::move(stray), 0);
    TShapeBoxIndex index;
    index.update(drawing);
    std::vector<int> found;
    for (const TRectF& area : {TRectF(-1, -1, 2, 1), TRectF(1e29f, -1, 1e31f, 1)}) {
        index.query(area, found);
        EXPECT_EQ(found, plainQuery(drawing, area));
    }
}

TEST(ShapeBoxIndex, TheRevisionFollowsTheDrawingsShapesOnly)
{
    TShapeList drawing;
    drawing.add(line({0, 0}, {1, 0}), 0);
    const quint64 start = drawing.GeometryRevision();
    drawing.at(0)->setColor(0xFF123456u);
    drawing.at(0)->SetSelected(true);
    EXPECT_EQ(drawing.GeometryRevision(), start) << "looks are not geometry";
    drawing.at(0)->setStartPt({2, 2});
    EXPECT_GT(drawing.GeometryRevision(), start);

    std::unique_ptr<TKV_Path> taken = drawing.takeAt(0);
    const quint64 afterTake = drawing.GeometryRevision();
    taken->drawLinePath({5, 5}, {6, 6});
    std::unique_ptr<TKV_Path> copy = drawing.Count() ? nullptr : taken->createCopy();
    copy->setEndPt({9, 9});
    EXPECT_EQ(drawing.GeometryRevision(), afterTake) << "shapes out of the drawing report nothing";

    // A moved drawing keeps counting its shapes' changes.
    drawing.add(std::move(taken), 0);
    TShapeList moved = std::move(drawing);
    const quint64 beforeEdit = moved.GeometryRevision();
    moved.at(0)->setEndPt({7, 7});
    EXPECT_GT(moved.GeometryRevision(), beforeEdit);
}

TEST(ShapeBoxIndex, FloatingShapesAreAnsweredWithoutARebuildUntilTheyLand)
{
    TShapeList drawing;
    for (int i = 0; i < 20; ++i)
        drawing.add(line({float(i) * 10, 0}, {float(i) * 10, 5}), 0);
    TShapeBoxIndex index;
    index.floatShapes(drawing, {3, 7});
    const quint64 revision = index.revision();

    // The floating shapes move far away; the index stays as it was and still answers them.
    drawing.at(3)->drawLinePath({500, 500}, {505, 500});
    drawing.at(7)->drawLinePath({600, 600}, {605, 600});
    index.update(drawing);
    EXPECT_EQ(index.revision(), revision);
    std::vector<int> out;
    index.query(TRectF(499, 499, 506, 501), out);
    EXPECT_EQ(out, (std::vector<int>{3, 7}));
    index.query(TRectF(-1, -1, 31, 6), out);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3, 7})) << "each answered once, in drawing order";
    EXPECT_TRUE(std::isinf(index.boxOf(3).Right));

    // Landed, the index holds the drawing as it is.
    index.landShapes();
    index.update(drawing);
    EXPECT_EQ(index.revision(), drawing.GeometryRevision());
    index.query(TRectF(499, 499, 506, 501), out);
    EXPECT_EQ(out, plainQuery(drawing, TRectF(499, 499, 506, 501)));

    // A shape added while others float ends the float.
    index.floatShapes(drawing, {3});
    drawing.add(line({1000, 0}, {1001, 0}), 0);
    index.update(drawing);
    EXPECT_FALSE(index.hasFloatingShapes());
    index.query(TRectF(999, -1, 1002, 1), out);
    EXPECT_EQ(out, (std::vector<int>{20}));
}

} // namespace
