#include "editor/StartedEditor.h"

#include "TestShapes.h"
#include "editor/document/Document.h"
#include "editor/view/DisplayToggles.h"

#include <gtest/gtest.h>

using namespace testshapes;

// "Recalc Intersections" finds the records of shapes that the edits left out (here a hidden
// layer's), shows them, and is one undo step.
TEST(RecalcIntersectionsCommand, FindsEveryRecordShowsThemAndIsOneStep)
{
    TStartedEditor started;
    TEditor& editor = *started.editor;
    // The line on the hidden layer first, then the one that would cross it.
    for (const bool onHidden : {true, false}) {
        TDocumentEdit edit(editor.Document());
        if (onHidden) {
            const int hidden = edit.addLayer(-1, {}, true);
            edit.setLayerVisible(hidden, false);
            edit.add(line({0, 0}, {10, 10}), hidden);
        } else {
            edit.add(line({0, 10}, {10, 0}), 0);
        }
        edit.commit();
    }
    ASSERT_TRUE(editor.Document().Intersections().isEmpty());
    editor.Display().setShow_intersections(false);
    const int steps = editor.Document().undoCount();
    const int repaints = started.host.repaints;

    editor.btnRecalcIntersectionsClick();
    ASSERT_EQ(editor.Document().Intersections().Count(), 1);
    EXPECT_EQ(editor.Document().Intersections().at(0).Point, TPointF(5, 5));
    EXPECT_TRUE(editor.Display().Show_intersections());
    EXPECT_EQ(editor.Document().undoCount(), steps + 1);
    EXPECT_GT(started.host.repaints, repaints);
    EXPECT_EQ(started.host.waitCursorDepth, 0);

    editor.actUndoExecute();
    EXPECT_TRUE(editor.Document().Intersections().isEmpty()) << "the step holds the records";
}
