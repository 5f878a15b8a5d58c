/*
 * Checks the layout functions for linear and radius dimensions without an editor. They take the
 * measured points, the cursor position and a style, and return either nothing or a text shape with
 * a list of line pieces. The expected coordinates are built from the text's own measured width and
 * height, so the tests hold whatever size the font gives it. The order of the pieces matters: the
 * dimension line comes first, then the extension lines.
 */
#include "drafting/dimensions/DimensionLayout.h"

#include "model/shape/KV_Path.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

void expectPiece(const TDimensionPiece& piece, TPointF start, TPointF end, float tolerance = 1e-4f)
{
    EXPECT_NEAR(piece.Start.x, start.x, tolerance);
    EXPECT_NEAR(piece.Start.y, start.y, tolerance);
    EXPECT_NEAR(piece.End.x, end.x, tolerance);
    EXPECT_NEAR(piece.End.y, end.y, tolerance);
}

// Taken from the outline's bounding box, independently of the centre stored in the shape, so that
// the two can be compared.
TPointF textCentre(const TDimensionLayout& layout)
{
    return layout.Text->Data().GetBounds().centerPoint();
}

float textHeight(const TDimensionLayout& layout)
{
    const TRectF box = layout.Text->Data().GetBounds();
    return box.Bottom - box.Top;
}

const std::vector<TPointF> kMeasured = {{0, 0}, {40, 0}};

TEST(DimensionLayoutTest, ALinearDimensionHasExtensionLinesAndATextInItsGap)
{
    const auto layout = layoutLinearDimension(kMeasured, {20, 10}, TDimensionStyle());
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->Pieces.size(), 4u);
    const float w = layout->Text->Width();
    // Length of one half of the dimension line: half of the 40, less half the text and a gap of
    // 0.5. A text 12 wide would give 13.5, with the halves covering 0 to 13.5 and 26.5 to 40.
    const float d = 20 - w / 2 - 0.5f;
    // Both halves run outwards from the text, which is why the arrow sits at the end of the piece.
    expectPiece(layout->Pieces[0], {d, 10}, {0, 10});
    expectPiece(layout->Pieces[1], {40 - d, 10}, {40, 10});
    EXPECT_TRUE(layout->Pieces[0].ArrowAtEnd && !layout->Pieces[0].ArrowAtStart);
    // The extension lines start 0.5 away from the measured points and stop at the dimension line.
    expectPiece(layout->Pieces[2], {0, 0.5f}, {0, 10});
    expectPiece(layout->Pieces[3], {40, 0.5f}, {40, 10});
    EXPECT_EQ(layout->Text->Text(), QStringLiteral("40.0mm"));
    EXPECT_TRUE(layout->Text->IsDimensionLine());
    EXPECT_EQ(layout->Text->Rotation(), 0.0f);
    EXPECT_NEAR(textCentre(*layout).x, 20, 1e-3);
    EXPECT_NEAR(textCentre(*layout).y, 10, 1e-3);
    EXPECT_EQ(layout->Text->storedCenter(), textCentre(*layout)) << "the centre moves along";
}

// The decimals come from a setting that may hold anything.
TEST(DimensionLayoutTest, TheDecimalsAreClampedToZeroToThree)
{
    // Fractions are cut off, not rounded: 2.7 gives two decimals. Numbers out of range go to the
    // nearer limit, but NaN and infinity both give none, so infinity does not behave like 1e20.
    const struct {
        double precision;
        const char* text;
    } cases[] = {{2.7, "12.35mm"}, {-5, "12mm"}, {1e20, "12.346mm"}, {NAN, "12mm"},
                 {INFINITY, "12mm"}};
    for (const auto& c : cases)
        EXPECT_EQ(linearDimensionText(12.3456, c.precision), QLatin1String(c.text)) << c.precision;
}

TEST(DimensionLayoutTest, StyleChoicesPlaceTheTextAndLines)
{
    struct TCase {
        const char* name;
        TDimensionStyle style;
        QString text;
        float rotation;
        size_t pieces;
        float textRise; // text heights beyond the dimension line
    };
    TDimensionStyle single;
    // An unbroken line replaces the two halves, so three pieces remain, and it carries both
    // arrows. The text has to leave the line and sits one text height beyond it.
    single.SingleLine = true;
    TDimensionStyle inside = single;
    // The text moves to the side of the measured points, hence the negative rise.
    inside.TextInside = true;
    TDimensionStyle reverse;
    reverse.TextReverse = true;
    TDimensionStyle arrows;
    arrows.ArrowOnly = true;
    TDimensionStyle whole;
    // 0.9 is cut to 0 digits; rounding would give one.
    whole.Precision = 0.9;
    TDimensionStyle three;
    three.Precision = 3;
    for (const TCase& c : {
             TCase{"single line", single, "40.0mm", 0, 3, 1},
             TCase{"single line, text inside", inside, "40.0mm", 0, 3, -1.05f},
             TCase{"reversed text", reverse, "40.0mm", 180, 4, 0},
             TCase{"arrows only", arrows, "40.0mm", 0, 2, 0},
             TCase{"no digits", whole, "40mm", 0, 4, 0},
             TCase{"three digits", three, "40.000mm", 0, 4, 0},
         }) {
        SCOPED_TRACE(c.name);
        const auto layout = layoutLinearDimension(kMeasured, {20, 10}, c.style);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->Text->Text(), c.text);
        EXPECT_NEAR(layout->Text->Rotation(), c.rotation, 1e-3);
        EXPECT_EQ(layout->Pieces.size(), c.pieces);
        if (c.style.SingleLine) {
            expectPiece(layout->Pieces[0], {0, 10}, {40, 10});
            EXPECT_TRUE(layout->Pieces[0].ArrowAtStart && layout->Pieces[0].ArrowAtEnd);
        }
        // A rise of 0 means that the text is centred on the dimension line at y = 10.
        EXPECT_NEAR(textCentre(*layout).y, 10 + c.textRise * textHeight(*layout), 0.05);
    }
}

TEST(DimensionLayoutTest, DegenerateClicksMakeNoDimensionOrNoEmptyLines)
{
    EXPECT_FALSE(layoutLinearDimension({{5, 5}, {5, 5}}, {20, 10}, TDimensionStyle()))
        << "a repeated click has no direction";
    // The cursor on the measured line: the extension lines would have no length.
    const auto flat = layoutLinearDimension(kMeasured, {20, 0}, TDimensionStyle());
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->Pieces.size(), 2u);
    // The cursor is on the arc point itself, so the leader has no direction.
    EXPECT_FALSE(layoutRadiusDimension({3, 3}, {3, 3}, 12.5f, TDimensionStyle()));
    // The text exactly twice the gap from the arc: the leader would have no length.
    const auto touching = layoutRadiusDimension({0, 0}, {1, 0}, 12.5f, TDimensionStyle());
    ASSERT_TRUE(touching);
    EXPECT_TRUE(touching->Pieces.empty());
}

TEST(DimensionLayoutTest, ARadiusDimensionLeadsFromTheArcToItsText)
{
    const auto layout = layoutRadiusDimension({12.5f, 0}, {32.5f, 0}, 12.5f, TDimensionStyle());
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->Pieces.size(), 1u);
    // The leader starts twice the 0.5 gap from the arc, at 13.5, and covers 85% of the 19 left to
    // the text centre at 32.5, so it ends at 29.65.
    expectPiece(layout->Pieces[0], {13.5f, 0}, {13.5f + 0.85f * 19, 0});
    EXPECT_TRUE(layout->Pieces[0].ArrowAtStart && !layout->Pieces[0].ArrowAtEnd);
    EXPECT_EQ(layout->Text->Text(), QStringLiteral("R=12.5mm"));
    EXPECT_NEAR(textCentre(*layout).x, 32.5, 1e-3);
    EXPECT_NEAR(textCentre(*layout).y, 0, 1e-3);
}

} // namespace
