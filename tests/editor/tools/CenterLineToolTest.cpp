/*
 * Clicks pairs of points with the centre line tool and checks the line it draws across the middle
 * of the segment between them. The fixture's constructor chooses the tool, and the shapes added
 * beforehand supply the points that the tool accepts. Shapes pile up within a test, so counts are
 * compared with a baseline taken before each pair of clicks.
 */
#include "editor/EditorControls.h"
#include "editor/tools/CenterLineTool.h"
#include "editor/tools/DrawingToolFixture.h"

namespace {

class CenterLineToolTest : public DrawingToolFixture {
  protected:
    // The started editor belongs to the base class and is therefore ready when this constructor
    // presses the button.
    CenterLineToolTest() { press(TCenterLineTool::toolName()); }
    TCenterLineTool& centerLine() { return tool<TCenterLineTool>(); }
    void addLine(TPointF a, TPointF b)
    {
        auto line = newTestShape();
        line->drawLinePath(a, b);
        addThroughEdit(editor(), std::move(line));
    }
};

TEST_F(CenterLineToolTest, DividesTheSegmentWithOneUndoStepPerLine)
{
    addLine({10, 50}, {110, 50});
    const struct {
        bool withEdges;
        std::vector<float> xs;
    } cases[] = {{false, {60}}, {true, {10, 60, 110}}};
    // Without edges one line is drawn at the middle, x = 60; with edges two more stand at the
    // ends, 10 and 110. The second round therefore adds three shapes and three undo steps.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withEdges);
        editor().Controls().chkDrawEdges = c.withEdges;
        const int shapes = shapeCount();
        const int steps = undoSteps();
        clickAt({10, 50});
        clickAt({110, 50});
        ASSERT_EQ(shapeCount(), shapes + int(c.xs.size()));
        EXPECT_EQ(undoSteps(), steps + int(c.xs.size()));
        for (size_t i = 0; i < c.xs.size(); ++i) {
            const TKV_Path& line = shape(shapes + int(i));
            // Turned +90 degrees from the segment: from below to above.
            expectNear(line.StartPt(), {c.xs[i], 70});
            expectNear(line.EndPt(), {c.xs[i], 30});
            EXPECT_FALSE(line.Selected());
        }
        EXPECT_TRUE(centerLine().clickedPoints().empty());
    }
}

TEST_F(CenterLineToolTest, CentreLineBetweenTheEndsOfTwoLinesAndOfTwoArcs)
{
    addLine({10, 10}, {60, 10});
    addLine({10, 50}, {60, 50});
    auto arc1 = newTestShape();
    // Both arcs have centre (100, 30) and radius 20, and they end at (100, 10) and (100, 50). The
    // middle of those ends is (100, 30), so the centre line runs from x = 80 to 120.
    arc1->drawArcPath({100, 30}, {20, 20}, {120, 30}, {100, 10}, -90);
    addThroughEdit(editor(), std::move(arc1));
    auto arc2 = newTestShape();
    arc2->drawArcPath({100, 30}, {20, 20}, {120, 30}, {100, 50}, 90);
    addThroughEdit(editor(), std::move(arc2));

    const struct {
        TPointF p0, p1, start, end;
    } cases[] = {{{10, 10}, {10, 50}, {-10, 30}, {30, 30}},
                 {{100, 10}, {100, 50}, {80, 30}, {120, 30}}};
    for (const auto& c : cases) {
        const int shapes = shapeCount();
        clickAt(c.p0);
        clickAt(c.p1);
        ASSERT_EQ(shapeCount(), shapes + 1);
        expectNear(lastShape().StartPt(), c.start);
        expectNear(lastShape().EndPt(), c.end);
    }
}

TEST_F(CenterLineToolTest, PointsOffTheGeometryAreNotTaken)
{
    addLine({10, 50}, {110, 50});
    const int shapes = shapeCount();
    // Empty canvas, and a point of the line that is no end, intersection or grip point.
    EXPECT_FALSE(centerLine().handleCenterLineToolClick({30, 20}));
    EXPECT_FALSE(centerLine().handleCenterLineToolClick({33, 50}));
    EXPECT_TRUE(centerLine().clickedPoints().empty());
    // The grip point in the middle is.
    EXPECT_TRUE(centerLine().handleCenterLineToolClick({60, 50}));
    EXPECT_EQ(shapeCount(), shapes);
}

} // namespace
