/*
 * Registers a test tool with a started editor and checks how presses, mouse clicks, painting, undo
 * and palette swatches reach it. The fixture hands the tool over to the editor's registry and
 * keeps a plain pointer, through which the tests read what the tool recorded. A click travels from
 * the editor's mouse handlers to the tool, which adds a line through a document edit; the tests
 * then look at the path list, the undo count and recorded canvas calls. The tool must be pressed
 * before clicks can reach it.
 */
#include "editor/EditorControls.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/pallets/Pallets.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

// A tool added from outside the editor: each click makes a dot-sized line through the edit path,
// and its preview marks the last click.
class TFakeTool : public ITool {
  public:
    explicit TFakeTool(TEditor& editor) : FEditor(editor) {}

    QString name() const override { return QStringLiteral("sbFake"); }
    QString caption() const override { return QStringLiteral("Fake"); }
    QString topTab() const override { return QStringLiteral("tabTop_Fake"); }
    TToolTraits traits() const override
    {
        TToolTraits traits;
        traits.DrawsShapes = true;
        traits.KeepsSelectionPens = true;
        return traits;
    }
    void activate() override { log << QStringLiteral("activate"); }
    void deactivate() override { log << QStringLiteral("deactivate"); }
    // Forgets the point as well as logging, so the preview draws nothing until the next click; the
    // undo test relies on this.
    void cancel() override
    {
        log << QStringLiteral("cancel");
        hasPoint = false;
    }
    // The point is recorded before the edit is made, so the preview has it whatever commit
    // returns.
    bool click(const TCanvasClick& click) override
    {
        log << QStringLiteral("click");
        lastPoint = click.Point;
        hasPoint = true;
        TDocumentEdit edit(FEditor.Document());
        auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
        line->drawLinePath(click.Point, click.Point + TPointF{1, 0});
        edit.add(std::move(line), 0);
        return edit.commit();
    }
    void paintPreview(TCanvas& canvas) const override
    {
        if (hasPoint) {
            // The point is kept in drawing units and converted at each paint. A click at pixel
            // (100, 50) is stored as (10, 5) and drawn as a 4 by 4 pixel square from (98, 48).
            const TPointF p = FEditor.View().realToScreen(lastPoint);
            canvas.DrawRect(QRectF(p.x - 2, p.y - 2, 4, 4));
        }
    }

    // Calls in the order they arrive. One test compares the whole list, so an extra entry in any
    // method breaks it.
    QStringList log;
    TPointF lastPoint;
    bool hasPoint = false;

  private:
    TEditor& FEditor;
};

class ToolRegistryTest : public ::testing::Test {
  protected:
    ToolRegistryTest()
    {
        auto fake = std::make_unique<TFakeTool>(editor());
        // The pointer has to be taken before the move, which leaves the unique_ptr empty.
        tool = fake.get();
        editor().Tools().add(std::move(fake));
    }
    TEditor& editor() { return *m_started.editor; }
    // moveBy shifts only the release, and only in x, so it is the distance the mouse travels while
    // the button is down.
    void clickAt(float x, float y, TShiftState shift = {}, float moveBy = 0)
    {
        editor().pboxMouseDown(TMouseButton::Left, shift, x, y);
        editor().pboxMouseUp(TMouseButton::Left, shift, x + moveBy, y);
    }

    TStartedEditor m_started;
    // Not owned: valid only as long as the registry in m_started keeps the tool.
    TFakeTool* tool = nullptr;
};

TEST_F(ToolRegistryTest, APressedToolSwitchesThePanelAndMarks)
{
    EXPECT_TRUE(editor().Tools().isPressed(QStringLiteral("sbSelect")));
    EXPECT_FALSE(editor().Display().Show_intersections());

    editor().sbToolsClick(QStringLiteral("sbFake"));
    EXPECT_EQ(&editor().Tools().pressed(), tool);
    EXPECT_EQ(tool->log, QStringList{QStringLiteral("activate")});
    EXPECT_EQ(editor().Controls().tabConTop, QStringLiteral("tabTop_Fake"));
    EXPECT_TRUE(editor().Display().Show_intersections());
    EXPECT_EQ(editor().Tools().LastUsedTool(), QStringLiteral("sbFake"));

    // An unknown name is refused and the tool pressed before stays pressed.
    EXPECT_FALSE(editor().Tools().press(QStringLiteral("sbMissing")));
    EXPECT_EQ(&editor().Tools().pressed(), tool);

    editor().Actions().execute(QStringLiteral("actBackToSelectMode"));
    EXPECT_TRUE(editor().Tools().isPressed(QStringLiteral("sbSelect")));
    // The tool is cancelled before it is deactivated, and each happens once.
    EXPECT_EQ(tool->log, (QStringList{"activate", "cancel", "deactivate"}));
    EXPECT_EQ(editor().Controls().tabConTop, QStringLiteral("tabTop_Home"));
    // Going back to select mode does not count as using a tool.
    EXPECT_EQ(editor().Tools().LastUsedTool(), QStringLiteral("sbFake"));
}

TEST_F(ToolRegistryTest, OnlyAPlainLeftClickReachesThePressedTool)
{
    editor().sbToolsClick(QStringLiteral("sbFake"));
    // A baseline, so that the check below measures only the step the click adds.
    const int steps = editor().Document().undoCount();

    clickAt(100, 50, {}, 1.0f); // moved a whole pixel: no click
    clickAt(100, 50, TShiftStateFlag::Alt);
    EXPECT_FALSE(tool->log.contains(QStringLiteral("click")));

    // Half a pixel of movement still counts as a click. The release at x = 100.5 gives 10.05 in
    // the drawing.
    clickAt(100, 50, {}, 0.5f);
    EXPECT_TRUE(tool->log.contains(QStringLiteral("click")));
    // Where it was released, at 10 pixels per mm.
    EXPECT_EQ(tool->lastPoint, (TPointF{10.05f, 5}));
    EXPECT_TRUE(editor().Mouse().ShapeCreated());
    EXPECT_EQ(editor().PathList().Count(), 1);
    EXPECT_EQ(editor().Document().undoCount(), steps + 1);

    // The snap point shown is where the click lands.
    editor().Snap().setSticky({42, 7});
    // Without the sticky point this click would land at (30, 30).
    clickAt(300, 300);
    EXPECT_EQ(tool->lastPoint, (TPointF{42, 7}));
}

TEST_F(ToolRegistryTest, ThePreviewIsAnOverlayAndAnUndoDropsIt)
{
    editor().sbToolsClick(QStringLiteral("sbFake"));
    clickAt(100, 50);
    TRecordingCanvas overlays(800, 600);
    editor().paintOverlays(overlays);
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_FALSE(overlays.entriesOf(TCanvasCall::DrawRect).empty());
    EXPECT_EQ(overlays.entriesOf(TCanvasCall::DrawRect).front()->Bounds, QRectF(98, 48, 4, 4));
    TRecordingCanvas layers(800, 600);
    editor().paintStaticLayers(layers);
    EXPECT_TRUE(layers.entriesOf(TCanvasCall::DrawRect).empty());

    // Undo must reach the tool as well as the document, or its mark would stay on screen after the
    // line is gone.
    editor().actUndoExecute();
    EXPECT_TRUE(tool->log.endsWith(QStringLiteral("cancel")));
    TRecordingCanvas afterUndo(800, 600);
    editor().paintOverlays(afterUndo);
    EXPECT_TRUE(afterUndo.entriesOf(TCanvasCall::DrawRect).empty());
}

TEST_F(ToolRegistryTest, ASwatchPressLeavesTheSelectionsPenWhenTheToolKeepsIt)
{
    auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
    line->drawLinePath({0, 0}, {10, 0});
    line->SetSelected(true);
    TKV_Path* shape = nullptr;
    {
        TDocumentEdit edit(editor().Document());
        // The pointer add returns is the way to reach the shape afterwards, since the move empties
        // line.
        shape = edit.add(std::move(line), 0);
    }
    editor().sbToolsClick(QStringLiteral("sbFake"));
    editor().pbPalletMouseDown(4, {});
    // The press still selects swatch 4 for the palette, but the selected shape keeps index 0.
    EXPECT_EQ(shape->PalletIndex(), 0);
    EXPECT_EQ(editor().PalletList().getSelectedPalletIndex(), 4);

    editor().sbToolsClick(QStringLiteral("sbSelect"));
    // Selected again explicitly, so the result does not depend on what the tool changes did to the
    // selection. Swatch 4 is already the current one, yet pressing it must still recolour the
    // shape.
    shape->SetSelected(true);
    editor().pbPalletMouseDown(4, {});
    EXPECT_EQ(shape->PalletIndex(), 4);
}

} // namespace
