/*
 * Rounds the corners between selected lines and checks the arc, the shortened lines, the undo
 * steps and the corners that are refused. The tests draw lines through the fixture, select them
 * and call the rounding functions directly, or drive the corner tool with mouse events. An arc is
 * judged mainly by its centre; `onlyArc()` gives null for several arcs as well as for none, so
 * tests that loop over cases clear the drawing each time. The last test compares the hashed search
 * for corner pairs with a plain double loop.
 */
#include "drafting/trim/ShapeEditFixture.h"

#include "drafting/corners/CornerRounding.h"
#include "drafting/corners/CornerTool.h"
#include "editor/document/Document.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/ViewTransform.h"
#include "model/corners/LinePairs.h"
#include "model/geometry/Geometry.h"

#include <cmath>

namespace {

class CornerRoundingTest : public ShapeEditFixture {
  protected:
    // The drawing's one arc; null when it has none or several.
    const TKV_Path* onlyArc()
    {
        const std::vector<const TKV_Path*> arcs = shapesOf(TShapeKind::Arc);
        return arcs.size() == 1 ? arcs[0] : nullptr;
    }
    // Sets up what a click on the line would leave behind, without mouse events: the point tells
    // the rounding which arm of a crossing line is meant.
    static TKV_Path* clickedAt(TKV_Path* line, const TPointF& pt)
    {
        line->setClickedPoint(pt);
        line->setIsManuallyClicked(true);
        line->SetSelected(true);
        return line;
    }
};

// Two lines and the arc expected between them; `tangent1` lies on the first line and `tangent2` on
// the second.
struct CornerCase {
    const char* name;
    TPointF a1, b1, a2, b2;
    float radius;
    TPointF centre, tangent1, tangent2;
};

class CornerCaseTest : public CornerRoundingTest,
                       public ::testing::WithParamInterface<CornerCase> {};

TEST_P(CornerCaseTest, roundsTheCornerWithATangentArc)
{
    const CornerCase& c = GetParam();
    TKV_Path* line1 = addLine(c.a1, c.b1);
    TKV_Path* line2 = addLine(c.a2, c.b2);
    select({line1, line2});
    const int steps = undoSteps();

    EXPECT_EQ(roundCornersOfSelectedLines(editor(), c.radius), 1);

    const TKV_Path* arc = onlyArc();
    ASSERT_TRUE(arc);
    EXPECT_TRUE(isNear(arc->storedCenter(), c.centre));
    // An arc keeps its radius in its width.
    EXPECT_EQ(arc->Width(), c.radius);
    // The arc runs between the tangent points, and each line now ends at its own.
    const auto endsAt = [](const TKV_Path& line, const TPointF& pt) {
        // Which end was cut depends on the direction the line was drawn in, so either may match.
        return isNear(line.StartPt(), pt) || isNear(line.EndPt(), pt);
    };
    EXPECT_TRUE(endsAt(*arc, c.tangent1));
    EXPECT_TRUE(endsAt(*arc, c.tangent2));
    EXPECT_TRUE(endsAt(*line1, c.tangent1));
    EXPECT_TRUE(endsAt(*line2, c.tangent2));
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_FALSE(line1->Selected() || line2->Selected() || arc->Selected());
}

// In a right angle the tangent points lie one radius from the corner: (0, 20) with radius 5 gives
// (0, 15) and (5, 20), centre (5, 15). The vee is a right angle turned by 45 degrees: its tangent
// points are 2 / sqrt(2) = 1.4142 from (10, 10) in x and in y, and its centre is 2 * sqrt(2) =
// 2.8284 from it, at y = 7.1716.
INSTANTIATE_TEST_SUITE_P(
    Cases, CornerCaseTest,
    ::testing::Values(
        CornerCase{"rightAngle", {0, 0}, {0, 20}, {0, 20}, {30, 20}, 5, {5, 15}, {0, 15}, {5, 20}},
        CornerCase{"vee",
                   {0, 0},
                   {10, 10},
                   {10, 10},
                   {20, 0},
                   2,
                   {10, 7.1716f},
                   {8.5858f, 8.5858f},
                   {11.4142f, 8.5858f}},
        // The vertical line is the first one, whichever was drawn first.
        CornerCase{
            "verticalSecond", {30, 20}, {0, 20}, {0, 20}, {0, 0}, 5, {5, 15}, {5, 20}, {0, 15}},
        // Lines apart are brought to their crossing first.
        CornerCase{"apart", {0, 0}, {0, 10}, {5, 20}, {30, 20}, 5, {5, 15}, {0, 15}, {5, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerRoundingTest, crossingLinesGetTheArcInTheAngleOfTheClickedArms)
{
    struct Case {
        const char* name;
        TPointF click1, click2;
        bool above;
    };
    const Case cases[] = {
        {"upperArms", {-5, -5}, {5, -5}, true},
        {"lowerArms", {-5, 5}, {5, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An arc left from the case before would make `onlyArc()` null.
        clearDrawing();
        clickedAt(addLine({-10, -10}, {10, 10}), c.click1);
        clickedAt(addLine({10, -10}, {-10, 10}), c.click2);

        roundSelectedCorner(editor(), 2);

        const TKV_Path* arc = onlyArc();
        ASSERT_TRUE(arc);
        EXPECT_NEAR(arc->storedCenter().x, 0, 0.001);
        // The lines cross at right angles at the origin, so the centre is 2 * sqrt(2) from it; y
        // grows downwards, so the upper angle has the negative y.
        EXPECT_NEAR(arc->storedCenter().y, c.above ? -2.8284f : 2.8284f, 0.001);
    }
}

TEST_F(CornerRoundingTest, linesCrossedAtTheirMiddlesGetAnArcWithoutAClick)
{
    TKV_Path* line1 = addLine({-10, 0}, {10, 0});
    TKV_Path* line2 = addLine({0, -10}, {0, 10});
    select({line1, line2});

    roundCornersOfSelectedLines(editor(), 2);

    const TKV_Path* arc = onlyArc();
    ASSERT_TRUE(arc);
    // Without a click no angle is preferred, so the test checks the distance of 2 from each line
    // but not the side.
    EXPECT_NEAR(std::fabs(arc->storedCenter().x), 2, 0.001);
    EXPECT_NEAR(std::fabs(arc->storedCenter().y), 2, 0.001);
}

TEST_F(CornerRoundingTest, refusedCornersChangeNothing)
{
    struct Case {
        const char* name;
        TPointF a1, b1, a2, b2;
        float radius;
        bool message;
    };
    // Parallel lines never cross, and the user gets a message; a radius of 5 needs 5 mm of a line
    // that has only 3, which is refused silently.
    const Case cases[] = {
        {"parallel", {0, 0}, {10, 0}, {0, 5}, {10, 5}, 5, true},
        // The tangent point would lie past the far end of the short line.
        {"radiusTooLarge", {0, 0}, {0, 20}, {0, 20}, {3, 20}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        TKV_Path* line1 = addLine(c.a1, c.b1);
        TKV_Path* line2 = addLine(c.a2, c.b2);
        select({line1, line2});
        const int steps = undoSteps();
        host().messages.clear();

        roundCornersOfSelectedLines(editor(), c.radius);

        EXPECT_EQ(host().messages.size(), c.message ? 1 : 0);
        EXPECT_EQ(undoSteps(), steps);
        EXPECT_EQ(line1->EndPt(), c.b1);
        EXPECT_EQ(line2->StartPt(), c.a2);
        EXPECT_FALSE(onlyArc());
    }
}

TEST_F(CornerRoundingTest, lineUsedUpToItsFarEndIsRemoved)
{
    addLine({0, 0}, {0, 20});
    TKV_Path* shortLine = addLine({0, 20}, {5, 20});
    // Taken beforehand: the tangent point falls on (5, 20), the line's far end, so the rounding
    // removes the line and its pointer must not be used afterwards.
    const int shortId = shortLine->ID();
    selectAll();

    roundCornersOfSelectedLines(editor(), 5);

    EXPECT_TRUE(onlyArc());
    EXPECT_FALSE(editor().Document().findShapeByID(shortId));
    EXPECT_EQ(shapesOf(TShapeKind::Line).size(), 1u);
}

TEST_F(CornerRoundingTest, rectangleGetsFourRoundedCorners)
{
    addLine({0, 0}, {40, 0});
    addLine({40, 0}, {40, 30});
    addLine({40, 30}, {0, 30});
    addLine({0, 30}, {0, 0});
    selectAll();

    // The result is 1 although four arcs are made, so it is not a count of corners.
    EXPECT_EQ(roundCornersOfSelectedLines(editor(), 5), 1);

    std::vector<TPointF> centres;
    for (const TKV_Path* arc : shapesOf(TShapeKind::Arc))
        centres.push_back(arc->storedCenter());
    ASSERT_EQ(centres.size(), 4u);
    for (const TPointF expected :
         {TPointF(5, 5), TPointF(35, 5), TPointF(35, 25), TPointF(5, 25)}) {
        EXPECT_TRUE(std::any_of(centres.begin(), centres.end(),
                                [&](const TPointF& c) { return isNear(c, expected); }))
            << expected.x << ", " << expected.y;
    }
    // Every side lost the radius at both ends.
    for (const TKV_Path* line : shapesOf(TShapeKind::Line)) {
        const bool horizontal = line->StartPt().y == line->EndPt().y;
        // The sides of 40 and 30 lose 5 at both ends, which leaves 30 and 20.
        EXPECT_NEAR(distanceOf(line->StartPt(), line->EndPt()), horizontal ? 30 : 20, 0.001);
    }
}

TEST_F(CornerRoundingTest, collinearPiecesAreMergedInAStepOfTheirOwnFirst)
{
    TKV_Path* piece1 = addLine({0, 0}, {0, 10});
    addLine({0, 10}, {0, 20});
    TKV_Path* other = addLine({0, 20}, {30, 20});
    // The middle piece is not selected but continues the first one, so it is merged in; without it
    // the first piece would stop at (0, 10), short of the corner.
    select({piece1, other});
    const int steps = undoSteps();

    roundCornersOfSelectedLines(editor(), 5);

    EXPECT_EQ(undoSteps(), steps + 2);
    EXPECT_TRUE(onlyArc());
    const std::vector<const TKV_Path*> lines = shapesOf(TShapeKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(isNear(piece1->StartPt(), {0, 0}));
    // The first piece survives the merge, reaches (0, 20) and then loses the radius of 5.
    EXPECT_TRUE(isNear(piece1->EndPt(), {0, 15}));
}

TEST_F(CornerRoundingTest, twoSelectedCollinearPiecesMergeIntoOneAndRoundNothing)
{
    TKV_Path* piece1 = addLine({0, 0}, {0, 10});
    TKV_Path* piece2 = addLine({0, 10}, {0, 20});
    select({piece1, piece2});

    roundCornersOfSelectedLines(editor(), 5);

    const std::vector<const TKV_Path*> lines = shapesOf(TShapeKind::Line);
    // The merge leaves a single line, which has no partner to form a corner with.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(isNear(lines[0]->EndPt(), {0, 20}));
    EXPECT_FALSE(onlyArc());
}

TEST_F(CornerRoundingTest, groupedLinesAreNotRounded)
{
    TKV_Path* line1 = addLine({0, 0}, {0, 20});
    TKV_Path* line2 = addLine({0, 20}, {30, 20});
    // One grouped line is enough to bar the pair.
    line1->setGroupID(99);
    select({line1, line2});

    roundCornersOfSelectedLines(editor(), 5);

    EXPECT_FALSE(onlyArc());
}

TEST_F(CornerRoundingTest, toolRoundsTheClickedLinesOnRelease)
{
    addLine({0, 0}, {0, 20});
    addLine({0, 20}, {30, 20});
    editor().sbToolsClick(TCornerTool::toolName());

    clickSnappedAt(editor(), {0, 10});
    // One line makes no corner yet; the second click completes the pair.
    EXPECT_FALSE(onlyArc());
    clickSnappedAt(editor(), {15, 20});

    const TKV_Path* arc = onlyArc();
    ASSERT_TRUE(arc);
    EXPECT_TRUE(isNear(arc->storedCenter(), {5, 15}));
}

TEST_F(CornerRoundingTest, draggingASelectedLineEndsTheModeBeforeItMoves)
{
    addLine({0, 0}, {0, 20});
    const int other = addLine({0, 20}, {30, 20})->ID();
    editor().sbToolsClick(TCornerTool::toolName());
    clickSnappedAt(editor(), {15, 20});
    ASSERT_TRUE(editor().Document().findShapeByID(other)->Selected());

    // The mouse handlers take screen coordinates. The drag starts on the line the click selected
    // and goes 10 mm down.
    const TPointF from = editor().View().realToScreen({15, 20});
    const TPointF to = editor().View().realToScreen({15, 30});
    editor().pboxMouseDown(TMouseButton::Left, {}, from.x, from.y);
    editor().pboxMouseMove({}, to.x, to.y);
    // Checked between move and release: the tool must change with the move, or the release would
    // still belong to the corner tool.
    EXPECT_EQ(editor().Tools().pressed().name(), TSelectTool::toolName());
    editor().pboxMouseUp(TMouseButton::Left, {}, to.x, to.y);

    EXPECT_FALSE(onlyArc()) << "the moved line is not rounded on the release";
    const TKV_Path* moved = editor().Document().findShapeByID(other);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(isNear(moved->StartPt(), {0, 30}));
}

TEST(CornerPairs, hashedPairsAreThoseOfTheFullLoop)
{
    // Lines between the points of a small grid, some meeting, some parallel, some twice.
    std::vector<std::unique_ptr<TKV_Path>> owned;
    std::vector<const TKV_Path*> lines;
    const TPointF grid[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 0}, {5, 5}};
    for (const TPointF& a : grid) {
        for (const TPointF& b : grid) {
            // Drops lines without length and those towards a smaller x + y. Points with equal
            // sums, such as (10, 0) and (0, 10), are joined in both directions, which gives the
            // doubles.
            if (a == b || (a.x + a.y) > (b.x + b.y) + 5)
                continue;
            owned.push_back(std::make_unique<TKV_Path>(0, 0xFFFFFFFF, 1, TStrokeDash::Solid,
                                                       int(owned.size()) + 1));
            owned.back()->drawLinePath(a, b);
            lines.push_back(owned.back().get());
        }
    }
    // Pairs have the smaller index first and come in rising order; the comparison at the end holds
    // the search to that order too.
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < int(lines.size()); ++i) {
        for (int j = i + 1; j < int(lines.size()); ++j) {
            if (isCornerPair(*lines[size_t(i)], *lines[size_t(j)]))
                expected.emplace_back(i, j);
        }
    }
    // Two empty lists would agree and prove nothing.
    ASSERT_FALSE(expected.empty());

    EXPECT_EQ(findCornerPairs(lines), expected);
}

} // namespace
