/*
 * Reorders, aligns and nudges selected shapes through the editor, and checks both the drawing and
 * the number of undo steps. A change must add exactly one step, and a command that changes nothing
 * must add none. Mandala sets and groups take part as wholes, even where only one member is
 * selected or where the members have different boxes.
 */
#include "editor/document/Document.h"
#include "editor/selection/Alignment.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionFixture.h"
#include "editor/selection/ShapeOrder.h"

namespace {

class ArrangeTest : public SelectionFixture {
  protected:
    void removeAllShapes()
    {
        TDocumentEdit edit(editor().Document());
        for (const int id : idsInOrder())
            edit.remove(id);
    }
};

TEST_F(ArrangeTest, SendToBackAndBringToFrontKeepOrReverseTheOrderOfTheSelection)
{
    const int a = addLine({0, 0}, {10, 0}).ID();
    const int b = addLine({0, 10}, {10, 10}).ID();
    const int c = addLine({0, 20}, {10, 20}).ID();
    const int hole = addHole({5, 30}).ID();
    TKV_Path& m1 = addLine({0, 40}, {10, 40});
    TKV_Path& m2 = addLine({0, 50}, {10, 50});
    m1.setMandalaID(3);
    m2.setMandalaID(3);
    // `m1` is left out on purpose: its set must still move whole because `m2` is selected.
    select({drawing().findShapeByID(a), drawing().findShapeByID(c), drawing().findShapeByID(hole),
            &m2});
    const int m1Id = m1.ID();
    const int m2Id = m2.ID();
    const int steps = undoSteps();

    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actOrder_SendToBack")));
    // The list runs from back to front. Sending to the back puts the selection first in reversed
    // order, so a, c, m1, m2 becomes m2, m1, c, a.
    EXPECT_EQ(idsInOrder(), (std::vector<int>{m2Id, m1Id, c, a, b, hole}))
        << "holes stay; a mandala set moves whole";
    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actOrder_BringToFront")));
    // Bringing to the front keeps the order the selection now has and places it after b and the
    // hole.
    EXPECT_EQ(idsInOrder(), (std::vector<int>{b, hole, m2Id, m1Id, c, a}));
    EXPECT_EQ(undoSteps(), steps + 2);

    editor().Selection().deselectAll();
    select({drawing().findShapeByID(a)});
    orderSelection(editor(), TShapeOrder::BringToFront);
    EXPECT_EQ(undoSteps(), steps + 2) << "already in front: no change, no undo step";
}

TEST_F(ArrangeTest, AlignmentLinesShapesUpWithTheirCommonBoxAndMovesGroupsAsBlocks)
{
    // A group spanning (0, 0)-(40, 10) mm and a line from (-10, 20) to (0, 20): the common box
    // is (-10, 0)-(40, 20).
    struct TCase {
        TAlignment alignment;
        TPointF lineStart; // where the line's start goes
        TPointF groupMove; // how far the group moves
    };
    // For Right the common edge is x = 40, so the 10 mm line starts at 30, and the group is there
    // already. For MiddleH the centre is x = 15: the line's centre goes from -5 to 15, its start
    // from -10 to 10, and the group's centre from 20 to 15, a move of -5.
    const TCase cases[] = {
        {TAlignment::Left, {-10, 20}, {-10, 0}},  {TAlignment::Right, {30, 20}, {0, 0}},
        {TAlignment::Top, {-10, 0}, {0, 0}},      {TAlignment::Bottom, {-10, 20}, {0, 10}},
        {TAlignment::MiddleH, {10, 20}, {-5, 0}}, {TAlignment::MiddleV, {-10, 10}, {0, 5}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        removeAllShapes();
        TKV_Path& g1 = addLine({0, 0}, {10, 10});
        TKV_Path& g2 = addLine({20, 5}, {40, 5});
        const int group = editor().getNewID();
        g1.setGroupID(group);
        g2.setGroupID(group);
        TKV_Path& line = addLine({-10, 20}, {0, 20});
        select({&g1, &g2, &line});
        // Counted after the drawing is cleared and built again, so that only the alignment's own
        // step is measured.
        const int steps = undoSteps();

        alignSelection(editor(), c.alignment);
        EXPECT_NEAR(line.StartPt().x, c.lineStart.x, 1e-4);
        EXPECT_NEAR(line.StartPt().y, c.lineStart.y, 1e-4);
        EXPECT_NEAR(g1.StartPt().x, c.groupMove.x, 1e-4);
        EXPECT_NEAR(g1.StartPt().y, c.groupMove.y, 1e-4);
        // The same offset as for `g1` shows that the group keeps its shape. Aligned alone to the
        // left, `g2` would start at -10; as part of the block it goes from 20 to 10.
        EXPECT_NEAR(g2.StartPt().x, 20 + c.groupMove.x, 1e-4);
        EXPECT_NEAR(g2.StartPt().y, 5 + c.groupMove.y, 1e-4);
        EXPECT_EQ(undoSteps(), steps + 1);
    }
}

TEST_F(ArrangeTest, AlignmentNeedsTwoShapesAndNudgingMovesWithTheIntersections)
{
    TKV_Path& line = addLine({0, 0}, {10, 0});
    const TKV_Path& across = addLine({5, -5}, {5, 5});
    line.SetSelected(true);
    EXPECT_FALSE(editor().Actions().isEnabled(QStringLiteral("actAlignLeft")));
    const int steps = undoSteps();
    // Called directly, past the disabled action, the function must still refuse a single shape.
    alignSelection(editor(), TAlignment::Top);
    EXPECT_EQ(undoSteps(), steps);

    nudgeSelection(editor(), 0, 2);
    EXPECT_NEAR(line.StartPt().y, 2, 1e-4);
    EXPECT_EQ(undoSteps(), steps + 1);
    ASSERT_EQ(editor().Document().Intersections().Count(), 1);
    // The lines crossed at (5, 0). Only `line` moves, so the crossing follows it to (5, 2) and
    // stays a single one.
    EXPECT_NEAR(editor().Document().Intersections().at(0).Point.y, 2, 1e-4);
    EXPECT_FALSE(across.Selected());
}

} // namespace
