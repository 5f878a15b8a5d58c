/*
 * Tests the dimension tool through clicks and keys in a started editor. Clicks gather points in
 * the tool until a dimension is complete: three for a linear one, two when the first lands inside
 * an arc. The finished text and lines are then added to the document in one undo step and the
 * tool's state is cleared for the next dimension. The tests read shapes by list position, the text
 * coming before its lines.
 */
#include "drafting/dimensions/DimensionTool.h"
#include "drafting/Drafting.h"
#include "editor/EditorControls.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "model/shape/KV_Path.h"

#include <gtest/gtest.h>

namespace {

// A point on the quarter arc of radius 12.5 about (0, 0), away from its ends.
TPointF polarOnArc()
{
    // 12.5 divided by the square root of 2 is about 8.8388, the point at 45 degrees.
    return {8.8388f, 8.8388f};
}

// A started editor with the dimension tool connected and pressed; clicks land exactly on the
// drawing points they are given.
class DimensionToolTest : public ::testing::Test {
  protected:
    // The tool has to be connected before it is pressed, because the press finds it by name.
    DimensionToolTest()
    {
        m_drafting.connect(editor());
        editor().sbToolsClick(TDimensionTool::toolName());
    }
    TEditor& editor() { return *m_started.editor; }
    TDimensionTool& tool() { return *m_drafting.DimensionTool(); }
    void clickAt(const TPointF& mm) { clickSnappedAt(editor(), mm); }
    int shapeCount() { return editor().PathList().Count(); }
    const TKV_Path& shape(int index) { return *editor().PathList().at(index); }
    int undoSteps() { return editor().Document().undoCount(); }

    // Members are destroyed in reverse order, so the drafting part goes before the editor it is
    // connected to.
    TStartedEditor m_started;
    TDrafting m_drafting;
};

TEST_F(DimensionToolTest, ThreeClicksMakeALinearDimensionInOneStep)
{
    const int steps = undoSteps();
    clickAt({0, 0});
    clickAt({40, 0});
    EXPECT_EQ(shapeCount(), 0);
    clickAt({20, 10});

    // One text and four lines: two halves of the dimension line and two extension lines.
    ASSERT_EQ(shapeCount(), 5);
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(tool().clickedPoints().empty());
    const TKV_Path& text = shape(0);
    EXPECT_TRUE(text.is(TShapeKind::Text));
    EXPECT_EQ(text.Text(), QStringLiteral("40.0mm"));
    EXPECT_EQ(text.GroupID(), 0) << "the text is not in the lines' group";
    const int group = shape(1).GroupID();
    EXPECT_GT(group, 0);
    for (int i = 1; i < 5; ++i) {
        EXPECT_TRUE(shape(i).is(TShapeKind::Line));
        EXPECT_TRUE(shape(i).IsDimensionLine());
        EXPECT_EQ(shape(i).GroupID(), group);
        EXPECT_EQ(shape(i).PalletIndex(), editor().Controls().cmbDim_Pallet);
    }
    // Ids follow one another: the text, then the group, then each line in turn.
    EXPECT_EQ(group, text.ID() + 1);
    // With text id 7, for example, the group is 8 and the lines are 9 to 12. The group takes its
    // number from the same sequence as the shapes.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(shape(i).ID(), group + i);
}

TEST_F(DimensionToolTest, ARepeatedClickMakesNoDimension)
{
    const int steps = undoSteps();
    clickAt({5, 5});
    // The repeat is handed straight to the tool, so the outcome rests on how the tool treats equal
    // points, not on how the editor passes on a second click.
    tool().handleDimensionToolClick({5, 5});
    clickAt({20, 10});
    EXPECT_EQ(shapeCount(), 0);
    EXPECT_EQ(undoSteps(), steps);
    // The refused dimension gives up its points too; otherwise the next click would continue from
    // them.
    EXPECT_TRUE(tool().clickedPoints().empty());
}

TEST_F(DimensionToolTest, AClickInsideAnArcStartsARadiusDimension)
{
    auto arc = newTestShape();
    arc->drawArcPath({0, 0}, {12.5f, 12.5f}, {12.5f, 0}, {0, 12.5f}, 90);
    const int arcId = addThroughEdit(editor(), std::move(arc)).ID();

    struct TCase {
        const char* name;
        TPointF first;
        bool radius;
    };
    for (const TCase& c : {TCase{"the arc's inside", polarOnArc(), true},
                           TCase{"the arc's end", {12.5f, 0}, false}}) {
        SCOPED_TRACE(c.name);
        // Cancelling before and after keeps a half-made dimension from one case out of the next.
        tool().cancel();
        clickAt(c.first);
        // DimensionShape holds the arc's id only for a radius dimension; a click on the arc's end
        // starts a linear one.
        EXPECT_EQ(tool().DimensionShape() == arcId, c.radius);
        tool().cancel();
    }

    const int before = shapeCount();
    clickAt(polarOnArc());
    clickAt(polarOnArc() + TPointF(20, 0));
    ASSERT_EQ(shapeCount(), before + 2);
    EXPECT_EQ(shape(before).Text(), QStringLiteral("R=12.5mm"));
    EXPECT_TRUE(shape(before + 1).ShowArrowSt());
    EXPECT_EQ(tool().DimensionShape(), -1);
}

TEST_F(DimensionToolTest, LettersFlipTheToolsCheckBoxes)
{
    // Each letter is pressed once, so the check below also relies on all four boxes being clear at
    // the start.
    for (const char letter : {'S', 'I', 'R', 'W'})
        EXPECT_TRUE(editor().FormKeyDown(0, QChar::fromLatin1(letter), {}));
    const TDimensionControls& c = tool().Controls();
    EXPECT_TRUE(c.chkDms_SingleLine && c.chkDms_TextInside && c.chkDms_TextReverse &&
                c.chkDms_ArrowOnly);
}

} // namespace
