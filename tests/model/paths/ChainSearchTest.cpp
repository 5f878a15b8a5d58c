#include "model/paths/ChainSearch.h"
#include "model/paths/PathShapes.h"

#include <gtest/gtest.h>

namespace {

using TShapes = std::vector<std::unique_ptr<TKV_Path>>;

// The rectangle (10,10)-(20,20) drawn as top, right, bottom, left.
TShapes rectangle()
{
    TShapes shapes;
    shapes.push_back(makeLine({10, 10}, {20, 10}));
    shapes.push_back(makeLine({20, 10}, {20, 20}));
    shapes.push_back(makeLine({20, 20}, {10, 20}));
    shapes.push_back(makeLine({10, 20}, {10, 10}));
    return shapes;
}

// Consumes the bucket the way joining does and returns the shapes in chain order.
std::vector<TKV_Path*> walk(TChainSearch& search, std::vector<TKV_Path*> bucket)
{
    std::vector<TKV_Path*> order;
    TKV_Path* next = nullptr;
    while (!bucket.empty()) {
        TKV_Path* item = next ? next : search.findChainStart(bucket.front());
        next = search.findNextInChain(item);
        order.push_back(item);
        search.take(item);
        std::erase(bucket, item);
    }
    return order;
}

TEST(ChainSearch, BackwardSearchRunsRoundALoopAndStopsBeforeTheStart)
{
    TShapes shapes = rectangle();
    TChainSearch search(pointers(shapes));
    EXPECT_EQ(search.findChainStart(shapes[0].get()), shapes[1].get());
    EXPECT_EQ(walk(search, pointers(shapes)),
              (std::vector<TKV_Path*>{shapes[1].get(), shapes[2].get(), shapes[3].get(),
                                      shapes[0].get()}));
}

TEST(ChainSearch, ReversesPiecesInPlaceSoThatTheChainRunsThrough)
{
    TShapes shapes;
    shapes.push_back(makeLine({0, 0}, {10, 0}));
    shapes.push_back(makeLine({20, 0}, {10, 0})); // drawn against the chain
    shapes.push_back(makeLine({0, 5}, {0, 0}));   // ends at the first line's start
    TChainSearch search(pointers(shapes));

    EXPECT_EQ(search.findChainStart(shapes[0].get()), shapes[2].get());
    EXPECT_EQ(search.findNextInChain(shapes[0].get()), shapes[1].get());
    EXPECT_EQ(shapes[1]->StartPt(), TPointF(10, 0));
    EXPECT_EQ(shapes[1]->EndPt(), TPointF(20, 0));
}

TEST(ChainSearch, EndsMeetBelowTheGapOnly)
{
    for (const auto& [gap, meets] :
         {std::pair{0.15f, true}, {0.199f, true}, {0.2f, false}, {0.25f, false}}) {
        TShapes shapes;
        shapes.push_back(makeLine({-10, 0}, {0, 0}));
        shapes.push_back(makeLine({gap, 0}, {10, 0}));
        TChainSearch search(pointers(shapes));
        EXPECT_EQ(search.findNextInChain(shapes[0].get()) != nullptr, meets) << gap;
    }
}

TEST(ChainSearch, OnlyTheBackwardSearchComparesTheStroke)
{
    TShapes shapes;
    shapes.push_back(makeLine({0, 0}, {10, 0}));
    shapes.push_back(makeLine({10, 0}, {20, 0}, 0xFFFF0000u));
    TChainSearch search(pointers(shapes));
    EXPECT_EQ(search.findNextInChain(shapes[0].get()), shapes[1].get());
    EXPECT_EQ(search.findChainStart(shapes[1].get()), shapes[1].get());
}

TEST(ChainSearch, TheEarliestShapeOfTheBucketWinsAtAFork)
{
    TShapes shapes;
    shapes.push_back(makeLine({0, 0}, {10, 0}));
    shapes.push_back(makeLine({10, 0}, {10, 10}));
    shapes.push_back(makeLine({10, 0}, {20, 0}));
    // The second branch comes first in the bucket, whatever the drawing order.
    TChainSearch search({shapes[0].get(), shapes[2].get(), shapes[1].get()});
    EXPECT_EQ(search.findNextInChain(shapes[0].get()), shapes[2].get());
    search.take(shapes[2].get());
    EXPECT_EQ(search.findNextInChain(shapes[0].get()), shapes[1].get());
}

// Several ends within the gap: the nearest one is taken, whatever comes first in the bucket.
TEST(ChainSearch, TheNearestEndWinsOverAnEarlierOneWithinTheGap)
{
    struct TCase {
        const char* name;
        TPointF nearA, nearB; // the nearer candidate, drawn after the farther one
        bool backwards;       // searched from the start of the middle line, else from its end
    };
    const TCase cases[] = {
        {"going forwards, the nearer one drawn along", {1, 0}, {1, 1}, false},
        {"going forwards, the nearer one drawn against", {1, 1}, {1, 0}, false},
        {"going backwards, the nearer one drawn along", {0, 1}, {0, 0}, true},
        {"going backwards, the nearer one drawn against", {0, 0}, {0, 1}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TShapes shapes;
        shapes.push_back(makeLine({0, 0}, {1, 0}));
        // First in the bucket, 0.16 mm from the searched end, and leading away from it.
        const TPointF end = c.backwards ? TPointF(0, 0) : TPointF(1, 0);
        shapes.push_back(makeLine({end.x + 0.15f, end.y + 0.05f}, {end.x + 0.15f, -5}));
        shapes.push_back(makeLine(c.nearA, c.nearB));
        TChainSearch search({shapes[1].get(), shapes[2].get(), shapes[0].get()});
        TKV_Path* found = c.backwards ? search.findChainStart(shapes[0].get())
                                      : search.findNextInChain(shapes[0].get());
        ASSERT_EQ(found, shapes[2].get());
        EXPECT_EQ(c.backwards ? found->EndPt() : found->StartPt(), end);
    }
}

// A closed square smaller than the gap: every corner lies within the gap of every other, yet
// the walk goes round the square side by side.
TEST(ChainSearch, ASquareSmallerThanTheGapIsWalkedSideBySide)
{
    TShapes shapes;
    const TPointF c[] = {{1, 1}, {1.15f, 1}, {1.15f, 1.15f}, {1, 1.15f}};
    for (int i = 0; i < 4; ++i)
        shapes.push_back(i % 2 ? makeLine(c[(i + 1) % 4], c[i]) : makeLine(c[i], c[(i + 1) % 4]));
    TChainSearch search(pointers(shapes));
    const std::vector<TKV_Path*> order = walk(search, pointers(shapes));
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], shapes[1].get()); // the backward search stops before the first side
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i]->EndPt(), order[(i + 1) % order.size()]->StartPt()) << i;
}

TEST(ChainSearch, DimensionLinesAndOtherShapesNeverChain)
{
    TShapes shapes;
    shapes.push_back(makeLine({0, 0}, {10, 0}));
    shapes.push_back(makeLine({10, 0}, {10, 5}));
    shapes.back()->setIsDimensionLine(true);
    shapes.push_back(std::make_unique<TKV_Path>(0, 0xFF000000u, 1.0f, TStrokeDash::Solid, 0));
    shapes.back()->drawEllipsePath({10, 0}, 4, 4);
    TChainSearch search(pointers(shapes));
    EXPECT_EQ(search.findNextInChain(shapes[0].get()), nullptr);
    EXPECT_EQ(search.findChainStart(shapes[1].get()), shapes[1].get());
    EXPECT_EQ(search.findNextInChain(shapes[1].get()), nullptr);
}

TEST(ChainSearch, ALongChainOfShuffledPiecesIsWalkedWithoutRecursion)
{
    // 5,000 pieces along a zigzag, every second one reversed, bucket order scrambled.
    constexpr int count = 5000;
    TShapes shapes;
    for (int i = 0; i < count; ++i) {
        const TPointF a(float(i), float(i % 2));
        const TPointF b(float(i + 1), float((i + 1) % 2));
        shapes.push_back(i % 2 ? makeLine(b, a) : makeLine(a, b));
    }
    std::vector<TKV_Path*> bucket;
    for (int i = 0; i < count; ++i)
        bucket.push_back(shapes[size_t((i * 7919) % count)].get());
    TChainSearch search(bucket);
    const std::vector<TKV_Path*> order = walk(search, bucket);
    ASSERT_EQ(order.size(), size_t(count));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(order[size_t(i)], shapes[size_t(i)].get()) << i;
        EXPECT_EQ(order[size_t(i)]->StartPt(), TPointF(float(i), float(i % 2))) << i;
    }
}

} // namespace
