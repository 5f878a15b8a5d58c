/*
 * Exercises a drawing model through its public interface: the layer list, the print pages, the
 * ordered list of shapes it owns, the lookup of shapes by id, and the sub groups that name shapes
 * by id. The tests build a drawing, directly or through a small fixture, change it, and then
 * compare whole id sequences, so that membership and order are checked together. Refused calls are
 * mostly followed by a check that the state stayed as it was. Layers, shapes and sub groups are
 * tied together by ids alone, which is why several tests remove one side and look at what the
 * other still holds.
 */
#include "model/drawing/ShapeList.h"

#include "common/TestSupport.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Only the id matters to these tests, so the other constructor arguments are fixed. The caller
// owns the result until it is handed to add or insert.
std::unique_ptr<TKV_Path> makeShape(int id)
{
    return std::make_unique<TKV_Path>(0, 0xFF000000u, 1.0f, TStrokeDash::Solid, id);
}

// Keeps the order of the layers, so one comparison covers which layers exist and where they stand.
std::vector<int> layerIds(const TShapeList& drawing)
{
    std::vector<int> ids;
    for (const TLayer& layer : drawing.Layers())
        ids.push_back(layer.ID);
    return ids;
}

std::vector<int> shapeIds(const TShapeList& drawing)
{
    std::vector<int> ids;
    for (const auto& shape : drawing.shapes())
        ids.push_back(shape->ID());
    return ids;
}

// A drawing whose shapes have the given ids, in that order, all on layer 0.
struct DrawingWithShapes {
    // The result of add is not checked here. A repeated non-negative id would be refused and leave
    // the list shorter than the one given, so pass distinct ids; negative ones may repeat.
    explicit DrawingWithShapes(std::initializer_list<int> ids)
    {
        for (int id : ids)
            drawing.add(makeShape(id), 0);
    }
    TShapeList drawing;
};

} // namespace

TEST(ShapeList, NewDrawingHasOneDefaultLayerAndNoPrintPage)
{
    const TShapeList drawing;
    ASSERT_EQ(drawing.Layers().size(), 1u);
    const TLayer& layer = drawing.Layers().front();
    EXPECT_EQ(layer.ID, 0);
    EXPECT_EQ(layer.Name, "Layer 1");
    EXPECT_TRUE(layer.Visible);
    EXPECT_FALSE(layer.Independent);
    EXPECT_TRUE(drawing.PrintPages().empty());
    EXPECT_EQ(drawing.Count(), 0);
    // Making the default layer does not count as a change, so the flag is clear and no change time
    // is recorded.
    EXPECT_FALSE(drawing.IsChanged());
    EXPECT_TRUE(drawing.LastChangeTime().isNull());
}

TEST(ShapeList, NewLayersAreCaptionedInTheDrawingsLanguage)
{
    // Supplies only the word for a language; the drawing adds the number itself.
    const auto caption = [](const QString& lang) {
        return lang == "de" ? QStringLiteral("Ebene") : QStringLiteral("Layer");
    };
    TShapeList drawing(caption, QStringLiteral("de"));
    EXPECT_EQ(drawing.LayerName(0), "Ebene 1");
    drawing.setLangID(QStringLiteral("en"));
    // The new layer gets id 1, and the number in its caption is the id plus one, hence 2. The
    // caption uses the language set just before, not the one given to the constructor.
    EXPECT_EQ(drawing.LayerName(drawing.addLayer(-1, QString(), true)), "Layer 2");
}

TEST(ShapeList, AddLayer)
{
    struct Case {
        const char* what;
        std::vector<int> existing;
        int layerId;
        int expectedId;
        const char* expectedName;
        bool expectedVisible;
    };
    // A negative id asks for a new one, the largest plus one: {0, 5} gives 6, captioned with 6 + 1
    // = 7. A given id that is free is used as it is, together with the name and visibility passed.
    // With INT_MAX present the next id would overflow, so the call is refused.
    const Case cases[] = {
        {"new id follows the largest", {0, 5}, -1, 6, "Layer 7", true},
        {"new id ignores name and visibility", {2}, -7, 3, "Layer 4", true},
        {"ids start over without layers", {}, -1, 0, "Layer 1", true},
        {"given id, name and visibility", {0}, 3, 3, "Cut", false},
        {"duplicate id refused", {0, 3}, 3, TShapeList::kNoLayer, "", false},
        {"no id left above the largest", {INT_MAX}, -1, TShapeList::kNoLayer, "", false},
    };
    for (const Case& c : cases) {
        TShapeList drawing;
        // Without this the default layer would take part in the numbering: the empty row would
        // yield 1 instead of 0, and layer 0 would keep its default name instead of "old".
        drawing.deleteLayer(0);
        for (int id : c.existing)
            drawing.addLayer(id, QStringLiteral("old"), true);

        // Every row passes "Cut" and hidden. Rows with a generated id must still end up with a
        // default caption and a visible layer, which shows that both arguments are ignored there.
        EXPECT_EQ(drawing.addLayer(c.layerId, QStringLiteral("Cut"), false), c.expectedId)
            << c.what;
        if (c.expectedId == TShapeList::kNoLayer) {
            // A refusal must neither add a layer nor rename the one that already has the id.
            EXPECT_EQ(layerIds(drawing), c.existing) << c.what;
            for (int id : c.existing)
                EXPECT_EQ(drawing.LayerName(id), "old") << c.what;
            continue;
        }
        // New layers go to the end of the list, whatever their id.
        EXPECT_EQ(drawing.Layers().back().ID, c.expectedId) << c.what;
        EXPECT_EQ(drawing.LayerName(c.expectedId), c.expectedName) << c.what;
        EXPECT_EQ(drawing.layerVisible(c.expectedId), c.expectedVisible) << c.what;
        EXPECT_FALSE(drawing.IsIndependentLayer(c.expectedId)) << c.what;
    }
}

TEST(ShapeList, LayerPropertiesChangeOnlyKnownLayers)
{
    TShapeList drawing;
    // The setters report whether the layer was found. The values differ from the defaults of a new
    // layer, so a setter that did nothing would be noticed.
    EXPECT_TRUE(drawing.setLayerVisible(0, false));
    EXPECT_TRUE(drawing.setIsIndependentLayer(0, true));
    EXPECT_TRUE(drawing.setLayerName(0, QStringLiteral("Stitching")));
    EXPECT_FALSE(drawing.layerVisible(0));
    EXPECT_TRUE(drawing.IsIndependentLayer(0));
    EXPECT_EQ(drawing.LayerName(0), "Stitching");

    const int unknown = 9;
    // For an unknown id the setters return false and create nothing, while the getters fall back
    // to false or an empty name.
    EXPECT_FALSE(drawing.setLayerVisible(unknown, true));
    EXPECT_FALSE(drawing.setIsIndependentLayer(unknown, true));
    EXPECT_FALSE(drawing.setLayerName(unknown, QStringLiteral("x")));
    EXPECT_FALSE(drawing.layerVisible(unknown));
    EXPECT_FALSE(drawing.IsIndependentLayer(unknown));
    EXPECT_EQ(drawing.LayerName(unknown), "");
    EXPECT_EQ(layerIds(drawing), std::vector<int>{0});
}

TEST(ShapeList, DeleteLayerLeavesItsShapes)
{
    TShapeList drawing;
    drawing.addLayer(2, QStringLiteral("Two"), true);
    drawing.add(makeShape(1), 2);

    EXPECT_TRUE(drawing.deleteLayer(2));
    EXPECT_FALSE(drawing.deleteLayer(2));
    EXPECT_EQ(layerIds(drawing), std::vector<int>{0});
    ASSERT_EQ(drawing.Count(), 1);
    // The shape keeps the id of the deleted layer. restoreLayers relies on such ids to bring
    // layers back.
    EXPECT_EQ(drawing.at(0)->LayerID(), 2);

    // Even the last layer may be deleted; numbering then starts again at 0.
    EXPECT_TRUE(drawing.deleteLayer(0));
    EXPECT_TRUE(drawing.Layers().empty());
    EXPECT_EQ(drawing.addLayer(-1, QString(), false), 0);
}

TEST(ShapeList, MoveLayerReorders)
{
    TShapeList drawing;
    drawing.addLayer(-1, QString(), true);
    drawing.addLayer(-1, QString(), true);

    EXPECT_TRUE(drawing.moveLayer(2, 0));
    EXPECT_EQ(layerIds(drawing), (std::vector<int>{2, 0, 1}));
    // Both arguments are positions, not ids. The list is {2, 0, 1} here, so position 0 holds id 2
    // and moving it to the end gives {0, 1, 2}; moving id 0 instead would give {2, 1, 0}.
    EXPECT_TRUE(drawing.moveLayer(0, 2));
    EXPECT_EQ(layerIds(drawing), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(drawing.indexOfLayer(2), 2);
    EXPECT_EQ(drawing.indexOfLayer(7), -1);
    // Position 3 equals the number of layers and is already out of range, since the target is the
    // final position of the moved layer.
    EXPECT_FALSE(drawing.moveLayer(0, 3));
    EXPECT_FALSE(drawing.moveLayer(-1, 0));
    EXPECT_EQ(layerIds(drawing), (std::vector<int>{0, 1, 2}));
}

TEST(ShapeList, RestoreLayersAddsTheLayersShapesUse)
{
    // The caption function answers "Ebene" to everything, so a restored name starting with "Layer"
    // proves that restoring does not ask it.
    TShapeList drawing([](const QString&) { return QStringLiteral("Ebene"); },
                       QStringLiteral("de"));
    drawing.setLayerName(0, QStringLiteral("Outline"));
    drawing.add(makeShape(1), 0);
    drawing.add(makeShape(2), 3);
    drawing.add(makeShape(3), 3);
    drawing.add(makeShape(4), 1);

    drawing.restoreLayers();

    // Missing layers are appended in the order in which shapes first use them, once each: 3 comes
    // before 1 although two shapes use 3. Layer 0 exists already and keeps its name.
    EXPECT_EQ(layerIds(drawing), (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(drawing.LayerName(0), "Outline");
    EXPECT_EQ(drawing.LayerName(3), "Layer 4"); // not translated
    EXPECT_EQ(drawing.LayerName(1), "Layer 2");
    EXPECT_TRUE(drawing.layerVisible(3));
    EXPECT_FALSE(drawing.IsIndependentLayer(3));
}

TEST(ShapeList, CopyLayersFromReplacesAllLayers)
{
    TShapeList source;
    source.addLayer(4, QStringLiteral("Holes"), false);
    source.setIsIndependentLayer(4, true);
    // Puts the source in the order {4, 0}, which differs from the order of creation, so that
    // copying the order is checked too.
    source.moveLayer(1, 0);
    TShapeList copy;
    copy.addLayer(7, QStringLiteral("Gone"), true);

    copy.copyLayersFrom(source);
    // Copying a drawing onto itself must change nothing; emptying the target before reading the
    // source would lose all layers here.
    copy.copyLayersFrom(copy);

    EXPECT_EQ(layerIds(copy), (std::vector<int>{4, 0}));
    EXPECT_EQ(copy.LayerName(4), "Holes");
    EXPECT_FALSE(copy.layerVisible(4));
    EXPECT_TRUE(copy.IsIndependentLayer(4));
    EXPECT_EQ(copy.indexOfLayer(7), -1);
}

TEST(ShapeList, ClearAllStartsOverButKeepsSubGroups)
{
    TShapeList drawing;
    drawing.addLayer(5, QStringLiteral("Five"), true);
    // With the default layer gone, clearAll has to create it anew rather than merely keep it.
    drawing.deleteLayer(0);
    drawing.add(makeShape(1), 5);
    drawing.add(makeShape(2), 5);
    drawing.addSubGroup({1, 2});
    // The first page differs from a default page in offset, target and scale position, so the
    // checks below can tell a fresh page from a kept one.
    drawing.addPrintPage({{10, 20}, false, 3});
    drawing.addPrintPage({});
    drawing.setIsChanged(true);
    const QDateTime time(QDate(2026, 3, 1), QTime(9, 30));
    drawing.setLastChangeTime(time);
    drawing.setLastSavedTime(time);
    drawing.setLastOperatedTime(time);

    drawing.clearAll();

    EXPECT_EQ(drawing.Count(), 0);
    // The lookup must be emptied along with the list, or it would point at freed shapes.
    EXPECT_EQ(drawing.findShapeByID(1), nullptr);
    EXPECT_EQ(layerIds(drawing), std::vector<int>{0});
    EXPECT_EQ(drawing.LayerName(0), "Layer 1");
    // After clearing there is one default page, whereas a newly constructed drawing has none.
    ASSERT_EQ(drawing.PrintPages().size(), 1u);
    EXPECT_TRUE(drawing.PrintPages()[0].Offset.isExactly({0, 0}));
    EXPECT_TRUE(drawing.PrintPages()[0].Target);
    EXPECT_EQ(drawing.PrintPages()[0].ScalePos, 0);
    EXPECT_FALSE(drawing.IsChanged());
    EXPECT_TRUE(drawing.LastChangeTime().isNull());
    EXPECT_TRUE(drawing.LastSavedTime().isNull());
    EXPECT_TRUE(drawing.LastOperatedTime().isNull());
    // The sub group still lists ids 1 and 2 although no shape has them any more.
    EXPECT_EQ(drawing.SubGroups(), std::vector<TShapeIdList>{TShapeIdList({1, 2})});
}

TEST(ShapeList, PrintPagesAreAddedChangedAndRemoved)
{
    TShapeList drawing;
    EXPECT_EQ(drawing.printPage(0), nullptr);
    EXPECT_EQ(drawing.addPrintPage({{1, 2}, true, 1}), 0);
    EXPECT_EQ(drawing.addPrintPage({{3, 4}, false, 4}), 1);

    // The pointer leads to the stored page, so what is written through it shows up in PrintPages.
    TPrintPage* second = drawing.printPage(1);
    ASSERT_NE(second, nullptr);
    second->Target = true;
    second->Offset = {5, 6};
    EXPECT_TRUE(drawing.PrintPages()[1].Target);

    EXPECT_FALSE(drawing.deletePrintPage(2));
    EXPECT_TRUE(drawing.deletePrintPage(0));
    ASSERT_EQ(drawing.PrintPages().size(), 1u);
    // Removing page 0 moves the second page down to index 0; its changed offset and scale position
    // 4 identify it.
    EXPECT_TRUE(drawing.PrintPages()[0].Offset.isExactly({5, 6}));
    EXPECT_EQ(drawing.PrintPages()[0].ScalePos, 4);

    drawing.setPrintPages({{{7, 8}, false, 2}, {}});
    EXPECT_EQ(drawing.PrintPages().size(), 2u);
    // Clearing leaves one default page rather than an empty list.
    drawing.clearPrintPagesInfo();
    ASSERT_EQ(drawing.PrintPages().size(), 1u);
    EXPECT_TRUE(drawing.PrintPages()[0].Offset.isExactly({0, 0}));
    EXPECT_TRUE(drawing.PrintPages()[0].Target);
}

TEST(ShapeList, AddPutsTheShapeOnTheLayerAndRefusesTakenIds)
{
    TShapeList drawing;
    // The result is the index of the new shape. Layer 2 does not exist in this drawing, yet the
    // shape is accepted and carries that layer id.
    EXPECT_EQ(drawing.add(makeShape(4), 2), 0);
    EXPECT_EQ(drawing.add(makeShape(5), 0), 1);
    EXPECT_EQ(drawing.at(0)->LayerID(), 2);
    TKV_Path* first = drawing.at(0);

    // A taken id is refused by add with -1 and by insert with false. The pointer saved above shows
    // that the stored shape was not replaced.
    EXPECT_EQ(drawing.add(makeShape(4), 0), -1);
    EXPECT_FALSE(drawing.insert(0, makeShape(5)));
    EXPECT_EQ(drawing.add(nullptr, 0), -1);
    // Id 6 is free, so the refusal is due to the index alone: 3 lies beyond the end of a list of
    // two.
    EXPECT_FALSE(drawing.insert(3, makeShape(6)));
    EXPECT_EQ(shapeIds(drawing), (std::vector<int>{4, 5}));
    EXPECT_EQ(drawing.findShapeByID(4), first);
    EXPECT_EQ(drawing.at(2), nullptr);
    EXPECT_EQ(drawing.at(-1), nullptr);

    // Shapes not numbered yet may share their negative id; they are never found by it.
    EXPECT_EQ(drawing.add(makeShape(-1), 0), 2);
    EXPECT_TRUE(drawing.insert(0, makeShape(-1)));
    EXPECT_EQ(drawing.Count(), 4);
    EXPECT_EQ(drawing.findShapeByID(-1), nullptr);
}

TEST(ShapeList, LookupByIdFollowsRemovalsAndReorders)
{
    DrawingWithShapes fixture{10, 11, 12, 13, 14};
    TShapeList& drawing = fixture.drawing;

    // The list goes from {10, 11, 12, 13, 14} to {10, 12, 13, 14} here, then {10, 12, 14} after
    // the removal, {12, 14, 10} after the move, {14, 12, 10} after the exchange and {14, 11, 12,
    // 10} after the insertion.
    std::unique_ptr<TKV_Path> taken = drawing.takeAt(1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->ID(), 11);
    // The shape is alive but no longer belongs to the drawing, so there is nothing to hand back.
    EXPECT_EQ(drawing.remove(taken.get()), nullptr);
    drawing.remove(drawing.findShapeByID(13)); // freed here
    EXPECT_TRUE(drawing.move(0, 2));
    EXPECT_TRUE(drawing.exchange(0, 1));
    EXPECT_TRUE(drawing.insert(1, std::move(taken)));
    EXPECT_FALSE(drawing.move(0, 4));
    EXPECT_FALSE(drawing.exchange(-1, 0));
    EXPECT_EQ(drawing.takeAt(4), nullptr);

    EXPECT_EQ(shapeIds(drawing), (std::vector<int>{14, 11, 12, 10}));
    // After all these steps the lookup by id and the position in the list must still agree for
    // every shape.
    for (int i = 0; i < drawing.Count(); ++i) {
        const int id = drawing.at(i)->ID();
        EXPECT_EQ(drawing.findShapeByID(id), drawing.at(i)) << id;
        EXPECT_EQ(drawing.indexOf(drawing.findShapeByID(id)), i) << id;
    }
    EXPECT_EQ(drawing.findShapeByID(13), nullptr);
    EXPECT_EQ(drawing.add(makeShape(13), 0), 4); // the id is free again
}

TEST(ShapeList, UpdateShapeIdKeepsTheLookupRight)
{
    DrawingWithShapes fixture{-1, 3};
    TShapeList& drawing = fixture.drawing;
    TKV_Path* unnumbered = drawing.at(0);

    // Id 3 belongs to the other shape, so the change is refused and the shape stays unnumbered.
    EXPECT_FALSE(drawing.updateShapeId(unnumbered, 3));
    EXPECT_TRUE(drawing.updateShapeId(unnumbered, 8));
    EXPECT_EQ(drawing.findShapeByID(8), unnumbered);
    EXPECT_TRUE(drawing.updateShapeId(unnumbered, 9));
    EXPECT_EQ(drawing.findShapeByID(8), nullptr);
    EXPECT_EQ(drawing.findShapeByID(9), unnumbered);

    // A shape that is not in the drawing must not be entered in its lookup either.
    const auto stranger = makeShape(20);
    EXPECT_FALSE(drawing.updateShapeId(stranger.get(), 21));
    EXPECT_EQ(drawing.findShapeByID(21), nullptr);
}

TEST(ShapeList, IdChangedBehindTheDrawingsBackIsNotReportedUnderTheOldId)
{
    DrawingWithShapes fixture{5, 6};
    TShapeList& drawing = fixture.drawing;
    // Changes the id on the shape itself, so the drawing is not told. The lookup must then reject
    // its old entry for 5 and still find the shape under 7.
    drawing.at(0)->updateId(7);

    EXPECT_EQ(drawing.findShapeByID(5), nullptr);
    EXPECT_EQ(drawing.findShapeByID(7), drawing.at(0));

    // Freed after another silent change: no entry may keep pointing at it.
    drawing.at(1)->updateId(1);
    // The shape was added as 6 but carries 1 when it is taken out. Clearing only the entry for its
    // current id would leave the one for 6 pointing at freed memory.
    drawing.takeAt(1).reset();
    EXPECT_EQ(drawing.findShapeByID(6), nullptr);
    EXPECT_EQ(drawing.findShapeByID(1), nullptr);
    EXPECT_EQ(drawing.add(makeShape(6), 0), 1);
}

TEST(ShapeList, SubGroupsKeepIdsAndSkipShapesThatLeft)
{
    DrawingWithShapes fixture{1, 2, 3};
    TShapeList& drawing = fixture.drawing;
    EXPECT_EQ(drawing.addSubGroup({3, 2, 1}), 0);
    EXPECT_EQ(drawing.addSubGroup({2}), 1);

    drawing.remove(drawing.findShapeByID(2)); // freed
    TKV_Path* third = drawing.findShapeByID(3);
    drawing.move(2, 0);

    // The result follows the order of ids in the group, {3, 2, 1}, and passes over 2, whose shape
    // is gone.
    EXPECT_EQ(drawing.shapesOfSubGroup(0),
              (std::vector<TKV_Path*>{third, drawing.findShapeByID(1)}));
    // Group 1 still exists but its only shape has left; group 2 never existed. Both give an empty
    // list.
    EXPECT_TRUE(drawing.shapesOfSubGroup(1).empty());
    EXPECT_TRUE(drawing.shapesOfSubGroup(2).empty());

    EXPECT_TRUE(drawing.deleteSubGroup(0));
    EXPECT_FALSE(drawing.deleteSubGroup(1));
    // The former group 1 is now the only one and still holds id 2, because removing a shape does
    // not edit the groups.
    EXPECT_EQ(drawing.SubGroups(), std::vector<TShapeIdList>{TShapeIdList{2}});
}
