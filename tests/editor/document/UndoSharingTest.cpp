// Undo snapshots and restores share the recorded copies of the shapes that did not change: the
// selection lies beside the records, and a restore keeps the shapes that still hold theirs.
#include "editor/document/Document.h"

#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"

#include "TestShapes.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>

namespace {

// A document opened on eight lines (ids 1 to 8), side by side, crossed by a ninth (id 9).
class UndoSharingTest : public ::testing::Test {
  protected:
    UndoSharingTest()
    {
        TDocumentReplace replace(doc, TDocumentReplace::open());
        for (int k = 0; k < 8; ++k)
            replace.drawing().add(testshapes::line({float(k), 0}, {float(k), 10}), 0);
        replace.drawing().add(testshapes::line({-1, 5}, {9, 5}), 0);
        replace.finish();
    }

    const TShapeList& drawing() const { return doc.PathList(); }
    quint64 copiesMade() const { return drawing().RecordedCopiesMade(); }
    // A shape of the drawing as it is now: the very object, and the record it shares (held
    // here, so that records of shapes gone since can still be compared).
    struct TShapeNow {
        const TKV_Path* shape;
        std::shared_ptr<const TKV_Path> record;
    };
    std::map<int, TShapeNow> shapesById() const
    {
        std::map<int, TShapeNow> shapes;
        for (int i = 0; i < drawing().Count(); ++i)
            shapes[drawing().at(i)->ID()] = {drawing().at(i), drawing().recordedCopy(i)};
        return shapes;
    }
    // One recorded step that moves line 9: it costs one copy when the others are shared.
    void nudgeLine9()
    {
        TDocumentEdit edit(doc);
        edit.change(9)->editData().Translate(0, 0.5f);
        edit.commit();
    }

    TDocument doc;
};

// A restore keeps every shape that still holds the record it goes back to, and brings the others
// back as copies sharing their records: the step after it copies only what it changes.
TEST_F(UndoSharingTest, ARestoreKeepsTheUnchangedShapesAndSharesTheRecordsOfTheOthers)
{
    const struct {
        const char* edit;
        std::function<void(TDocumentEdit&)> apply;
        std::vector<int> changedIds; // the shapes the edit changes, adds or removes
        bool keepsLayout;            // same shapes at the same indexes
    } edits[] = {
        {"change an outline", [](TDocumentEdit& e) { e.change(3)->drawLinePath({3, 1}, {3, 9}); },
         {3}, true},
        {"restyle", [](TDocumentEdit& e) { e.restyle(4)->setThickness(2); }, {4}, true},
        {"add a line", [](TDocumentEdit& e) { e.add(testshapes::line({0, 20}, {9, 20}), 0); },
         {10}, false},
        {"remove a line", [](TDocumentEdit& e) { e.remove(5); }, {5}, false},
        {"bring a line to the front",
         [](TDocumentEdit& e) {
             e.moveInOrder(2, 8);
             e.restyled();
         },
         {}, false},
        {"move a line to a new layer",
         [](TDocumentEdit& e) { e.change(6)->setLayerID(e.addLayer(-1, {}, true)); }, {6}, true},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.edit);
        const std::map<int, TShapeNow> before = shapesById();
        {
            TDocumentEdit e(doc);
            edit.apply(e);
            ASSERT_TRUE(e.commit());
        }
        const std::map<int, TShapeNow> after = shapesById();
        const quint64 layoutAfter = drawing().LayoutRevision();
        for (const bool isUndo : {true, false}) {
            SCOPED_TRACE(isUndo ? "undo" : "redo");
            // The shapes before the restore are compared while they live: a shape the restore
            // frees may leave its address to the copy made in its place.
            const std::map<int, TShapeNow> previous = shapesById();
            const quint64 layout = drawing().LayoutRevision();
            const quint64 copies = copiesMade();
            ASSERT_TRUE(isUndo ? doc.undo() : doc.redo());
            const std::map<int, TShapeNow>& goal = isUndo ? before : after;
            const std::map<int, TShapeNow> now = shapesById();
            ASSERT_EQ(now.size(), goal.size());
            for (const auto& [id, shape] : now) {
                ASSERT_TRUE(goal.contains(id)) << "shape " << id;
                EXPECT_EQ(shape.record, goal.at(id).record) << "shape " << id;
                const bool changed = std::count(edit.changedIds.begin(), edit.changedIds.end(), id);
                if (!changed) {
                    EXPECT_EQ(shape.shape, previous.at(id).shape) << "kept: shape " << id;
                }
            }
            EXPECT_EQ(drawing().LayoutRevision() == layout, edit.keepsLayout);
            EXPECT_EQ(copiesMade(), copies) << "a restore records nothing";
        }
        EXPECT_EQ(drawing().LayoutRevision() == layoutAfter, edit.keepsLayout);
        const quint64 copies = copiesMade();
        nudgeLine9();
        EXPECT_EQ(copiesMade() - copies, 1u) << "the step after the restore shares the rest";
    }
}

// Kept shapes keep their boxes in the broad phase, and brought-back ones are boxed where they are.
TEST_F(UndoSharingTest, TheBroadPhaseFollowsARestoreThatKeepsTheLayout)
{
    const auto hits = [this](TRectF area) {
        std::vector<int> found;
        doc.shapeIndex().query(area, found);
        return found;
    };
    const TRectF below{2.4f, 11.5f, 2.6f, 11.5f};
    ASSERT_EQ(hits(below), std::vector<int>{});
    {
        TDocumentEdit edit(doc);
        edit.change(3)->drawLinePath({2.5f, 1}, {2.5f, 12}); // line 3 (index 2) moves
        edit.commit();
    }
    EXPECT_EQ(hits(below), std::vector<int>{2});
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(hits(below), std::vector<int>{});
    EXPECT_EQ(hits({1.9f, 9.5f, 2.1f, 9.5f}), std::vector<int>{2});
    EXPECT_EQ(hits({0.9f, 9.5f, 1.1f, 9.5f}), std::vector<int>{1});
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(hits(below), std::vector<int>{2});
}

// Selecting and the other marks of a click are no change of a shape's record: the shapes keep
// their recorded copies, and the snapshot keeps the selection beside them for redo.
TEST_F(UndoSharingTest, MarksKeepTheRecordedCopiesAndSnapshotsKeepTheSelection)
{
    {
        TDocumentEdit marks(doc);
        for (int id = 1; id <= 9; ++id) {
            TShapeMarks* shape = marks.mark(id);
            shape->SetSelected(id % 2 == 0);
            shape->setClickedPoint({1, 1});
            shape->setIsManuallyClicked(true);
            shape->setClickedPathIndex(1);
            shape->setIsSymmetryTarget(true);
        }
    }
    quint64 copies = copiesMade();
    nudgeLine9();
    EXPECT_EQ(copiesMade() - copies, 1u);

    ASSERT_TRUE(doc.undo());
    for (const TKV_Path* shape : drawing().shapes()) {
        EXPECT_FALSE(shape->Selected()) << shape->ID();
        EXPECT_FALSE(shape->IsManuallyClicked()) << shape->ID();
        EXPECT_FALSE(shape->IsSymmetryTarget()) << shape->ID();
        EXPECT_EQ(shape->ClickedPathIndex(), 0) << shape->ID();
    }
    ASSERT_TRUE(doc.redo());
    for (const TKV_Path* shape : drawing().shapes())
        EXPECT_EQ(shape->Selected(), shape->ID() % 2 == 0) << shape->ID();

    copies = copiesMade();
    nudgeLine9();
    EXPECT_EQ(copiesMade() - copies, 1u);
}

} // namespace
