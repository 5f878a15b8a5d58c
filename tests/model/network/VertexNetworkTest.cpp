#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"
#include "model/network/VertexNetwork.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A drawing with its intersections, filled by hand.
struct Drawing {
    TShapeList shapes;
    TIntersections intersections;
    int nextId = 1;

    TKV_Path* add(std::unique_ptr<TKV_Path> s)
    {
        TKV_Path* raw = s.get();
        shapes.add(std::move(s), 0);
        return raw;
    }
    std::unique_ptr<TKV_Path> newShape()
    {
        return std::make_unique<TKV_Path>(0, 0xFF000000u, 0.3f, TStrokeDash::Solid, nextId++);
    }
    TKV_Path* line(TPointF a, TPointF b)
    {
        auto s = newShape();
        s->drawLinePath(a, b);
        return add(std::move(s));
    }
    TKV_Path* arc(TPointF center, float r, TPointF from, TPointF to, float sweep)
    {
        auto s = newShape();
        s->drawArcPath(center, {r, r}, from, to, sweep);
        return add(std::move(s));
    }
    TKV_Path* circle(TPointF center, float diameter)
    {
        auto s = newShape();
        s->drawEllipsePath(center, diameter, diameter);
        return add(std::move(s));
    }
    TKV_Path* dot(TPointF center, float radius)
    {
        auto s = newShape();
        s->drawDotPath(center, radius);
        return add(std::move(s));
    }
    // A shape of the given type with these stored ends and outline.
    TKV_Path* record(const QString& type, TPointF start, TPointF end, const QString& pathText)
    {
        auto s = newShape();
        TPathData path;
        path.SetData(pathText);
        s->setData(path);
        s->setShapeType(type);
        s->setStartPt(start);
        s->setEndPt(end);
        s->setCenter(start);
        return add(std::move(s));
    }
    void meet(TPointF at, const TKV_Path* a, const TKV_Path* b, bool crossing)
    {
        intersections.Add({at, a->ID(), b->ID(), crossing});
    }
};

std::vector<TPointF> pointsOf(const std::vector<const TRouteVertex*>& vertices)
{
    std::vector<TPointF> points;
    for (const TRouteVertex* v : vertices)
        points.push_back(v->Point());
    return points;
}

std::vector<TPointF> allVertexPoints(const TVertexNetwork& net)
{
    std::vector<TPointF> points;
    for (int i = 0; i < net.Count(); ++i)
        points.push_back(net.at(i)->Point());
    return points;
}

std::string describe(const std::vector<TPointF>& points)
{
    std::string text;
    // Appended piece by piece: "(" + std::string trips a false -Wrestrict of GCC 12 at -O2.
    for (const TPointF& p : points)
        text.append("(").append(std::to_string(p.x)).append(", ").append(std::to_string(p.y))
            .append(") ");
    return text;
}

bool samePoints(const std::vector<TPointF>& a, const std::vector<TPointF>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!isSamePoint(a[i], b[i], kSameToHundredth))
            return false;
    }
    return true;
}

// ---- shortest routes on small drawings ----

struct RouteCase {
    const char* name;
    std::function<void(Drawing&)> draw;
    TPointF start;
    TPointF goal;
    float distance;
    std::vector<TPointF> routeBack; // goal first, start last
};

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.name;
}

class RouteTest : public testing::TestWithParam<RouteCase> {};

TEST_P(RouteTest, FindsTheShortestRouteAlongTheShapes)
{
    const RouteCase& c = GetParam();
    Drawing d;
    c.draw(d);
    TVertexNetwork net(d.shapes, d.intersections);

    ASSERT_TRUE(net.dpConnect(c.start, c.goal));
    const TRouteVertex* goal = net.EndVertex();
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal, net.GetVertex(c.goal));
    EXPECT_TRUE(goal->isReached());
    EXPECT_NEAR(goal->MinDist(), c.distance, 0.01);
    const std::vector<TPointF> route = pointsOf(net.routeBackFrom(goal));
    EXPECT_TRUE(samePoints(route, c.routeBack)) << describe(route);
    EXPECT_EQ(net.StartVertex()->MinDist(), 0.0f);
    EXPECT_EQ(net.StartVertex()->MinDistJoint(), nullptr);
}

void lShape(Drawing& d)
{
    const TKV_Path* a = d.line({0, 0}, {10, 0});
    const TKV_Path* b = d.line({10, 0}, {10, 10});
    d.meet({10, 0}, a, b, false);
}

void cross(Drawing& d)
{
    const TKV_Path* h = d.line({0, 5}, {10, 5});
    const TKV_Path* v = d.line({5, 0}, {5, 10});
    d.meet({5, 5}, h, v, true);
}

// Two arcs of one circle of radius 10 between (10, 0) and (0, 10): the long one (270 degrees)
// comes first in the drawing, so the search meets it first and must correct to the short one.
void twoArcs(Drawing& d)
{
    const TKV_Path* longArc = d.arc({0, 0}, 10, {0, 10}, {10, 0}, 270);
    const TKV_Path* shortArc = d.arc({0, 0}, 10, {10, 0}, {0, 10}, 90);
    d.meet({10, 0}, longArc, shortArc, false);
    d.meet({0, 10}, longArc, shortArc, false);
}

void lShapeWithHoleAtStart(Drawing& d)
{
    d.record(shapetype::Hole, {0, 0}, {0, 0}, QStringLiteral("M0.5,0 L0,0.5 L-0.5,0 L0,-0.5 Z"));
    lShape(d);
}

constexpr float kQuarterOfRadius10 = 15.7079f;

INSTANTIATE_TEST_SUITE_P(
    SmallDrawings, RouteTest,
    testing::Values(
        RouteCase{"TwoLinesEndToEnd", lShape, {0, 0}, {10, 10}, 20, {{10, 10}, {10, 0}, {0, 0}}},
        // The first step along the horizontal line stops at the goal on its crossing.
        RouteCase{"CrossStopsAtGoal", cross, {0, 5}, {5, 5}, 5, {{5, 5}, {0, 5}}},
        RouteCase{"BodyStartToFartherEnd", [](Drawing& d) { d.line({0, 0}, {10, 0}); },
                  {3, 0}, {10, 0}, 7, {{10, 0}, {3, 0}}},
        // The nearer end is reached directly, not around the far end (17 mm).
        RouteCase{"BodyStartToNearerEnd", [](Drawing& d) { d.line({0, 0}, {10, 0}); },
                  {3, 0}, {0, 0}, 3, {{0, 0}, {3, 0}}},
        RouteCase{"ShorterOfTwoArcsWins", twoArcs, {10, 0}, {0, 10}, kQuarterOfRadius10,
                  {{0, 10}, {10, 0}}},
        RouteCase{"HoleCentredOnStartIsNoEnd", lShapeWithHoleAtStart, {0, 0}, {10, 10}, 20,
                  {{10, 10}, {10, 0}, {0, 0}}}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(VertexNetwork, BuildsTheVerticesAndShapesOfTheRoute)
{
    Drawing d;
    lShape(d);
    TVertexNetwork net(d.shapes, d.intersections);
    ASSERT_TRUE(net.dpConnect({0, 0}, {10, 10}));

    EXPECT_TRUE(samePoints(allVertexPoints(net), {{0, 0}, {10, 0}, {10, 10}}))
        << describe(allVertexPoints(net));
    EXPECT_EQ(net.Joints().size(), 2u);
    const std::vector<const TKV_Path*> route = net.getActualPathList(net.EndVertex());
    ASSERT_EQ(route.size(), 2u);
    EXPECT_EQ(route[0]->ID(), 2); // from the goal back: the vertical line, then the horizontal
    EXPECT_EQ(route[1]->ID(), 1);
    EXPECT_TRUE(net.getActualPathList(net.StartVertex()).empty());

    // A network outliving a shape of its route gives no route rather than a partial one.
    d.shapes.takeAt(0);
    EXPECT_TRUE(net.getActualPathList(net.EndVertex()).empty());
}

TEST(VertexNetwork, ConnectFailsWithoutARouteToTheGoal)
{
    Drawing d;
    lShape(d);
    d.line({50, 50}, {60, 50});
    TVertexNetwork net(d.shapes, d.intersections);

    EXPECT_FALSE(net.dpConnect({3, 3}, {3, 3}));
    EXPECT_EQ(net.Count(), 0);
    EXPECT_TRUE(net.Joints().empty());

    // A start on no shape: a lone start vertex.
    EXPECT_FALSE(net.dpConnect({3, 3}, {10, 10}));
    EXPECT_EQ(net.Count(), 1);
    EXPECT_TRUE(net.Joints().empty());

    // A goal on a shape that does not touch the start's shapes.
    EXPECT_FALSE(net.dpConnect({0, 0}, {60, 50}));
    EXPECT_EQ(net.EndVertex(), nullptr);
    EXPECT_EQ(net.GetVertex({60, 50}), nullptr);

    // A point that is no number is on no shape.
    EXPECT_FALSE(net.dpConnect({std::nanf(""), 0}, {10, 10}));
    EXPECT_EQ(net.Count(), 0);

    // Connecting again starts afresh.
    EXPECT_TRUE(net.dpConnect({0, 0}, {10, 10}));
    EXPECT_EQ(net.Count(), 3);
}

TEST(VertexNetwork, VerticesAreKeptAndFoundToTheHundredth)
{
    Drawing d;
    TVertexNetwork net(d.shapes, d.intersections);
    const TRouteVertex* v = net.addVertex({1.234f, 5.678f});
    EXPECT_FLOAT_EQ(v->Point().x, 1.23f);
    EXPECT_FLOAT_EQ(v->Point().y, 5.68f);
    EXPECT_FALSE(v->isReached());
    EXPECT_EQ(net.GetVertex({1.2349f, 5.6751f}), v);
    EXPECT_EQ(net.GetVertex({1.236f, 5.68f}), nullptr);

    // -0.001 rounds to -0, the same point as 0.
    const TRouteVertex* origin = net.addVertex({0, 0});
    EXPECT_EQ(net.GetVertex({-0.001f, -0.001f}), origin);
    // A second vertex at a point is never the one found.
    net.addVertex({1.23f, 5.68f});
    EXPECT_EQ(net.GetVertex({1.23f, 5.68f}), v);
}

// ---- ends that are not on the outline ----

struct OffOutlineCase {
    const char* name;
    std::function<void(Drawing&)> draw;
    TPointF start;
    TPointF goal;
    bool connects;
    float distance;
    std::vector<TPointF> vertices; // in creation order
};

void PrintTo(const OffOutlineCase& c, std::ostream* os)
{
    *os << c.name;
}

class OffOutlineEndTest : public testing::TestWithParam<OffOutlineCase> {};

TEST_P(OffOutlineEndTest, NeverBecomeVertices)
{
    const OffOutlineCase& c = GetParam();
    Drawing d;
    c.draw(d);
    TVertexNetwork net(d.shapes, d.intersections);

    EXPECT_EQ(net.dpConnect(c.start, c.goal), c.connects);
    EXPECT_TRUE(samePoints(allVertexPoints(net), c.vertices)) << describe(allVertexPoints(net));
    if (c.connects) {
        EXPECT_NEAR(net.EndVertex()->MinDist(), c.distance, 0.02);
    }
}

// Lines meet a circle of radius 10 about the origin at its left and right; the route runs along
// the circle to the goal on it, never to the centre or the box corner (10, 10).
void linesAtCircle(Drawing& d)
{
    const TKV_Path* c = d.circle({0, 0}, 20);
    const TKV_Path* a = d.line({-20, 0}, {-10, 0});
    const TKV_Path* b = d.line({10, 0}, {20, 0});
    d.meet({-10, 0}, a, c, true);
    d.meet({10, 0}, b, c, true);
}

// A line ends at a dot's centre; the dot's other stored end is the origin.
void lineFromDot(Drawing& d)
{
    const TKV_Path* dot = d.dot({20, 20}, 1);
    const TKV_Path* l = d.line({20, 20}, {30, 20});
    d.meet({20, 20}, dot, l, false);
}

// A line ends at the top-left corner of a free path (a closed rectangle), whose stored ends are
// its box corners.
void lineToFreePath(Drawing& d)
{
    d.record(shapetype::Other, {0, 0}, {10, 5}, QStringLiteral("M0,0 L10,0 L10,5 L0,5 Z"));
    d.line({-5, 0}, {0, 0});
}

constexpr float kHalfOfRadius10 = 31.4159f;

INSTANTIATE_TEST_SUITE_P(
    ClosedShapes, OffOutlineEndTest,
    testing::Values(OffOutlineCase{"EllipseCentreAndCorner", linesAtCircle, {-20, 0}, {10, 0},
                                   true, 10 + kHalfOfRadius10,
                                   {{-20, 0}, {-10, 0}, {10, 0}, {20, 0}}},
                    OffOutlineCase{"DotOriginEnd", lineFromDot, {20, 20}, {30, 20}, true, 10,
                                   {{20, 20}, {30, 20}}},
                    OffOutlineCase{"FreePathBoxCorners", lineToFreePath, {-5, 0}, {10, 5},
                                   false, 0, {{-5, 0}, {0, 0}}}),
    [](const testing::TestParamInfo<OffOutlineCase>& info) {
        return std::string(info.param.name);
    });

// ---- robustness ----

// An arc record whose outline has no length (as a damaged file may hold) joins the start to
// E = (5, 0) with a stretch of length 0. E is reached at distance 0; taking that for "not
// reached" would later relabel E from C and tie E and C into a loop of back pointers.
TEST(VertexNetwork, AVertexReachedAtDistanceZeroKeepsItsRoute)
{
    Drawing d;
    d.record(shapetype::Arc, {0, 0}, {5, 0}, QStringLiteral("M2,2"));
    d.line({5, 0}, {5, 3});
    d.arc({5, 1.5f}, 1.5f, {5, 3}, {5, 0}, 180); // E to C the long way round, 4.71 mm
    TVertexNetwork net(d.shapes, d.intersections);

    ASSERT_TRUE(net.dpConnect({0, 0}, {5, 3}));
    const TRouteVertex* e = net.GetVertex({5, 0});
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isReached());
    EXPECT_EQ(e->MinDist(), 0.0f);
    EXPECT_EQ(e->MinDistFromVertex(), net.StartVertex());
    EXPECT_NEAR(net.EndVertex()->MinDist(), 3, 1e-4);
    const std::vector<TPointF> route = pointsOf(net.routeBackFrom(net.EndVertex()));
    EXPECT_TRUE(samePoints(route, {{5, 3}, {5, 0}, {0, 0}})) << describe(route);
}

TEST(VertexNetwork, ALongChainOfShapesDoesNotExhaustTheStack)
{
    constexpr int kLinks = 50000;
    Drawing d;
    for (int i = 0; i < kLinks; ++i)
        d.line({float(i), 0}, {float(i + 1), 0});
    TVertexNetwork net(d.shapes, d.intersections);

    ASSERT_TRUE(net.dpConnect({0, 0}, {float(kLinks), 0}));
    EXPECT_EQ(net.Count(), kLinks + 1);
    EXPECT_NEAR(net.EndVertex()->MinDist(), kLinks, 0.5);
    EXPECT_EQ(net.routeBackFrom(net.EndVertex()).size(), size_t(kLinks + 1));
}

// ---- stretches ----

TEST(VertexNetworkStretch, MeasuresAlongTheShape)
{
    Drawing d;
    const TKV_Path* line = d.line({0, 0}, {10, 0});
    const TKV_Path* half = d.arc({0, 0}, 10, {10, 0}, {-10, 0}, 180); // through (0, 10)
    float toFrom = -1, toTo = -1;

    EXPECT_FLOAT_EQ(TVertexNetwork::calcPathLen(*line, {7, 0}, {2, 0}, toFrom, toTo), 5);
    EXPECT_FLOAT_EQ(toFrom, 7);
    EXPECT_FLOAT_EQ(toTo, 2);

    // Between its own ends, a shape measures whole.
    EXPECT_NEAR(TVertexNetwork::calcPathLen(*half, {-10, 0}, {10, 0}, toFrom, toTo),
                half->calcTotalLength(), 1e-5);
    // From its start to its middle, and between points given against its direction.
    EXPECT_NEAR(TVertexNetwork::calcPathLen(*half, {10, 0}, {0, 10}, toFrom, toTo),
                kQuarterOfRadius10, 0.01);
    EXPECT_NEAR(toTo, kQuarterOfRadius10, 0.01);
    EXPECT_NEAR(TVertexNetwork::calcPathLen(*half, {-10, 0}, {0, 10}, toFrom, toTo),
                kQuarterOfRadius10, 0.01);
}

TEST(VertexNetworkStretch, ActualPathHoldsOnlyTheStretch)
{
    Drawing d;
    const TKV_Path* h = d.line({0, 5}, {10, 5});
    const TKV_Path* v = d.line({5, 0}, {5, 10});
    d.meet({5, 5}, h, v, true);
    const TKV_Path* a = d.arc({20, 0}, 10, {30, 0}, {10, 0}, 180); // through (20, 10)
    const TKV_Path* l = d.line({10, 0}, {10, -5});
    d.meet({10, 0}, a, l, false);
    TVertexNetwork net(d.shapes, d.intersections);

    // Half the horizontal line, from the start to the goal on the crossing.
    ASSERT_TRUE(net.dpConnect({0, 5}, {5, 5}));
    std::unique_ptr<TKV_Path> part = net.EndVertex()->MinDistJoint()->getActualPath(d.shapes);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Data().Data(), QStringLiteral("M0,5 L5,5 "));
    EXPECT_TRUE(part->StartPt().isExactly({0, 5}));
    EXPECT_TRUE(part->EndPt().isExactly({5, 5}));

    // A whole arc, walked from its end to its start: the copy keeps the shape's own path.
    ASSERT_TRUE(net.dpConnect({10, -5}, {30, 0}));
    const TJointInfo* arcJoint = net.EndVertex()->MinDistJoint();
    ASSERT_EQ(arcJoint->PathID(), a->ID());
    part = arcJoint->getActualPath(d.shapes);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Data().Data(), a->Data().Data());
    EXPECT_EQ(part->ID(), a->ID());

    // Gone from the drawing: no stretch.
    d.shapes.takeAt(d.shapes.indexOf(a));
    EXPECT_EQ(arcJoint->getActualPath(d.shapes), nullptr);
}

// A circle's outline starts and ends at its left, (-10, 0), and runs clockwise on screen over
// the top (-y), the right and the bottom (0, 10). The stretch between those two points is placed
// at the seam's end, so it is the bottom-left quarter: the drawn stretch and the joint's length
// must describe the same quarter, not the three others.
TEST(VertexNetworkStretch, ActualPathOfAClosedOutlineIsAsLongAsItsJoint)
{
    Drawing d;
    const TKV_Path* c = d.circle({0, 0}, 20);
    const TKV_Path* a = d.line({-20, 0}, {-10, 0});
    const TKV_Path* b = d.line({0, 10}, {0, 20});
    d.meet({-10, 0}, a, c, true);
    d.meet({0, 10}, b, c, true);
    TVertexNetwork net(d.shapes, d.intersections);

    ASSERT_TRUE(net.dpConnect({-20, 0}, {0, 10}));
    EXPECT_NEAR(net.EndVertex()->MinDist(), 10 + kQuarterOfRadius10, 0.02);
    const TJointInfo* onCircle = net.EndVertex()->MinDistJoint();
    ASSERT_EQ(onCircle->PathID(), c->ID());
    EXPECT_NEAR(onCircle->Length(), kQuarterOfRadius10, 0.02);

    std::unique_ptr<TKV_Path> part = onCircle->getActualPath(d.shapes);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->StartPt().isExactly({0, 10})); // in the outline's own direction
    EXPECT_TRUE(part->EndPt().isExactly({-10, 0}));
    EXPECT_NEAR(part->calcTotalLength(), onCircle->Length(), 0.01);
    EXPECT_TRUE(part->isOnPath({-7.0711f, 7.0711f}));
    EXPECT_FALSE(part->isOnPath({10, 0}));
    EXPECT_FALSE(part->isOnPath({0, -10}));
}

} // namespace
