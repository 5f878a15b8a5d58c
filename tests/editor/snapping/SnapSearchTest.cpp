#include "SnappingFixture.h"
#include "editor/document/Document.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace {

class SnapSearchTest : public SnappingFixture {
  protected:
    // The snap target within radiusPx of the drawing point `at` (mm), over the drawing.
    std::optional<TPointF> snapAt(TPointF at, float radiusPx = 5, bool excludeSelected = false,
                                  bool excludeHoles = false)
    {
        return snapIn(drawing(), at, radiusPx, excludeSelected, excludeHoles);
    }
    std::optional<TPointF> snapIn(const TShapeList& list, TPointF at, float radiusPx = 5,
                                  bool excludeSelected = false, bool excludeHoles = false)
    {
        const TPointF screen = editor().View().realToScreen(at);
        TPointF pt{-1, -1};
        if (!snapping().findSnapPoint(list, excludeSelected, screen.x, screen.y, radiusPx, pt,
                                      excludeHoles))
            return std::nullopt;
        return pt;
    }
    void pressDrawingTool()
    {
        editor().Tools().add(std::make_unique<TDrawingToolStub>());
        editor().sbToolsClick(TDrawingToolStub::toolName());
    }
};

// Intersections are computed points: a ten-thousandth of a mm aside is the same.
MATCHER_P2(IsPoint, x, y, "")
{
    return arg && std::abs(arg->x - float(x)) < 1e-4f && std::abs(arg->y - float(y)) < 1e-4f;
}

TEST_F(SnapSearchTest, TheCursorOnATargetDoesNotSnapAThousandthAwayItDoes)
{
    addLine({10, 10}, {30, 10});
    EXPECT_EQ(snapAt({10, 10}), std::nullopt);
    EXPECT_THAT(snapAt({10.001f, 10}), IsPoint(10, 10));
    EXPECT_THAT(snapAt({10, 10.5f}), IsPoint(10, 10));
    EXPECT_EQ(snapAt({10, 10.6f}), std::nullopt);
}

TEST_F(SnapSearchTest, NearestWinsAndTheFirstOfEqualsStays)
{
    // Grip points 1 mm above and below the cursor: the earlier shape's wins.
    addLine({0, 9}, {10, 9});
    addLine({0, 11}, {10, 11});
    EXPECT_THAT(snapAt({5, 10}, 20), IsPoint(5, 9));
    EXPECT_THAT(snapAt({5, 10.1f}, 20), IsPoint(5, 11));

    // An intersection comes after the shapes' own points: a line crossing the end of another
    // 2 mm before it.
    addLine({20, 0}, {20, 20});
    addLine({-4, -6}, {36, 34});
    EXPECT_THAT(snapAt({20, 19}, 20), IsPoint(20, 20));
    EXPECT_THAT(snapAt({20, 18.9f}, 20), IsPoint(20, 18));
}

TEST_F(SnapSearchTest, ExtraTargetsComeRightAfterTheFirstShapeThatIsNotSkipped)
{
    addLine({100, 100}, {110, 100}); // out of reach, but the first shape of the drawing
    addLine({0, 0}, {10, 0});
    editor().Snap().addSnapPoint({5, 2});
    // Equally near (1 mm) as the second line's middle: the extra target was tried first.
    EXPECT_THAT(snapAt({5, 1}, 20), IsPoint(5, 2));

    // In a list whose first shape is the line in reach, the line's point was tried first.
    TShapeList list;
    list.add(drawing().at(1)->createCopy(), 0);
    list.add(drawing().at(0)->createCopy(), 0);
    EXPECT_THAT(snapIn(list, {5, 1}, 20), IsPoint(5, 0));

    // A list without shapes, or with template paths only, offers no extra target.
    EXPECT_EQ(snapIn(TShapeList(), {5, 1}, 20), std::nullopt);
    TShapeList templates;
    auto path = newShape();
    path->drawLinePath({50, 50}, {60, 50});
    path->setShapeType(shapetype::Other);
    templates.add(std::move(path), 0);
    EXPECT_EQ(snapIn(templates, {5, 1}, 20), std::nullopt);
}

TEST_F(SnapSearchTest, WhatEachShapeOffers)
{
    auto bezier = newShape();
    bezier->drawBezierPath({0, 0}, {3, 5}, {7, 5}, {10, 0});
    add(std::move(bezier));
    auto text = addPolyline({{20, 0}, {30, 0}, {30, 5}, {20, 5}, {20, 0}}, shapetype::Text).ID();
    setUp(text).setTextRadius(4);
    addPolyline({{40, 0}, {50, 0}});
    TKV_Path& hole = addPolyline({{60, 0}, {60.5f, 0}}, shapetype::Hole);
    hole.setCenter({60, 10});
    TKV_Path& selected = addLine({70, 0}, {80, 0});
    selected.SetSelected(true);

    EXPECT_THAT(snapAt({3, 4.8f}), IsPoint(3, 5));      // a control point of the Bezier
    EXPECT_THAT(snapAt({24.2f, 0.2f}), IsPoint(24, 0)); // the text's point, not its outline
    EXPECT_EQ(snapAt({20.1f, 0}), std::nullopt);
    EXPECT_EQ(snapAt({40.1f, 0}), std::nullopt); // template paths offer nothing
    EXPECT_THAT(snapAt({60.1f, 10}), IsPoint(60, 10));
    EXPECT_EQ(snapAt({60.1f, 10}, 5, false, true), std::nullopt);
    EXPECT_THAT(snapAt({70.1f, 0}), IsPoint(70, 0));
    EXPECT_EQ(snapAt({70.1f, 0}, 5, true), std::nullopt);
}

TEST_F(SnapSearchTest, IntersectionsOfSelectedShapesAreSkippedWithThem)
{
    // Crossing at (7, 10), which is no grip point of either.
    TKV_Path& across = addLine({0, 10}, {20, 10});
    addLine({7, 0}, {7, 16});
    EXPECT_THAT(snapAt({7.2f, 10.2f}), IsPoint(7, 10));
    across.SetSelected(true);
    EXPECT_EQ(snapAt({7.2f, 10.2f}, 5, true), std::nullopt);
}

TEST_F(SnapSearchTest, IntersectionsFollowTheEditsOfTheDrawing)
{
    addLine({0, 10}, {20, 10});
    TKV_Path& down = addLine({7, 0}, {7, 16});
    EXPECT_THAT(snapAt({7.2f, 10.2f}), IsPoint(7, 10));

    // The same number of records, at another point.
    TDocumentEdit edit(editor().Document());
    edit.change(down.ID())->drawLinePath({13, 0}, {13, 16});
    edit.commit();
    ASSERT_EQ(editor().Document().Intersections().Count(), 1);
    EXPECT_EQ(snapAt({7.2f, 10.2f}), std::nullopt);
    EXPECT_THAT(snapAt({13.2f, 10.2f}), IsPoint(13, 10));
}

TEST_F(SnapSearchTest, TheGridIsOfferedOutsideTheSelectToolOrToGesturesThatPlaceAPoint)
{
    ASSERT_TRUE(editor().Display().ShowGrid());
    ASSERT_FLOAT_EQ(editor().Painter().GridTick(), 1.0f);
    const TPointF cursor{3.2f, 4.1f}; // 0.22 mm from (3, 4)
    EXPECT_EQ(snapAt(cursor), std::nullopt);
    TSnapGestures& gestures = snapping().Gestures();
    gestures.EdgeDragging = true;
    EXPECT_THAT(snapAt(cursor), IsPoint(3, 4));
    gestures.EdgeDragging = false;
    gestures.ControlPointDragging = true;
    EXPECT_THAT(snapAt(cursor), IsPoint(3, 4));
    gestures.ControlPointDragging = false;

    pressDrawingTool();
    EXPECT_THAT(snapAt(cursor), IsPoint(3, 4));
    // While shapes are dragged the grid reaches a third as far.
    gestures.ShapeDragging = true;
    EXPECT_EQ(snapAt(cursor), std::nullopt);
    EXPECT_THAT(snapAt({3.1f, 4}), IsPoint(3, 4));
    gestures.ShapeDragging = false;
    // Anything else in reach comes first.
    addLine({3.4f, 4.1f}, {9, 4.1f});
    EXPECT_THAT(snapAt(cursor), IsPoint(3.4f, 4.1f));

    editor().actShowHideGridExecute();
    ASSERT_FALSE(editor().Display().ShowGrid());
    EXPECT_EQ(snapAt({20.2f, 20.1f}), std::nullopt);
}

} // namespace
