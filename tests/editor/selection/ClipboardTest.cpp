/*
 * Copies, cuts and pastes shapes through the editor and checks where the pasted shapes land, which
 * IDs and links they get, and how many undo steps arise. A paste goes either by a fixed offset
 * that grows with each paste, or to the mouse, where the shapes then follow until a click places
 * them; the tests choose between the two with the mouse paste mode. Pasted shapes are added at the
 * end of the drawing and become the selection, so the tests read them from there.
 */
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionFixture.h"
#include "editor/tools/LineTool.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/DisplayToggles.h"

namespace {

class ClipboardTest : public SelectionFixture {
  protected:
    TClipboard& clipboard() { return editor().Selection().Clipboard(); }
    bool run(const char* action) { return editor().Actions().execute(QString::fromLatin1(action)); }
    // The drawing must not be empty, or the index would be -1.
    const TKV_Path& last() { return *drawing().at(drawing().Count() - 1); }
};

void expectLine(const TKV_Path& line, TPointF start, TPointF end)
{
    EXPECT_NEAR(line.StartPt().x, start.x, 1e-4);
    EXPECT_NEAR(line.StartPt().y, start.y, 1e-4);
    EXPECT_NEAR(line.EndPt().x, end.x, 1e-4);
    EXPECT_NEAR(line.EndPt().y, end.y, 1e-4);
}

TEST_F(ClipboardTest, PastesOfOneCopyStepFiveMillimetresAndACutPastesInPlace)
{
    // Without the mouse the offset is the paste count times 5 mm, in both directions. A copy sets
    // the count to 1 and each paste raises it, so the line from (10, 10) lands at (15, 15) and
    // then at (20, 20).
    clipboard().setUseMousePasteMode(false);
    TKV_Path& line = addLine({10, 10}, {20, 10});
    EXPECT_FALSE(editor().Actions().isEnabled(QStringLiteral("actCopyToClipboard")));
    EXPECT_FALSE(editor().Actions().isEnabled(QStringLiteral("actPasteFromClipboard")));
    select({&line});
    const int steps = undoSteps();

    ASSERT_TRUE(run("actCopyToClipboard"));
    EXPECT_EQ(clipboard().shapes().size(), 1u);
    EXPECT_EQ(clipboard().PasteCount(), 1);
    EXPECT_EQ(undoSteps(), steps) << "copying changes no drawing";

    ASSERT_TRUE(run("actPasteFromClipboard"));
    expectLine(last(), {15, 15}, {25, 15});
    EXPECT_EQ(selectedIds(), std::vector<int>{last().ID()});
    ASSERT_TRUE(run("actPasteFromClipboard"));
    expectLine(last(), {20, 20}, {30, 20});
    EXPECT_EQ(clipboard().PasteCount(), 3);
    EXPECT_EQ(drawing().Count(), 3);
    EXPECT_EQ(undoSteps(), steps + 2);

    // The last paste is still selected and would be cut too, so the selection is reset to the
    // first line alone.
    editor().Selection().deselectAll();
    line.SetSelected(true);
    // Read before the cut, which takes the shape out of the drawing.
    const int lineId = line.ID();
    ASSERT_TRUE(run("actCutToClipboard"));
    EXPECT_EQ(drawing().findShapeByID(lineId), nullptr);
    // A count of 0 gives an offset of 0, so the first paste after a cut lands where the shape was.
    EXPECT_EQ(clipboard().PasteCount(), 0);
    ASSERT_TRUE(run("actPasteFromClipboard"));
    expectLine(last(), {10, 10}, {20, 10});
    EXPECT_NE(last().ID(), lineId);
    // Two pastes, the cut and the third paste, one step each.
    EXPECT_EQ(undoSteps(), steps + 4);

    EXPECT_TRUE(editor().Actions().execute(QStringLiteral("actUndo")));
    EXPECT_EQ(drawing().Count(), 2) << "undo takes the paste back";
}

TEST_F(ClipboardTest, APasteIsCentredOnTheMouseAndHangsOnIt)
{
    int dragsStarted = 0;
    clipboard().setPasteDragStarter([&] { ++dragsStarted; });
    clipboard().actPasteFromClipboardExecute();
    EXPECT_EQ(dragsStarted, 0) << "nothing to paste";

    TKV_Path& line = addLine({10, 10}, {20, 10});
    select({&line});
    clipboard().actCopyToClipboardExecute();
    // The line tool and the hidden intersections are set up so that the paste has something to
    // change: it must switch to the select tool and show the intersections again.
    editor().sbToolsClick(TLineTool::toolName());
    editor().pboxMouseMove({}, 400, 300);
    editor().Display().setShow_intersections(false);

    clipboard().actPasteFromClipboardExecute();
    // Pixel (400, 300) is (40, 30) mm. The line's centre (15, 10) moves there, by (25, 20), so its
    // start goes from (10, 10) to (35, 30).
    expectLine(last(), {35, 30}, {45, 30});
    EXPECT_EQ(dragsStarted, 1);
    EXPECT_TRUE(editor().Tools().isPressed(TSelectTool::toolName()));
    EXPECT_TRUE(editor().Display().Show_intersections());
    // The wait cursor must be given back as often as it was taken.
    EXPECT_EQ(host().waitCursorDepth, 0);
}

TEST_F(ClipboardTest, PastedShapesFollowTheMouseUntilAClickPlacesThemAndUndoStepsBack)
{
    TKV_Path& line = addLine({10, 10}, {20, 10});
    select({&line});
    editor().pboxMouseMove({}, 400, 300);
    ASSERT_TRUE(run("actCopyToClipboard"));
    ASSERT_TRUE(run("actPasteFromClipboard"));
    expectLine(last(), {35, 30}, {45, 30});

    // 100 and 50 pixels further are 10 and 5 mm, added to where the paste first landed.
    editor().pboxMouseMove({}, 500, 350); // no button held: the pasted line follows
    expectLine(last(), {45, 35}, {55, 35});
    click({500, 350});
    expectLine(last(), {45, 35}, {55, 35});
    editor().pboxMouseMove({}, 600, 350); // placed: the mouse no longer moves it
    expectLine(last(), {45, 35}, {55, 35});

    // Placing the shapes is a step of its own: the first undo returns the line to where it was
    // pasted, the second removes it.
    ASSERT_TRUE(run("actUndo"));
    expectLine(last(), {35, 30}, {45, 30});
    ASSERT_TRUE(run("actUndo"));
    EXPECT_EQ(drawing().Count(), 1);
}

TEST_F(ClipboardTest, PastedGroupsAndStitchingChainsGetTheirOwnIds)
{
    clipboard().setUseMousePasteMode(false);
    TKV_Path& before = addHole({0, 0});
    TKV_Path& h1 = addHole({5, 0});
    TKV_Path& h2 = addHole({10, 0});
    TKV_Path& h3 = addHole({15, 0});
    // The links form one chain, before - h1 - h2 - h3, of which only the last three are copied.
    before.setNextStitchID(h1.ID());
    h1.setPrevStitchID(before.ID());
    h1.setNextStitchID(h2.ID());
    h2.setPrevStitchID(h1.ID());
    h2.setNextStitchID(h3.ID());
    h3.setPrevStitchID(h2.ID());
    TKV_Path& g1 = addLine({0, 10}, {10, 10});
    TKV_Path& g2 = addLine({0, 20}, {10, 20});
    const int group = editor().getNewID();
    g1.setGroupID(group);
    g2.setGroupID(group);
    select({&h1, &h2, &h3, &g1, &g2});
    clipboard().actCopyToClipboardExecute();
    const int steps = undoSteps();

    clipboard().pasteShapes({0, 30});
    ASSERT_EQ(drawing().Count(), 11);
    // The six originals hold places 0 to 5, so the pasted holes are at 6 to 8 and the pasted group
    // at 9 and 10. Links inside the copied part must point to the new holes; a link leading out of
    // it becomes -1.
    const TKV_Path& n1 = *drawing().at(6);
    const TKV_Path& n2 = *drawing().at(7);
    const TKV_Path& n3 = *drawing().at(8);
    EXPECT_EQ(n1.PrevStitchID(), -1) << "the hole before the chain was not pasted";
    EXPECT_EQ(n1.NextStitchID(), n2.ID());
    EXPECT_EQ(n2.PrevStitchID(), n1.ID());
    EXPECT_EQ(n2.NextStitchID(), n3.ID());
    EXPECT_EQ(n3.PrevStitchID(), n2.ID());
    EXPECT_EQ(n3.NextStitchID(), -1);
    EXPECT_NEAR(n2.StartPt().y, 30, 1e-4);
    const int newGroup = drawing().at(9)->GroupID();
    EXPECT_GE(newGroup, 1);
    EXPECT_NE(newGroup, group);
    EXPECT_EQ(drawing().at(10)->GroupID(), newGroup);
    EXPECT_EQ(selectedIds().size(), 5u);
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(h1.NextStitchID(), h2.ID()) << "the originals keep their chain";
}

TEST_F(ClipboardTest, CutTakesAWholeMandalaSetAndKeepsOneCopyOfIt)
{
    TKV_Path& m1 = addLine({0, 0}, {10, 0});
    TKV_Path& m2 = addLine({0, 10}, {10, 10});
    TKV_Path& m3 = addLine({0, 20}, {10, 20});
    for (TKV_Path* copy : {&m1, &m2, &m3})
        copy->setMandalaID(4);
    // `m1` is not selected, yet the cut takes it along and keeps it, as the first of its set, in
    // the buffer. Its ID is read now because the cut removes it.
    const int firstCopy = m1.ID();
    select({&m2, &m3});

    clipboard().actCopyToClipboardExecute();
    EXPECT_EQ(clipboard().shapes().size(), 2u) << "a copy takes every selected copy";
    clipboard().actCutToClipboardExecute();
    EXPECT_EQ(drawing().Count(), 0);
    ASSERT_EQ(clipboard().shapes().size(), 1u);
    EXPECT_EQ(clipboard().shapes().front()->ID(), firstCopy);

    clipboard().actPasteFromClipboardExecute();
    ASSERT_EQ(drawing().Count(), 1);
    EXPECT_EQ(drawing().at(0)->MandalaID(), 0) << "outside the mandala mode a paste stands alone";
}

TEST_F(ClipboardTest, MovesAndCopiesBySetDistanceExactlyInOneStep)
{
    TKV_Path& line = addLine({10, 10}, {20, 10});
    const int other = addLine({0, 50}, {10, 50}).ID();
    select({&line});
    const int steps = undoSteps();

    // With false the shape is moved: the count stays 2, but the line goes to the end of the
    // drawing. With true the original stays and a copy is added.
    clipboard().moveOrCopyWithSetDistance({3, 4}, false);
    ASSERT_EQ(drawing().Count(), 2);
    expectLine(last(), {13, 14}, {23, 14});
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(clipboard().UseMousePasteMode());
    EXPECT_TRUE(editor().Display().Show_intersections());

    // The distance is measured from the line just moved, which is still selected: (13, 14) and (0,
    // -4) give (13, 10).
    clipboard().moveOrCopyWithSetDistance({0, -4}, true);
    ASSERT_EQ(drawing().Count(), 3);
    expectLine(*drawing().at(1), {13, 14}, {23, 14});
    expectLine(last(), {13, 10}, {23, 10});

    // The buffer still holds shapes from the last call, so an empty selection has to stop the
    // command before it pastes.
    editor().Selection().deselectAll();
    clipboard().moveOrCopyWithSetDistance({3, 4}, false);
    EXPECT_EQ(drawing().Count(), 3) << "nothing selected: the old buffer is not pasted";
    EXPECT_EQ(undoSteps(), steps + 2);

    EXPECT_TRUE(editor().Actions().execute(QStringLiteral("actUndo")));
    EXPECT_TRUE(editor().Actions().execute(QStringLiteral("actUndo")));
    ASSERT_EQ(drawing().Count(), 2);
    // Undo also restores the order: the line is first again, ahead of the one that was never
    // touched.
    expectLine(*drawing().at(0), {10, 10}, {20, 10});
    EXPECT_EQ(drawing().at(1)->ID(), other);
}

} // namespace
