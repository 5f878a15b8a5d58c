#include "drafting/stitchchains/HoleFixture.h"
#include "drafting/stitchchains/StitchPatternLines.h"
#include "model/drawing/ShapeList.h"

#include <gtest/gtest.h>

namespace {

using TStitch = std::pair<int, int>;
using TStitches = std::vector<TStitch>;

// Hole n lies at (10 n, 0), so a thread point names its hole by rounding.
class StitchPatternLinesTest : public ::testing::Test {
  protected:
    TKV_Path& addHole(int id, int layer = 0)
    {
        drawing.add(makeHole(id, TPointF(10.0f * float(id), 0)), layer);
        return hole(id);
    }
    TKV_Path& hole(int id) { return *drawing.findShapeByID(id); }
    // Holes 1 to n in drawing order, linked in one chain.
    void addChain(int n)
    {
        for (int id = 1; id <= n; ++id) {
            addHole(id);
            if (id > 1)
                link(hole(id - 1), hole(id));
        }
    }
    // Each stitch as the pair of holes it joins, in the order listed.
    TStitches stitches(TStitchSides sides = {})
    {
        TStitches result;
        for (const TThreadLine& line : stitchPatternLines(drawing, sides))
            result.emplace_back(int(std::lround(line.From.x / 10)),
                                int(std::lround(line.To.x / 10)));
        return result;
    }

    TShapeList drawing;
};

TEST_F(StitchPatternLinesTest, EvenAndOddChooseAlternateStitchesOfAChain)
{
    addChain(5);
    const struct {
        TStitchSides sides;
        TStitches expected;
    } cases[] = {
        {{true, true}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {{true, false}, {{2, 3}, {4, 5}}},
        {{false, true}, {{1, 2}, {3, 4}}},
        {{false, false}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stitches(c.sides), c.expected) << c.sides.Even << c.sides.Odd;
}

TEST_F(StitchPatternLinesTest, ARingDrawsEveryStitchOnceWithTheClosingOne)
{
    // As pricking all round makes it: the first hole's previous link is left free ...
    addChain(5);
    link(hole(5), hole(1));
    hole(1).setPrevStitchID(-1);
    EXPECT_EQ(stitches(), (TStitches{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}));
    // ... or closed too; then the walk back from hole 1 ends at hole 2.
    hole(1).setPrevStitchID(5);
    EXPECT_EQ(stitches(), (TStitches{{2, 3}, {3, 4}, {4, 5}, {5, 1}, {1, 2}}));
}

TEST_F(StitchPatternLinesTest, AHeadWithoutNextLinkIsDrawnBackward)
{
    // A ring of previous links only: its head, hole 2, has no next link.
    addHole(1).setPrevStitchID(3);
    addHole(2).setPrevStitchID(1);
    addHole(3).setPrevStitchID(2);
    EXPECT_EQ(stitches(), (TStitches{{2, 1}, {1, 3}, {3, 2}}));
    EXPECT_EQ(stitches({true, false}), (TStitches{{1, 3}}));
}

TEST_F(StitchPatternLinesTest, AHoleOnAHiddenLayerStartsNoStitchButEndsOne)
{
    drawing.addLayer(1, QStringLiteral("hidden"), false);
    addChain(3);
    hole(2).setLayerID(1);
    EXPECT_EQ(stitches(), (TStitches{{1, 2}}));
    // The hidden hole still counts: the stitch from hole 3 on is the third, and odd.
    addHole(4);
    link(hole(3), hole(4));
    EXPECT_EQ(stitches({false, true}), (TStitches{{1, 2}, {3, 4}}));
}

TEST_F(StitchPatternLinesTest, ACycleOfPreviousLinksBehindTheStartEnds)
{
    // Hole 1 leads back into the cycle 2 -> 3 -> 2, which never returns to it.
    addHole(1).setPrevStitchID(2);
    addHole(2).setPrevStitchID(3);
    addHole(3).setPrevStitchID(2);
    EXPECT_EQ(stitches(), (TStitches{{3, 2}, {2, 3}, {1, 2}}));
}

TEST_F(StitchPatternLinesTest, LinksThatLeadNowhereEndTheChain)
{
    addChain(3);
    auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, 50);
    line->drawLinePath(TPointF(0, 0), TPointF(5, 5));
    drawing.add(std::move(line), 0);
    hole(3).setNextStitchID(99);    // no such shape
    addHole(4).setNextStitchID(50); // not a hole
    EXPECT_EQ(stitches(), (TStitches{{1, 2}, {2, 3}}));
}

TEST_F(StitchPatternLinesTest, ALongChainInReverseDrawingOrderIsWalkedOnce)
{
    // The first pending hole is the tail: the head lies thousands of links back.
    constexpr int kHoles = 20000;
    for (int id = kHoles; id >= 1; --id)
        addHole(id);
    for (int id = 1; id < kHoles; ++id)
        link(hole(id), hole(id + 1));
    const std::vector<TThreadLine> lines = stitchPatternLines(drawing, {});
    ASSERT_EQ(lines.size(), size_t(kHoles - 1));
    EXPECT_EQ(std::lround(lines.front().From.x / 10), 1);
    EXPECT_EQ(std::lround(lines.back().To.x / 10), kHoles);
}

TEST(ThreadLineBetween, JoinsTheNearestPairOfThreadPointsTheFirstOnATie)
{
    const TPointF in(0, 0);
    const TPointF out(2, 0);
    const struct {
        const char* name;
        TPointF toIn, toOut;
        TPointF expectedFrom, expectedTo;
    } cases[] = {
        {"out to in", {3, 0}, {9, 0}, out, {3, 0}},
        {"in to out", {9, 0}, {-1, 0}, in, {-1, 0}},
        {"in to in", {-1, 0}, {9, 0}, in, {-1, 0}},
        {"out to out", {9, 0}, {3, 0}, out, {3, 0}},
        {"tie of out-in and in-in", {1, 5}, {9, 9}, out, {1, 5}},
    };
    for (const auto& c : cases) {
        auto from = makeHole(1, TPointF(1, 0));
        from->setStitchIn(in);
        from->setStitchOut(out);
        from->setThreadColor(0xFF0000FFu);
        auto to = makeHole(2, TPointF(5, 0));
        to->setStitchIn(c.toIn);
        to->setStitchOut(c.toOut);
        const TThreadLine line = threadLineBetween(*from, *to);
        EXPECT_EQ(line.From, c.expectedFrom) << c.name;
        EXPECT_EQ(line.To, c.expectedTo) << c.name;
        EXPECT_EQ(line.Color, 0xFF0000FFu) << c.name;
    }
}

} // namespace
