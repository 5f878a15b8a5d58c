/*
 * Paints one pallet entry onto recording canvases and checks the calls that come out, for the
 * small swatch and for the larger sample. The tests start from the same dashed entry, which has a
 * different colour for each background mode, so a recorded colour tells which mode was used. The
 * canvas keeps its entries in call order; the swatch tests therefore assert the whole sequence
 * first and only then read single entries by index.
 */
#include "editor/pallets/PalletPainting.h"

#include "model/shape/DrawPallet.h"
#include "platform/RecordingCanvas.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TDrawPallet dashedEntry()
{
    TDrawPallet pallet;
    pallet.setColor_BlackMode(0xFF00FF00);
    pallet.setColor_WhiteMode(0xFF006400);
    pallet.setThickness(1.5f);
    pallet.setDash(TStrokeDash::Dash);
    return pallet;
}

} // namespace

TEST(PalletPainting, SwatchShowsThePenAcrossTheMiddle)
{
    TRecordingCanvas canvas(60, 20);
    paintPalletSwatch(canvas, dashedEntry(), 2.0f);
    ASSERT_EQ(canvas.calls(),
              (std::vector<TCanvasCall>{TCanvasCall::Clear, TCanvasCall::DrawLine}));
    EXPECT_EQ(canvas.entries()[0].Color, alphacolor::Black);
    const TCanvasEntry& line = canvas.entries()[1];
    EXPECT_EQ(line.Call, TCanvasCall::DrawLine);
    // Half the height of 20 puts the line at y = 10. Its end at x = 999 lies far past the 60 wide
    // canvas, so the pen crosses the whole swatch.
    EXPECT_EQ(line.Points, QPolygonF({QPointF(0, 10), QPointF(999, 10)}));
    EXPECT_EQ(line.Color, 0xFF00FF00u);
    // The entry's 1.5 times the scale argument 2.
    EXPECT_EQ(line.Thickness, 3.0f);
    EXPECT_EQ(line.Dash, TStrokeDash::Dash);
}

TEST(PalletPainting, SelectedAndHiddenSwatchesAreMarked)
{
    TDrawPallet pallet = dashedEntry();
    pallet.setIsSelected(true);
    pallet.setIsVisible(false);
    pallet.setIsBlackBackgroundMode(false);

    TRecordingCanvas canvas(60, 20);
    paintPalletSwatch(canvas, pallet, 1.0f);
    ASSERT_EQ(canvas.calls(), (std::vector<TCanvasCall>{
                                  TCanvasCall::Clear, TCanvasCall::DrawLine, TCanvasCall::DrawRect,
                                  TCanvasCall::DrawLine, TCanvasCall::DrawLine}));
    EXPECT_EQ(canvas.entries()[0].Color, alphacolor::White);
    EXPECT_EQ(canvas.entries()[1].Color, 0xFF006400u);
    const TCanvasEntry& frame = canvas.entries()[2];
    EXPECT_EQ(frame.Color, 0xFFFF0000u);
    EXPECT_EQ(frame.Thickness, 2.0f);
    EXPECT_EQ(frame.Dash, TStrokeDash::Solid);
    // A pen 2 wide is centred on its outline, so setting the rectangle in by 1 on each side of 60
    // x 20 puts the outer edge of the stroke on the swatch's border.
    EXPECT_EQ(frame.Bounds, QRectF(1, 1, 58, 18));
    // These two are marks and not the pen: solid although the entry is dashed, and black instead
    // of its colour.
    for (int i : {3, 4}) {
        EXPECT_EQ(canvas.entries()[std::size_t(i)].Color, alphacolor::Black);
        EXPECT_EQ(canvas.entries()[std::size_t(i)].Dash, TStrokeDash::Solid);
    }
    EXPECT_EQ(canvas.entries()[3].Points, QPolygonF({QPointF(0, 0), QPointF(60, 20)}));
}

// A light-background colour is shown on white, where it will be drawn.
TEST(PalletPainting, SampleIsPaintedOnTheBackgroundOfTheEntrysMode)
{
    TDrawPallet pallet = dashedEntry();
    TRecordingCanvas dark(300, 220);
    paintPalletSample(dark, pallet);
    EXPECT_EQ(dark.entries().front().Color, alphacolor::Black);
    EXPECT_EQ(dark.count(TCanvasCall::DrawLine), 16);
    EXPECT_EQ(dark.count(TCanvasCall::DrawPath), 2);
    EXPECT_EQ(dark.count(TCanvasCall::DrawEllipse), 1);
    EXPECT_EQ(dark.first(TCanvasCall::DrawEllipse)->Bounds, QRectF(100, 90, 100, 100));
    for (const TCanvasEntry* e : dark.entriesOf(TCanvasCall::DrawLine)) {
        EXPECT_EQ(e->Color, 0xFF00FF00u);
        // The sample takes the thickness as it stands, with no scale factor.
        EXPECT_EQ(e->Thickness, 1.5f);
        EXPECT_EQ(e->Dash, TStrokeDash::Dash);
    }

    pallet.setIsBlackBackgroundMode(false);
    TRecordingCanvas light(300, 220);
    paintPalletSample(light, pallet);
    EXPECT_EQ(light.entries().front().Color, alphacolor::White);
    EXPECT_EQ(light.first(TCanvasCall::DrawPath)->Color, 0xFF006400u);
}
