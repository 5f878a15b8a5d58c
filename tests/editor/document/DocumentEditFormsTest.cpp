// The forms of TDocumentEdit beside change-add-remove: a drag's float, changes recorded later,
// transient shapes and marks.
#include "editor/document/DocumentEdit.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentReplace.h"

#include "TestShapes.h"

#include <gtest/gtest.h>

namespace {

// A started, unchanged document with two crossing lines (ids 1 and 2) as its only entry.
class DocumentEditFormsTest : public ::testing::Test {
  protected:
    // The lines go straight into the replaced drawing, so no edit records them. Afterwards
    // undoCount() is 1 and IsChanged() is false, the baseline the tests count from. The lines
    // cross at (5, 5).
    DocumentEditFormsTest()
    {
        TDocumentReplace replace(doc, TDocumentReplace::open());
        replace.drawing().add(testshapes::line({0, 0}, {10, 10}), 0);
        replace.drawing().add(testshapes::line({0, 10}, {10, 0}), 0);
        replace.finish();
    }

    TDocument doc;
};

TEST_F(DocumentEditFormsTest, AFloatLandsAsOneStepWhenMovedAndAsNoneOtherwise)
{
    // The unmoved case has to come first: once a moved float has landed, the document stays
    // changed and the check for an unchanged one would fail.
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved" : "not moved");
        const int steps = doc.undoCount();
        TDocumentEdit drag(doc);
        drag.floatShapes({2});
        EXPECT_TRUE(doc.Intersections().isEmpty()) << "no records while the shapes float";
        EXPECT_EQ(drag.floating(1), nullptr) << "only floating shapes are lent";
        TKV_Path* floating = drag.floating(2);
        ASSERT_NE(floating, nullptr);
        if (moved)
            floating->drawLinePath({0, 12}, {12, 0});
        // Even a redrawn float does not count as a change of the edit; land() is told whether it
        // moved and records the step.
        EXPECT_FALSE(drag.hasChanges());

        EXPECT_EQ(drag.land(moved), moved);
        EXPECT_EQ(doc.undoCount(), steps + (moved ? 1 : 0));
        EXPECT_EQ(doc.IsChanged(), moved);
        ASSERT_EQ(doc.Intersections().Count(), 1) << "found again either way";
        // The line from (0, 12) to (12, 0) meets the diagonal at (6, 6); left where it was, it
        // still meets it at (5, 5).
        EXPECT_EQ(doc.Intersections().at(0).Point, moved ? TPointF(6, 6) : TPointF(5, 5));
        EXPECT_EQ(drag.floating(2), nullptr);
    }
}

// A text's size changed while it is edited: found again at once, recorded when the editing ends.
TEST_F(DocumentEditFormsTest, APendingChangeIsRecordedLaterAsOneStep)
{
    // Two edits follow each other, as with two size changes in a row, and neither adds an undo
    // step. The crossing lies at half of end, so the last one gives (7, 7).
    for (const float end : {12.0f, 14.0f}) {
        TDocumentEdit edit(doc);
        edit.change(2)->drawLinePath({0, end}, {end, 0});
        EXPECT_TRUE(edit.commitPending());
    }
    EXPECT_EQ(doc.undoCount(), 1);
    EXPECT_TRUE(doc.IsChanged()) << "closing the program asks about it meanwhile";
    EXPECT_TRUE(doc.HasPendingChange());
    ASSERT_EQ(doc.Intersections().Count(), 1);
    EXPECT_EQ(doc.Intersections().at(0).Point, TPointF(7, 7));

    // A new edit can record the change because the document, not the edit that made it, remembers
    // that one is waiting.
    EXPECT_TRUE(TDocumentEdit(doc).recordPending());
    EXPECT_EQ(doc.undoCount(), 2);
    EXPECT_FALSE(doc.HasPendingChange());
    EXPECT_FALSE(TDocumentEdit(doc).recordPending()) << "nothing waits any more";
    // One undo passes over both changes, back to the start point (0, 10); the state with 12 was
    // never a step.
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.findShapeByID(2)->StartPt(), TPointF(0, 10));
}

TEST_F(DocumentEditFormsTest, WheelNotchesThatCancelLeaveNothingToRecord)
{
    const struct {
        TWheelNotch kind;
        std::vector<int> notches;
        bool recorded;
    } cases[] = {
        {TWheelNotch::Rotate, {1, 1}, true},
        {TWheelNotch::Rotate, {1, -1}, false},
        {TWheelNotch::Scale, {-1}, true},
    };
    // Each notch is an edit of its own, and the document adds the notches up. 1 and 1 make 2 and
    // are recorded; 1 and -1 make 0 and are not.
    for (const auto& c : cases) {
        const int steps = doc.undoCount();
        for (const int notch : c.notches) {
            TDocumentEdit edit(doc);
            // The shape is only named as changed and not really turned or scaled, since the count
            // alone decides here.
            edit.changeAll({1});
            edit.commitWithoutSnapshot();
            edit.countWheelNotch(c.kind, notch);
        }
        EXPECT_EQ(TDocumentEdit(doc).recordPending(), c.recorded);
        EXPECT_EQ(doc.undoCount(), steps + (c.recorded ? 1 : 0));
        // Both counters must be back at zero, or the next case would start with a remainder.
        EXPECT_EQ(doc.RequireSnapshotRotate(), 0);
        EXPECT_EQ(doc.RequireSnapshotScale(), 0);
    }
}

TEST_F(DocumentEditFormsTest, ATransientShapeIsNeverInASnapshotNorAChange)
{
    const int id = TDocumentEdit(doc).addTransient(testshapes::line({5, 0}, {5, 10}), 0)->ID();
    EXPECT_FALSE(doc.IsChanged());
    EXPECT_TRUE(doc.isTransient(id));
    // The vertical line at x = 5 crosses both diagonals, which adds two records to the one already
    // there.
    EXPECT_EQ(doc.Intersections().Count(), 3) << "it meets the lines like any shape";

    // A snapshot taken meanwhile leaves it out: undo and redo bring back the drawing without it.
    TDocumentEdit edit(doc);
    // This line lies away from all the others, so it adds a step without adding a record.
    edit.add(testshapes::line({20, 0}, {30, 0}), 0);
    edit.commit();
    ASSERT_TRUE(doc.undo());
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(doc.findShapeByID(id), nullptr);
    EXPECT_FALSE(doc.hasTransientShapes());
    EXPECT_EQ(doc.Intersections().Count(), 1);

    // Taken out again by the tool, with its records, leaving the changed flag as it was.
    doc.setChanged(false);
    // The redo dropped the first transient shape, so a new one is needed to test its removal.
    const int again = TDocumentEdit(doc).addTransient(testshapes::line({5, 0}, {5, 10}), 0)->ID();
    EXPECT_FALSE(TDocumentEdit(doc).removeTransient(1)) << "the user's shapes are not transient";
    EXPECT_TRUE(TDocumentEdit(doc).removeTransient(again));
    EXPECT_EQ(doc.findShapeByID(again), nullptr);
    EXPECT_EQ(doc.Intersections().Count(), 1);
    EXPECT_FALSE(doc.IsChanged());
}

// Selection and the marks a command leaves for the next click record nothing, not even when the
// edit commits.
TEST_F(DocumentEditFormsTest, MarksRecordNothing)
{
    TDocumentEdit edit(doc);
    // mark() lends the shape as TShapeMarks, through which selection and clicked point are set
    // without the edit counting a change.
    TShapeMarks* shape = edit.mark(1);
    ASSERT_NE(shape, nullptr);
    shape->SetSelected(true);
    shape->setClickedPoint({5, 5});
    EXPECT_EQ(edit.mark(99), nullptr);
    EXPECT_FALSE(edit.hasChanges());
    EXPECT_FALSE(edit.commit());
    EXPECT_EQ(doc.undoCount(), 1);
    EXPECT_FALSE(doc.IsChanged());
    EXPECT_TRUE(doc.findShapeByID(1)->Selected());
}

TEST_F(DocumentEditFormsTest, RefindingIntersectionsRecordsNothing)
{
    TDocumentEdit edit(doc);
    edit.forgetIntersections(1);
    EXPECT_TRUE(doc.Intersections().isEmpty());
    // Searching for one of the two lines is enough to bring back the record they share.
    edit.refindIntersections(1);
    EXPECT_EQ(doc.Intersections().Count(), 1);
    edit.refindIntersections(1);
    EXPECT_EQ(doc.Intersections().Count(), 1) << "the old records go first";
    EXPECT_FALSE(edit.commit());
    EXPECT_EQ(doc.undoCount(), 1);
}

} // namespace
