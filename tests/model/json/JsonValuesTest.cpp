/*
 * Checks the text forms of colours and points in JSON, in both directions. Colours go through a
 * table of names, with a # and eight hex digits for values that have no name; points are arrays of
 * two numbers. Reading returns an optional, so that refused input stays distinct from valid zeros
 * such as the colour "Null".
 */
#include "model/json/JsonValues.h"

#include "common/TestSupport.h"
#include "platform/JsonWriter.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A counter, if given, goes up once for each number the writer reports as not finite; without one,
// no handler is set.
QByteArray pointText(const TPointF& pt, int* nonFiniteReports = nullptr)
{
    TJsonWriter out;
    if (nonFiniteReports)
        out.setNonFiniteHandler([nonFiniteReports](QStringView) { ++*nonFiniteReports; });
    pointFToJson(out, pt);
    return out.finish(false).chopped(2);
}

// Text that does not parse fails the check and yields an undefined value, which the caller still
// receives.
QJsonValue parseValue(const QByteArray& text)
{
    // Wrapped in an array so that single values parse as well.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "]");
    EXPECT_TRUE(doc.isArray()) << text.toStdString();
    return doc.array().at(0);
}

} // namespace

TEST(NamedColors, AreTheSvgKeywordsAlphabeticallyThenNull)
{
    const std::span<const TNamedColor> table = namedColors();
    ASSERT_EQ(table.size(), 148u);
    EXPECT_STREQ(table.back().Name, "Null");
    EXPECT_EQ(table.back().Value, 0u);

    QStringList ours;
    // Stops before the last entry, "Null", which is no SVG keyword and would break the
    // alphabetical order.
    for (size_t i = 0; i + 1 < table.size(); ++i) {
        const QString name = QString::fromLatin1(table[i].Name);
        EXPECT_EQ(name, name.left(1).toUpper() + name.mid(1).toLower());
        EXPECT_EQ(table[i].Value, QColor(name).rgba()) << table[i].Name;
        if (i > 0) {
            // Strictly less, so a repeated name fails as well as a misplaced one.
            EXPECT_LT(qstricmp(table[i - 1].Name, table[i].Name), 0) << table[i].Name;
        }
        ours << name.toLower();
    }
    QStringList svgKeywords = QColor::colorNames();
    // QColor lists this name besides the SVG keywords; the table has no such entry, and reading
    // "Transparent" as a colour is refused.
    svgKeywords.removeAll(QStringLiteral("transparent"));
    svgKeywords.sort();
    EXPECT_EQ(ours, svgKeywords);
}

// Where two names share a value, the alphabetically earlier one is written: Aqua, not Cyan. Alpha
// counts in the match, so 0x00FFFFFF is neither White nor Null and is written as hex.
TEST(ColorText, WritesTheFirstNameOfAValueElseHex)
{
    struct Case {
        TAlphaColor color;
        const char* text;
    };
    const Case cases[] = {
        {0xFF000000u, "Black"},     {0xFFFFFFFFu, "White"},          {0xFF0000FFu, "Blue"},
        {0xFF00FFFFu, "Aqua"},      {0xFFFF00FFu, "Fuchsia"},        {0xFFA9A9A9u, "Darkgray"},
        {0xFF808080u, "Gray"},      {0xFF778899u, "Lightslategray"}, {0x00000000u, "Null"},
        {0x80FF0000u, "#80FF0000"}, {0x00FFFFFFu, "#00FFFFFF"},      {0xFF0000FEu, "#FF0000FE"},
        {0x0A0B0C0Du, "#0A0B0C0D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(alphaColorToText(c.color), QLatin1String(c.text));
        EXPECT_EQ(alphaColorFromText(QString::fromLatin1(c.text)), c.color) << c.text;
    }
    // The value must survive here, not the name: Cyan is written as "Aqua", which reads back as
    // the same number.
    for (const TNamedColor& named : namedColors())
        EXPECT_EQ(alphaColorFromText(alphaColorToText(named.Value)), named.Value) << named.Name;
}

// Six digits without alpha are refused, not taken as opaque. "#+F000000" has the right length, but
// a sign is no hex digit. Spaces are not trimmed.
TEST(ColorText, ReadsNamesInAnyCaseAndEightHexDigits)
{
    struct Case {
        const char* text;
        std::optional<TAlphaColor> color;
    };
    const Case cases[] = {
        {"Cyan", 0xFF00FFFFu},
        {"Darkgrey", 0xFFA9A9A9u},
        {"black", 0xFF000000u},
        {"YELLOWGREEN", 0xFF9ACD32u},
        {"Lightgoldenrodyellow", 0xFFFAFAD2u},
        {"null", 0u},
        {"#80ff00aa", 0x80FF00AAu},
        {"#FFFFFFFF", 0xFFFFFFFFu},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#FF0000", std::nullopt},
        {"#FF00000000", std::nullopt},
        {"#GG000000", std::nullopt},
        {"#+F000000", std::nullopt},
        {"Blacks", std::nullopt},
        {"Transparent", std::nullopt},
        {"claBlack", std::nullopt},
        {" Black", std::nullopt},
        {"Lightgoldenrodyellowx", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(alphaColorFromText(QString::fromLatin1(c.text)), c.color) << c.text;
        EXPECT_EQ(jsonToAlphaColor(QJsonValue(QLatin1String(c.text))), c.color) << c.text;
    }
    // 4278190080 is 0xFF000000, the value of Black, yet a JSON number is not accepted as a colour.
    EXPECT_EQ(jsonToAlphaColor(QJsonValue(4278190080.0)), std::nullopt);
    EXPECT_EQ(jsonToAlphaColor(QJsonValue()), std::nullopt);
}

TEST(PointJson, WritesTwoNumbersInFileFormAndNonFiniteAsZero)
{
    EXPECT_EQ(pointText({0, 0}), "[0.0,0.0]");
    EXPECT_EQ(pointText({0.3f, -1e-5f}), "[0.30000001192092896,-9.9999997473787516E-6]");
    // Negative zero loses its sign, and 1e17f is written out in full as its exact float value,
    // without an exponent.
    EXPECT_EQ(pointText({-0.0f, 1e17f}), "[0.0,99999998430674944.0]");

    int reports = 0;
    EXPECT_EQ(pointText({std::numeric_limits<float>::quiet_NaN(),
                         -std::numeric_limits<float>::infinity()},
                        &reports),
              "[0.0,0.0]");
    EXPECT_EQ(reports, 2);
}

// Numbers in strings are accepted, but null and true are not turned into 0 and 1. 1e39 parses as a
// double and is refused because it exceeds the float range.
TEST(PointJson, ReadsArraysOfTwoNumbersOnly)
{
    struct Case {
        const char* json;
        std::optional<TPointF> point;
    };
    const Case cases[] = {
        {"[1,2]", TPointF{1, 2}},
        {R"(["1.5","-2"])", TPointF{1.5f, -2}},
        {"[0.30000001192092896,1E-5]", TPointF{0.3f, 1e-5f}},
        {"[1]", std::nullopt},
        {"[1,2,3]", std::nullopt},
        {"[]", std::nullopt},
        {R"("1,2")", std::nullopt},
        {R"({"x":1,"y":2})", std::nullopt},
        {R"(["a",1])", std::nullopt},
        {"[null,1]", std::nullopt},
        {"[true,1]", std::nullopt},
        {"[1e39,0]", std::nullopt},
        {R"(["NaN",0])", std::nullopt},
        {R"([0,"-Infinity"])", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<TPointF> read = jsonToPointF(parseValue(c.json));
        // Must stop the test on a mismatch: the lines below dereference c.point whenever a point
        // was read.
        ASSERT_EQ(read.has_value(), c.point.has_value()) << c.json;
        if (read) {
            EXPECT_EQ(read->x, c.point->x) << c.json;
            EXPECT_EQ(read->y, c.point->y) << c.json;
        }
    }
}
