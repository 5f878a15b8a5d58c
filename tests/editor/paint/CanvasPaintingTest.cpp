#include "editor/EditorControls.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/Pallets.h"
#include "editor/settings/KV_Options.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/PanelVisibility.h"
#include "editor/view/ViewTransform.h"
#include "platform/Clock.h"
#include "platform/PainterCanvas.h"
#include "platform/RecordingCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr TAlphaColor kRed = 0xFFFF0000;
constexpr TAlphaColor kBlue = 0xFF0000FF;

class CanvasPaintingTest : public ::testing::Test {
  protected:
    // Added through the edit path: the lines' meeting points are found as they come.
    TKV_Path& addLine(TPointF a, TPointF b, int pallet = 0, int layer = 0)
    {
        auto line = std::make_unique<TKV_Path>(pallet, 0xFF00FFFFu, 1.5f, TStrokeDash::Solid, -1);
        line->drawLinePath(a, b);
        return addThroughEdit(*m_editor, std::move(line), layer);
    }
    int addLayer() { return TDocumentEdit(m_editor->Document()).addLayer(-1, QString(), true); }
    void setLayerVisible(int layer, bool visible)
    {
        TDocumentEdit(m_editor->Document()).setLayerVisible(layer, visible);
    }

    // The strokes of the shapes: the lines drawn at full opacity (grid lines have 0.4).
    std::vector<const TCanvasEntry*> shapeStrokes(const TRecordingCanvas& canvas) const
    {
        std::vector<const TCanvasEntry*> strokes;
        for (const TCanvasEntry* line : canvas.entriesOf(TCanvasCall::DrawLine)) {
            if (line->Opacity == 1.0)
                strokes.push_back(line);
        }
        return strokes;
    }

    TStartedEditor m_started;
    TFakeEditorHost& m_host = m_started.host;
    std::unique_ptr<TEditor>& m_editor = m_started.editor;
};

TEST_F(CanvasPaintingTest, PaintsBackgroundGridShapesIntersectionsAndScaleBarInOrder)
{
    addLine({0, 0}, {20, 20});
    addLine({0, 20}, {20, 0}); // crossing the first at (10, 10)
    ASSERT_EQ(m_editor->Document().Intersections().Count(), 1);
    m_editor->Display().setShow_intersections(true);

    TRecordingCanvas canvas(800, 600);
    m_editor->pboxPaint(canvas);
    const std::vector<TCanvasCall> calls = canvas.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), TCanvasCall::Clear);
    EXPECT_EQ(canvas.first(TCanvasCall::Clear)->Color, 0xFF000000u);

    const auto firstOf = [&](TCanvasCall call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    const auto lastOf = [&](TCanvasCall call) {
        return calls.rend() - std::find(calls.rbegin(), calls.rend(), call) - 1;
    };
    // Grid lines, then the two shapes, then the intersection dot, then the scale bar's text.
    const auto strokes = shapeStrokes(canvas);
    ASSERT_EQ(strokes.size(), 5u); // the two lines, then the scale bar's ticks and bar
    const auto indexOf = [&](const TCanvasEntry* entry) { return entry - &canvas.entries()[0]; };
    EXPECT_EQ(canvas.entries()[size_t(indexOf(strokes[0]) - 1)].Opacity, 0.4); // after the grid
    EXPECT_LT(indexOf(strokes[1]), firstOf(TCanvasCall::FillEllipse));
    EXPECT_LT(firstOf(TCanvasCall::FillEllipse), lastOf(TCanvasCall::FillText));
    EXPECT_EQ(canvas.entries().back().Text, QStringLiteral("10mm"));
}

TEST_F(CanvasPaintingTest, GridTickFollowsTheScale)
{
    struct Case {
        float scale, tick;
    };
    for (const Case c : {Case{10, 1}, Case{3, 5}, Case{0.5f, 10}, Case{100, 0.1f}, Case{20, 0.5f}})
        EXPECT_FLOAT_EQ(TCanvasPainter::gridTickForScale(c.scale), c.tick) << c.scale;

    // At scale 10 every tenth line (10 mm) is solid and 1 pixel wide, the fifth 0.75, the
    // others dashed 0.5; each style is one path per direction, vertical lines first.
    TRecordingCanvas canvas(800, 600);
    m_editor->paintStaticLayers(canvas);
    const auto paths = canvas.entriesOf(TCanvasCall::DrawPath);
    ASSERT_GE(paths.size(), 6u);
    const auto xsOf = [](const QPainterPath& path) {
        std::vector<double> xs;
        for (int i = 0; i < path.elementCount(); ++i) {
            if (path.elementAt(i).isMoveTo())
                xs.push_back(path.elementAt(i).x);
        }
        return xs;
    };
    // The line on the far edge still shows its left half in the last column.
    EXPECT_EQ(xsOf(paths[0]->Path),
              (std::vector<double>{-100, 0, 100, 200, 300, 400, 500, 600, 700, 800}));
    EXPECT_EQ(paths[0]->Thickness, 1.0f);
    EXPECT_EQ(paths[0]->Dash, TStrokeDash::Solid);
    EXPECT_EQ(xsOf(paths[1]->Path).front(), -50);
    EXPECT_EQ(paths[1]->Thickness, 0.75f);
    EXPECT_EQ(paths[2]->Dash, TStrokeDash::Dash);
    EXPECT_EQ(paths[2]->Thickness, 0.5f);
    EXPECT_EQ(xsOf(paths[2]->Path).size(), 8u * 9u);
    // Horizontal lines: white at 40%; the vertical ones are drawn opaque in the grey that
    // gives on black.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(paths[size_t(i)]->Color, 0xFF666666u);
        EXPECT_EQ(paths[size_t(i)]->Opacity, 1.0);
        EXPECT_EQ(paths[size_t(i) + 3]->Color, 0xFFFFFFFFu);
        EXPECT_EQ(paths[size_t(i) + 3]->Opacity, 0.4);
    }
}

TEST_F(CanvasPaintingTest, HiddenLineTypesAndLayersAreNotPainted)
{
    addLine({0, 0}, {10, 0}, 0);
    addLine({0, 5}, {10, 5}, 2);
    // Out of range: painted by the entry that matches its stroke (entry #1's colour and dash).
    addLine({0, 10}, {10, 10}, 77);
    const int layer = addLayer();
    addLine({0, 15}, {10, 15}, 2, layer);

    m_editor->Pallets().togglePalletVisible(0);
    setLayerVisible(layer, false);
    TRecordingCanvas canvas(800, 600);
    m_editor->paintStaticLayers(canvas);
    const auto strokes = shapeStrokes(canvas);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_DOUBLE_EQ(strokes.front()->Bounds.top(), 50.0); // the line at y = 5 mm
}

TEST_F(CanvasPaintingTest, AShapeCrossingTheViewIsPaintedThoughNoCornerIsInIt)
{
    addLine({-1000, 3}, {1000, 3});
    m_editor->View().setScale({100, 100});
    m_editor->View().setOffset({-100 * 1, 0}); // shows x from 1 mm to 9 mm
    TRecordingCanvas canvas(800, 600);
    m_editor->paintStaticLayers(canvas);
    EXPECT_EQ(shapeStrokes(canvas).size(), 1u);

    m_editor->View().setOffset({0, -100 * 40}); // the line lies above the view
    TRecordingCanvas above(800, 600);
    m_editor->paintStaticLayers(above);
    EXPECT_TRUE(shapeStrokes(above).empty());
}

TEST_F(CanvasPaintingTest, IntersectionDotsByKindAndHiddenWithTheirLayer)
{
    // a and b cross at (10, 10); c joins a at (20, 20); c ends on d at (40, 20).
    addLine({0, 0}, {20, 20});
    addLine({0, 20}, {20, 0});
    addLine({20, 20}, {40, 20});
    const int layer = addLayer();
    addLine({40, 0}, {40, 40}, 0, layer);
    ASSERT_EQ(m_editor->Document().Intersections().Count(), 3);
    setLayerVisible(layer, false);
    m_editor->Display().setShow_intersections(true);

    TRecordingCanvas canvas(800, 600);
    m_editor->paintOverlays(canvas);
    const auto dots = canvas.entriesOf(TCanvasCall::FillEllipse);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0]->Color, kRed);
    EXPECT_EQ(dots[0]->Bounds, QRectF(97, 97, 6, 6));
    EXPECT_EQ(dots[1]->Color, kBlue);
}

TEST_F(CanvasPaintingTest, IntersectionDotsOffTheCanvasAreLeftOut)
{
    addLine({0, 0}, {20, 20});
    addLine({0, 20}, {20, 0}); // (10, 10): on the canvas
    addLine({200, 200}, {220, 220});
    addLine({200, 220}, {220, 200}); // (210, 210): off it
    ASSERT_EQ(m_editor->Document().Intersections().Count(), 2);
    m_editor->Display().setShow_intersections(true);

    TRecordingCanvas canvas(800, 600);
    m_editor->paintOverlays(canvas);
    const auto dots = canvas.entriesOf(TCanvasCall::FillEllipse);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0]->Bounds, QRectF(97, 97, 6, 6));
}

// Zoomed far out, a line shorter than a pixel is one pixel on the screen; the same view printed,
// or the screen without the level of detail, strokes the line.
TEST_F(CanvasPaintingTest, LevelOfDetailIsForTheScreenOnly)
{
    addLine({100, 100}, {110, 110});
    m_editor->View().setScale({0.05f, 0.05f});
    const auto paintedAs = [&](const TPaintTarget& target) {
        TRecordingCanvas canvas(800, 600);
        m_editor->Painter().paintStaticLayers(canvas, target);
        int pixels = 0;
        for (const TCanvasEntry* e : canvas.entriesOf(TCanvasCall::FillRect))
            pixels += e->Bounds.size() == QSizeF(1, 1) ? 1 : 0;
        return std::pair<int, std::size_t>(pixels, shapeStrokes(canvas).size());
    };
    const TPaintTarget screen = m_editor->Painter().screenTarget();
    EXPECT_TRUE(screen.LevelOfDetail);
    EXPECT_EQ(paintedAs(screen), std::make_pair(1, std::size_t(0)));

    TPaintTarget paper = screen;
    paper.IsPrinting = true;
    EXPECT_EQ(paintedAs(paper), std::make_pair(0, std::size_t(1)));

    m_editor->Painter().setLevelOfDetail(false);
    EXPECT_EQ(paintedAs(m_editor->Painter().screenTarget()), std::make_pair(0, std::size_t(1)));
}

TEST_F(CanvasPaintingTest, WarningBannersStackFromTheTopLeft)
{
    TDocumentEdit edit(m_editor->Document());
    edit.setLayerVisible(0, false);
    edit.setIsIndependentLayer(0, true);
    TRecordingCanvas canvas(800, 600);
    m_editor->paintOverlays(canvas);
    const auto boxes = canvas.entriesOf(TCanvasCall::FillRect);
    // Two banners (the scale bar's box comes last).
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->Color, kRed);
    EXPECT_DOUBLE_EQ(boxes[0]->Bounds.top(), 0.0);
    EXPECT_EQ(boxes[1]->Color, 0xFF008000u);
    EXPECT_DOUBLE_EQ(boxes[1]->Bounds.top(), boxes[0]->Bounds.height() - 4 + 6);
    const auto texts = canvas.entriesOf(TCanvasCall::FillText);
    EXPECT_TRUE(texts[0]->Text.startsWith(QStringLiteral("Warning: The selected layer")));
    EXPECT_EQ(texts[1]->Text, QStringLiteral("** Independent Layer **"));
}

TEST_F(CanvasPaintingTest, BackgroundSwitchAndBackRestoresEveryColour)
{
    const TBackgroundColors dark = m_editor->Display().BackgroundColors();
    const TAlphaColor penBefore = m_editor->Pallets().pen().Color;
    m_editor->Display().setBackgroundMode(false);
    EXPECT_EQ(m_editor->Display().BackgroundColors().HandleColor, 0xFF666666u);
    EXPECT_EQ(m_editor->Display().BackgroundColors().Color_StitchingHole, 0xFFD2691Eu);
    EXPECT_EQ(m_editor->PalletList().at(0)->Color(), 0xFF00008Bu);
    EXPECT_EQ(m_editor->Pallets().pen().Color, penBefore); // the pen is not touched
    TRecordingCanvas light(800, 600);
    m_editor->paintStaticLayers(light);
    EXPECT_EQ(light.first(TCanvasCall::Clear)->Color, m_editor->Options().FWhiteBGColor);

    m_editor->Display().setBackgroundMode(true);
    EXPECT_EQ(m_editor->Display().BackgroundColors(), dark);
    EXPECT_EQ(m_editor->PalletList().at(0)->Color(), 0xFF00FFFFu);
}

TEST_F(CanvasPaintingTest, FunctionKeyTogglesIgnoreASecondDeliveryWithin400Ms)
{
    TManualClock clock;
    const bool before = m_editor->Display().ShowDimensionShapes();
    m_editor->actShowHideDimensionLinesExecute();
    m_editor->actShowHideDimensionLinesExecute(); // the same press through the key handler
    EXPECT_EQ(m_editor->Display().ShowDimensionShapes(), !before);
    clock.advanceMs(400);
    m_editor->actShowHideDimensionLinesExecute();
    EXPECT_EQ(m_editor->Display().ShowDimensionShapes(), before);
}

TEST_F(CanvasPaintingTest, RulerStartsAtTheSnapPoint)
{
    m_editor->pboxMouseMove({}, 123, 45);
    m_editor->Snap().setSticky({7.25f, 3.5f});
    m_editor->actShowHideScaleExecute();
    EXPECT_TRUE(m_editor->Display().ShowRuler());
    EXPECT_EQ(m_editor->Display().RulerRealSt(), (TPointF{7.25f, 3.5f}));

    m_editor->actShowHideScaleExecute();
    m_editor->Snap().clearSticky();
    m_editor->actShowHideScaleExecute();
    EXPECT_EQ(m_editor->Display().RulerRealSt(), (TPointF{12.3f, 4.5f}));
}

TEST_F(CanvasPaintingTest, PixelsOfAPaintedImage)
{
    addLine({20, 20}, {40, 40});
    addLine({20, 40}, {40, 20}); // crossing the first at (30, 30)
    ASSERT_EQ(m_editor->Document().Intersections().Count(), 1);
    m_editor->Display().setShow_intersections(true);

    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        TPainterCanvas canvas(painter);
        m_editor->pboxPaint(canvas);
    }
    const auto at = [&](int x, int y) { return image.pixelColor(x, y); };
    // Background between grid lines.
    EXPECT_EQ(at(155, 255), QColor(Qt::black));
    // A major grid line at 10 mm, one pixel wide across x = 100: white at 40% over black.
    EXPECT_GT(at(99, 255).red() + at(100, 255).red(), 80);
    EXPECT_EQ(at(100, 255).red(), at(100, 255).blue());
    // The red crossing dot at (30, 30) mm.
    EXPECT_EQ(at(300, 300), QColor(Qt::red));
    // The scale bar in the top right corner: 100 pixels at 1 mm ticks, from x 690 to 790 at
    // y 10, in entry #39's white.
    EXPECT_GT(at(740, 10).red(), 200);
    EXPECT_GT(at(740, 10).blue(), 200);
}

} // namespace

namespace {

TEST_F(CanvasPaintingTest, UnpinnedSideBarGivesWayToItsCallout)
{
    TEditorControls& controls = m_editor->Controls();
    EXPECT_TRUE(controls.pnlRightVisible);
    EXPECT_FALSE(controls.CalloutPanel1Visible);

    controls.chkPinSideBar = false;
    m_editor->Panels().updateSideBarOnCanvasMouseMove();
    EXPECT_FALSE(controls.pnlRightVisible);
    EXPECT_TRUE(controls.CalloutPanel1Visible);

    m_editor->CalloutPanel1MouseEnter();
    EXPECT_TRUE(controls.pnlRightVisible);
    EXPECT_FALSE(controls.CalloutPanel1Visible);
    const int refreshes = m_host.controlRefreshes;
    m_editor->CalloutPanel1MouseEnter(); // already shown: nothing
    EXPECT_EQ(m_host.controlRefreshes, refreshes);

    // Back over the canvas: still unpinned, so it goes again; pinned, it comes back.
    m_editor->Panels().updateSideBarOnCanvasMouseMove();
    EXPECT_FALSE(controls.pnlRightVisible);
    controls.chkPinSideBar = true;
    m_editor->Panels().updateSideBarOnCanvasMouseMove();
    EXPECT_TRUE(controls.pnlRightVisible);
    EXPECT_FALSE(controls.CalloutPanel1Visible);
}

} // namespace
