#include "editor/document/Document.h"

#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"
#include "platform/Clock.h"
#include "platform/JsonWriter.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records what the document asks of the editor, with the history counts seen at each call.
class RecordingObserver : public TDocumentObserver {
  public:
    explicit RecordingObserver(const TDocument& doc) : FDoc(doc) {}

    void snapshotTaken() override { log("snapshot"); }
    void beforeRestore(TRestoreKind kind) override { log(name("before", kind)); }
    void afterRestore(TRestoreKind kind) override
    {
        log(name("after", kind));
        if (throwAfterRestore)
            throw std::runtime_error("repaint failed");
    }
    void setWaitCursor(bool on) override { log(on ? "wait" : "normal"); }

    std::vector<std::string> calls;
    bool throwAfterRestore = false;

  private:
    static std::string name(const char* what, TRestoreKind kind)
    {
        return std::string(what) + (kind == TRestoreKind::Undo ? " undo" : " redo");
    }
    void log(const std::string& call)
    {
        calls.push_back(call + " " + std::to_string(FDoc.undoCount()) + "/" +
                        std::to_string(FDoc.redoCount()));
    }
    const TDocument& FDoc;
};

// A document as the editor starts it: the empty drawing is the first snapshot, unchanged.
class UndoTest : public ::testing::Test {
  protected:
    UndoTest() { TDocumentReplace(doc, TDocumentReplace::startup()).finish(); }

    // A new selected line, as a drawing tool adds it: one undo step.
    TKV_Path* drawLine(TPointF from, TPointF to, int layer = 0)
    {
        auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
        line->drawLinePath(from, to);
        line->SetSelected(true);
        TDocumentEdit edit(doc);
        TKV_Path* added = edit.add(std::move(line), layer);
        edit.commit();
        return added;
    }
    // The wheel turns or scales the line (`notch`) without a snapshot; the step waits.
    void wheelLine(int id, TPointF from, TPointF to, TWheelNotch notch)
    {
        TDocumentEdit edit(doc);
        edit.change(id)->drawLinePath(from, to);
        edit.commitWithoutSnapshot();
        edit.countWheelNotch(notch, notch == TWheelNotch::Rotate ? 3 : 1);
    }

    // The drawing as text, bit for bit: every shape's record in drawing order and, with
    // `withSelection`, whether it is selected.
    QByteArray drawingText(bool withSelection) const
    {
        TJsonWriter out;
        out.beginArray();
        for (const TKV_Path* shape : doc.PathList().shapes()) {
            shape->toJson(out);
            if (withSelection)
                out.boolean(shape->Selected());
        }
        for (const TLayer& layer : doc.PathList().Layers())
            out.integer(layer.ID);
        out.endArray();
        return out.finish(false);
    }

    std::vector<int> shapeIds() const
    {
        std::vector<int> ids;
        for (const auto& shape : doc.PathList().shapes())
            ids.push_back(shape->ID());
        return ids;
    }

    TManualClock clock;
    TDocument doc;
};

TEST_F(UndoTest, FollowsTheHistoryThroughChangesUndoAndRedo)
{
    const struct {
        const char* action;
        bool restored; // what undo or redo returned
        std::vector<int> ids;
        int undoCount;
        int redoCount;
    } steps[] = {
        {"start", false, {}, 1, 0},    {"undo", false, {}, 1, 0}, // nothing to undo at start
        {"line", false, {1}, 2, 0},    {"line", false, {1, 2}, 3, 0},
        {"undo", true, {1}, 2, 1},     {"undo", true, {}, 1, 2},
        {"undo", false, {}, 1, 2},     {"redo", true, {1}, 2, 1},
        {"line", false, {1, 3}, 3, 0}, // a change after undo ends the redo history
        {"redo", false, {1, 3}, 3, 0}, {"undo", true, {1}, 2, 1},
        {"reload", false, {1}, 1, 0}, // a loaded project is the first entry
        {"undo", false, {1}, 1, 0},
    };
    for (const auto& step : steps) {
        const std::string action = step.action;
        bool restored = false;
        if (action == "line") {
            const float x = float(doc.LastID()) * 10;
            drawLine({x, 0}, {x, 50});
        } else if (action == "undo") {
            restored = doc.undo();
        } else if (action == "redo") {
            restored = doc.redo();
        } else if (action == "reload") {
            TDocumentReplace(doc, {.keepDrawing = true}).finish();
        }
        SCOPED_TRACE(action + " -> ids " + std::to_string(step.ids.size()));
        EXPECT_EQ(restored, step.restored);
        EXPECT_EQ(shapeIds(), step.ids);
        EXPECT_EQ(doc.undoCount(), step.undoCount);
        EXPECT_EQ(doc.redoCount(), step.redoCount);
        EXPECT_EQ(doc.canUndo(), step.undoCount >= 2);
        EXPECT_EQ(doc.canRedo(), step.redoCount >= 1);
    }
}

// A wheel turn changes the drawing without a snapshot; undo records it first and takes back
// exactly that turn.
TEST_F(UndoTest, UndoRecordsAPendingWheelChangeFirstAndUndoesIt)
{
    drawLine({0, 0}, {10, 0});
    wheelLine(1, {0, 0}, {0, 10}, TWheelNotch::Rotate); // turned by the wheel, 3 notches

    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.RequireSnapshotRotate(), 0);
    ASSERT_EQ(shapeIds(), std::vector<int>{1});
    EXPECT_EQ(doc.findShapeByID(1)->EndPt(), TPointF(10, 0));
    EXPECT_EQ(doc.undoCount(), 2);

    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(doc.findShapeByID(1)->EndPt(), TPointF(0, 10));
}

// Holding Ctrl+Shift, a wheel scaling may be pending when redo is pressed; it is a change like any
// other, so it stays and the redo history ends, instead of the scaling being thrown away.
TEST_F(UndoTest, RedoKeepsAPendingWheelChange)
{
    drawLine({0, 0}, {10, 0});
    drawLine({0, 5}, {10, 5});
    ASSERT_TRUE(doc.undo());
    wheelLine(1, {0, 0}, {20, 0}, TWheelNotch::Scale); // scaled by the wheel

    EXPECT_FALSE(doc.redo());
    EXPECT_EQ(doc.RequireSnapshotScale(), 0);
    EXPECT_EQ(shapeIds(), std::vector<int>{1});
    EXPECT_EQ(doc.findShapeByID(1)->EndPt(), TPointF(20, 0));
    EXPECT_FALSE(doc.canRedo());

    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.findShapeByID(1)->EndPt(), TPointF(10, 0));
}

TEST_F(UndoTest, FlushRecordsOnlyWhenAWheelChangeIsPending)
{
    TDocumentEdit(doc).recordPending();
    EXPECT_EQ(doc.undoCount(), 1);
    TDocumentEdit(doc).countWheelNotch(TWheelNotch::Rotate, -2);
    TDocumentEdit(doc).countWheelNotch(TWheelNotch::Scale, 1);
    TDocumentEdit(doc).recordPending();
    EXPECT_EQ(doc.undoCount(), 2);
    EXPECT_EQ(doc.RequireSnapshotRotate(), 0);
    EXPECT_EQ(doc.RequireSnapshotScale(), 0);
}

TEST_F(UndoTest, UndoDeselectsAndRedoKeepsTheRecordedSelection)
{
    drawLine({0, 0}, {10, 0}); // line 1 selected
    drawLine({0, 5}, {10, 5}); // lines 1 and 2 selected
    ASSERT_TRUE(doc.undo());
    EXPECT_FALSE(doc.findShapeByID(1)->Selected());

    ASSERT_TRUE(doc.redo());
    EXPECT_TRUE(doc.findShapeByID(1)->Selected());
    EXPECT_TRUE(doc.findShapeByID(2)->Selected());
}

// Print pages are not part of a snapshot; the ones set up stay through undo and redo.
TEST_F(UndoTest, KeepsThePrintPages)
{
    drawLine({0, 0}, {10, 0});
    {
        // Pages {(0, 0) printed, scale 0} and {(800, 0) not printed, scale 2}; one sub-group.
        TDocumentEdit edit(doc);
        edit.clearPrintPagesInfo();
        edit.addPrintPage({{800, 0}, false, 2});
        edit.addSubGroup({1});
    }

    ASSERT_TRUE(doc.undo());
    ASSERT_EQ(doc.PathList().PrintPages().size(), 2u);
    EXPECT_EQ(doc.PathList().PrintPages()[1].Offset, TPointF(800, 0));
    EXPECT_FALSE(doc.PathList().PrintPages()[1].Target);
    EXPECT_EQ(doc.PathList().PrintPages()[1].ScalePos, 2);
    EXPECT_EQ(doc.PathList().SubGroups().size(), 1u);

    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(doc.PathList().PrintPages().size(), 2u);
}

// Change A, save, change B, undo B: the drawing still differs from the file (A is not saved), so
// it counts as changed, stamped now, and a close asks before discarding it.
TEST_F(UndoTest, DrawingCountsAsChangedAfterUndoAndRedo)
{
    drawLine({0, 0}, {10, 0});
    doc.setChanged(false); // saved
    const QDateTime savedAt = TClock::now();
    TDocumentEdit(doc).setLastSavedTime(savedAt);
    drawLine({0, 5}, {10, 5});

    for (const bool isUndo : {true, false}) {
        SCOPED_TRACE(isUndo ? "undo" : "redo");
        doc.setChanged(false);
        clock.advanceMs(4000);
        ASSERT_TRUE(isUndo ? doc.undo() : doc.redo());
        EXPECT_TRUE(doc.IsChanged());
        EXPECT_EQ(doc.PathList().LastChangeTime(), TClock::now());
        EXPECT_EQ(doc.PathList().LastOperatedTime(), TClock::now());
        EXPECT_EQ(doc.PathList().LastSavedTime(), savedAt);
    }
}

// Records hold shape ids; a restore keeps those whose two shapes are in the restored drawing. The
// snapshots are taken of a drawing and records of the test's own, so that a record can name a
// shape the drawing lacks; restoring the first is the undo, the second the redo.
TEST(UndoSnapshot, RestoresIntersectionsWhoseShapesExist)
{
    TShapeList drawing;
    int id = 0;
    for (const auto& [from, to] :
         {std::pair<TPointF, TPointF>{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, {{20, 0}, {20, 10}}}) {
        auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, ++id);
        line->drawLinePath(from, to);
        drawing.add(std::move(line), 0);
    }
    TIntersections icts;
    icts.Add({{5, 5}, 1, 2, true});
    icts.Add({{10, 10}, 1, 3, false});
    icts.Add({{7, 7}, 1, 99, true}); // its second shape is not in the drawing
    const TUndoSnapshot before(drawing, icts);

    // Line 3 is deleted.
    icts.removeOfShape(3);
    drawing.remove(drawing.findShapeByID(3));
    const TUndoSnapshot after(drawing, icts);
    ASSERT_EQ(icts.Count(), 2);

    before.restoreInto(drawing, icts, true);
    ASSERT_EQ(icts.Count(), 2);
    EXPECT_EQ(icts.at(0).PathID2, 2);
    EXPECT_TRUE(icts.at(0).IsCrossing);
    EXPECT_EQ(icts.at(1).PathID2, 3);
    for (const TIntersection& ict : icts) {
        EXPECT_NE(drawing.findShapeByID(ict.PathID1), nullptr);
        EXPECT_NE(drawing.findShapeByID(ict.PathID2), nullptr);
    }

    after.restoreInto(drawing, icts, false);
    ASSERT_EQ(icts.Count(), 1);
    EXPECT_EQ(icts.at(0).Point, TPointF(5, 5));
}

TEST_F(UndoTest, RestoresLayersAndTheShapesOnThem)
{
    const TShapeList& drawing = doc.PathList();
    int second = 0;
    {
        TDocumentEdit edit(doc);
        second = edit.addLayer(-1, {}, true);
        edit.setLayerName(second, QStringLiteral("Lining"));
        edit.setLayerVisible(second, false);
        edit.setIsIndependentLayer(second, true);
    }
    drawLine({0, 0}, {10, 0}, second);
    {
        TDocumentEdit edit(doc);
        edit.deleteLayer(second);
        edit.remove(1);
        edit.commit();
    }

    ASSERT_TRUE(doc.undo());
    ASSERT_EQ(drawing.Layers().size(), 2u);
    EXPECT_EQ(drawing.LayerName(second), QStringLiteral("Lining"));
    EXPECT_FALSE(drawing.layerVisible(second));
    EXPECT_TRUE(drawing.IsIndependentLayer(second));
    EXPECT_EQ(doc.findShapeByID(1)->LayerID(), second);
}

// Restored shapes are fresh copies: changing them in place leaves the snapshot as recorded.
TEST_F(UndoTest, ChangingARestoredShapeLeavesTheSnapshotIntact)
{
    drawLine({0, 0}, {10, 0});
    drawLine({0, 5}, {10, 5});
    ASSERT_TRUE(doc.undo());
    // Changed in place, past the edit path, so that nothing records the change.
    TDocumentEdit(doc).amend(1)->editData().Translate(100, 0);
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(doc.findShapeByID(1)->Data().Points(0).Point, TPointF(0, 0));

    TDocumentEdit(doc).amend(1)->editData().Translate(0, 100);
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.findShapeByID(1)->Data().Points(0).Point, TPointF(0, 0));
}

// Snapshots share the shapes that did not change between them; a shape changed after a snapshot
// leaves the snapshot's copy as it was recorded, also when the change bypasses the edit.
TEST(UndoSnapshot, SharesWhatDidNotChangeAndKeepsWhatDid)
{
    TShapeList drawing;
    for (int id = 1; id <= 3; ++id) {
        auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, id);
        line->drawLinePath({0, float(id)}, {10, float(id)});
        drawing.add(std::move(line), 0);
    }
    TIntersections icts;
    icts.Add({{5, 1}, 1, 2, true});
    const TUndoSnapshot first(drawing, icts);

    drawing.findShapeByID(2)->drawLinePath({0, 50}, {10, 50});
    const TUndoSnapshot second(drawing, icts);
    ASSERT_EQ(first.shapes().size(), 3u);
    EXPECT_EQ(first.shapes()[0], second.shapes()[0]);
    EXPECT_EQ(first.shapes()[2], second.shapes()[2]);
    EXPECT_NE(first.shapes()[1], second.shapes()[1]);
    EXPECT_EQ(&first.intersections(), &second.intersections()) << "records unchanged: shared";
    EXPECT_EQ(first.shapes()[1]->StartPt(), TPointF(0, 2));
    EXPECT_EQ(second.shapes()[1]->StartPt(), TPointF(0, 50));
    // Taken after another one, a snapshot also shares its list where nothing changed.
    EXPECT_TRUE(TUndoSnapshot(drawing, icts, {}, &second).shapes().sharesItemWith(second.shapes(), 0));
    EXPECT_FALSE(TUndoSnapshot(drawing, icts, {}, &first).shapes().sharesItemWith(first.shapes(), 0));

    // Every way of lending a shape for changing drops its shared copy.
    const std::vector<std::function<TKV_Path*()>> lenders = {
        [&] { return drawing.at(0); },
        [&] { return drawing.findShapeByID(1); },
        [&] {
            const int group = drawing.addSubGroup({1});
            return drawing.shapesOfSubGroup(group).front();
        },
    };
    for (std::size_t i = 0; i < lenders.size(); ++i) {
        const TUndoSnapshot before(drawing, icts);
        lenders[i]()->setColor(0xFF0000F0u + i);
        const TUndoSnapshot after(drawing, icts);
        EXPECT_NE(before.shapes()[0]->Color(), after.shapes()[0]->Color()) << i;
        EXPECT_EQ(before.shapes()[1], after.shapes()[1]) << i;
    }
    icts.Add({{5, 3}, 1, 3, true});
    EXPECT_NE(&TUndoSnapshot(drawing, icts).intersections(), &second.intersections());

    // A renumbered shape is recorded afresh, and its old id is free again.
    ASSERT_TRUE(drawing.updateShapeId(drawing.findShapeByID(3), 7));
    const TUndoSnapshot renumbered(drawing, icts);
    EXPECT_EQ(renumbered.shapes()[2]->ID(), 7);
    EXPECT_EQ(drawing.findShapeByID(3), nullptr);
    EXPECT_EQ(drawing.findShapeByID(7)->ID(), 7);
}

// Many kinds of edits, then undo all of them and redo all of them: every state comes back bit
// for bit (undo unselects, redo keeps the recorded selection).
TEST_F(UndoTest, UndoAllAndRedoAllRestoreEveryStateBitForBit)
{
    std::vector<QByteArray> states = {drawingText(true)};
    std::vector<QByteArray> unselected = {drawingText(false)};
    const auto recorded = [&] {
        states.push_back(drawingText(true));
        unselected.push_back(drawingText(false));
    };
    for (int i = 0; i < 6; ++i) {
        drawLine({float(i), 0}, {float(i), 10});
        recorded();
    }
    {
        TDocumentEdit edit(doc);
        edit.change(2)->drawLinePath({0, 0}, {30, 30});
        edit.restyle(4)->setThickness(2.5f);
        edit.remove(5);
        edit.commit();
        recorded();
    }
    {
        TDocumentEdit edit(doc);
        const int layer = edit.addLayer(-1, {}, true);
        edit.moveInOrder(6, 0);
        auto dot = std::make_unique<TKV_Path>(0, 0xFF00FF00u, 1.0f, TStrokeDash::Solid, -1);
        dot->drawDotPath({3, 3}, 0.5f);
        edit.add(std::move(dot), layer);
        edit.commit();
        recorded();
    }
    wheelLine(3, {0, 0}, {-10, 5}, TWheelNotch::Rotate);
    ASSERT_TRUE(TDocumentEdit(doc).recordPending());
    recorded();
    {
        TDocumentEdit edit(doc);
        edit.floatShapes({1, 2});
        edit.floating(1)->editData().Translate(5, 5);
        edit.floating(2)->editData().Translate(5, 5);
        edit.land(true);
        recorded();
    }

    for (std::size_t k = states.size() - 1; k > 0; --k) {
        ASSERT_TRUE(doc.undo());
        EXPECT_EQ(drawingText(false), unselected[k - 1]) << "undo to state " << k - 1;
    }
    EXPECT_FALSE(doc.undo());
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(doc.redo());
        EXPECT_EQ(drawingText(true), states[k]) << "redo to state " << k;
    }
}

TEST_F(UndoTest, TellsTheEditorAroundSnapshotsAndRestores)
{
    RecordingObserver observer(doc);
    doc.setObserver(&observer);
    drawLine({0, 0}, {10, 0});
    TDocumentEdit(doc).countWheelNotch(TWheelNotch::Rotate, 1);
    doc.undo();
    doc.redo();
    doc.redo(); // nothing to redo: no calls
    const std::vector<std::string> expected = {
        "snapshot 2/0",                                                 // the line
        "snapshot 3/0",                                                 // the pending wheel turn
        "before undo 3/0", "wait 3/0", "after undo 2/1", "normal 2/1",  // undo
        "before redo 2/1", "wait 2/1", "after redo 3/0", "normal 3/0"}; // redo
    EXPECT_EQ(observer.calls, expected);
    doc.setObserver(nullptr);
}

TEST_F(UndoTest, WaitCursorEndsWhenARestoreFails)
{
    RecordingObserver observer(doc);
    doc.setObserver(&observer);
    drawLine({0, 0}, {10, 0});
    observer.throwAfterRestore = true;
    EXPECT_THROW(doc.undo(), std::runtime_error);
    ASSERT_FALSE(observer.calls.empty());
    EXPECT_EQ(observer.calls.back(), "normal 1/1");
    doc.setObserver(nullptr);
}

} // namespace
