/*
 * Checks how numbers, transforms and root lengths are read from SVG text. Each test walks a table
 * of texts with expected results, then the transform and length tests try a number too large for a
 * float. An empty optional stands for refused input.
 */
#include "exchange/svg/SvgNumbers.h"
#include "exchange/svg/SvgRootSize.h"
#include "exchange/svg/SvgTransform.h"

#include <gtest/gtest.h>

namespace {

TEST(SvgNumbersTest, FirstNumberOfAText)
{
    struct TCase {
        const char* text;
        std::optional<float> expected;
    };
    // Text without a number gives 0, whereas 1e39, above the float limit of about 3.4e38, gives no
    // value at all.
    const TCase cases[] = {
        {"210mm", 210.0f}, {"abc", 0.0f},   {"+3.5e1px", 35.0f}, {".5", 0.5f},
        {"-2 mm", -2.0f},  {"w=12.5", 12.5f}, {"", 0.0f},        {"1e39", std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(parseFirstNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(SvgNumbersTest, TransformsMapPoints)
{
    struct TCase {
        const char* text;
        TPointF from;
        TPointF to;
    };
    // In the last entry (1,1) is scaled to (2,1), turned to (-1,2) and moved to (-1,7). A single
    // argument leaves y unmoved in translate but scales both axes in scale.
    const TCase cases[] = {
        {"skewX(45)", {0, 10}, {10, 10}},
        {"skewY(45)", {10, 0}, {10, 10}},
        {"translate(10, -20)", {1, 1}, {11, -19}},
        {"scale(2,3)", {1, 1}, {2, 3}},
        {"matrix(0,1, -1,0, 5,6)", {1, 0}, {5, 7}},
        {"matrix(1 0 0 1 1.5e1 2)", {0, 0}, {15, 2}},
        // the forms common editors write
        {"translate(20 30)", {0, 0}, {20, 30}},
        {"translate(5)", {1, 1}, {6, 1}},
        {"scale(2)", {1, 3}, {2, 6}},
        {"rotate(90)", {10, 0}, {0, 10}},
        {"rotate(90, 10, 0)", {20, 0}, {10, 10}},
        {"rotate(-90 10 0)", {20, 0}, {10, -10}},
        {" translate(+1,.5) ", {0, 0}, {1, 0.5}},
        {"translate(1-2)", {0, 0}, {1, -2}},
        {"", {3, 4}, {3, 4}},
        // lists apply right to left
        {"translate(10,0) scale(2)", {1, 0}, {12, 0}},
        {"scale(2),translate(10,0)", {1, 0}, {22, 0}},
        {"translate(0,5)rotate(90)  scale(2, 1)", {1, 1}, {-1, 7}},
    };
    for (const TCase& c : cases) {
        const std::optional<TMatrix> m = transformToMatrix(QString::fromLatin1(c.text));
        // Stops the test here, since reading an empty optional below would be undefined.
        ASSERT_TRUE(m) << c.text;
        const TPointF p = m->map(c.from);
        EXPECT_NEAR(p.x, c.to.x, 1e-5) << c.text;
        EXPECT_NEAR(p.y, c.to.y, 1e-5) << c.text;
    }
    QString error;
    EXPECT_FALSE(transformToMatrix(QStringLiteral("translate(1e39,0)"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("out of range")));
}

} // namespace

namespace {

TEST(SvgNumbersTest, RootLengthsInMillimetres)
{
    struct TCase {
        const char* text;
        std::optional<double> mm;
    };
    // The first six texts all name one inch. Relative units, zero, negative lengths and trailing
    // text give no value, while surrounding spaces and capital letters are accepted.
    const TCase cases[] = {
        {"96", 25.4},     {"96px", 25.4},  {"72pt", 25.4}, {"6pc", 25.4},   {" 1in ", 25.4},
        {"2.54cm", 25.4}, {"25.4mm", 25.4}, {"1E1MM", 10}, {"50%", {}},     {"2em", {}},
        {"-5mm", {}},     {"0", {}},       {"abc", {}},    {"", {}},        {"5 mm x", {}},
    };
    for (const TCase& c : cases) {
        const std::optional<double> mm = svgLengthInMm(QString::fromLatin1(c.text));
        // Once both sides agree on having a value, `*c.mm` can be read whenever `mm` is set.
        ASSERT_EQ(mm.has_value(), c.mm.has_value()) << c.text;
        if (mm) {
            EXPECT_NEAR(*mm, *c.mm, 1e-5) << c.text;
        }
    }
    // 1e39 would fit the double that is returned, yet it is refused, and the flag reports its size
    // as the reason.
    bool outOfRange = false;
    EXPECT_FALSE(svgLengthInMm(QStringLiteral("1e39mm"), &outOfRange));
    EXPECT_TRUE(outOfRange);
}

} // namespace
