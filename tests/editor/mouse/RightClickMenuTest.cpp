/*
 * Checks when a right click on the canvas opens the popup menu and which commands it then enables.
 * Lines and an arc are placed through document edits, and a press and release are sent at canvas
 * points, ten pixels to the millimetre. The fake host records the name of each popup asked for, so
 * the tests count its list.
 */
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"

#include <gtest/gtest.h>

namespace {

class RightClickMenuTest : public ::testing::Test {
  protected:
    TEditor& editor() { return *m_started.editor; }
    // A line from (10, 10) to (50, 10) mm: canvas (100, 100) to (500, 100).
    int addLine(float y, int layer, bool selected)
    {
        auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1, TStrokeDash::Solid, -1);
        line->drawLinePath({10, y}, {50, y});
        line->SetSelected(selected);
        TDocumentEdit edit(editor().Document());
        return edit.add(std::move(line), layer)->ID();
    }
    // Only the release is shifted by moveBy, and no move is sent between. A drag is thus told from
    // a click by the distance between the two points.
    void rightClick(float x, float y, float moveBy = 0)
    {
        editor().pboxMouseDown(TMouseButton::Right, {}, x, y);
        editor().pboxMouseUp(TMouseButton::Right, {}, x + moveBy, y);
    }

    TStartedEditor m_started;
};

TEST_F(RightClickMenuTest, OpensOverSelectedShapesAndNamesTheOneUnderTheMouse)
{
    const int selected = addLine(10, 0, true);
    addLine(30, 0, false);

    rightClick(300, 100);
    ASSERT_EQ(m_started.host.popups, QStringList{QStringLiteral("pmForSelectedItems")});
    EXPECT_EQ(editor().Selection().LastRightClickItem(), selected);

    rightClick(300, 300); // over the unselected line: the menu still acts on the selection
    EXPECT_EQ(m_started.host.popups.size(), 2);
    // The earlier hit must not linger: a click that opens the menu away from the selected shapes
    // sets this back to -1.
    EXPECT_EQ(editor().Selection().LastRightClickItem(), -1);

    rightClick(300, 100, 5); // a right drag pans
    EXPECT_EQ(m_started.host.popups.size(), 2);
}

TEST_F(RightClickMenuTest, WithoutASelectionOnlyAShapeOfAnotherLayerOpensIt)
{
    addLine(10, 0, false);
    const int layer = TDocumentEdit(editor().Document()).addLayer(-1, QString(), true);
    addLine(30, layer, false);

    // The first click hits a line on layer 0 and the second hits nothing. Both come before the
    // click on the other layer, so the one popup counted at the end is due to that click alone.
    rightClick(300, 100);
    rightClick(600, 500);
    EXPECT_TRUE(m_started.host.popups.isEmpty());
    rightClick(300, 300);
    EXPECT_EQ(m_started.host.popups.size(), 1);
}

TEST_F(RightClickMenuTest, TheRightClickedShapeEnablesTheCommandsOfItsKind)
{
    addLine(10, 0, true);
    auto arc = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1, TStrokeDash::Solid, -1);
    // A half circle of radius 10 mm round (30, 40), through (30, 30) at canvas (300, 300).
    arc->drawArcPath({30, 40}, {10, 10}, {20, 40}, {40, 40}, 180);
    arc->SetSelected(true);
    {
        TDocumentEdit edit(editor().Document());
        edit.add(std::move(arc), 0);
    }
    // An action that is not found, or has no enabled callback, counts as disabled. The callback is
    // asked anew after each right click.
    const auto enabled = [&](const char* name) {
        const TEditorAction* action = editor().Actions().find(QString::fromLatin1(name));
        return action && action->enabled && action->enabled();
    };
    // The line and the arc are selected together throughout, so only the place clicked can make
    // the difference: 100 is on the line, 300 on the top of the arc, and 550 below both, where
    // neither kind of command may be enabled.
    const struct {
        float y;
        bool line, arc;
    } cases[] = {{100, true, false}, {300, false, true}, {550, false, false}};
    for (const auto& c : cases) {
        rightClick(300, c.y);
        EXPECT_EQ(enabled("actMakeSelectedLineHorizontal"), c.line) << c.y;
        EXPECT_EQ(enabled("actMakeSelectedLineVertical"), c.line) << c.y;
        EXPECT_EQ(enabled("actDrawGoldenSpiral"), c.arc) << c.y;
    }
}

} // namespace
