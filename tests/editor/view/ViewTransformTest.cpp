/*
 * Checks the mapping between canvas pixels and drawing millimetres, screen = real * scale +
 * offset, and the operations that change it. The way back rounds to a thousandth unless snapping
 * supplies a target, and that rounding is what lets many tests compare for exact equality. View
 * All, wheel zoom, wheel pan and screen drag are each started from a known scale and offset and
 * judged by the values they leave behind. Screen drags need beginScreenDrag() first, and their
 * moves are measured from the press.
 */
#include "editor/view/ViewTransform.h"

#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"

#include "common/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The scale is set as given, even outside the wheel limits of 0.5 and 200; the zoom test relies on
// that to start from 0.1 and from 300.
TViewTransform viewOf(float scale, const TPointF& offset)
{
    TViewTransform view;
    view.setScale({scale, scale});
    view.setOffset(offset);
    return view;
}

// Compares the coordinates themselves and not the points, so no tolerance in the comparison of
// points can hide a difference.
void expectExactly(const TPointF& actual, const TPointF& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
}

// The tolerance is absolute and holds for each axis separately; most callers use it for pixels.
void expectNear(const TPointF& actual, const TPointF& expected, double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A closed outline through the rectangle's four corners (a template path).
std::unique_ptr<TKV_Path> makeOutline(const TRectF& r)
{
    auto shape = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
    TPathData data;
    // Runs from the top left over the top right, so point 0 is the top left corner and point 2 the
    // bottom right, which the path transform test reads by index.
    data.MoveTo(r.topLeft());
    data.LineTo({r.Right, r.Top});
    data.LineTo(r.bottomRight());
    data.LineTo({r.Left, r.Bottom});
    data.ClosePath();
    shape->setData(data);
    return shape;
}

} // namespace

TEST(ViewTransform, StartsAndResetsToScaleTenAtTheOrigin)
{
    TViewTransform view;
    expectExactly(view.Scale(), {10, 10});
    expectExactly(view.Offset(), {0, 0});
    EXPECT_FALSE(view.IsScreenDragging());

    // Both values are moved away from their defaults first, as otherwise a reset that does nothing
    // would pass.
    view.setScale({3, 3});
    view.setOffset({120, -40});
    view.resetViewTransform();
    expectExactly(view.Scale(), {10, 10});
    expectExactly(view.Offset(), {0, 0});
}

// Canvas points become millimetres rounded to 0.001 with ties to even. Quarters of a sixteenth
// (0.0625, 0.1875, ...) are exact in binary, so x1000 lands exactly on a half.
TEST(ViewTransform, ScreenToRealRoundsToAThousandthWithTiesToEven)
{
    struct Case {
        float scale;
        TPointF offset;
        TPointF screen;
        TPointF real;
    };
    // Each result is (screen - offset) / scale, rounded. With scale 7 and offset (-20, 30), the
    // canvas origin gives 20 / 7 = 2.857 and -30 / 7 = -4.286.
    const Case cases[] = {
        {10, {0, 0}, {0, 0}, {0, 0}},
        {10, {0, 0}, {15, 25}, {1.5f, 2.5f}},
        {3, {0, 0}, {1, 1}, {0.333f, 0.333f}},
        {7, {-20, 30}, {0, 0}, {2.857f, -4.286f}},
        {16, {100, 50}, {101, 53}, {0.062f, 0.188f}},  // 62.5 -> 62, 187.5 -> 188
        {16, {100, 50}, {105, 57}, {0.312f, 0.438f}},  // 312.5 -> 312, 437.5 -> 438
        {16, {100, 50}, {99, 47}, {-0.062f, -0.188f}}, // ties to even below zero as well
        {0.5f, {0, 0}, {1, -1}, {2, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", screen (" << c.screen.x << ", "
                                        << c.screen.y << ")");
        const TViewTransform view = viewOf(c.scale, c.offset);
        // The last argument turns snapping off. Both forms, with a point and with two coordinates,
        // must agree.
        expectExactly(view.screenToReal(c.screen, false), c.real);
        expectExactly(view.screenXYToReal(c.screen.x, c.screen.y, false), c.real);
    }
}

TEST(ViewTransform, RealToScreenScalesThenOffsetsAndInvertsTheConversionBack)
{
    struct Case {
        float scale;
        TPointF offset;
        TPointF real;
        TPointF screen;
    };
    const Case cases[] = {
        {10, {0, 0}, {1.5f, 2.5f}, {15, 25}},
        {16, {100, 50}, {0.25f, -0.5f}, {104, 42}},
        {0.5f, {-8, 6}, {-4, 10}, {-10, 11}},
        {4, {-40, 20}, {12.345f, -6.789f}, {9.38f, -7.156f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.scale << ", real (" << c.real.x << ", " << c.real.y << ")");
        const TViewTransform view = viewOf(c.scale, c.offset);
        // Float products may be off in the last digits, so the forward direction gets a small
        // tolerance: 12.345 * 4 - 40 = 9.38. Rounding absorbs the same error on the way back,
        // which is why that check can be exact.
        expectNear(view.realToScreen(c.real), c.screen, 1e-4);
        expectNear(view.realXYToScreen(c.real.x, c.real.y), c.screen, 1e-4);
        // Points on the thousandth grid come back unchanged.
        expectExactly(view.screenToReal(view.realToScreen(c.real), false), c.real);
    }

    const TViewTransform view = viewOf(4, {-40, 20});
    // Left is 20 * 4 - 40 = 40 and right is 15 * 4 - 40 = 20, so a rectangle given with left
    // beyond right stays that way.
    const TRectF r = view.realRectToScreen(TRectF(20, 10, 15, 30));
    EXPECT_EQ(r, TRectF(40, 60, 20, 140)); // corners as given, not normalised
}

TEST(ViewTransform, VisibleRectIsTheCanvasInMillimetres)
{
    const TViewTransform view = viewOf(4, {-40, 20});
    // The canvas corners taken back through the view: (0 + 40) / 4 = 10 and (0 - 20) / 4 = -5 at
    // the top left, (800 + 40) / 4 = 210 and (600 - 20) / 4 = 145 at the bottom right.
    EXPECT_EQ(view.getVisibleRect(800, 600), TRectF(10, -5, 210, 145));
}

// Snapping is decided by the editor's search; the conversion returns its target unrounded and
// ignores it while Ctrl is held.
class ViewSnapping : public testing::Test {
  protected:
    void SetUp() override
    {
        // The view gets two functions: the search for a target near a canvas point, and the
        // question whether Ctrl is held. Both read the fixture's fields when called, so a test can
        // change the target or the key after this setup.
        view.setSnapping({[this](const TPointF& screen) -> std::optional<TPointF> {
                              ++searches;
                              searchedAt = screen;
                              return target;
                          },
                          [this] { return ctrlHeld; }});
    }

    TViewTransform view;
    // Five decimals, so a target that was rounded to 1.235 by mistake would be told apart from one
    // returned as it is.
    std::optional<TPointF> target = TPointF(1.23456f, -7.65432f);
    bool ctrlHeld = false;
    int searches = 0;
    TPointF searchedAt;
};

TEST_F(ViewSnapping, SnappedPointIsTheTargetItself)
{
    expectExactly(view.screenXYToReal(12, -76, true), *target);
    EXPECT_EQ(searches, 1);
    // The search is given the canvas point itself, before any conversion to millimetres.
    expectExactly(searchedAt, {12, -76});
}

TEST_F(ViewSnapping, CtrlOrNoTargetGivesTheRoundedPlainPoint)
{
    const TPointF plain(1.235f, -7.654f); // (12.3456, -76.5432) / 10, rounded
    ctrlHeld = true;
    expectExactly(view.screenToReal({12.3456f, -76.5432f}, true), plain);
    ctrlHeld = false;
    // With Ctrl released, an empty search result alone must lead to the same plain point.
    target.reset();
    expectExactly(view.screenToReal({12.3456f, -76.5432f}, true), plain);
}

TEST_F(ViewSnapping, NotAskedForWithoutSnapOrWithoutASearch)
{
    // A target is available, so the plain result and the count of 0 show that the search was not
    // even called.
    expectExactly(view.screenToReal({12, -76}, false), {1.2f, -7.6f});
    EXPECT_EQ(searches, 0);

    // A view that was given no functions must accept a request to snap and answer with the plain
    // point.
    TViewTransform unhooked;
    expectExactly(unhooked.screenToReal({12, -76}, true), {1.2f, -7.6f});
}

TEST(ViewTransform, TransformPathToScreenScalesAndMovesTheOutlineByTheGivenOffset)
{
    auto shape = makeOutline(TRectF(1, 2, 3, 6));
    // The box is asked for before the transform as well, so a box remembered from here would show
    // up as wrong in the last check.
    EXPECT_EQ(shape->getBoundary(false), TRectF(1, 2, 3, 6));

    const TViewTransform view = viewOf(10, {500, 500}); // the view's own offset is not used
    view.transformPathToScreen(*shape, {-5, 7});
    // The shape is changed in place: 1 * 10 - 5 = 5 and 2 * 10 + 7 = 27. With the view's own
    // offset the point would be (510, 520).
    expectExactly(shape->Data().Points(0).Point, {5, 27});
    expectExactly(shape->Data().Points(2).Point, {25, 67});
    EXPECT_EQ(shape->getBoundary(false), TRectF(5, 27, 25, 67));
}

// View All: the drawing's box grown by 5 mm (at least 10 x 10 mm) fitted into the canvas, the
// scale rounded up to a tenth (fit + 0.05, ties to even), the offset rounded (ties to even)
// and then moved by -5 pixels.
TEST(ViewTransform, ViewAllFitsTheDrawing)
{
    struct Case {
        const char* name;
        std::vector<TRectF> outlines;
        float scale;
        TPointF offset;
    };
    // The first case in full: the box grows to 110 x 60 mm, 800 / 110 = 7.27 is less than 600 / 60
    // = 10, and 7.27 + 0.05 becomes 7.3. The grown corner is (10, 20), so the offset is -73 - 5 =
    // -78 and -146 - 5 = -151.
    const Case cases[] = {
        {"100 x 50 rectangle: min(7.27, 10) -> 7.3", {{15, 25, 115, 75}}, 7.3f, {-78, -151}},
        {"wide: min(3.81, 5.45) -> 3.9", {{5, 5, 205, 105}}, 3.9f, {-5, -5}},
        {"tall: min(13.3, 1.94) -> 2", {{5, 5, 55, 305}}, 2.0f, {-5, -5}},
        {"a single point fits 10 x 10 mm: 60.05 -> 60", {{20, 30, 20, 30}}, 60, {-905, -1505}},
        {"exact fit 8: 80.5 -> 80; offsets 0.5 -> 0 and 1.5 -> 2",
         {{4.9375f, 4.8125f, 94.9375f, 44.8125f}},
         8,
         {-5, -3}},
        {"two shapes above and left of the origin",
         {{-30, -20, -10, -5}, {50, 10, 60, 20}},
         8,
         {275, 195}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TShapeList drawing;
        // Starts from the first outline and not from an empty rectangle, which could pull (0, 0)
        // into the expected box.
        TRectF box = c.outlines.front();
        for (const TRectF& r : c.outlines) {
            drawing.add(makeOutline(r), 0);
            box = box.united(r);
        }
        // An arbitrary earlier view, which must leave no trace in the result.
        TViewTransform view = viewOf(3, {17, 19});

        EXPECT_TRUE(view.viewAll(drawing, 800, 600));
        EXPECT_EQ(view.Scale().x, c.scale);
        EXPECT_EQ(view.Scale().y, c.scale);
        expectExactly(view.Offset(), c.offset);
        // The grown box's corner lands at about canvas (-5, -5).
        expectNear(view.realToScreen(box.topLeft() - TPointF(5, 5)), {-5, -5}, 0.5);
    }
}

TEST(ViewTransform, ViewAllOfAnEmptyDrawingIsTheFirstView)
{
    const TShapeList drawing;
    TViewTransform view = viewOf(3, {17, 19});
    // With nothing to fit, the call still succeeds and falls back to the starting scale and
    // offset.
    EXPECT_TRUE(view.viewAll(drawing, 800, 600));
    expectExactly(view.Scale(), {10, 10});
    expectExactly(view.Offset(), {0, 0});
}

TEST(ViewTransform, ViewAllOfShapesWithoutPointsFitsAroundTheOrigin)
{
    TShapeList drawing;
    drawing.add(std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1), 0);
    TViewTransform view;
    // Unlike an empty drawing, this one is fitted: the zero box grows to (-5, -5, 5, 5), 600 / 10
    // = 60 is the smaller fit, and the offset is 5 * 60 - 5 = 295.
    EXPECT_TRUE(view.viewAll(drawing, 800, 600));
    expectExactly(view.Scale(), {60, 60});
    expectExactly(view.Offset(), {295, 295});
}

// A canvas without area (minimised window) would give the scale 0 and with it infinite
// drawing points; the view stays as it is instead.
TEST(ViewTransform, ViewAllIntoACanvasWithoutAreaKeepsTheView)
{
    TShapeList drawing;
    drawing.add(makeOutline(TRectF(0, 0, 100, 50)), 0);
    const TPointF sizes[] = {{0, 600}, {800, 0}, {0, 0}, {-10, 600}};
    for (const TPointF& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        TViewTransform view = viewOf(3, {17, 19});
        // The false result tells the caller that nothing was changed; a negative size is refused
        // like a zero one.
        EXPECT_FALSE(view.viewAll(drawing, size.x, size.y));
        expectExactly(view.Scale(), {3, 3});
        expectExactly(view.Offset(), {17, 19});
    }
}

TEST(ViewTransform, WheelZoomKeepsThePointUnderTheMouse)
{
    TViewTransform view = viewOf(10, {40, -25});
    const TPointF mouse(123, 456);
    // (123 - 40) / 10 = 8.3 and (456 + 25) / 10 = 48.1 lie on the thousandth grid, so no rounding
    // remainder is magnified by the zoom.
    const TPointF underMouse = view.screenToReal(mouse, false);
    for (int notch = 0; notch < 10; ++notch) {
        view.wheelZoom(mouse, 120);
        // Checked after every notch, so an error that builds up over the steps is caught where it
        // first shows.
        expectExactly(view.screenToReal(mouse, false), underMouse);
        expectNear(view.realToScreen(underMouse), mouse, 0.01);
    }
    // Ten notches of 120 add up to 1200, and 1200 / 500 = 2.4. The scale of about 52.8 stays below
    // the upper limit.
    EXPECT_NEAR(view.Scale().x, 10 * std::pow(2.0, 2.4), 1e-4);
    EXPECT_EQ(view.Scale().y, view.Scale().x);
}

TEST(ViewTransform, WheelZoomStepsByTwoToTheDeltaOver500WithinItsLimits)
{
    struct Case {
        float startScale;
        int delta;
        int notches;
        float scale;
    };
    // 190 * 2^0.24 is about 224 and is cut to 200, and 0.55 * 2^-0.24 is about 0.47 and is raised
    // to 0.5. From 300, one notch down would give about 254, still too large, so it lands on 200.
    const Case
        cases[] =
            {
                {10, 500, 1, 20},     {10, -500, 1, 5},   {10, 120, 40, 200},
                {10, -120, 40, 0.5f}, {190, 120, 1, 200}, {0.55f, -120, 1, 0.5f},
                {0.1f, 120, 1, 0.5f}, // below the limit after View All: the next notch goes to 0.5
                {300, -120, 1, 200},
            };
    const TPointF mouse(300, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << c.startScale << ", " << c.notches << " x delta " << c.delta);
        TViewTransform view = viewOf(c.startScale, {-70, 35});
        const TPointF underMouse = view.screenToReal(mouse, false);
        for (int i = 0; i < c.notches; ++i)
            view.wheelZoom(mouse, c.delta);
        expectExactly(view.Scale(), {c.scale, c.scale});
        // The point held in place is the rounded one. From scale 190 the exact x is 370 / 190 =
        // 1.94737; holding that instead of 1.947 would be off by about 0.07 pixels at scale 200,
        // more than the tolerance.
        expectNear(view.realToScreen(underMouse), mouse, 0.01);
    }
}

TEST(ViewTransform, WheelPanMovesByHalfTheDeltaTruncated)
{
    struct Case {
        bool vertically;
        int delta;
        TPointF offset;
    };
    // Half of 121 is cut to 60, and half of -121 to -60, not -61. A positive delta adds to x when
    // panning horizontally but is taken from y when panning vertically: 10 + 60 = 70, and 20 - 60
    // = -40. A delta of 1 moves nothing.
    const Case cases[] = {
        {false, 121, {70, 20}}, {false, -121, {-50, 20}}, {false, 1, {10, 20}},
        {true, 121, {10, -40}}, {true, -121, {10, 80}},   {true, -1, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertically ? "vertical " : "horizontal ") << c.delta);
        TViewTransform view = viewOf(10, {10, 20});
        if (c.vertically)
            view.wheelPanVertically(c.delta);
        else
            view.wheelPanHorizontally(c.delta);
        expectExactly(view.Offset(), c.offset);
    }
}

TEST(ViewTransform, ScreenDragMovesTheOffsetWithTheMouseFromThePress)
{
    TViewTransform view = viewOf(10, {10, 20});
    const TPointF press(100, 100);
    // Without a started pan the call returns false and leaves the offset alone, so a caller can
    // tell whether the move was used.
    EXPECT_FALSE(view.dragScreen(press, {130, 90})); // no pan started
    expectExactly(view.Offset(), {10, 20});

    view.beginScreenDrag();
    EXPECT_TRUE(view.IsScreenDragging());
    // The offset at the start of the pan is kept as the base for every later move.
    expectExactly(view.OriginalOffset(), {10, 20});
    EXPECT_TRUE(view.dragScreen(press, {130, 90}));
    // The base plus the way from the press: 10 + 30 = 40 and 20 - 10 = 10.
    expectExactly(view.Offset(), {40, 10});
    // Measured from the base again: 10 - 10 = 0 and 20 + 20 = 40. Adding to the previous move
    // would give (30, 30).
    EXPECT_TRUE(view.dragScreen(press, {90, 120})); // from the start, not from the last move
    expectExactly(view.Offset(), {0, 40});

    view.endScreenDrag();
    EXPECT_FALSE(view.IsScreenDragging());
    // Ending the pan keeps the offset reached so far, and later moves are refused.
    EXPECT_FALSE(view.dragScreen(press, {500, 500}));
    expectExactly(view.Offset(), {0, 40});
}
