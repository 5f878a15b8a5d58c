#include "editor/selection/Alignment.h"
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
    select({drawing().findShapeByID(a), drawing().findShapeByID(c), drawing().findShapeByID(hole),
            &m2});
    const int m1Id = m1.ID();
    const int m2Id = m2.ID();
    const int steps = undoSteps();

    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actOrder_SendToBack")));
    EXPECT_EQ(idsInOrder(), (std::vector<int>{m2Id, m1Id, c, a, b, hole}))
        << "holes stay; a mandala set moves whole";
    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actOrder_BringToFront")));
    EXPECT_EQ(idsInOrder(), (std::vector<int>{b, hole, m2Id, m1Id, c, a}));
    EXPECT_EQ(undoSteps(), steps + 2);

    editor().Selection().deselectAll();
    drawing().findShapeByID(a)->SetSelected(true);
    orderSelection(editor(), TShapeOrder::BringToFront);
    EXPECT_EQ(undoSteps(), steps + 2) << "already in front: no change, no undo step";
}

TEST_F(ArrangeTest, AlignmentLinesShapesUpWithTheirCommonBoxAndMovesGroupsAsBlocks)
{
    struct TCase {
        TAlignment alignment;
        TPointF lonelyStart; // where the line from (20, 20) to (30, 20) goes
    };
    const TCase cases[] = {
        {TAlignment::Left, {0, 20}},     {TAlignment::Right, {30, 20}},
        {TAlignment::Top, {20, 0}},      {TAlignment::Bottom, {20, 20}},
        {TAlignment::MiddleH, {15, 20}}, {TAlignment::MiddleV, {20, 10}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        removeAllShapes();
        // A group spanning (0, 0)-(40, 10) mm, of a line and a shorter line right of it.
        TKV_Path& g1 = addLine({0, 0}, {10, 10});
        TKV_Path& g2 = addLine({20, 5}, {40, 5});
        const int group = editor().getNewID();
        g1.setGroupID(group);
        g2.setGroupID(group);
        TKV_Path& lonely = addLine({20, 20}, {30, 20});
        select({&g1, &g2, &lonely});
        const TPointF before = g1.StartPt();
        const int steps = undoSteps();

        alignSelection(editor(), c.alignment);
        EXPECT_NEAR(lonely.StartPt().x, c.lonelyStart.x, 1e-4);
        EXPECT_NEAR(lonely.StartPt().y, c.lonelyStart.y, 1e-4);
        const TPointF moved = g1.StartPt() - before;
        EXPECT_NEAR(g2.StartPt().x - 20, moved.x, 1e-4) << "the group moves as one";
        EXPECT_NEAR(g2.StartPt().y - 5, moved.y, 1e-4);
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
    alignSelection(editor(), TAlignment::Top);
    EXPECT_EQ(undoSteps(), steps);

    nudgeSelection(editor(), 0, 2);
    EXPECT_NEAR(line.StartPt().y, 2, 1e-4);
    EXPECT_EQ(undoSteps(), steps + 1);
    ASSERT_EQ(editor().Document().Intersections().Count(), 1);
    EXPECT_NEAR(editor().Document().Intersections().at(0).Point.y, 2, 1e-4);
    EXPECT_FALSE(across.Selected());
}

} // namespace
