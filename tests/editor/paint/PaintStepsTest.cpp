/*
 * Checks how steps, banners and context callbacks added to a started editor's painter show up in
 * what it paints. Painted output is read back from a recording canvas as a list of calls, not as
 * pixels. Steps are told apart by a marker colour and their x position, banners by their text. The
 * overlay pass ends with the scale bar, so the banner helpers leave its text out of their results.
 */
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/Pallets.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

constexpr TAlphaColor kMarker = 0xFF123456u;

// A step that fills a small square in a colour of its own, so it can be found among the calls.
TPaintStep markerStep(double x)
{
    // x is captured by value because the step runs after this function has returned.
    return [x](TCanvas& canvas, const TPaintTarget&) {
        canvas.setFillColor(kMarker);
        canvas.FillRect(QRectF(x, 0, 1, 1), 1.0);
    };
}

// The left edges come back in call order, so the result is the order in which the marker steps
// ran.
std::vector<double> markers(const TRecordingCanvas& canvas)
{
    std::vector<double> xs;
    for (const TCanvasEntry* fill : canvas.entriesOf(TCanvasCall::FillRect)) {
        if (fill->Color == kMarker)
            xs.push_back(fill->Bounds.left());
    }
    return xs;
}

TEST(PaintSteps, StepsPaintInTheirPassByRank)
{
    TStartedEditor started;
    TEditor& editor = *started.editor;
    TCanvasPainter& painter = editor.Painter();
    // The steps are added out of order, and each x is the place its rank should take: 0 to 2 in
    // the static layers, 3 and 4 in the overlays. Insertion order would give 1, 0, 2 in the first
    // pass.
    painter.addStep(paintrank::PrintAreas, markerStep(1));
    painter.addStep(paintrank::Ruler, markerStep(3));
    painter.addStep(paintrank::Backdrops, markerStep(0));
    painter.addStep(paintrank::StitchPattern, markerStep(4));
    painter.addStep(paintrank::MandalaGuides, markerStep(2));

    TRecordingCanvas layers(800, 600);
    editor.paintStaticLayers(layers);
    EXPECT_EQ(markers(layers), (std::vector<double>{0, 1, 2}));
    // Backdrops lie under the grid: before its first path.
    const auto& entries = layers.entries();
    const auto firstPath = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
        return e.Call == TCanvasCall::DrawPath;
    });
    const auto firstMarker = std::find_if(entries.begin(), entries.end(),
                                          [](const auto& e) { return e.Color == kMarker; });
    EXPECT_LT(firstMarker, firstPath);

    TRecordingCanvas overlays(800, 600);
    editor.paintOverlays(overlays);
    EXPECT_EQ(markers(overlays), (std::vector<double>{3, 4}));
    // Before the scale bar, the last step.
    EXPECT_EQ(overlays.entries().back().Text, QStringLiteral("10mm"));
}

TEST(PaintSteps, ContributedBannersStackInRankAndSayNothingWhileOff)
{
    TStartedEditor started;
    TEditor& editor = *started.editor;
    bool modeOn = true;
    // The text is asked for at paint time and modeOn is captured by reference, so flipping the
    // flag later silences the banner without removing it.
    editor.Painter().addBanner(
        bannerrank::LayerMove + 1,
        {0xFF0000FFu, 6, [&] { return modeOn ? QStringLiteral("Fake mode") : QString(); }});
    {
        // A hidden, independent layer 0 brings up the two banners expected around the added one.
        // The edit goes out of scope before anything is painted.
        TDocumentEdit edit(editor.Document());
        edit.setLayerVisible(0, false);
        edit.setIsIndependentLayer(0, true);
    }

    const auto bannerTexts = [&] {
        TRecordingCanvas canvas(800, 600);
        editor.paintOverlays(canvas);
        QStringList texts;
        for (const TCanvasEntry* text : canvas.entriesOf(TCanvasCall::FillText))
            texts << text->Text;
        texts.removeLast(); // the scale bar's
        return texts;
    };
    const QStringList shown = bannerTexts();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Warning: The selected layer")));
    EXPECT_EQ(shown[1], QStringLiteral("Fake mode"));
    EXPECT_EQ(shown[2], QStringLiteral("** Independent Layer **"));

    modeOn = false;
    EXPECT_EQ(bannerTexts().size(), 2);
}

TEST(PaintSteps, SubsystemsFillInWhatTheShapePaintersRead)
{
    TStartedEditor started;
    TEditor& editor = *started.editor;
    TCanvasPainter& painter = editor.Painter();
    EXPECT_FALSE(painter.shapePaintContext(painter.screenTarget()).SelectNextStitchingHoleMode);
    painter.addShapeContext(
        [](TShapePaintContext& context) { context.SelectNextStitchingHoleMode = true; });
    EXPECT_TRUE(painter.shapePaintContext(painter.screenTarget()).SelectNextStitchingHoleMode);
}

TEST(PaintSteps, AHiddenPenIsWarnedOfOnlyByToolsThatDraw)
{
    TStartedEditor started;
    TEditor& editor = *started.editor;
    editor.Pallets().togglePalletVisible(0);
    const auto banners = [&] {
        TRecordingCanvas canvas(800, 600);
        editor.paintOverlays(canvas);
        // The scale bar's text is taken off the count. It has to be present, as subtracting from
        // an unsigned zero would wrap.
        return canvas.entriesOf(TCanvasCall::FillText).size() - 1;
    };
    EXPECT_EQ(banners(), 0u) << "the select tool draws nothing";
    // Overrides just the name and caption; ITool's defaults for the rest make it count as a tool
    // that draws.
    class TDrawingTool : public ITool {
        QString name() const override { return QStringLiteral("sbDraws"); }
        QString caption() const override { return QString(); }
    };
    editor.Tools().add(std::make_unique<TDrawingTool>());
    editor.sbToolsClick(QStringLiteral("sbDraws"));
    EXPECT_EQ(banners(), 1u);
}

} // namespace
