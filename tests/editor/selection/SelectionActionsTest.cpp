/*
 * Runs editor commands by their action names and checks what they leave behind: the selected ids,
 * the group ids, the number of undo steps and the rows of the registered menus. Shapes come from
 * the fixture's helpers, and results are read back through selectedIds(), which lists them in
 * drawing order. The fixture is built anew for each test, so selection, groups and undo count
 * start afresh.
 */
#include "editor/document/Document.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionFixture.h"
#include "editor/snapping/SnapState.h"
#include "editor/tools/LineTool.h"

#include <algorithm>

namespace {

class SelectionActionsTest : public SelectionFixture {
  protected:
    bool run(const char* action) { return editor().Actions().execute(QString::fromLatin1(action)); }
    bool enabled(const char* action)
    {
        return editor().Actions().isEnabled(QString::fromLatin1(action));
    }
    static bool hasRow(const TMenu* menu, const char* row)
    {
        // A menu that was not found gives false, so a missing menu fails the expectation instead
        // of being dereferenced.
        return menu && std::count(menu->rows.begin(), menu->rows.end(), QString::fromLatin1(row));
    }
};

TEST_F(SelectionActionsTest, SelectAllTakesTheVisibleShapesOfTheActiveLayer)
{
    const int visible = addLine({0, 0}, {10, 0}).ID();
    // One shape for each reason to be left out: this one is on the active layer but its line type
    // is hidden, the next is visible but on another layer.
    hideLineTypeOf(addLine({0, 10}, {10, 10}));
    addLine({0, 20}, {10, 20}, addLayer());

    ASSERT_TRUE(run("actSelectAll"));
    EXPECT_EQ(selectedIds(), std::vector<int>{visible});

    editor().Selection().deselectAll();
    TDocumentEdit(editor().Document()).setLayerVisible(0, false);
    ASSERT_TRUE(run("actSelectAll"));
    EXPECT_TRUE(selectedIds().empty()) << "the active layer is hidden";
}

TEST_F(SelectionActionsTest, DeselectAllAlsoDropsTheClickedPointsOfTheTool)
{
    TKV_Path& line = addLine({0, 0}, {10, 0});
    line.SetSelected(true);
    editor().sbToolsClick(TLineTool::toolName());
    // Canvas (300, 300) is the drawing point (30, 30) mm, so the click falls on the sticky point.
    editor().Snap().setSticky({30, 30});
    click({300, 300});
    editor().Snap().clearSticky();
    // The cast throws if another tool is pressed. The reference is kept across the action, so the
    // same tool is looked at before and after.
    const auto& tool = dynamic_cast<const TLineTool&>(editor().Tools().pressed());
    ASSERT_EQ(tool.clickedPoints().size(), 1u);

    ASSERT_TRUE(run("actDeselectAll"));
    EXPECT_TRUE(selectedIds().empty());
    EXPECT_TRUE(tool.clickedPoints().empty());
}

TEST_F(SelectionActionsTest, GroupingNeedsTwoPartsAndUngroupingKeepsTheShapesSelected)
{
    TKV_Path& a = addLine({0, 0}, {10, 0});
    TKV_Path& b = addLine({0, 10}, {10, 10});
    TKV_Path& c = addLine({0, 20}, {10, 20});
    a.SetSelected(true);
    EXPECT_FALSE(enabled("actCreateGroup"));
    EXPECT_FALSE(enabled("actUngroup"));
    b.SetSelected(true);
    const int steps = undoSteps();

    ASSERT_TRUE(run("actCreateGroup"));
    EXPECT_GE(a.GroupID(), 1);
    EXPECT_EQ(b.GroupID(), a.GroupID());
    EXPECT_EQ(c.GroupID(), 0);
    EXPECT_FALSE(enabled("actCreateGroup")) << "one group alone makes no new group";
    c.SetSelected(true);
    EXPECT_TRUE(enabled("actCreateGroup"));
    // Taken out again so that ungrouping meets a and b alone and the final selection is just those
    // two.
    c.SetSelected(false);

    ASSERT_TRUE(run("actUngroup"));
    EXPECT_EQ(a.GroupID(), 0);
    EXPECT_EQ(b.GroupID(), 0);
    EXPECT_EQ(selectedIds(), (std::vector<int>{a.ID(), b.ID()}));
    // One step for grouping and one for ungrouping; selecting and deselecting c in between adds
    // none.
    EXPECT_EQ(undoSteps(), steps + 2);
}

TEST_F(SelectionActionsTest, OrderAndAlignmentAreSubmenusOfTheSelectionsMenu)
{
    const TMenuRegistry& menus = editor().Menus();
    const TMenu* popup = menus.find(QStringLiteral("pmForSelectedItems"));
    EXPECT_TRUE(hasRow(popup, "actOrder"));
    EXPECT_TRUE(hasRow(popup, "actAlignment"));
    const TMenu* order = menus.find(QStringLiteral("actOrder"));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->kind, TMenuKind::Sub);
    EXPECT_EQ(order->rows, (std::vector<QString>{QStringLiteral("actOrder_BringToFront"),
                                                 QStringLiteral("actOrder_SendToBack")}));
    EXPECT_EQ(menus.find(QStringLiteral("actAlignment"))->rows.size(), 6u);
    const TMenu* edit = menus.find(QStringLiteral("miEdit"));
    EXPECT_TRUE(hasRow(edit, "actDeleteSelectedShapes"));
    EXPECT_TRUE(hasRow(edit, "actDeleteDuplicates"));
    EXPECT_TRUE(hasRow(edit, "actOrder"));
}

} // namespace
