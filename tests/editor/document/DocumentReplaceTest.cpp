#include "editor/document/DocumentReplace.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "platform/Clock.h"

#include "common/TestSupport.h"

#include "TestShapes.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class TSnapshotCounter : public TDocumentObserver {
  public:
    void snapshotTaken() override { ++snapshots; }
    int snapshots = 0;
};

std::vector<int> shapeIdsOf(const TDocument& doc)
{
    std::vector<int> ids;
    for (const TKV_Path* shape : doc.PathList().shapes())
        ids.push_back(shape->ID());
    return ids;
}

// A document in use: started, two lines drawn (ids 1 and 2, two undo steps), saved once, changed
// since.
void startWithTwoLines(TDocument& doc)
{
    TDocumentReplace(doc, TDocumentReplace::startup()).finish();
    for (const float y : {0.0f, 5.0f}) {
        TDocumentEdit edit(doc);
        edit.add(testshapes::line({0, y}, {10, y}), 0);
        edit.commit();
    }
    TDocumentEdit(doc).setLastSavedTime(TClock::now());
}

class DocumentReplaceTest : public ::testing::Test {
  protected:
    DocumentReplaceTest()
    {
        startWithTwoLines(doc);
        doc.setObserver(&observer);
    }
    ~DocumentReplaceTest() override { doc.setObserver(nullptr); }

    TManualClock clock;
    TDocument doc;
    TSnapshotCounter observer;
};

TEST_F(DocumentReplaceTest, StartUpTakesTheFreshDrawingAsTheFirstUnchangedEntry)
{
    TDocument fresh;
    TDocumentReplace(fresh, TDocumentReplace::startup()).finish();
    EXPECT_EQ(fresh.undoCount(), 1);
    EXPECT_FALSE(fresh.IsChanged());
    EXPECT_TRUE(fresh.PathList().PrintPages().empty()) << "the fresh drawing is not emptied again";
    EXPECT_EQ(fresh.PathList().Layers().size(), 1u);
}

// What each replace keeps of the drawing before (two lines, ids 1 and 2, three undo entries).
// Open reads three lines: one with id 5, one without an id, one without an id in group 9.
TEST(DocumentReplaceKinds, NewOpenAndClearAllDifferAsTheCommandsNeed)
{
    const struct {
        const char* name;
        TDocumentReplace::TOptions options;
        bool readsFile;
        std::vector<int> ids;
        int undoCount;
        bool changed;
        int nextId;
    } cases[] = {
        // New: the id counter goes on above the ids of the drawing before.
        {"new", TDocumentReplace::newDrawing(), false, {}, 1, false, 3},
        // Open: ids above the largest id or group id of the file.
        {"open", TDocumentReplace::open(), true, {5, 10, 11}, 1, false, 12},
        // Clear all: one more undo step, changed, the counter going on.
        {"clear all", TDocumentReplace::clearAll(), false, {}, 4, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TManualClock clock;
        TDocument doc;
        startWithTwoLines(doc);
        clock.advanceMs(1000);
        TSnapshotCounter counter;
        doc.setObserver(&counter);
        {
            TDocumentReplace replace(doc, c.options);
            EXPECT_EQ(doc.PathList().Count(), 0) << "emptied first";
            EXPECT_TRUE(doc.Intersections().isEmpty());
            if (c.readsFile) {
                TShapeList& drawing = replace.drawing();
                auto numbered = testshapes::line({0, 0}, {10, 10});
                numbered->updateId(5);
                drawing.add(std::move(numbered), 0);
                drawing.add(testshapes::line({0, 10}, {10, 0}), 0);
                auto grouped = testshapes::line({20, 0}, {20, 10});
                grouped->setGroupID(9);
                drawing.add(std::move(grouped), 0);
                replace.renumber();
                EXPECT_TRUE(replace.findIntersections());
            }
            replace.finish();
        }
        EXPECT_EQ(counter.snapshots, 1) << "the observer hears of the replace once";
        EXPECT_EQ(shapeIdsOf(doc), c.ids);
        EXPECT_EQ(doc.undoCount(), c.undoCount);
        EXPECT_FALSE(doc.canRedo());
        EXPECT_EQ(doc.IsChanged(), c.changed);
        EXPECT_EQ(doc.Intersections().Count(), c.readsFile ? 1 : 0);
        EXPECT_EQ(doc.getNewID(), c.nextId);
        EXPECT_TRUE(doc.PathList().LastSavedTime().isNull()) << "no file holds this drawing yet";
        if (c.readsFile) {
            EXPECT_TRUE(doc.PathList().LastChangeTime().isNull());
        }
        doc.setObserver(nullptr);
    }
}

TEST_F(DocumentReplaceTest, ClearAllCanBeUndone)
{
    TDocumentReplace(doc, TDocumentReplace::clearAll()).finish();
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(shapeIdsOf(doc), (std::vector<int>{1, 2}));
}

// A load that fails half way still leaves a drawing with its one undo entry.
TEST_F(DocumentReplaceTest, AReplaceLeftWithoutFinishFinishes)
{
    {
        TDocumentReplace replace(doc, TDocumentReplace::open());
        replace.drawing().add(testshapes::line({0, 0}, {10, 0}), 0);
    }
    EXPECT_EQ(observer.snapshots, 1);
    EXPECT_EQ(doc.undoCount(), 1);
    EXPECT_FALSE(doc.IsChanged());
    EXPECT_EQ(shapeIdsOf(doc), std::vector<int>{3}) << "a shape without an id is numbered";
}

} // namespace
