#include "editor/EditorControls.h"
#include "editor/tools/LinePanel.h"
#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"

#include <gtest/gtest.h>

namespace {

// A drawing with lines through the origin, where the new line starts: one along +x that starts
// there (id 1), one up the screen that ends there (id 2), one crossing it diagonally (id 3), and
// a circle about it (id 4).
class LinePanelTest : public ::testing::Test {
  protected:
    LinePanelTest()
    {
        addLine(1, {0, 0}, {10, 0});
        addLine(2, {0, -10}, {0, 0});
        addLine(3, {-5, -5}, {5, 5});
        auto circle = std::make_unique<TKV_Path>(0, 0xFFFFFFFF, 1, TStrokeDash::Solid, 4);
        circle->drawEllipsePath({0, 0}, 4, 4);
        drawing.add(std::move(circle), 0);
    }
    void addLine(int id, TPointF a, TPointF b)
    {
        auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFF, 1, TStrokeDash::Solid, id);
        line->drawLinePath(a, b);
        drawing.add(std::move(line), 0);
    }
    static TEdgeDraggingInfo endOf(int id, bool start)
    {
        TEdgeDraggingInfo edge;
        edge.FKVPath = id;
        edge.FDraggingStartPt = start;
        edge.FDraggingEndPt = !start;
        return edge;
    }
    static TEdgeDraggingInfo crossing(int id1, int id2)
    {
        TEdgeDraggingInfo edge;
        edge.FIntersection = TIntersection{{0, 0}, id1, id2, true};
        return edge;
    }

    TShapeList drawing;
};

TEST_F(LinePanelTest, TheRelativeAngleTurnsFromTheLineAtTheFirstPoint)
{
    const struct {
        const char* what;
        std::vector<TEdgeDraggingInfo> edges;
        TPointF p1;
        float angle;
        bool relative;
        TPointF direction;
        TPointF reference;
        float signedAngle;
    } cases[] = {
        {"start of a line, towards +90", {endOf(1, true)}, {1, 9}, 90, true, {0, 1}, {1, 0}, 90},
        {"start of a line, towards -90", {endOf(1, true)}, {1, -9}, 90, true, {0, -1}, {1, 0}, -90},
        {"end of a line: its direction away from the point",
         {endOf(2, false)},
         {3, -9},
         30,
         true,
         rotateUnitVector({0, -1}, 30),
         {0, -1},
         30},
        // At a crossing the reference is the direction to the line end nearest the mouse's.
        {"crossing",
         {crossing(3, 4)},
         {6, 4},
         45,
         true,
         {1, 0},
         calcUnitVector({0, 0}, {5, 5}),
         -45},
        // Of several entries the candidate nearest the mouse wins.
        {"two lines",
         {endOf(1, true), endOf(2, false)},
         {2, -9},
         10,
         true,
         rotateUnitVector({0, -1}, 10),
         {0, -1},
         10},
        {"a circle gives no reference", {crossing(4, 4)}, {3, 4}, 45, false, {0.6f, 0.8f}, {}, 0},
        {"nothing at the point", {}, {3, 4}, 45, false, {0.6f, 0.8f}, {}, 0},
    };
    for (const auto& c : cases) {
        const TLineDirection d =
            calcRelativeLineDirection({0, 0}, c.p1, true, c.angle, c.edges, drawing);
        EXPECT_EQ(d.IsRelative, c.relative) << c.what;
        EXPECT_NEAR(d.Direction.x, c.direction.x, 1e-5) << c.what;
        EXPECT_NEAR(d.Direction.y, c.direction.y, 1e-5) << c.what;
        EXPECT_NEAR(d.Reference.x, c.reference.x, 1e-5) << c.what;
        EXPECT_NEAR(d.Reference.y, c.reference.y, 1e-5) << c.what;
        EXPECT_FLOAT_EQ(d.Angle, c.signedAngle) << c.what;
    }
    // Not asked for a relative angle: the plain direction even with a line at the point.
    const TLineDirection plain =
        calcRelativeLineDirection({0, 0}, {3, 4}, false, 45, {endOf(1, true)}, drawing);
    EXPECT_FALSE(plain.IsRelative);
    EXPECT_EQ(plain.Direction, (TPointF{0.6f, 0.8f}));
}

TEST_F(LinePanelTest, ThePanelSetsLengthAndAngle)
{
    TDrawingToolControls panel;
    // Nothing checked: the end is the moving point itself, to the last bit.
    const TPointF p1{3.3f, 7.1f};
    EXPECT_TRUE(applyLinePanel({0.7f, 0.1f}, p1, panel, {}, drawing).End.isExactly(p1));

    panel.chkLineLength = true;
    panel.nbLineLength = 20;
    EXPECT_EQ(applyLinePanel({0, 0}, {3, 4}, panel, {}, drawing).End, (TPointF{12, 16}));

    panel.rbLineAngleNone = false;
    panel.rbLineRelativeAngle = true;
    panel.nbLineAngle = 90;
    const TLinePanelEnd end = applyLinePanel({0, 0}, {1, 9}, panel, {endOf(1, true)}, drawing);
    EXPECT_TRUE(end.IsRelative);
    EXPECT_NEAR(end.End.x, 0, 1e-5);
    EXPECT_NEAR(end.End.y, 20, 1e-5);

    // An angle of 0 is no relative angle.
    panel.nbLineAngle = 0;
    EXPECT_FALSE(asksRelativeAngle(panel));
    EXPECT_FALSE(applyLinePanel({0, 0}, {3, 4}, panel, {endOf(1, true)}, drawing).IsRelative);
}

} // namespace
