/*
 * Checks how a shape, a list of default entries, a zoom scale and a context of flags and colours
 * become one stroke: stroke colour, fill colour, thickness and dash. The tests mostly compare the
 * computed value directly. Those on the zoom minimum, unprinted lines and canvas setters also
 * apply the stroke to a recording canvas, before drawing, because the canvas uses the stroke set
 * last. GoogleTest builds a new fixture for each test, so a changed background mode or entry flag
 * does not reach the next one.
 */
#include "editor/paint/ShapeStroke.h"

#include "editor/pallets/PalletList.h"
#include "model/shape/KV_Path.h"
#include "platform/RecordingCanvas.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Differs from the entry colours expected below, so a result with this colour must have come from
// the shape itself.
constexpr TAlphaColor kPenColor = 0xFF123456;

class ShapeStrokeTest : public ::testing::Test {
  protected:
    // Starts in dark background mode with all forty entries, so indexes 0 to 39 are valid.
    ShapeStrokeTest() { pallets.setDefaultPallets(true); }

    // A shape of entry `index` drawn with a stroke of its own.
    static TKV_Path shape(int index, float thickness, TStrokeDash dash = TStrokeDash::DashDotDot)
    {
        // The default dash differs from the Solid of #1 and the Dash of #4, which shows whether a
        // dash came from the entry or the shape.
        return TKV_Path(index, kPenColor, thickness, dash, 1);
    }

    TShapeStroke screen(const TKV_Path& s, double scale) const
    {
        return computeShapeStroke(s, pallets, scale, TShapeStrokeContext());
    }

    TPalletList pallets;
};

} // namespace

// t pixels at scale 10, t + 0.5 at 100; zoomed out no line falls below a visible hairline.
TEST_F(ShapeStrokeTest, ScreenThicknessFollowsTheZoomWithAVisibleMinimum)
{
    // The rows fit half a pixel more or less per tenfold zoom from scale 10: 1.5 gives 2.0 at 100
    // and 1.0 at 1. Scale 0 must also end at the minimum.
    struct TCase {
        double scale;
        float thickness;
        float pixels;
    } const cases[] = {
        {10, 1.5f, 1.5f},
        {10, 0.5f, 0.5f},
        {100, 1.5f, 2.0f},
        {100, 3.0f, 3.5f},
        {1, 1.5f, 1.0f},
        {0.5, 0.5f, kMinScreenStrokeThickness},
        {0.1, 1.0f, kMinScreenStrokeThickness},
        {0.0, 1.5f, kMinScreenStrokeThickness},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " t " << c.thickness);
        EXPECT_FLOAT_EQ(screen(shape(0, c.thickness), c.scale).Thickness, c.pixels);
    }

    // A zoomed-out line still reaches the canvas.
    TRecordingCanvas canvas;
    applyShapeStroke(canvas, shape(0, 0.5f), pallets, 0.5, TShapeStrokeContext());
    canvas.DrawLine(QPointF(0, 0), QPointF(10, 0));
    EXPECT_EQ(canvas.count(TCanvasCall::DrawLine), 1);
}

TEST_F(ShapeStrokeTest, PenComesFromAValidEntryElseFromTheShape)
{
    pallets.setBackgroundMode(false);
    // Entry #4: its light colour and dash, the shape's thickness.
    EXPECT_EQ(screen(shape(3, 2.0f), 10),
              (TShapeStroke{0xFFBDB76B, 0xFFBDB76B, 2.0f, TStrokeDash::Dash}));
    // The nearest indexes outside the list on either side; colour and dash then both fall back to
    // the shape.
    for (int index : {-1, 40}) {
        EXPECT_EQ(screen(shape(index, 2.0f), 10),
                  (TShapeStroke{kPenColor, kPenColor, 2.0f, TStrokeDash::DashDotDot}));
    }
}

TEST_F(ShapeStrokeTest, SelectionAndSymmetryTargetsHaveTheirOwnStroke)
{
    TShapeStrokeContext context;
    context.SelectionColor = 0xFFAA0000;
    context.Color_Centerline = 0xFF00AA00;

    // Selection replaces the stroke colour only: the fill stays the dark colour of #1, and 1.5
    // becomes 2.0 from the zoom alone.
    TKV_Path selected = shape(0, 1.5f);
    selected.SetSelected(true);
    EXPECT_EQ(computeShapeStroke(selected, pallets, 100, context),
              (TShapeStroke{0xFFAA0000, 0xFF00FFFF, 2.0f, TStrokeDash::Solid}));

    TKV_Path target = shape(0, 1.5f);
    // Selected as well, to show that the symmetry mark wins; it recolours the fill too and adds
    // 0.5 to the zoomed 2.0.
    target.SetSelected(true);
    target.setIsSymmetryTarget(true);
    EXPECT_EQ(computeShapeStroke(target, pallets, 100, context),
              (TShapeStroke{0xFF00AA00, 0xFF00AA00, 2.5f, TStrokeDash::Dot}));
}

TEST_F(ShapeStrokeTest, PaperUsesBlackOrPenColourThePrintFactorAndTheShapesDash)
{
    TShapeStrokeContext print;
    print.IsPrinting = true;
    print.PrintThicknessFactor = 2.0f;
    TKV_Path s = shape(3, 1.5f);
    // Both marks are set to prove that paper ignores them. The scale of 30 has no effect either:
    // 1.5 times the factor 2 gives 3.0.
    s.SetSelected(true);
    s.setIsSymmetryTarget(true);
    EXPECT_EQ(computeShapeStroke(s, pallets, 30, print),
              (TShapeStroke{alphacolor::Black, alphacolor::Black, 3.0f, TStrokeDash::DashDotDot}));
    print.PrintInColor = true;
    // Yellow is the dark-mode colour of #4, neither the shape's own pen colour nor a mark's.
    EXPECT_EQ(computeShapeStroke(s, pallets, 30, print).StrokeColor, 0xFFFFFF00u);
}

// A shape whose stroke is that of a line type not to be printed: thickness 0 on paper and in a
// preview that hides such lines, so nothing is drawn; a preview that shows them draws it.
TEST_F(ShapeStrokeTest, NotForPrintLinesVanishOnPaperOnly)
{
    pallets.at(2)->setIgnoreInPrinting(true); // #3: white, 1.2, solid
    // Must equal the marked entry in colour, thickness and dash, since a difference in one of them
    // makes the line printable again.
    const TKV_Path s(2, 0xFFFFFFFF, 1.2f, TStrokeDash::Solid, 1);

    TShapeStrokeContext printing;
    printing.IsPrinting = true;
    // A preview keeps IsPrinting set and adds its own flag, so the ShowNotForPrintLines choice is
    // tested on top of the printing path.
    TShapeStrokeContext previewShowing = printing;
    previewShowing.IsPrintPreviewing = true;
    previewShowing.ShowNotForPrintLines = true;
    TShapeStrokeContext previewHiding = previewShowing;
    previewHiding.ShowNotForPrintLines = false;

    // Compared exactly, because zero means no drawing here and must not be raised to the screen
    // minimum.
    EXPECT_EQ(computeShapeStroke(s, pallets, 10, printing).Thickness, 0.0f);
    EXPECT_EQ(computeShapeStroke(s, pallets, 10, previewHiding).Thickness, 0.0f);
    EXPECT_FLOAT_EQ(computeShapeStroke(s, pallets, 10, previewShowing).Thickness, 1.2f);
    EXPECT_FLOAT_EQ(computeShapeStroke(s, pallets, 10, TShapeStrokeContext()).Thickness, 1.2f);

    TRecordingCanvas canvas;
    applyShapeStroke(canvas, s, pallets, 10, printing);
    canvas.DrawLine(QPointF(0, 0), QPointF(10, 0));
    EXPECT_EQ(canvas.count(TCanvasCall::DrawLine), 0);
}

TEST_F(ShapeStrokeTest, ApplySetsStrokeAndFillOnTheCanvas)
{
    TRecordingCanvas canvas;
    TKV_Path s = shape(4, 2.0f);
    s.SetSelected(true);
    applyShapeStroke(canvas, s, pallets, 10, TShapeStrokeContext());
    // The context is left at its defaults, so this is the default selection colour; the fill keeps
    // the entry's colour.
    EXPECT_EQ(canvas.strokeColor(), 0xFFFF5500u);
    EXPECT_EQ(canvas.fillColor(), 0xFFEE82EEu);
    EXPECT_EQ(canvas.strokeThickness(), 2.0f);
    EXPECT_EQ(canvas.strokeDash(), TStrokeDash::Dot);
}
