#include "editor/document/Document.h"
#include "editor/selection/SelectionFixture.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"

namespace {

class SelectionQueriesTest : public SelectionFixture {};

TEST_F(SelectionQueriesTest, GroupsAndMandalaSetsAreListedInDrawingOrder)
{
    TKV_Path& a = addLine({0, 0}, {10, 0});
    TKV_Path& b = addLine({0, 10}, {10, 10});
    TKV_Path& c = addHole({0, 20});
    TKV_Path& d = addLine({0, 30}, {10, 30});
    a.setGroupID(9);
    b.setGroupID(4);
    c.setGroupID(9);
    b.setMandalaID(2);
    d.setMandalaID(2);
    select({&b, &c});

    EXPECT_EQ(getGroupIDs(drawing()), (std::vector<int>{9, 4}));
    EXPECT_EQ(getSelectedGroupIDs(drawing()), (std::vector<int>{4, 9}));
    EXPECT_EQ(getShapesOfGroup(drawing(), 9), (std::vector<const TKV_Path*>{&a, &c}));
    EXPECT_EQ(getMandalaItems(drawing(), 2), (std::vector<const TKV_Path*>{&b, &d}));
    EXPECT_EQ(countSelectedShapesOfType(drawing(), shapetype::Hole), 1);
    TDocumentEdit marks(editor().Document());
    EXPECT_TRUE(setGroupSelected(marks, 9, true));
    EXPECT_FALSE(setGroupSelected(marks, 9, true)) << "nothing left to change";
    EXPECT_TRUE(a.Selected());
    const TPointF centre = getCenterOfShapes({&a, &d});
    EXPECT_NEAR(centre.x, 5, 1e-4);
    EXPECT_NEAR(centre.y, 15, 1e-4);
}

// Within a read scope the selection is looked up once per form and then answered from memory,
// with its count; a deselection within it and the end of the scope let the drawing answer again.
TEST_F(SelectionQueriesTest, AReadScopeAnswersFromTheFirstLook)
{
    TKV_Path& a = addLine({0, 0}, {10, 0});
    TKV_Path& hole = addHole({0, 20});
    TKV_Path& b = addLine({0, 30}, {10, 30});
    select({&a, &hole});
    TSelection& selection = editor().Selection();
    using TShapes = std::vector<const TKV_Path*>;
    {
        const TSelection::TReadScope reading(selection);
        EXPECT_EQ(selection.getSelectedShapes(false, true), (TShapes{&a}));
        selection.setSelectionCount(0);
        b.SetSelected(true); // behind the scope's back: not seen until the scope ends
        EXPECT_EQ(selection.getSelectedShapes(false, true), (TShapes{&a}));
        EXPECT_EQ(selection.SelectionCount(), 2);
        EXPECT_EQ(selection.getSelectedShapes(false, false), (TShapes{&a, &hole, &b}));
        selection.deselectAll();
        EXPECT_EQ(selection.getSelectedShapes(false, true), TShapes{});
    }
    select({&b});
    EXPECT_EQ(selection.getSelectedShapes(false, true), (TShapes{&b}));
}

} // namespace
