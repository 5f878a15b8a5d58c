// The snap point and the highlights of snap targets as the mouse moves over the canvas.
#include "SnappingFixture.h"

#include "editor/settings/KV_Options.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/ViewTransform.h"
#include "platform/RecordingCanvas.h"

namespace {

constexpr TAlphaColor kYellow = 0xFFFFFF00;
constexpr TAlphaColor kGreen = 0xFF008000;

class SnapCursorTest : public SnappingFixture {
  protected:
    // Takes canvas pixels and goes through the editor's mouse-move handler. At the first view 10
    // pixels are 1 mm, so (103, 102) is the drawing point (10.3, 10.2).
    void moveTo(float x, float y, TShiftState shift = {}) { editor().pboxMouseMove(shift, x, y); }
    // The tool has to be added before it can be chosen by name. Its trait of drawing shapes is
    // what brings the highlights and the grid into play.
    void pressDrawingTool()
    {
        editor().Tools().add(std::make_unique<TDrawingToolStub>());
        editor().sbToolsClick(TDrawingToolStub::toolName());
    }
    // The circles of 7 pixels the overlays paint.
    std::vector<TCanvasEntry> highlightCircles()
    {
        TRecordingCanvas canvas;
        editor().paintOverlays(canvas);
        std::vector<TCanvasEntry> circles;
        for (const TCanvasEntry* e : canvas.entriesOf(TCanvasCall::DrawEllipse)) {
            // A radius of 7 gives a width of 14. The filled snap marker is a FillEllipse entry and
            // does not get this far.
            if (e->Bounds.width() == 14)
                circles.push_back(*e);
        }
        return circles;
    }
};

TEST_F(SnapCursorTest, TheSnapMarkerFollowsTheMouse)
{
    addLine({10, 10}, {30, 10});
    const TSnapState& snap = editor().Snap();
    const int repaints = m_started.host.repaints;
    moveTo(103, 102);
    ASSERT_TRUE(snap.StickyExists());
    EXPECT_TRUE(snap.StickyPoint().isExactly({10, 10}));
    EXPECT_GT(m_started.host.repaints, repaints);

    TRecordingCanvas canvas;
    editor().paintOverlays(canvas);
    const TCanvasEntry* marker = canvas.first(TCanvasCall::FillEllipse);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Bounds.center(), QPointF(100, 100));

    // This is (15, 15) in mm, 5 mm or 50 pixels from the line, so the earlier snap point has to be
    // dropped.
    moveTo(150, 150);
    EXPECT_FALSE(snap.StickyExists());
}

TEST_F(SnapCursorTest, ConversionsWithSnappingTakeTheTargetUnlessCtrlIsHeld)
{
    addLine({10, 10}, {30, 10});
    const TViewTransform& view = editor().View();
    EXPECT_TRUE(view.screenToReal({149, 102}, true).isExactly({15, 10}));
    EXPECT_TRUE(view.screenToReal({149, 102}, false).isExactly({14.9f, 10.2f}));
    // screenToReal takes no shift state, so Ctrl reaches it through the last mouse move.
    moveTo(0, 0, TShiftStateFlag::Ctrl);
    EXPECT_TRUE(view.screenToReal({149, 102}, true).isExactly({14.9f, 10.2f}));
}

TEST_F(SnapCursorTest, SnapTargetsNearTheCursorAreHighlightedWhileDrawing)
{
    addLine({0, 0}, {40, 0});
    // The select tool highlights nothing.
    moveTo(201, 2);
    EXPECT_TRUE(snapping().Highlights().marks().empty());

    pressDrawingTool();
    moveTo(201, 2);
    const std::vector<TSnapHighlight>& marks = snapping().Highlights().marks();
    // One near grip point brings up the marks of the whole line; the third is its middle, 0.22 mm
    // from the mouse at (20.1, 0.2).
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_TRUE(marks[2].Point.isExactly({20, 0}));
    for (size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i].AtCursor, i == 2) << i;
    const auto circles = highlightCircles();
    ASSERT_EQ(circles.size(), 5u);
    EXPECT_EQ(circles[2].Color, kYellow);
    EXPECT_EQ(circles[0].Color, kGreen);
    EXPECT_EQ(circles[2].Bounds.center(), QPointF(200, 0));

    // Ctrl turns them off; so does the setting; far from every grip point there are none.
    moveTo(201, 2, TShiftStateFlag::Ctrl);
    EXPECT_TRUE(highlightCircles().empty());
    // Ctrl is let go first, so that the next check is empty because of the setting alone.
    moveTo(201, 2);
    // No mouse move follows the change: the setting has to act at the next paint.
    editor().Options().FHighlightSnapTargets = false;
    EXPECT_TRUE(highlightCircles().empty());
    editor().Options().FHighlightSnapTargets = true;
    moveTo(201, 2 + 160);
    EXPECT_TRUE(highlightCircles().empty());
}

TEST_F(SnapCursorTest, AtATemplatesGripPointTheSnapTargetThereIsMarked)
{
    pressDrawingTool();
    // The corner lies off the grid; the mouse over it snaps to the grid point (10, 10).
    addPolyline({{10.04f, 10.04f}, {30, 10.04f}, {30, 30}});
    // Over the corner itself. Template paths offer no snap target, so the grid point 0.06 mm away
    // is taken, and the mark goes there rather than on the corner.
    moveTo(100.4f, 100.4f);
    ASSERT_TRUE(editor().Snap().StickyExists());
    EXPECT_TRUE(editor().Snap().StickyPoint().isExactly({10, 10}));
    const std::vector<TSnapHighlight>& marks = snapping().Highlights().marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_TRUE(marks[0].Point.isExactly({10, 10}));
    EXPECT_TRUE(marks[0].AtCursor);
}

} // namespace
