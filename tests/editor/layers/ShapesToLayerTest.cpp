/*
 * Checks moving and duplicating selected shapes onto another layer, both as menu actions and by
 * calling the functions directly. Duplicates need new ids, and links between shapes must point at
 * the copies and never back at the originals. A layer that receives duplicates becomes
 * independent, which also changes the intersections of shapes nobody selected. Mandala copies are
 * covered with a small stand-alone updater hooked into the document, because shapes it moves
 * during an edit need their intersections found as well.
 */
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerFixture.h"
#include "editor/layers/LayerListItems.h"
#include "editor/layers/ShapesToLayer.h"

namespace {

using TShapesToLayerTest = LayerFixture;

TEST_F(TShapesToLayerTest, DuplicatesOnTheLayerBelowGetTheirOwnIdsGroupsSetsAndSeam)
{
    makeLayers(2, 0);
    // The seam runs before, h1, h2, linked both ways. Only the last two are selected below, so the
    // copied seam has to be cut at its start.
    TKV_Path& before = addHole({0, 0});
    TKV_Path& h1 = addHole({5, 0});
    TKV_Path& h2 = addHole({10, 0});
    before.setNextStitchID(h1.ID());
    h1.setPrevStitchID(before.ID());
    h1.setNextStitchID(h2.ID());
    h2.setPrevStitchID(h1.ID());
    TKV_Path& g1 = addLine({0, 10}, {10, 10});
    TKV_Path& g2 = addLine({0, 20}, {10, 20});
    const int group = editor().getNewID();
    g1.setGroupID(group);
    g2.setGroupID(group);
    TKV_Path& m1 = addLine({0, 30}, {10, 30});
    TKV_Path& m2 = addLine({0, 40}, {10, 40});
    m1.setMandalaID(4);
    m2.setMandalaID(4);
    select({&h1, &h2, &g1, &g2, &m1, &m2});
    const int steps = undoSteps();

    ASSERT_TRUE(run("actLayer_DuplicateSelectedShapesOnBelowLayer"));
    EXPECT_TRUE(drawing().IsIndependentLayer(1));
    EXPECT_EQ(layerListItems(drawing())[1].Text, QStringLiteral("** Layer 2 **"));
    EXPECT_EQ(activeLayer(), 1);
    EXPECT_EQ(undoSteps(), steps + 1);
    // Two holes, two grouped lines and one copy of the mandala set.
    ASSERT_EQ(drawing().Count(), 7 + 5);
    // Copies follow the seven originals in the same order: 7 and 8 are the holes, 9 and 10 the
    // grouped lines, and 11 stands for both m1 and m2.
    const TKV_Path& n1 = *drawing().at(7);
    const TKV_Path& n2 = *drawing().at(8);
    for (int i = 7; i < drawing().Count(); ++i)
        EXPECT_EQ(drawing().at(i)->LayerID(), 1);
    EXPECT_EQ(n1.PrevStitchID(), -1) << "the hole before the seam was not copied";
    EXPECT_EQ(n1.NextStitchID(), n2.ID());
    EXPECT_EQ(n2.PrevStitchID(), n1.ID());
    EXPECT_EQ(n2.NextStitchID(), -1);
    EXPECT_EQ(h1.PrevStitchID(), before.ID()) << "the original seam keeps its links";
    EXPECT_EQ(h1.NextStitchID(), h2.ID());
    EXPECT_EQ(h2.PrevStitchID(), h1.ID());
    const int newGroup = drawing().at(9)->GroupID();
    EXPECT_GE(newGroup, 1);
    EXPECT_NE(newGroup, group);
    EXPECT_EQ(drawing().at(10)->GroupID(), newGroup);
    EXPECT_GT(drawing().at(11)->MandalaID(), 0);
    EXPECT_NE(drawing().at(11)->MandalaID(), 4);

    editor().actUndoExecute();
    EXPECT_EQ(drawing().Count(), 7);
    // The independent mark belongs to the same undo step as the copies, so one undo takes back
    // both.
    EXPECT_FALSE(drawing().IsIndependentLayer(1));
}

TEST_F(TShapesToLayerTest, ALayerMadeIndependentByADuplicateLosesItsCrossLayerIntersections)
{
    makeLayers(2, 0);
    TKV_Path& a = addLine({0, 5}, {20, 5}, 0);
    addLine({10, 0}, {10, 10}, 1);
    ASSERT_EQ(recordsOf(a.ID()), 1);
    // The dot at (50, 50) is far from both lines, so copying it adds no crossing and the lost
    // record is due to the layer turning independent.
    TKV_Path& dot = add([] {
        auto shape = newTestShape();
        shape->drawDotPath({50, 50}, 0.5f);
        return shape;
    }());
    dot.SetSelected(true);
    duplicateSelectedShapesOnLayer(editor(), 1);
    EXPECT_EQ(recordsOf(a.ID()), 0);
}

TEST_F(TShapesToLayerTest, NothingSelectedMovesOrCopiesNothingAndRecordsNothing)
{
    makeLayers(2, 0);
    addLine({0, 0}, {10, 0});
    const int steps = undoSteps();
    moveSelectedShapesToLayer(editor(), 1);
    duplicateSelectedShapesOnLayer(editor(), 1);
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(drawing().Count(), 1);
    EXPECT_FALSE(drawing().IsIndependentLayer(1));
    EXPECT_EQ(countShapesOnLayer(drawing(), 0), 1);
    EXPECT_EQ(countShapesOnLayer(drawing(), 1), 0);
}

// Keeps every copy of a mandala set on the layer of the copy that changed, through the edit.
class TFollowLayerCopies : public IMandalaCopies {
  public:
    // Handles ids that no longer name a shape and shapes with set id 0, which belong to no set.
    // Siblings already on the right layer are left out, so they are not changed for nothing.
    void updateMandalaCopies(TDocumentEdit& edit, const std::vector<int>& changedIds) override
    {
        const TShapeList& drawing = edit.document().PathList();
        for (const int id : changedIds) {
            const TKV_Path* changed = drawing.findShapeByID(id);
            if (!changed || changed->MandalaID() == 0)
                continue;
            // Ids are gathered first and changed after the walk, so that edit.change does not
            // touch the shapes while they are being walked.
            std::vector<int> siblings;
            for (const TKV_Path* shape : drawing.shapes()) {
                if (shape->MandalaID() == changed->MandalaID() && shape->ID() != id &&
                    shape->LayerID() != changed->LayerID())
                    siblings.push_back(shape->ID());
            }
            for (const int sibling : siblings)
                edit.change(sibling)->setLayerID(changed->LayerID());
        }
    }
};

TEST_F(TShapesToLayerTest, MandalaCopiesMovedAlongFindTheirIntersectionsOnTheNewLayer)
{
    TFollowLayerCopies copies;
    editor().Document().setMandalaCopies(&copies);
    makeLayers(2, 0);
    TDocumentEdit(editor().Document()).setIsIndependentLayer(1, true);
    const TKV_Path& target = addLine({30, 0}, {30, 20}, 1);
    TKV_Path& m1 = addLine({0, 5}, {10, 5}, 0);
    // Only this copy crosses the target, at (30, 10); m1 ends at x = 10. Since m1 alone is
    // selected, the record expected at the end proves that m2 was moved and searched too.
    TKV_Path& m2 = addLine({25, 10}, {35, 10}, 0);
    m1.setMandalaID(3);
    m2.setMandalaID(3);
    ASSERT_EQ(recordsOf(target.ID()), 0);
    m1.SetSelected(true);
    moveSelectedShapesToLayer(editor(), 1);
    EXPECT_EQ(m2.LayerID(), 1);
    EXPECT_EQ(recordsOf(target.ID()), 1) << "the copy that followed meets the layer's line";
    // The document was given the address of a local object and outlives this body, so it has to
    // let go before the object is destroyed.
    editor().Document().setMandalaCopies(nullptr);
}

} // namespace
