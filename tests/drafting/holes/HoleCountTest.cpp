/*
 * Tests finding, counting, marking and deleting stitching holes that lie on lines. A hole belongs
 * to a line when it is within 0.1 mm of the line itself, not of its extension. The commands act on
 * selected lines, while isHoleOnShapes takes its candidates directly and reports the carrier
 * through a callback. Expected holes are compared in the order they were added.
 */
#include "drafting/holes/HoleCount.h"
#include "drafting/holes/HolesFixture.h"
#include "editor/document/Document.h"
#include "editor/selection/Selection.h"
#include "model/holes/HolesOnPaths.h"

namespace {

using HoleCountTest = HolesFixture;

TEST_F(HoleCountTest, CountsTheHolesOnTheSelectedLinesOfVisibleLayers)
{
    TDocumentEdit(editor().Document()).addLayer(1, QStringLiteral("hidden"), false);
    addLine({0, 0}, {100, 0});
    addLine({0, 50}, {100, 50}, false); // not selected
    struct Case {
        TPointF center;
        int layer;
        bool counted;
    };
    const Case cases[] = {
        {{100, 0}, 0, true},    // on the end
        {{0, 0}, 0, true},      // on the start
        {{50, 0.09f}, 0, true}, // just within 0.1 mm
        {{50, 0.11f}, 0, false},
        {{-0.5f, 0}, 0, false}, // beyond the end, on the line through it
        {{50, 0}, 1, false},    // hidden layer
        {{50, 50}, 0, false},   // on the unselected line
    };
    std::vector<int> expected;
    for (const Case& c : cases) {
        const TKV_Path* hole = addHole(c.center, false, c.layer);
        if (c.counted)
            expected.push_back(hole->ID());
    }

    ASSERT_TRUE(execute("actCountNumOfStitchingHolesOnSelectedPaths"));
    // The count is reported twice, in a message and in the panel label, and both must agree with
    // the three cases marked as counted.
    EXPECT_EQ(host().messages.back(), QStringLiteral("Number of stitching holes: 3"));
    EXPECT_EQ(m_drafting.Controls().lblNumOfStitches, QStringLiteral("# of selected holes:3  "));

    std::vector<int> found;
    for (const TKV_Path* hole : holesOnMarkedLines(
             editor().Document(), editor().Selection().getSelectedShapes(true, true)))
        found.push_back(hole->ID());
    EXPECT_EQ(found, expected);
}

TEST_F(HoleCountTest, AHoleGoesToTheNearestOfTwoLinesAndMarksIt)
{
    TKV_Path* far = addLine({0, 0}, {100, 0});
    TKV_Path* near = addLine({0, 0.08f}, {100, 0.08f});
    // The hole is 0.05 from the first line and 0.03 from the second. Both are within reach and the
    // farther one is listed first, so taking the first match would mark the wrong line.
    const TKV_Path* hole = addHole({50, 0.05f});
    const auto mark = [this](const TKV_Path& carrier) {
        TDocumentEdit(editor().Document()).mark(carrier.ID())->setTemp_HasStichingHole(true);
    };
    EXPECT_TRUE(isHoleOnShapes({far, near}, *hole, mark));
    EXPECT_FALSE(far->Temp_HasStichingHole());
    EXPECT_TRUE(near->Temp_HasStichingHole());
}

TEST_F(HoleCountTest, DeletesTheHolesOfTheSelectedLinesAndLeavesOtherLinksAlone)
{
    addLine({0, 0}, {40, 0});
    addLine({50, 0}, {100, 0}, false);
    // Holes a and b lie on the selected line, c and d on the other. The chain of links runs across
    // both, so the deletion cuts it between b and c.
    TKV_Path* a = addHole({10, 0});
    TKV_Path* b = addHole({20, 0});
    TKV_Path* c = addHole({60, 0});
    TKV_Path* d = addHole({70, 0});
    link(*a, *b);
    link(*b, *c);
    link(*c, *d);
    // The id is saved now because b must not be used once its hole has been deleted.
    const int bId = b->ID();
    const int steps = undoSteps();

    ASSERT_TRUE(execute("actDeleteStitchingHolesOnSelectedPaths"));
    EXPECT_EQ(holes(), (std::vector<TKV_Path*>{c, d}));
    // A link to a deleted hole ends the seam; the links are not rewritten.
    EXPECT_EQ(c->PrevStitchID(), bId);
    EXPECT_EQ(c->NextStitchID(), d->ID());
    EXPECT_EQ(undoSteps(), steps + 1);

    // Nothing on the line any more: nothing deleted, no undo step.
    execute("actDeleteStitchingHolesOnSelectedPaths");
    EXPECT_EQ(undoSteps(), steps + 1);
}

} // namespace
