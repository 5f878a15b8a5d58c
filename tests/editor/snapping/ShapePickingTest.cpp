#include "SnappingFixture.h"
#include "editor/pallets/Pallets.h"
#include "editor/view/ViewTransform.h"

namespace {

class ShapePickingTest : public SnappingFixture {
  protected:
    enum TSetting { Plain, Move, Click };

    std::vector<const TKV_Path*> at(TPointF pt, TSetting setting, bool includeOther = false,
                                    bool allLayers = false)
    {
        return snapping().findShapesAt(drawing(), setting == Move, pt, setting == Click,
                                       includeOther, allLayers);
    }
};

TEST_F(ShapePickingTest, PickRadiusFollowsTheSettingAndTheZoom)
{
    addLine({0, 50}, {100, 50});
    struct Case {
        float pixelsAside;
        bool plain, move, click;
    };
    // The radius is the diagonal of a square of 4, 7 or 10 pixels: 5.66, 9.90, 14.14.
    for (const Case c : {Case{5, true, true, true}, Case{6, false, true, true},
                         Case{10, false, false, true}, Case{14.5f, false, false, false}}) {
        for (const float scale : {10.0f, 2.0f}) {
            editor().View().setScale({scale, scale});
            const TPointF pt{50, 50 + c.pixelsAside / scale};
            EXPECT_EQ(at(pt, Plain).size(), c.plain ? 1u : 0u) << c.pixelsAside << " @" << scale;
            EXPECT_EQ(at(pt, Move).size(), c.move ? 1u : 0u) << c.pixelsAside << " @" << scale;
            EXPECT_EQ(at(pt, Click).size(), c.click ? 1u : 0u) << c.pixelsAside << " @" << scale;
        }
    }
}

TEST_F(ShapePickingTest, TopmostFirstAndTheNearestHitTakesItsSegment)
{
    // An open square (segments 1 to 3) under a line drawn later beside its right side.
    TKV_Path& square = addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    TKV_Path& line = addLine({11, 0}, {11, 10});
    square.setClickedPathIndex(99);
    line.setClickedPathIndex(99);

    // Nearer the square: both hit, the line first; the square's right side is clicked.
    EXPECT_EQ(idsOf(at({10.3f, 5}, Move)), (std::vector<int>{line.ID(), square.ID()}));
    EXPECT_EQ(square.ClickedPathIndex(), 2);

    // Nearer the line: the square, hit but not the nearest, keeps its clicked segment.
    square.setClickedPathIndex(99);
    EXPECT_EQ(idsOf(at({10.6f, 5}, Move)), (std::vector<int>{line.ID(), square.ID()}));
    EXPECT_EQ(line.ClickedPathIndex(), 1);
    EXPECT_EQ(square.ClickedPathIndex(), 99);
}

TEST_F(ShapePickingTest, SegmentsOfNoLengthAreNeverHit)
{
    // A line whose ends coincide, and a path that starts with a segment of no length.
    addLine({20, 20}, {20, 20});
    TKV_Path& path = addPolyline({{0, 0}, {0, 0}, {10, 0}});

    EXPECT_TRUE(at({60, 60}, Click, true, true).empty());
    EXPECT_TRUE(at({20.3f, 20}, Click, true, true).empty());
    // Beside the common point, the segment that has a length is the one clicked.
    EXPECT_EQ(idsOf(at({-0.3f, 0.3f}, Plain, true)), std::vector<int>{path.ID()});
    EXPECT_EQ(path.ClickedPathIndex(), 2);
}

TEST_F(ShapePickingTest, DotsByCentreEllipsesAtTheCentreTextsAndTemplatesInside)
{
    auto dot = newShape();
    dot->drawDotPath({5, 5}, 0.2f);
    const int dotId = add(std::move(dot)).ID();
    const int circleId = addCircle({30, 5}, 20).ID();
    // A text and a template path: closed rectangles 20 x 10 mm.
    const int textId =
        addPolyline({{0, 20}, {20, 20}, {20, 30}, {0, 30}, {0, 20}}, shapetype::Text).ID();
    const int templateId = addPolyline({{30, 20}, {50, 20}, {50, 30}, {30, 30}, {30, 20}}).ID();

    EXPECT_EQ(idsOf(at({5.5f, 5}, Plain)), std::vector<int>{dotId});
    EXPECT_TRUE(at({5.6f, 5}, Plain).empty());
    EXPECT_EQ(idsOf(at({30, 5}, Plain)), std::vector<int>{circleId});
    EXPECT_TRUE(at({30.5f, 5}, Plain).empty());
    EXPECT_EQ(idsOf(at({10, 25}, Plain)), std::vector<int>{textId});
    EXPECT_TRUE(at({40, 25}, Plain).empty());
    EXPECT_EQ(idsOf(at({40, 25}, Plain, true)), std::vector<int>{templateId});
}

TEST_F(ShapePickingTest, HiddenLineTypesAndLayersAndOtherLayersAreNotHit)
{
    const int otherLayer = addLayer();
    TKV_Path& hiddenType = addLine({0, 0}, {10, 0});
    TKV_Path& fromCatalog = addLine({0, 10}, {10, 10});
    TKV_Path& onOtherLayer = addLine({0, 20}, {10, 20}, otherLayer);
    TPalletList& pallets = editor().PalletList();
    const TDrawPallet& entry = *pallets.at(4);
    for (TKV_Path* s : {&hiddenType, &fromCatalog}) {
        s->setColor(entry.Color());
        s->setDash(entry.Dash());
    }
    pallets.at(pallets.findPalletOfShape(hiddenType))->setIsVisible(false);
    fromCatalog.setCatalogGUID(QUuid::createUuid());

    EXPECT_TRUE(at({5, 0}, Plain, false, true).empty());
    EXPECT_EQ(idsOf(at({5, 10}, Plain)), std::vector<int>{fromCatalog.ID()});
    EXPECT_TRUE(at({5, 20}, Plain).empty());
    EXPECT_EQ(idsOf(at({5, 20}, Plain, false, true)), std::vector<int>{onOtherLayer.ID()});
    setLayerVisible(otherLayer, false);
    EXPECT_TRUE(at({5, 20}, Plain, false, true).empty());
}

TEST_F(ShapePickingTest, AClickAmongSeveralShapesKeepsTheNearestAndThoseEndingAtTheSnapPoint)
{
    // Two lines crossing at (50, 10); the click lies nearer the horizontal one.
    TKV_Path& across = addLine({0, 10}, {100, 10});
    TKV_Path& down = addLine({50, 0}, {50, 20});
    const TPointF click{50.3f, 10.1f};
    EXPECT_EQ(idsOf(at(click, Click)), std::vector<int>{across.ID()});
    EXPECT_EQ(idsOf(at(click, Move)), (std::vector<int>{down.ID(), across.ID()}));

    // A line that starts where the click snaps to stays beside the nearest one.
    TKV_Path& fromCrossing = addLine({50, 10}, {50, 30});
    EXPECT_EQ(idsOf(at(click, Click)), (std::vector<int>{fromCrossing.ID(), across.ID()}));
}

TEST_F(ShapePickingTest, ScreenPositionsOtherLayersAndTheSelection)
{
    const int otherLayer = addLayer();
    TKV_Path& mine = addLine({0, 10}, {100, 10});
    TKV_Path& theirs = addLine({0, 10.2f}, {100, 10.2f}, otherLayer);
    // A point 5 pixels beside the line on the canvas, converted without snapping.
    EXPECT_EQ(
        idsOf(snapping().findShapesAtScreenPos(drawing(), false, false, false, false, 500, 105)),
        std::vector<int>{mine.ID()});

    EXPECT_EQ(snapping().findShapeOnOtherLayerAt(500, 101), &theirs);
    EXPECT_EQ(snapping().findShapeOnOtherLayerAt(500, 300), nullptr);
    EXPECT_EQ(snapping().findSelectedShapeAt(500, 101), nullptr);
    mine.SetSelected(true);
    EXPECT_EQ(snapping().findSelectedShapeAt(500, 101), &mine);
}

} // namespace
