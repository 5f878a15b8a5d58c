/*
 * Pins the exact text that the numbertext functions give for chosen numbers, and which texts the
 * parsers accept. The expected strings fix the digit count, the switch to exponent form, the
 * rounding and the loss of the sign on zero. The parsers return an optional, which is empty for
 * rejected text.
 */
#include "common/TestSupport.h"
#include "platform/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(NumberText, FileTextOfSingles)
{
    // The digits are those of the float widened to double, 17 significant ones with trailing zeros
    // dropped, and ".0" is added to whole numbers. Exponent form starts below 1e-4, which 0.0001f
    // just misses once stored as a float, and again at 1e18f, while the 17 integer digits of 1e17f
    // stay plain.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.3f, "0.30000001192092896"},
        {4.0f, "4.0"},
        {10.0f, "10.0"},
        {45.0f, "45.0"},
        {0.5f, "0.5"},
        {0.25f, "0.25"},
        {3.38f, "3.380000114440918"},
        {3.85f, "3.8499999046325684"},
        {0.8f, "0.80000001192092896"},
        {12.3f, "12.300000190734863"},
        {1500.0f, "1500.0"},
        {-1.0f, "-1.0"},
        {-0.0f, "0.0"},
        {1e-5f, "9.9999997473787516E-6"},
        {0.0001f, "9.9999997473787516E-5"},
        {0.000125f, "0.00012500000593718141"},
        {0.00048828125f, "0.00048828125"},
        {2147483648.0f, "2147483648.0"},
        {1e17f, "99999998430674944.0"},
        {1e18f, "9.9999998430674944E17"},
        {std::numeric_limits<float>::quiet_NaN(), "0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbertext::fileText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(NumberText, FileTextReadsBackBitForBit)
{
    // The list reaches close to both ends of the normal float range, 3.4e38 and 1.17549435e-38.
    for (float v : {0.3f, 1e-5f, 2147483648.0f, 1e17f, -123.456f, 3.4e38f, 1.17549435e-38f}) {
        const auto back = numbertext::parse(numbertext::fileText(v));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(float(*back), v);
    }
}

TEST(NumberText, General15)
{
    EXPECT_EQ(numbertext::general15(double(0.1f)), QStringLiteral("0.100000001490116"));
    EXPECT_EQ(numbertext::general15(double(3.85f)), QStringLiteral("3.84999990463257"));
    EXPECT_EQ(numbertext::general15(5.0), QStringLiteral("5"));
    EXPECT_EQ(numbertext::general15(-0.0), QStringLiteral("0"));
    // 1e15 would need 16 digits and turns to exponent form, while the 15-digit number below stays
    // plain.
    EXPECT_EQ(numbertext::general15(1e15), QStringLiteral("1E15"));
    EXPECT_EQ(numbertext::general15(123456789012345.0), QStringLiteral("123456789012345"));
    EXPECT_EQ(numbertext::general15(0.00001), QStringLiteral("1E-5"));
}

TEST(NumberText, FixedRoundsTiesAwayFromZero)
{
    // 0.125 is exact in binary and thus a true tie; rounding half to even would give 0.12.
    EXPECT_EQ(numbertext::fixed(0.125, 2), QStringLiteral("0.13"));
    EXPECT_EQ(numbertext::fixed(-0.125, 2), QStringLiteral("-0.13"));
    EXPECT_EQ(numbertext::fixed(2.5, 0), QStringLiteral("3"));
    EXPECT_EQ(numbertext::fixed(0.1, 2), QStringLiteral("0.10"));
    EXPECT_EQ(numbertext::fixed(9.999, 2), QStringLiteral("10.00"));
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(numbertext::fixed(-0.0001, 3), QStringLiteral("0.000"));
    EXPECT_EQ(numbertext::fixed(1.005, 2), QStringLiteral("1.00")); // 1.005 is just below the tie
}

TEST(NumberText, ShortestAndParse)
{
    EXPECT_EQ(numbertext::shortest(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(numbertext::shortest(-0.0f), QStringLiteral("0"));
    // The fallback -1 equals none of the expected values, so a failed parse cannot pass unnoticed.
    EXPECT_EQ(numbertext::parse(u" 1.5 ").value_or(-1), 1.5);
    EXPECT_EQ(numbertext::parse(u".5").value_or(-1), 0.5);
    EXPECT_EQ(numbertext::parse(u"+3").value_or(-1), 3.0);
    EXPECT_EQ(numbertext::parse(u"1E-5").value_or(-1), 1e-5);
    for (const char16_t* bad : {u"", u"1,5", u"abc", u"1.5x", u"inf", u"nan", u"1e999", u"--1", u"+-1"})
        EXPECT_FALSE(numbertext::parse(bad).has_value()) << QString::fromUtf16(bad).toStdString();
    EXPECT_EQ(numbertext::parseInteger(u"-1").value_or(0), -1);
    EXPECT_FALSE(numbertext::parseInteger(u"1.0").has_value());
    EXPECT_FALSE(numbertext::parseInteger(u"+-1").has_value());
}
