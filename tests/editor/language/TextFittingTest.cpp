#include "editor/language/TextFitting.h"

#include <gtest/gtest.h>

namespace {

// A caption 10 units wide and 1.5 high per point of font size.
QSizeF captionAt(double size)
{
    return {10.0 * size, 1.5 * size};
}

TEST(TextFitting, DockedControlsChangeTheirFont)
{
    // 80% of 250 x 100 holds the caption up to size 20.
    struct Case {
        double fontSize;
        int tag;
        double expected;
    };
    const Case cases[] = {
        {12, 0, 20},  // grows to the largest size that fits
        {12, 14, 15}, // a tag stops it at tag + 1
        {30, 0, 20},  // shrinks until it fits
        {10, 0, 10},  // 10 and below never change
        {8, 0, 8},
    };
    for (const Case& c : cases) {
        const TTextFit fit = fitTextToControl({c.fontSize, 250, 100, c.tag, true}, captionAt);
        EXPECT_EQ(fit.fontSize, c.expected) << c.fontSize << " tag " << c.tag;
        EXPECT_FALSE(fit.width);
    }
    // Shrinking stops at 10 even when the text still does not fit.
    EXPECT_EQ(fitTextToControl({14, 50, 100, 0, true}, captionAt).fontSize, 10);
}

TEST(TextFitting, FreeStandingControlsWidenInstead)
{
    const TTextFit fit = fitTextToControl({12, 250, 100, 0, false}, captionAt);
    EXPECT_EQ(fit.fontSize, 12);
    ASSERT_TRUE(fit.width);
    EXPECT_EQ(*fit.width, 120 + 25); // 120 + 0.5 rounds to even
    // Width + 0.5 rounded, halves to even: 102.5 -> 102, 103.5 -> 104.
    const auto halfWidth = [](double width) {
        return fitTextToControl({12, 250, 100, 0, false}, [width](double size) {
            return QSizeF(size == 12 ? width : 10 * size, 1.5 * size);
        });
    };
    EXPECT_EQ(*halfWidth(102.0).width, 102 + 25);
    EXPECT_EQ(*halfWidth(103.0).width, 104 + 25);
}

TEST(TextFitting, ACaptionThatFitsAtEverySizeStopsGrowing)
{
    const TTextFit fit = fitTextToControl({12, 250, 100, 0, true}, [](double) { return QSizeF(); });
    EXPECT_EQ(fit.fontSize, 1000);
}

} // namespace
