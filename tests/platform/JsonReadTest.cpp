/*
 * Checks the two steps of reading JSON: parseJsonDocument turns bytes into a document or an error
 * text, and the read functions turn single values into numbers, booleans or strings. Numbers and
 * booleans may be stored as JSON values or as strings, and both forms must give the same result.
 * What does not convert gives an empty optional, so callers can tell it from 0 or false;
 * readString takes a default instead.
 */
#include "platform/JsonRead.h"
#include "common/TestSupport.h"

#include <QJsonObject>
#include <gtest/gtest.h>

TEST(JsonRead, ParsesAfterTheByteOrderMark)
{
    QString error;
    const auto doc = parseJsonDocument("\xEF\xBB\xBF{\"a\":\"x\"}\r\n", &error);
    ASSERT_TRUE(doc.has_value()) << error.toStdString();
    EXPECT_EQ(doc->object().value("a").toString(), "x");

    const auto array = parseJsonDocument("[1,2]", &error);
    ASSERT_TRUE(array.has_value());
    EXPECT_TRUE(array->isArray());
}

TEST(JsonRead, RejectsWhatIsNotAJsonDocumentWithTheOffset)
{
    // In the first text the object fills bytes 0 to 7 without the end, a blank is at 7 and the
    // stray "x" at 8. A lone string is refused because the top level must be an array or object,
    // and 1e999 because it overflows a double.
    const struct {
        QByteArray bytes;
        const char* errorPart;
    } cases[] = {
        {"{\"a\":1} x", "at byte 8:"},
        {"\xEF\xBB\xBF{\"a\":1} x", "at byte 11:"}, // the offset counts the byte-order mark
        {"{\"a\":\"x}", "not valid JSON"},
        {"", "at byte 0:"},
        {"\"just a string\"", "not valid JSON"},
        {"[1e999]", "not valid JSON"},
        {"\xEF\xBB\xBF", "not valid JSON"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(parseJsonDocument(c.bytes, &error).has_value()) << c.bytes.constData();
        EXPECT_TRUE(error.contains(QLatin1String(c.errorPart))) << error.toStdString();
    }
}

using testsupport::utf16WithMark;

TEST(JsonRead, TheByteOrderMarkSelectsTheEncodingWhereAsked)
{
    // A name outside the first plane takes a surrogate pair in UTF-16.
    const QString json = QStringLiteral("{\"name\":\"革 \U0001F45C\"}\r\n");
    const struct {
        const char* what;
        QByteArray bytes;
        bool readAsUtf8; // also read where only UTF-8 is taken
    } cases[] = {
        {"UTF-8", json.toUtf8(), true},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + json.toUtf8(), true},
        {"UTF-16LE with mark", utf16WithMark(json, false), false},
        {"UTF-16BE with mark", utf16WithMark(json, true), false},
    };
    for (const auto& c : cases) {
        QString error;
        // UTF-8 must still be read in this mode, with or without a mark.
        const auto doc = parseJsonDocument(c.bytes, &error, TTextEncodings::ByByteOrderMark);
        ASSERT_TRUE(doc.has_value()) << c.what << ": " << error.toStdString();
        EXPECT_EQ(doc->object().value("name").toString(), QStringLiteral("革 \U0001F45C"))
            << c.what;
        // Without the third argument only UTF-8 is taken, so both UTF-16 forms must fail.
        EXPECT_EQ(parseJsonDocument(c.bytes, &error).has_value(), c.readAsUtf8) << c.what;
    }
}

TEST(JsonRead, RefusesUtf16ThatIsNotWholeAndTellsWhereTheJsonFails)
{
    // 0xD83D is the first half of a surrogate pair, and a quote follows where the second half
    // should be.
    const QByteArray lone =
        utf16WithMark(QStringLiteral("{\"a\":\"") + QChar(0xD83D) + "\"}", false);
    // Offsets count bytes of the file, not UTF-16 units: after a mark alone the missing JSON is
    // reported at byte 2.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* errorPart;
    } cases[] = {
        {"odd byte at the end", utf16WithMark("{\"a\":1}", false) + 'x', "not valid UTF-16"},
        {"lone surrogate", lone, "not valid UTF-16"},
        {"mark alone", "\xFE\xFF", "at byte 2:"},
        // "{"a":1} x" fails at its ninth unit: 2 + 2 * 8 bytes into the file.
        {"bad JSON", utf16WithMark("{\"a\":1} x", true), "at byte 18:"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(
            parseJsonDocument(c.bytes, &error, TTextEncodings::ByByteOrderMark).has_value())
            << c.what;
        EXPECT_TRUE(error.contains(QLatin1String(c.errorPart)))
            << c.what << ": " << error.toStdString();
    }
}

TEST(JsonRead, NumbersFromStringsOrJsonNumbers)
{
    // These long decimals are floats written with the digits of a double; narrowing them must give
    // back the very same float.
    EXPECT_EQ(readFloat(QJsonValue("0.30000001192092896")), 0.3f);
    EXPECT_EQ(readFloat(QJsonValue("10.0")), 10.0f);
    EXPECT_EQ(readFloat(QJsonValue(" -2.5 ")), -2.5f);
    EXPECT_EQ(readFloat(QJsonValue("9.9999997473787516E-6")), 1e-5f);
    EXPECT_EQ(readFloat(QJsonValue(12.5)), 12.5f);
    EXPECT_EQ(readDouble(QJsonValue("1e300")), 1e300);

    // 1e300 is refused only because it does not fit a float; readDouble takes it above. A decimal
    // comma is refused here, unlike in the INI reader.
    for (const QJsonValue& bad :
         {QJsonValue("1e999"), QJsonValue("-1e999"), QJsonValue("1e300"), QJsonValue("nan"),
          QJsonValue("inf"), QJsonValue("1,5"), QJsonValue("abc"), QJsonValue(""),
          QJsonValue(1e300), QJsonValue(true), QJsonValue(QJsonValue::Null),
          QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonObject())}) {
        EXPECT_FALSE(readFloat(bad).has_value()) << bad.toString().toStdString();
    }
    EXPECT_FALSE(readDouble(QJsonValue("1e999")).has_value());
}

TEST(JsonRead, WholeNumbersFromStringsOrJsonNumbers)
{
    EXPECT_EQ(readInteger(QJsonValue("-1")), -1);
    EXPECT_EQ(readInteger(QJsonValue(42)), 42);
    EXPECT_EQ(readInteger(QJsonValue(42.0)), 42);
    // This is 2^53 + 1, which no double can hold, so a detour through double would give ...992.
    EXPECT_EQ(readInteger(QJsonValue(qint64(9007199254740993))), 9007199254740993);
    EXPECT_EQ(readInt(QJsonValue("2147483647")), 2147483647);

    for (const QJsonValue& bad : {QJsonValue("1.5"), QJsonValue(1.5), QJsonValue("x"),
                                  QJsonValue(""), QJsonValue(1e300), QJsonValue(false)}) {
        EXPECT_FALSE(readInteger(bad).has_value()) << bad.toString().toStdString();
    }
    // One above the largest 32-bit integer: it must be refused, not wrapped round to a negative
    // number.
    EXPECT_FALSE(readInt(QJsonValue("2147483648")).has_value());
    EXPECT_FALSE(readInt(QJsonValue(-3e9)).has_value());
}

TEST(JsonRead, Booleans)
{
    // Whole numbers count as true unless zero, and the two words are taken in any case. An
    // expected {} means no value, which is not equal to false, so "yes" and 0.5 must not pass as
    // false.
    const struct {
        QJsonValue value;
        std::optional<bool> read;
    } cases[] = {
        {QJsonValue("0"), false},     {QJsonValue("-1"), true},     {QJsonValue("1"), true},
        {QJsonValue("2"), true},      {QJsonValue("true"), true},   {QJsonValue("TRUE"), true},
        {QJsonValue("False"), false}, {QJsonValue("fAlSe"), false}, {QJsonValue(true), true},
        {QJsonValue(false), false},   {QJsonValue(0), false},       {QJsonValue(-1), true},
        {QJsonValue("yes"), {}},      {QJsonValue(""), {}},         {QJsonValue("0.5"), {}},
        {QJsonValue(0.5), {}},        {QJsonValue(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readBool(c.value), c.read) << c.value.toVariant().toString().toStdString();
}

TEST(JsonRead, StringsWithDefault)
{
    EXPECT_EQ(readString(QJsonValue("Layer 1")), "Layer 1");
    EXPECT_EQ(readString(QJsonValue("")), "");
    // A number is not turned into text: 3 gives the default, not "3".
    EXPECT_EQ(readString(QJsonValue(3), "none"), "none");
    // Undefined is what QJsonObject gives for a missing member, so an absent name yields the
    // default too.
    EXPECT_EQ(readString(QJsonValue(QJsonValue::Undefined), "none"), "none");
}
