/*
 * Drives text editing from outside, through the tool button, the canvas, the text box and the
 * layout boxes, and checks the shapes, boxes and undo count that result. A click with the text
 * tool opens an editing session that has no shape yet; the first non-empty commit creates the
 * shape, and later commits change that same shape. Values go into the controls first and the
 * handler is called afterwards, because the handlers take no arguments. The tests share no state,
 * but within one test the order of clicks, commits and deselections decides when a session ends
 * and when an undo step is recorded.
 */
#include "editor/tools/DrawingToolFixture.h"

#include "editor/EditorControls.h"
#include "editor/document/Document.h"
#include "editor/selection/Selection.h"
#include "editor/text/TextEditing.h"

#include <Qt>

namespace {

class TextEditingTest : public DrawingToolFixture {
  protected:
    TTextEditing& text() { return editor().Text(); }
    TEditorControls& controls() { return editor().Controls(); }
    // A text-tool click on empty canvas.
    void startTextAt(const TPointF& mm)
    {
        press(QStringLiteral("sbText"));
        clickAt(mm);
    }
    // What Enter in the text box does.
    void commit(const QString& typed)
    {
        // The box has to hold the text before the handler runs, as the handler is told nothing
        // about what was typed.
        controls().edText = typed;
        text().edTextChange();
    }
    const TKV_Path* edited() { return editor().Document().findShapeByID(text().EditingTextId()); }
};

TEST_F(TextEditingTest, ATypedTextJoinsTheDrawingAndEachCommitIsOneUndoStep)
{
    startTextAt({10, 20});
    EXPECT_TRUE(text().isNewText());
    EXPECT_TRUE(text().TextBoxFocused());
    EXPECT_TRUE(controls().edTextEnabled);
    // The click alone adds no shape. Until the first commit the new text exists only as an editing
    // session.
    EXPECT_EQ(shapeCount(), 0);

    const int steps = undoSteps();
    // Blanks around the text are trimmed before it is stored, so " Wallet " becomes "Wallet".
    commit(QStringLiteral(" Wallet "));
    ASSERT_EQ(shapeCount(), 1);
    const TKV_Path& shape = lastShape();
    EXPECT_TRUE(shape.is(TShapeKind::Text));
    EXPECT_EQ(shape.Text(), QStringLiteral("Wallet"));
    EXPECT_TRUE(shape.Selected());
    EXPECT_FALSE(shape.Data().IsEmpty());
    EXPECT_EQ(undoSteps(), steps + 1);
    // The session goes on after the commit and now points at the new shape, while the box itself
    // has lost the focus.
    EXPECT_EQ(text().EditingTextId(), shape.ID());
    EXPECT_FALSE(text().TextBoxFocused());

    // A second commit works on the shape already there: the count stays at 1 and the id is kept,
    // but it costs an undo step of its own.
    commit(QStringLiteral("Belt"));
    ASSERT_EQ(shapeCount(), 1);
    EXPECT_EQ(lastShape().ID(), shape.ID());
    EXPECT_EQ(lastShape().Text(), QStringLiteral("Belt"));
    EXPECT_EQ(undoSteps(), steps + 2);
}

TEST_F(TextEditingTest, AnEmptyCommitAddsNothingOrDeletesTheCommittedText)
{
    startTextAt({10, 20});
    const int steps = undoSteps();
    // Blanks alone trim to nothing and count as empty. The session stays open as a new text, so
    // the next commit can still add the shape.
    commit(QStringLiteral("   "));
    EXPECT_EQ(shapeCount(), 0);
    EXPECT_TRUE(text().isNewText());
    EXPECT_EQ(undoSteps(), steps);

    commit(QStringLiteral("Card"));
    ASSERT_EQ(shapeCount(), 1);
    // Once the text has a shape, an empty commit deletes it and closes the session. Adding "Card"
    // and deleting it are two separate steps, hence steps + 2.
    commit(QString());
    EXPECT_EQ(shapeCount(), 0);
    EXPECT_FALSE(text().isEditing());
    EXPECT_FALSE(controls().edTextEnabled);
    EXPECT_EQ(undoSteps(), steps + 2);
}

TEST_F(TextEditingTest, CancelDropsANewTextEvenAfterItsFontChanged)
{
    startTextAt({10, 20});
    controls().nbFontSize = 20;
    // The layout handler runs here while there is no shape to change. It must not create one or
    // turn the session into one that survives the cancel.
    text().nbFontSizeChange();
    text().cancelTextEditing();
    EXPECT_FALSE(text().isEditing());
    EXPECT_FALSE(controls().edTextEnabled);
    // A commit after the cancel has nothing to commit.
    commit(QStringLiteral("Lost"));
    EXPECT_EQ(shapeCount(), 0);
}

TEST_F(TextEditingTest, CancelGivesACommittedTextItsOwnTextBack)
{
    startTextAt({10, 20});
    commit(QStringLiteral("Strap"));
    // Only the box is changed, without a commit, so the shape still says "Strap" and the cancel
    // has something to restore. Unlike a new text, a committed one stays in editing after the
    // cancel.
    controls().edText = QStringLiteral("Str");
    text().cancelTextEditing();
    EXPECT_EQ(controls().edText, QStringLiteral("Strap"));
    EXPECT_EQ(lastShape().Text(), QStringLiteral("Strap"));
    EXPECT_TRUE(text().isEditing());
}

TEST_F(TextEditingTest, ALayoutChangeMarksTheDrawingAndIsOneUndoStepWhenEditingEnds)
{
    startTextAt({10, 20});
    commit(QStringLiteral("Strap"));
    // Cleared after the commit, so that the changed flag seen below can only come from the layout
    // change.
    editor().setChanged(false);
    const int steps = undoSteps();
    const float height = lastShape().boundary().height();

    controls().nbFontSize = 20;
    text().nbFontSizeChange();
    // Growing by more than half shows that the outline was rebuilt at the new size, and that the
    // size was not merely stored.
    EXPECT_GT(lastShape().boundary().height(), height * 1.5f);
    EXPECT_FLOAT_EQ(lastShape().FontSize(), 20);
    EXPECT_TRUE(editor().Document().IsChanged());
    // The shape has changed already, but its undo step is held back until the editing ends. This
    // lets several layout changes in one session share a step.
    EXPECT_EQ(undoSteps(), steps);

    // The same values again change nothing.
    text().nbFontSizeChange();
    // Deselecting the text ends the session, and that records the pending step. The second
    // deselection further down finds nothing pending and must not add another.
    editor().Selection().deselectAll();
    EXPECT_FALSE(text().isEditing());
    EXPECT_EQ(undoSteps(), steps + 1);
    editor().Selection().deselectAll();
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(TextEditingTest, UndoAfterALayoutChangeUndoesThatChange)
{
    startTextAt({10, 20});
    commit(QStringLiteral("Strap"));
    controls().nbTextRotation = 30;
    // The font size handler applies the rotation as well, so this one call serves more than one
    // layout box.
    text().nbFontSizeChange();
    // The rotation has no undo step of its own at this point. Undo has to close the session and
    // record it first; otherwise it would take back the commit and leave no shape at all.
    editor().actUndoExecute();
    EXPECT_FALSE(text().isEditing());
    ASSERT_EQ(shapeCount(), 1);
    EXPECT_FLOAT_EQ(lastShape().Rotation(), 0);
    editor().actRedoExecute();
    EXPECT_FLOAT_EQ(lastShape().Rotation(), 30);
}

TEST_F(TextEditingTest, ANewTextStartsStraightAndUnstretchedWithTheSizeKept)
{
    controls().nbFontSize = 14;
    controls().nbTextTracking = 1.5;
    controls().nbTextRadius = 30;
    // The starting click resets tracking to 1 and radius to 0 but leaves the size, so the three
    // values must be set before it for the difference to show.
    startTextAt({10, 20});
    EXPECT_EQ(controls().nbTextTracking, 1.0);
    EXPECT_EQ(controls().nbTextRadius, 0.0);
    EXPECT_EQ(controls().nbFontSize, 14.0);
    commit(QStringLiteral("Arc"));
    EXPECT_FLOAT_EQ(lastShape().FontSize(), 14);
    EXPECT_FLOAT_EQ(lastShape().TextRadius(), 0);
}

TEST_F(TextEditingTest, ValuesPastTheBoxesRangesAreClamped)
{
    controls().nbFontSize = 0;
    controls().nbTextRotation = 400;
    startTextAt({10, 20});
    // Set after the click, which would have put the tracking back to 1. Size and rotation survive
    // the click and can be set earlier. On commit 0 becomes 1, 400 becomes 180 and 0.1 becomes
    // 0.8.
    controls().nbTextTracking = 0.1;
    commit(QStringLiteral("Tab"));
    EXPECT_FLOAT_EQ(lastShape().FontSize(), 1);
    EXPECT_FLOAT_EQ(lastShape().Rotation(), 180);
    EXPECT_FLOAT_EQ(lastShape().TextStretch(), 0.8f);
}

TEST_F(TextEditingTest, AClickedTextIsLoadedIntoTheTextTab)
{
    auto shape = newTestShape();
    shape->setStartPt({10, 20});
    shape->drawTextPath(QStringLiteral("Tab"), {10, 20}, 14, 0, QStringLiteral("DejaVu Sans"), 0,
                        1.25f);
    // Read before the shape is moved into the document on the next line. A point of the outline
    // itself is sure to hit the text when clicked.
    const TPointF onOutline = shape->Data().elements().front().Point;
    const int id = addThroughEdit(editor(), std::move(shape)).ID();
    // Differs from the shape's own 14, so that the box shows whether the click loaded the text's
    // values.
    controls().nbFontSize = 8;

    clickAt(onOutline);
    EXPECT_EQ(text().EditingTextId(), id);
    EXPECT_EQ(controls().edText, QStringLiteral("Tab"));
    EXPECT_EQ(controls().nbFontSize, 14.0);
    EXPECT_EQ(controls().nbTextTracking, 1.25);
    EXPECT_EQ(controls().tabConTop, QStringLiteral("tabTop_Text"));
    EXPECT_TRUE(controls().edTextEnabled);

    // A click on nothing deselects it, and the editing ends without an undo step.
    const int steps = undoSteps();
    clickAt({70, 50});
    EXPECT_FALSE(text().isEditing());
    EXPECT_TRUE(controls().edText.isEmpty());
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(TextEditingTest, CtrlClickingTheEditedTextEndsTheEditingBeforeTheRotationIsReset)
{
    controls().nbTextRotation = 30;
    startTextAt({10, 20});
    commit(QStringLiteral("Tab"));
    const TPointF onOutline = lastShape().Data().elements().front().Point;
    // The click deselects the text, which ends the session, and the rotation box then goes back to
    // 0. If the box were reset while the session was still open, the 0 would reach the text and
    // its 30 degrees would be lost.
    clickAt(onOutline, TShiftStateFlag::Ctrl);
    EXPECT_FALSE(lastShape().Selected());
    EXPECT_FALSE(text().isEditing());
    EXPECT_EQ(controls().nbTextRotation, 0.0);
    EXPECT_FLOAT_EQ(lastShape().Rotation(), 30);
}

TEST_F(TextEditingTest, TextTypedIntoTheFocusedBoxIsKeptWhenTheCanvasIsClicked)
{
    startTextAt({10, 20});
    controls().edText = QStringLiteral("Pocket");
    // Nothing has been committed yet. The canvas click first commits what the focused box holds
    // and only then opens a session for the next text.
    clickAt({60, 50});
    ASSERT_EQ(shapeCount(), 1);
    EXPECT_EQ(lastShape().Text(), QStringLiteral("Pocket"));
    // The click on nothing started the next text.
    EXPECT_TRUE(text().isNewText());
}

TEST_F(TextEditingTest, UndoDeletionAndAnotherToolEndOrCancelTheEditing)
{
    startTextAt({10, 20});
    commit(QStringLiteral("Belt"));
    // The undo takes away the very shape being edited, so the session has to end with it and the
    // box is emptied.
    editor().actUndoExecute();
    EXPECT_FALSE(text().isEditing());
    EXPECT_TRUE(controls().edText.isEmpty());

    startTextAt({10, 20});
    commit(QStringLiteral("Belt"));
    editor().FormKeyDown(Qt::Key_Delete, QChar(), {});
    EXPECT_EQ(shapeCount(), 0);
    EXPECT_FALSE(text().isEditing());

    startTextAt({10, 20});
    // This session has no shape yet, and choosing another tool is enough to drop it.
    press(QStringLiteral("sbLine"));
    EXPECT_FALSE(text().isEditing());
}

TEST_F(TextEditingTest, ClipboardCommandsGiveWayToTheFocusedTextBox)
{
    auto line = newTestShape();
    line->drawLinePath({0, 0}, {10, 0});
    // Copy needs a selection to be enabled. The line stays selected throughout, so the changes
    // below come from the focus alone.
    addThroughEdit(editor(), std::move(line)).SetSelected(true);
    const QString copy = QStringLiteral("actCopyToClipboard");
    ASSERT_TRUE(editor().Actions().isEnabled(copy));
    text().edTextEnter();
    EXPECT_FALSE(editor().Actions().isEnabled(copy));
    EXPECT_FALSE(editor().Actions().isEnabled(QStringLiteral("actPasteFromClipboard")));
    text().edTextExit();
    EXPECT_TRUE(editor().Actions().isEnabled(copy));
}

} // namespace
