/*
 * Drives TJsonWriter through short call sequences and compares the bytes returned by finish with
 * exact text, or parses them back with QJsonDocument. Containers are opened and closed by explicit
 * calls and a key precedes each value in an object, while commas, colons and quotes come from the
 * writer. The output ends in CR LF, and the argument of finish decides whether a byte order mark
 * goes in front.
 */
#include "platform/JsonWriter.h"
#include "common/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The bytes of one JSON string value as the writer produces them.
QByteArray writtenString(const QString& text)
{
    TJsonWriter w;
    w.beginArray();
    w.string(text);
    w.endArray();
    const QByteArray file = w.finish(false);
    // The 4 is one byte in front plus three behind: for the text a the output has seven bytes, and
    // mid(1, 3) leaves the quoted letter.
    return file.mid(1, file.size() - 4); // without "[", "]" and CR LF
}

} // namespace

TEST(JsonWriter, EscapesEverythingOutsidePrintableAscii)
{
    // Raw literals keep their backslashes as output bytes. The row for 127 needs an ordinary
    // literal, because the unescaped byte itself is expected.
    const struct {
        QString text;
        const char* written;
    } cases[] = {
        {QStringLiteral("plain text ~"), R"("plain text ~")"},
        {QStringLiteral("\b\t\n\f\r"), R"("\b\t\n\f\r")"},
        {QStringLiteral("\"quoted\""), R"("\"quoted\"")"},
        {QStringLiteral("a/b\\c"), R"("a\/b\\c")"},
        {QString(QChar(0)), R"("\u0000")"},
        {QString(QChar(0x1F)), R"("\u001F")"},
        {QString(QChar(0x0B)), R"("\u000B")"},
        {QString(QChar(127)), "\"\x7F\""}, // only characters above 127 are escaped
        {QString(QChar(128)), R"("\u0080")"},
        {QStringLiteral("é"), R"("\u00E9")"},
        {QStringLiteral("日本語"), R"("\u65E5\u672C\u8A9E")"},
        {QStringLiteral("😀"), R"("\uD83D\uDE00")"}, // a surrogate pair gives two escapes
    };
    for (const auto& c : cases)
        EXPECT_EQ(writtenString(c.text), QByteArray(c.written)) << c.written;
}

TEST(JsonWriter, EscapedTextReadsBackUnchanged)
{
    const QString text =
        QStringLiteral("Layer 1/ßä \"x\" \\ 日本 😀 \t\r\n") + QChar(1) + QChar(127);
    TJsonWriter w;
    w.beginObject();
    w.key(text);
    w.string(text);
    w.endObject();
    const QByteArray file = w.finish(false);
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
    // the comparison.
    for (const char c : file)
        ASSERT_LT(static_cast<unsigned char>(c), 128u);
    const QJsonObject back = QJsonDocument::fromJson(file).object();
    ASSERT_EQ(back.keys(), QStringList{text});
    EXPECT_EQ(back.value(text).toString(), text);
}

TEST(JsonWriter, WritesNestedStructureCompactlyWithFraming)
{
    TJsonWriter w;
    w.beginObject();
    w.key(u"meta");
    w.beginObject();
    w.key(u"file_type");
    w.string(u"Tandrel");
    w.key(u"version");
    w.string(u"2.4.2");
    w.endObject();
    w.key(u"layers");
    w.beginArray();
    w.beginObject();
    w.key(u"id");
    w.integer(0);
    w.key(u"chk");
    w.string(u"-1");
    w.endObject();
    w.beginObject();
    w.key(u"id");
    w.integer(-12);
    w.endObject();
    w.endArray();
    w.key(u"shapes");
    w.beginArray();
    w.endArray();
    w.key(u"empty");
    w.beginObject();
    w.endObject();
    w.key(u"offset");
    w.beginArray();
    w.floatNumber(0.0f);
    w.floatNumber(10.0f);
    w.endArray();
    w.key(u"w");
    w.floatString(0.3f);
    w.key(u"raw");
    w.numberText(u"1.5E-6");
    w.key(u"color");
    // Above the signed 32-bit maximum of 2147483647, so narrowing to int would lose the value.
    w.integer(4278255615);
    w.key(u"flags");
    w.beginArray();
    w.boolean(true);
    w.boolean(false);
    w.null();
    w.endArray();
    w.endObject();

    const QByteArray body = R"({"meta":{"file_type":"Tandrel","version":"2.4.2"},)"
                            R"("layers":[{"id":0,"chk":"-1"},{"id":-12}],"shapes":[],"empty":{},)"
                            R"("offset":[0.0,10.0],"w":"0.30000001192092896","raw":1.5E-6,)"
                            R"("color":4278255615,"flags":[true,false,null]})";
    EXPECT_EQ(w.finish(false), body + "\r\n");
    // This is the second finish on the same writer, so the first call must leave the collected
    // body intact.
    EXPECT_EQ(w.finish(true), "\xEF\xBB\xBF" + body + "\r\n");
}

TEST(JsonWriter, NonFiniteNumbersAreWrittenAsZeroAndReported)
{
    QStringList reported;
    TJsonWriter w;
    // The key is copied because a QStringView does not own its characters.
    w.setNonFiniteHandler([&](QStringView key) { reported.append(key.toString()); });
    w.beginObject();
    w.key(u"w");
    w.floatString(std::numeric_limits<float>::quiet_NaN());
    w.key(u"sp");
    w.beginArray();
    w.floatNumber(std::numeric_limits<float>::infinity());
    w.floatNumber(-std::numeric_limits<float>::infinity());
    w.floatNumber(2.5f);
    w.endArray();
    w.endObject();
    EXPECT_EQ(w.finish(false), QByteArray(R"({"w":"0.0","sp":[0.0,0.0,2.5]})"
                                          "\r\n"));
    // One entry per replaced value: inside an array the array's own key is reported, so the two
    // infinities give "sp" twice and 2.5 gives nothing.
    EXPECT_EQ(reported, (QStringList{"w", "sp", "sp"}));
}
