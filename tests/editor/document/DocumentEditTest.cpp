/*
 * Tests how an edit turns changes to the drawing into undo steps, intersection records and
 * observer calls. Shapes enter or leave the document as soon as the edit is told, but
 * intersections of new outlines are found only at the commit, which also lets the mandala hook add
 * its copies, takes one snapshot and then reports the edit. An edit that goes out of scope commits
 * by itself, even during an exception; several tests rely on this and set up their shapes in a
 * block of their own.
 */
#include "editor/document/DocumentEdit.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentReplace.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Keeps the calls in their order, so a test can check that the snapshot comes before the report of
// the edit.
class TCountingObserver : public TDocumentObserver {
  public:
    void snapshotTaken() override { calls.push_back("snapshot"); }
    void drawingEdited() override { calls.push_back("edited"); }
    std::vector<std::string> calls;
};

std::unique_ptr<TKV_Path> straightLine(TPointF a, TPointF b)
{
    auto shape = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
    shape->drawLinePath(a, b);
    return shape;
}

class DocumentEditTest : public ::testing::Test {
  protected:
    DocumentEditTest()
    {
        // The observer is set after the start-up has finished, so its log begins empty.
        TDocumentReplace(doc, TDocumentReplace::startup()).finish();
        doc.setObserver(&observer);
    }

    // The start-up leaves one entry that is not a step of the user's, hence the 1 taken off.
    int undoSteps() const { return doc.undoCount() - 1; }

    TDocument doc;
    TCountingObserver observer;
};

TEST_F(DocumentEditTest, AddedShapesAreNumberedMeetAndMakeOneUndoStep)
{
    TDocumentEdit edit(doc);
    TKV_Path* a = edit.add(straightLine({0, 0}, {10, 10}), 0);
    TKV_Path* b = edit.add(straightLine({0, 10}, {10, 0}), 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->ID(), 1);
    EXPECT_EQ(b->ID(), 2);
    EXPECT_TRUE(doc.Intersections().isEmpty()) << "found at the commit, not before";

    EXPECT_TRUE(edit.commit());
    ASSERT_EQ(doc.Intersections().Count(), 1);
    EXPECT_TRUE(doc.Intersections().at(0).IsCrossing);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"snapshot", "edited"}));
    EXPECT_TRUE(doc.IsChanged());

    // The first commit used up the list of changes, so the same edit can be committed again
    // without a second snapshot.
    EXPECT_FALSE(edit.commit()) << "nothing changed since";
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(DocumentEditTest, AChangedOutlineMeetsAnewARestyledOneKeepsItsRecords)
{
    int movedId = 0;
    {
        TDocumentEdit edit(doc);
        edit.add(straightLine({0, 0}, {10, 10}), 0);
        movedId = edit.add(straightLine({0, 10}, {10, 0}), 0)->ID();
    }
    ASSERT_EQ(doc.Intersections().Count(), 1) << "an edit left without a commit commits";

    TDocumentEdit restyle(doc);
    // A colour does not move the outline, so the existing record stays valid and is kept
    // throughout.
    restyle.restyle(movedId)->setColor(0xFFFF0000u);
    EXPECT_EQ(doc.Intersections().Count(), 1);
    EXPECT_TRUE(restyle.commit());

    TDocumentEdit move(doc);
    // change() drops the shape's records at once, and the commit searches again with the final
    // outline only. The first position meets nothing; the second, from (0, 10) to (20, -10), meets
    // the diagonal at (5, 5). Both changes make one step, the third after the adding and the
    // restyling.
    move.change(movedId)->drawLinePath({20, 10}, {30, 0});
    EXPECT_TRUE(doc.Intersections().isEmpty());
    move.change(movedId)->drawLinePath({0, 10}, {20, -10});
    EXPECT_TRUE(move.commit());
    ASSERT_EQ(doc.Intersections().Count(), 1);
    EXPECT_EQ(doc.Intersections().at(0).Point, (TPointF{5, 5}));
    EXPECT_EQ(undoSteps(), 3);
}

TEST_F(DocumentEditTest, RemovedShapesTakeTheirIntersectionsAlong)
{
    int removedId = 0;
    {
        TDocumentEdit edit(doc);
        edit.add(straightLine({0, 0}, {10, 10}), 0);
        removedId = edit.add(straightLine({0, 10}, {10, 0}), 0)->ID();
    }
    TDocumentEdit edit(doc);
    // An unknown id is answered with false or null and leaves the edit without changes, so it
    // could not cause an empty undo step.
    EXPECT_FALSE(edit.remove(999));
    EXPECT_EQ(edit.change(999), nullptr);
    EXPECT_FALSE(edit.hasChanges());
    EXPECT_TRUE(edit.remove(removedId));
    EXPECT_TRUE(edit.commit());
    EXPECT_EQ(doc.PathList().Count(), 1);
    EXPECT_TRUE(doc.Intersections().isEmpty());
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(doc.PathList().Count(), 2);
}

TEST_F(DocumentEditTest, HiddenAndIndependentLayersAndHolesMeetNothing)
{
    const TShapeList& drawing = doc.PathList();
    int hidden = 0;
    {
        TDocumentEdit edit(doc);
        hidden = edit.addLayer(-1, QString(), true);
        const int independent = edit.addLayer(-1, QString(), true);
        // The layer is hidden within the same edit that adds its shape; intersections are looked
        // for at the commit, when the layer is already hidden.
        edit.setLayerVisible(hidden, false);
        edit.setIsIndependentLayer(independent, true);
        edit.add(straightLine({0, 0}, {10, 10}), hidden);
        edit.add(straightLine({0, 2}, {10, 12}), independent);
        auto hole = straightLine({5, 0}, {5, 10});
        hole->setShapeType(QStringLiteral("S_HOLE"));
        edit.add(std::move(hole), 0);
    }
    {
        // Clears whatever records the set-up left, so that a record found later can only come from
        // the new line.
        TDocumentEdit edit(doc);
        for (const TKV_Path* shape : drawing.shapes())
            edit.forgetIntersections(shape->ID());
    }
    // A new line on layer 0 crosses all three.
    TDocumentEdit edit(doc);
    // It would meet the hidden line at (5, 5), the independent one at (4, 6) and the hole at (5,
    // 5) if those took part.
    edit.add(straightLine({0, 10}, {10, 0}), 0);
    edit.commit();
    EXPECT_TRUE(doc.Intersections().isEmpty());
    TDocumentEdit(doc).setLayerVisible(hidden, true);
    TDocumentEdit again(doc);
    // Index 3 is the line added last. Naming it as changed without redrawing it is enough to have
    // its intersections searched again.
    again.change(drawing.at(3)->ID());
    again.commit();
    EXPECT_EQ(doc.Intersections().Count(), 1) << "the line on the layer shown again";
}

// Mandala copies made while an edit commits land in the same undo step and get their
// intersections too.
class TCopyingMandala : public IMandalaCopies {
  public:
    // Runs during the commit and gets the committing edit itself, so what it adds joins the same
    // step. The copy's own id is not handed back in a further call, which would otherwise add
    // copies without end.
    void updateMandalaCopies(TDocumentEdit& edit, const std::vector<int>& changedIds) override
    {
        seen = changedIds;
        edit.add(straightLine({0, 5}, {10, 5}), 0);
    }
    std::vector<int> seen;
};

TEST_F(DocumentEditTest, MandalaCopiesFollowInTheSameStep)
{
    TCopyingMandala mandala;
    doc.setMandalaCopies(&mandala);
    TDocumentEdit edit(doc);
    const int id = edit.add(straightLine({5, 0}, {5, 10}), 0)->ID();
    edit.commit();
    EXPECT_EQ(mandala.seen, (std::vector<int>{id}));
    EXPECT_EQ(doc.PathList().Count(), 2);
    // The copy runs along y = 5 and crosses the line at x = 5 once.
    EXPECT_EQ(doc.Intersections().Count(), 1);
    EXPECT_EQ(undoSteps(), 1);

    // A restyle names no outline: the copies are not asked.
    mandala.seen.clear();
    TDocumentEdit restyle(doc);
    restyle.restyled();
    restyle.commit();
    EXPECT_TRUE(mandala.seen.empty());
}

TEST_F(DocumentEditTest, ACommandThatThrowsStillLeavesAnUndoStep)
{
    // Leaving the block destroys the edit, which commits the line added before the throw. The
    // half-finished change stays in the drawing, but as a step the user can undo.
    EXPECT_THROW(
        {
            TDocumentEdit edit(doc);
            edit.add(straightLine({0, 0}, {10, 0}), 0);
            throw std::runtime_error("failed half way");
        },
        std::runtime_error);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(doc.PathList().Count(), 0);
}

} // namespace
