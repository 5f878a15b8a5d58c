/*
 * Paints the overlays onto a recording canvas and inspects the calls, to check what the drawing
 * tools show before the finishing click. A construction is started with clicks, the mouse is moved
 * to where the next click would fall, and the overlays are then painted; the preview depends on
 * that last position and its modifier keys. Expected coordinates are pixels, ten to the
 * millimetre, while labels give millimetres. The drawing itself must come through the painting
 * unchanged.
 */
#include "editor/tools/DrawingToolFixture.h"

#include "editor/EditorControls.h"
#include "editor/document/Document.h"
#include "editor/pallets/Pallets.h"
#include "editor/snapping/SnapState.h"
#include "editor/tools/ArcTool.h"
#include "editor/tools/BezierTool.h"
#include "editor/tools/CircleTool.h"
#include "editor/tools/LineTool.h"
#include "editor/tools/RectTool.h"
#include "editor/view/DisplayToggles.h"
#include "platform/RecordingCanvas.h"

#include <algorithm>

namespace {

using DrawingToolPreviewTest = DrawingToolFixture;

// Tells the preview's labels from other text on the canvas by size alone, so it has to match the
// size the previews write in.
constexpr double kLabelFontSize = 20;

// The labels the preview wrote (the scale bar's text aside), in order.
QStringList textsOf(const TRecordingCanvas& canvas)
{
    QStringList texts;
    for (const TCanvasEntry* entry : canvas.entriesOf(TCanvasCall::FillText)) {
        if (entry->FontSize == kLabelFontSize)
            texts << entry->Text;
    }
    return texts;
}

TEST_F(DrawingToolPreviewTest, PreviewsDrawTheConstructionAndChangeNothing)
{
    // Each list stops short of the click that would finish the shape: one of two for the line,
    // rectangle and ellipse, three of four for the Bezier curve. The arc takes three clicks and is
    // tried after the first and after the second.
    const struct {
        QString tool;
        std::vector<TPointF> clicks;
    } constructions[] = {
        {TLineTool::toolName(), {{10, 10}}},
        {TRectTool::toolName(), {{10, 10}}},
        {TCircleTool::toolName(), {{10, 10}}},
        {TBezierTool::toolName(), {{10, 10}, {20, 5}, {30, 10}}},
        {TArcTool::toolName(), {{10, 10}}},
        {TArcTool::toolName(), {{10, 10}, {30, 10}}},
    };
    for (const auto& c : constructions) {
        press(c.tool);
        for (const TPointF& p : c.clicks)
            clickAt(p);
        moveTo({25, 20});
        // Taken after the clicks and the move, so that a difference below can only come from
        // painting.
        const quint64 geometry = editor().PathList().GeometryRevision();
        const int lastId = editor().Document().LastID();
        const int steps = undoSteps();
        TRecordingCanvas canvas(800, 600);
        editor().paintOverlays(canvas);
        // Each construction draws its clicked points (yellow rings) and more in the preview colour.
        EXPECT_GE(canvas.count(TCanvasCall::DrawEllipse), int(c.clicks.size()))
            << c.tool.toStdString();
        const TAlphaColor drawing = editor().Display().BackgroundColors().Color_Drawing;
        const bool drewPreview =
            std::any_of(canvas.entries().begin(), canvas.entries().end(), [&](const auto& e) {
                // Colour and dash have to match in the same call; a solid stroke in this colour
                // does not count as a preview.
                return e.Color == drawing && e.Dash == TStrokeDash::Dot;
            });
        EXPECT_TRUE(drewPreview) << c.tool.toStdString();
        EXPECT_EQ(editor().PathList().GeometryRevision(), geometry) << c.tool.toStdString();
        EXPECT_EQ(editor().Document().LastID(), lastId) << c.tool.toStdString();
        EXPECT_EQ(undoSteps(), steps) << c.tool.toStdString();
        EXPECT_EQ(shapeCount(), 0) << c.tool.toStdString();
        // Drops the unfinished construction, so that its clicked points do not carry over into the
        // next round.
        editor().Tools().pressed().cancel();
    }
}

TEST_F(DrawingToolPreviewTest, TheLinePreviewFollowsTheSnapPointUnlessCtrlIsHeld)
{
    press(TLineTool::toolName());
    clickAt({10, 10});
    moveTo({13, 14});
    // The mouse is 5 mm from the first point (3 across, 4 down) and the snap point 10 mm. The
    // length in the label thus reveals which of the two the preview used.
    editor().Snap().setSticky({20, 10});
    TRecordingCanvas snapped(800, 600);
    editor().paintOverlays(snapped);
    const TCanvasEntry* line = snapped.first(TCanvasCall::DrawLine);
    ASSERT_NE(line, nullptr);
    // The moving end comes first: (20, 10) mm is pixel (200, 100), followed by the clicked point
    // at (100, 100).
    EXPECT_EQ(line->Points, QPolygonF({QPointF(200, 100), QPointF(100, 100)}));
    EXPECT_EQ(line->Dash, TStrokeDash::Dot);
    EXPECT_FLOAT_EQ(line->Thickness, 1.5f * editor().Pallets().pen().Thickness);
    // Its length beside the cursor's end.
    const TCanvasEntry* label = snapped.first(TCanvasCall::FillText);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text, QStringLiteral("10.00mm"));
    EXPECT_EQ(label->FontSize, kLabelFontSize);
    EXPECT_EQ(label->Bounds.topLeft(), QPointF(220, 100));

    // With Ctrl held the line ends at the mouse itself, and the label reads 5.00mm.
    moveTo({13, 14}, TShiftStateFlag::Ctrl);
    TRecordingCanvas plain(800, 600);
    editor().paintOverlays(plain);
    EXPECT_EQ(textsOf(plain), QStringList{QStringLiteral("5.00mm")});
}

TEST_F(DrawingToolPreviewTest, PreviewsShowWhatTheClickWouldMake)
{
    // Rectangle: the panel's width and the measures of both sides.
    editor().Controls().chkRectWidth = true;
    // The panel's 30 replaces the mouse's 5 and extends towards plus although the mouse is on the
    // minus side. The outline therefore spans 0 to 300 pixels across, while its height follows the
    // mouse: 12 mm, 120 pixels.
    editor().Controls().nbRectWidth = 30;
    press(TRectTool::toolName());
    clickAt({0, 0});
    moveTo({-5, 12});
    TRecordingCanvas rect(800, 600);
    editor().paintOverlays(rect);
    const TCanvasEntry* outline = rect.first(TCanvasCall::DrawRect);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->Bounds, QRectF(0, 0, 300, 120));
    EXPECT_EQ(textsOf(rect), (QStringList{"30.00mm", "30.00mm", "12.00mm", "12.00mm"}));

    // Ellipse with Shift: the circle the click makes.
    press(TCircleTool::toolName());
    clickAt({20, 20});
    // The radii are 5 and 6. Shift takes the larger for both, which gives 12 mm each way.
    moveTo({25, 26}, TShiftStateFlag::Shift);
    TRecordingCanvas circle(800, 600);
    editor().paintOverlays(circle);
    EXPECT_EQ(textsOf(circle), (QStringList{"Width=12.00mm", "Height=12.00mm"}));

    // Arc by radius before the side is chosen: both arcs, the distance and the radius.
    editor().Controls().rbArc_3_points = false;
    // The buttons are separate values here, and setting one does not clear another, so the
    // three-point mode has to be switched off by hand.
    editor().Controls().rbArc_R = true;
    editor().Controls().nbRforArc = 5;
    press(TArcTool::toolName());
    clickAt({10, 10});
    moveTo({30, 10});
    TRecordingCanvas arcs(800, 600);
    editor().paintOverlays(arcs);
    EXPECT_EQ(arcs.count(TCanvasCall::DrawPath), 2);
    // The distance is the one between the click and the mouse, 20 mm, and not the chord of 10 mm
    // that the arcs are drawn over.
    EXPECT_EQ(textsOf(arcs), (QStringList{"Distance=20.00mm", "R = 5.00mm"}));
    // The two half circles of radius 5 over the pulled-in chord from (10, 10) to (20, 10).
    const QRectF both = arcs.entriesOf(TCanvasCall::DrawPath)[0]->Bounds.united(
        arcs.entriesOf(TCanvasCall::DrawPath)[1]->Bounds);
    // The circle around (15, 10) with radius 5 reaches from x = 10 to 20 and from y = 5 to 15, so
    // the two halves together fill pixels 100 to 200 by 50 to 150.
    EXPECT_NEAR(both.left(), 100, 0.5);
    EXPECT_NEAR(both.right(), 200, 0.5);
    EXPECT_NEAR(both.top(), 50, 0.5);
    EXPECT_NEAR(both.bottom(), 150, 0.5);
}

} // namespace
