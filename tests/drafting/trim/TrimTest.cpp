/*
 * Clicks on lines, arcs, circles and Beziers and checks what is left once the piece between the
 * neighbouring crossings is cut away. Most tests draw a shape and the lines that cross it, call
 * handleTrimToolClick() directly and read the remaining shapes back from the drawing; the last one
 * sends the click through the active tool. A successful trim returns true, and where steps are
 * counted it records one; a refused click returns false and leaves the drawing and the undo steps
 * as they were.
 */
#include "drafting/trim/ShapeEditFixture.h"

#include "drafting/trim/TrimCommand.h"
#include "drafting/trim/TrimTool.h"
#include "editor/document/Document.h"
#include "editor/selection/Selection.h"

#include <functional>
#include <utility>

namespace {

using TSegment = std::pair<TPointF, TPointF>;

class TrimTest : public ShapeEditFixture {
  protected:
    // The lines of the drawing that lie on y = 0, as (start, end).
    std::vector<TSegment> linesOnAxis()
    {
        std::vector<TSegment> out;
        for (const TKV_Path* line : shapesOf(TShapeKind::Line)) {
            // The exact comparison with 0 keeps the trimmed line's pieces, whose ends stay on the
            // axis, and skips the crossing lines, which run from y = -10 to y = 10.
            if (line->StartPt().y == 0 && line->EndPt().y == 0)
                out.emplace_back(line->StartPt(), line->EndPt());
        }
        return out;
    }
};

struct LineTrimCase {
    const char* name;
    std::vector<float> crossings; // x of vertical lines crossing (0,0)-(100,0)
    float clickX;
    // The expected pieces in drawing order; start and end are compared separately, so the
    // direction of a piece counts too.
    std::vector<TSegment> left;
};

class LineTrimTest : public TrimTest, public ::testing::WithParamInterface<LineTrimCase> {};

TEST_P(LineTrimTest, leavesThePiecesOutsideTheNeighbouringCrossings)
{
    const LineTrimCase& c = GetParam();
    addLine({0, 0}, {100, 0});
    for (const float x : c.crossings)
        addLine({x, -10}, {x, 10});
    const int steps = undoSteps();

    EXPECT_TRUE(handleTrimToolClick(editor(), {c.clickX, 0}));

    const std::vector<TSegment> left = linesOnAxis();
    // Stops the test on a wrong count, because the loop below indexes both vectors with the same
    // i.
    ASSERT_EQ(left.size(), c.left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_TRUE(isNear(left[i].first, c.left[i].first)) << i;
        EXPECT_TRUE(isNear(left[i].second, c.left[i].second)) << i;
    }
    EXPECT_EQ(undoSteps(), steps + 1);
}

// The piece on the far side of the click starts at the line's old end: a click at 50 between 30
// and 70 leaves (0, 0)-(30, 0) and (100, 0)-(70, 0). Without crossings the whole line goes. With
// one crossing at 0.08 a click at 50 removes 0.08 to 100, and the 0.08 mm before it is too short
// to keep.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineTrimTest,
    ::testing::Values(
        LineTrimCase{"betweenTwoCrossings", {30, 70}, 50, {{{0, 0}, {30, 0}}, {{100, 0}, {70, 0}}}},
        LineTrimCase{"betweenStartAndCrossing", {30, 70}, 10, {{{100, 0}, {30, 0}}}},
        LineTrimCase{"betweenCrossingAndEnd", {30, 70}, 90, {{{0, 0}, {70, 0}}}},
        LineTrimCase{"withoutCrossings", {}, 50, {}},
        // A piece of 0.1 mm or less is not kept.
        LineTrimCase{"tinyPieceDropped", {0.08f}, 50, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrimTest, arcLosesTheClickedPieceAndKeepsItsTurningDirection)
{
    // A half circle below the centre from (10, 0) to (-10, 0), crossed at (0, 10).
    addArc({0, 0}, 10, {10, 0}, {-10, 0}, 180);
    // Starting inside the circle, the line meets the outline at (0, 10) alone. The click lies at
    // 45 degrees, between the arc's start and that crossing, so the first 90 of the 180 degrees go
    // and the part from (0, 10) to (-10, 0) stays.
    addLine({0, 5}, {0, 20});

    ASSERT_TRUE(handleTrimToolClick(editor(), {7.0711f, 7.0711f}));

    const std::vector<const TKV_Path*> arcs = shapesOf(TShapeKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_TRUE(isNear(arcs[0]->StartPt(), {0, 10}));
    EXPECT_TRUE(isNear(arcs[0]->EndPt(), {-10, 0}));
    EXPECT_NEAR(arcs[0]->SweepAngle(), 90, 0.01);
    EXPECT_EQ(arcs[0]->Width(), 10);
}

TEST_F(TrimTest, arcPieceLongerThanHalfTheCircleGoesTheLongWay)
{
    // From (10, 0) round 300 degrees; the diagonal crosses it 45 degrees after its start.
    const TPointF end(5, -8.660254f);
    addArc({0, 0}, 10, {10, 0}, end, 300);
    addLine({2, 2}, {20, 20});

    // The click lies at about 20 degrees, between the start and the crossing at 45. What stays is
    // 300 - 45 = 255 degrees; joining the same two ends the short way round would give 105.
    ASSERT_TRUE(handleTrimToolClick(editor(), {9.3969f, 3.4202f}));

    const std::vector<const TKV_Path*> arcs = shapesOf(TShapeKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_TRUE(isNear(arcs[0]->StartPt(), {7.0711f, 7.0711f}, 0.01f));
    EXPECT_NEAR(arcs[0]->SweepAngle(), 255, 0.1);
}

TEST_F(TrimTest, circleKeepsTheArcWithoutTheClick)
{
    addEllipse({0, 0}, 20, 20);
    // Crosses the circle at (10, 0) and (-10, 0). The click takes the half through (0, 10), so the
    // remaining arc must pass through (0, -10).
    addLine({-20, 0}, {20, 0});

    ASSERT_TRUE(handleTrimToolClick(editor(), {0, 10}));

    EXPECT_TRUE(shapesOf(TShapeKind::Ellipse).empty());
    const std::vector<const TKV_Path*> arcs = shapesOf(TShapeKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_TRUE(arcs[0]->isOnPath({0, -10}));
    EXPECT_FALSE(arcs[0]->isOnPath({0, 10}));
    // An arc's width is its radius here, while the circle was drawn with its diameter of 20.
    EXPECT_EQ(arcs[0]->Width(), 10);
}

TEST_F(TrimTest, circleCrossedOnceOrNeverGoesWholeWithoutAnArc)
{
    for (const bool touched : {false, true}) {
        SCOPED_TRACE(touched);
        clearDrawing();
        addEllipse({0, 0}, 20, 20);
        if (touched)
            addLine({0, 10}, {0, 30});

        ASSERT_TRUE(handleTrimToolClick(editor(), {0, -10}));

        EXPECT_TRUE(shapesOf(TShapeKind::Ellipse).empty());
        EXPECT_TRUE(shapesOf(TShapeKind::Arc).empty());
    }
}

TEST_F(TrimTest, clickAtACircleCentreTrimsNothing)
{
    addEllipse({0, 0}, 20, 20);
    const int steps = undoSteps();

    // The centre is equally far from every point of the circle, so the click singles out no piece.
    EXPECT_FALSE(handleTrimToolClick(editor(), {0, 0}));

    EXPECT_EQ(shapesOf(TShapeKind::Ellipse).size(), 1u);
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(TrimTest, shapesWithoutCircularPiecesAreRefusedUnchanged)
{
    struct Case {
        const char* name;
        // Adds the shape when called rather than when the table is built, so that each one goes
        // into a freshly cleared drawing.
        std::function<void()> add;
        TPointF click;
    };
    const Case cases[] = {
        {"oval",
         [this] {
             addEllipse({0, 0}, 20, 10);
         },
         {10, 0}},
        {"ellipticArc",
         [this] {
             auto arc = newTestShape();
             arc->drawArcPath({0, 0}, {10, 5}, {10, 0}, {-10, 0}, 180);
             addShape(std::move(arc));
         },
         {0, 5}},
        {"dot",
         [this] {
             auto dot = newTestShape();
             dot->drawDotPath({0, 0}, 1);
             addShape(std::move(dot));
         },
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        c.add();
        addLine({-20, 0}, {20, 1});
        const int count = editor().PathList().Count();
        const int steps = undoSteps();
        // The host is shared by the three rounds, so the messages of the round before must go for
        // the count below to hold.
        host().messages.clear();

        EXPECT_FALSE(handleTrimToolClick(editor(), c.click));

        ASSERT_EQ(host().messages.size(), 1);
        EXPECT_TRUE(host().messages[0].startsWith("Trimming is only available"));
        EXPECT_EQ(editor().PathList().Count(), count);
        EXPECT_EQ(undoSteps(), steps);
    }
}

// P0..P3 of the curve the Bezier tests cut; the vertical x = 15 crosses it at t = 0.5.
const TPointF kCurveP0(0, 0), kCurveP1(0, 20), kCurveP2(30, 20), kCurveP3(30, 0);

TEST_F(TrimTest, bezierKeepsItsIdForThePartBeforeTheCutAndMakesANewOneAfterIt)
{
    struct Case {
        const char* name;
        double clickT;
        bool keepsId;
        TPointF start;
        TPointF end;
    };
    const Case cases[] = {
        {"clickedAfterTheCrossing", 0.8, true, kCurveP0, {15, 15}},
        {"clickedBeforeTheCrossing", 0.2, false, {15, 15}, kCurveP3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        TKV_Path* curve = addBezier(kCurveP0, kCurveP1, kCurveP2, kCurveP3);
        addLine({15, -5}, {15, 30});
        // Read before the click, since the trim may take the shape behind `curve` out of the
        // drawing. A click at t = 0.8 removes the part after the crossing and the rest keeps this
        // id; a click at t = 0.2 removes the part before it, and the rest is a shape with another
        // id.
        const int id = curve->ID();
        const int steps = undoSteps();

        ASSERT_TRUE(handleTrimToolClick(editor(), bezierPointAt(kCurveP0, kCurveP1, kCurveP2, kCurveP3, c.clickT)));

        const std::vector<const TKV_Path*> curves = shapesOf(TShapeKind::Bezier);
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_EQ(curves[0]->ID() == id, c.keepsId);
        EXPECT_TRUE(isNear(curves[0]->StartPt(), c.start, 0.01f));
        EXPECT_TRUE(isNear(curves[0]->EndPt(), c.end, 0.01f));
        EXPECT_EQ(undoSteps(), steps + 1);
    }
}

TEST_F(TrimTest, bezierWithoutCrossingsIsRemoved)
{
    addBezier(kCurveP0, kCurveP1, kCurveP2, kCurveP3);

    ASSERT_TRUE(handleTrimToolClick(editor(), bezierPointAt(kCurveP0, kCurveP1, kCurveP2, kCurveP3, 0.5)));

    EXPECT_TRUE(shapesOf(TShapeKind::Bezier).empty());
}

// Records the shapes handed to it as new mandala sets.
class TRecordingMandala : public IMandalaCopies {
  public:
    void updateMandalaCopies(TDocumentEdit&, const std::vector<int>&) override {}
    // Notes the centre and section count of the shape it is offered and adds nothing to the edit,
    // which is why the test finds no piece in the drawing afterwards.
    void createMandalaCopies(TDocumentEdit&, const TKV_Path& shape, bool) override
    {
        centres.push_back(shape.MandalaCenter());
        counts.push_back(shape.NumMandalaSections());
    }
    std::vector<TPointF> centres;
    std::vector<int> counts;
};

TEST_F(TrimTest, piecesOfAMandalaShapeKeepItsSetsCentreAndCount)
{
    TRecordingMandala mandala;
    editor().Document().setMandalaCopies(&mandala);
    auto line = newTestShape();
    line->drawLinePath({0, 0}, {100, 0});
    line->setMandalaID(5);
    line->setMandalaCenter({1, 2});
    line->setNumMandalaSections(6);
    addShape(std::move(line));
    addLine({50, -10}, {50, 10});

    // The crossing at x = 50 and the click at 75 leave one piece, from 0 to 50, so one shape
    // reaches the recorder, with the centre and the count of the original line.
    ASSERT_TRUE(handleTrimToolClick(editor(), {75, 0}));

    EXPECT_TRUE(linesOnAxis().empty()); // the set went; the piece is the mandala's to make
    EXPECT_EQ(mandala.centres, std::vector<TPointF>{TPointF(1, 2)});
    EXPECT_EQ(mandala.counts, std::vector<int>{6});
    // The recorder is a local of this test, while the fixture's editor lives on after the body
    // ends, so the document must let go of it first.
    editor().Document().setMandalaCopies(nullptr);
}

TEST_F(TrimTest, toolClickTrimsInsteadOfSelecting)
{
    addLine({0, 0}, {100, 0});
    addLine({50, -10}, {50, 10});
    editor().sbToolsClick(TTrimTool::toolName());

    clickSnappedAt(editor(), {75, 0});

    EXPECT_EQ(linesOnAxis().size(), 1u);
    EXPECT_EQ(editor().Selection().countSelectedShapes(false, false), 0);
    // The depth is back at 0, so a wait cursor set during the click has been taken off again.
    EXPECT_EQ(host().waitCursorDepth, 0);
}

} // namespace
