/*
 * Checks both directions between a 32-bit colour and its hex text: writing drops the alpha byte,
 * reading sets it to 0xFF.
 */
#include "editor/paint/ColorHex.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

TEST(ColorHex, WritesUpperCaseRgbWithoutAlpha)
{
    EXPECT_EQ(colorToHex(0x801A2B3Cu), QStringLiteral("#1A2B3C"));
    EXPECT_EQ(colorToHex(0xFF000000u), QStringLiteral("#000000"));
    EXPECT_EQ(colorToHex(0x00FFFFFFu), QStringLiteral("#FFFFFF"));
}

TEST(ColorHex, ReadsSixHexDigitsAsAnOpaqueColour)
{
    EXPECT_EQ(hexToColor(QStringLiteral("#1a2B3c")), 0xFF1A2B3Cu);
    EXPECT_EQ(hexToColor(QStringLiteral("1a2B3c")), 0xFF1A2B3Cu);
    EXPECT_EQ(hexToColor(colorToHex(0x12ABCDEFu)), 0xFFABCDEFu);

    // A wrong length, a doubled hash, a non-hex digit, an inner or leading space and a 0x prefix
    // are each refused, so nothing is trimmed.
    const char* refused[] = {"#1a2B3",  "#1a2B3c4", "",         "#",      "##1a2B3c",
                             "#1a2B3z", "#1a 2B3",  "0x1a2B3c", " 1a2B3c"};
    for (const char* text : refused)
        EXPECT_FALSE(hexToColor(QString::fromLatin1(text))) << text;
}
