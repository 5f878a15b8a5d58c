/*
 * Checks how a pricking iron, and a group that holds one iron with its list of blade counts, are
 * written to JSON and read back. The helpers turn a record into bytes through the writers and turn
 * bytes into a QJsonObject for loadJson, so most tests compare whole texts instead of single
 * fields. The same texts serve as snapshots: a refused record must leave the target's text as it
 * was. Other tests cover the order of blade counts, the mapping between blade letters and combo
 * indexes, and cloning.
 */
#include "model/irons/PrickingIron.h"
#include "model/irons/PrickingIronJson.h"

#include "common/TestSupport.h"
#include "platform/JsonWriter.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>

using testsupport::dataPath;
using testsupport::readFile;

namespace {

// Text that does not parse is reported with EXPECT, which does not stop the test: the caller then
// goes on with an empty object, and later failures about absent keys follow from the first one.
QJsonObject parseObject(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    return doc.object();
}

// The compact text of one object, as the writers append it to a file.
template <class Record>
QByteArray objectText(void (*write)(TJsonWriter&, const Record&), const Record& record)
{
    TJsonWriter out;
    write(out, record);
    // finish() ends its text with two bytes that are not part of the object. Without them the
    // result ends at the closing brace, as the expected strings do.
    return out.finish(false).chopped(2);
}

QByteArray fullText(const TPrickingIron& iron)
{
    return objectText(toJsonObjectFull, iron);
}

QByteArray minimalText(const TPrickingIron& iron)
{
    return objectText(toJsonObjectMinimal, iron);
}

QByteArray groupText(const TPrickingIronGroup& group)
{
    return objectText(toJsonObject, group);
}

// Lets a braced list stand inside EXPECT_EQ: the preprocessor would split a bare {1, 2} at its
// comma, but the parentheses of this call protect it.
std::vector<int> blades(std::initializer_list<int> counts)
{
    return counts;
}

} // namespace

// A new group already holds blade count 1, which the expected lists further down build on. The
// minimal form keeps just the blade type and the pitch.
TEST(PrickingIron, NewIronAndGroupWriteTheirDefaults)
{
    const TPrickingIron iron;
    EXPECT_EQ(fullText(iron),
              R"({"nm":"Unknown","bt":"F","p":"4.0","w":"1.0","h":"2.0","a":"45.0"})");
    EXPECT_EQ(minimalText(iron), R"({"bt":"F","p":"4.0"})");

    EXPECT_EQ(groupText(TPrickingIronGroup(false)),
              R"({"iron":{"nm":"Unknown","bt":"F","p":"4.0","w":"1.0","h":"2.0","a":"45.0"},)"
              R"("blades":["1"],"system_iron":false})");
    EXPECT_TRUE(groupText(TPrickingIronGroup(true)).endsWith(R"("system_iron":true})"));
}

TEST(PrickingIron, WritesSinglesInFileFormAndTextsAsAscii)
{
    TPrickingIron iron;
    iron.setPitch(3.85f);
    iron.setName(QStringLiteral("Say \"hi\"/\\ \u30E8\n"));
    // 3.85 has no exact float. The nearest one is widened to double and written with 17
    // significant digits, so the text shows 3.8499999046325684.
    EXPECT_EQ(minimalText(iron), R"({"bt":"F","p":"3.8499999046325684"})");
    EXPECT_TRUE(fullText(iron).startsWith(R"({"nm":"Say \"hi\"\/\\ \u30E8\n",)"));
}

// JSON has no notation for NaN, so the angle becomes "0.0" and the record can still be read.
TEST(PrickingIron, NonFiniteSizeIsWrittenAsZero)
{
    TPrickingIron iron;
    iron.setAngle(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(fullText(iron).endsWith(R"("a":"0.0"})"));
}

TEST(PrickingIron, ReadsTheGroupOfTheFileAndWritesTheSameBytes)
{
    const QByteArray stored = readFile(dataPath(QStringLiteral("irons/diamond_4mm_group.json")));
    // Stops here if the file could not be read or is empty; otherwise the test would fail later
    // with a misleading parse error.
    ASSERT_FALSE(stored.isEmpty());
    TPrickingIronGroup group(false);
    QString error;
    ASSERT_TRUE(loadJson(group, parseObject(stored), &error)) << error.toStdString();

    const TPrickingIron& iron = group.PrickingIron();
    EXPECT_EQ(iron.Name(), QStringLiteral("\u83F1\u76EE 4mm"));
    EXPECT_EQ(iron.BladeType(), "D");
    EXPECT_EQ(iron.Pitch(), 4.0f);
    EXPECT_EQ(iron.Width(), 0.8f);
    EXPECT_EQ(iron.Height(), 2.2f);
    EXPECT_EQ(iron.Angle(), 32.0f);
    EXPECT_EQ(group.AvailableBlades(), blades({1, 2, 5, 9}));
    EXPECT_TRUE(group.IsSystemGroup());
    // A comparison of bytes, so key order, number format and escapes must match the file.
    // QJsonObject does not keep the order of the keys it parsed: the order comes from the writer.
    EXPECT_EQ(groupText(group), stored);
}

// The values include a tiny height, 1e-7, and a negative angle, compared with == and no tolerance.
// The target starts with the opposite system flag, so true at the end can only come from the
// record.
TEST(PrickingIron, GroupRoundTripKeepsEveryValueAndTheBladeOrder)
{
    TPrickingIronGroup written(true);
    TPrickingIron& iron = written.PrickingIron();
    iron.setName(QStringLiteral("French 3.38mm"));
    iron.setBladeType(QStringLiteral("R"));
    iron.setPitch(3.38f);
    iron.setWidth(0.1f);
    iron.setHeight(1e-7f);
    iron.setAngle(-12.345f);
    written.appendAvailableBlades(10);
    written.appendAvailableBlades(2);

    TPrickingIronGroup read(false);
    ASSERT_TRUE(loadJson(read, parseObject(groupText(written))));
    EXPECT_EQ(read.PrickingIron().Name(), iron.Name());
    EXPECT_EQ(read.PrickingIron().BladeType(), iron.BladeType());
    EXPECT_EQ(read.PrickingIron().Pitch(), iron.Pitch());
    EXPECT_EQ(read.PrickingIron().Width(), iron.Width());
    EXPECT_EQ(read.PrickingIron().Height(), iron.Height());
    EXPECT_EQ(read.PrickingIron().Angle(), iron.Angle());
    // The new group's own 1 absorbs the "1" of the record; 10 and 2 then follow in the order
    // written, not sorted.
    EXPECT_EQ(read.AvailableBlades(), blades({1, 10, 2}));
    EXPECT_TRUE(read.IsSystemGroup());
}

TEST(PrickingIron, PitchAcceptsNumbersAndBothSeparators)
{
    struct Case {
        const char* pitch;
        float expected;
    };
    const Case cases[] = {
        {R"("4.5")", 4.5f}, {"4.5", 4.5f}, {R"("4,5")", 4.5f}, {R"("3,85")", 3.85f}, {"3", 3.0f},
    };
    for (const Case& c : cases) {
        TPrickingIron iron;
        // The pitch text brings its own quotes where it is meant as a JSON string. The width is a
        // string and the height a plain number, so both kinds are read within one record.
        const QByteArray text =
            QByteArray(R"({"nm":"x","bt":"D","p":)") + c.pitch + R"(,"w":"0.8","h":2.2,"a":"32"})";
        QString error;
        EXPECT_TRUE(loadJson(iron, parseObject(text), &error))
            << c.pitch << " " << error.toStdString();
        EXPECT_EQ(iron.Pitch(), c.expected) << c.pitch;
        EXPECT_EQ(iron.Height(), 2.2f);
    }
}

// Each record has one faulty or absent field, and the reason must contain that field's key in
// quotes. A decimal comma is accepted in the pitch but refused in the width ("0,8"). The pitch
// 1e40 is a valid double but exceeds the float range, about 3.4e38.
TEST(PrickingIron, BadIronRecordIsRefusedWithAReasonAndChangesNothing)
{
    struct Case {
        const char* record;
        const char* reasonNames;
    };
    const Case cases[] = {
        {R"({"nm":"x","bt":"X","p":"4","w":"1","h":"2","a":"0"})", "\"bt\""},
        {R"({"nm":"x","bt":"d","p":"4","w":"1","h":"2","a":"0"})", "\"bt\""},
        {R"({"nm":"x","bt":"","p":"4","w":"1","h":"2","a":"0"})", "\"bt\""},
        {R"({"nm":"x","p":"4","w":"1","h":"2","a":"0"})", "\"bt\""},
        {R"({"bt":"D","p":"4","w":"1","h":"2","a":"0"})", "\"nm\""},
        {R"({"nm":7,"bt":"D","p":"4","w":"1","h":"2","a":"0"})", "\"nm\""},
        {R"({"nm":"x","bt":"D","p":"0","w":"1","h":"2","a":"0"})", "\"p\""},
        {R"({"nm":"x","bt":"D","p":"-3","w":"1","h":"2","a":"0"})", "\"p\""},
        {R"({"nm":"x","bt":"D","p":"four","w":"1","h":"2","a":"0"})", "\"p\""},
        {R"({"nm":"x","bt":"D","p":"inf","w":"1","h":"2","a":"0"})", "\"p\""},
        {R"({"nm":"x","bt":"D","p":"1e40","w":"1","h":"2","a":"0"})", "\"p\""},
        {R"({"nm":"x","bt":"D","p":true,"w":"1","h":"2","a":"0"})", "\"p\""},
        {R"({"nm":"x","bt":"D","w":"1","h":"2","a":"0"})", "\"p\""},
        {R"({"nm":"x","bt":"D","p":"4","w":"0,8","h":"2","a":"0"})", "\"w\""},
        {R"({"nm":"x","bt":"D","p":"4","w":"-0.5","h":"2","a":"0"})", "\"w\""},
        {R"({"nm":"x","bt":"D","p":"4","w":"1","a":"0"})", "\"h\""},
        {R"({"nm":"x","bt":"D","p":"4","w":"1","h":"-2","a":"0"})", "\"h\""},
        {R"({"nm":"x","bt":"D","p":"4","w":"1","h":"2","a":"slanted"})", "\"a\""},
        {R"({"nm":"x","bt":"D","p":"4","w":"1","h":"2"})", "\"a\""},
    };
    const QByteArray unchanged = fullText(TPrickingIron());
    for (const Case& c : cases) {
        TPrickingIron iron;
        QString error;
        EXPECT_FALSE(loadJson(iron, parseObject(c.record), &error)) << c.record;
        EXPECT_TRUE(error.contains(QLatin1String(c.reasonNames)))
            << c.record << " " << error.toStdString();
        // Catches a reader that stores fields as it goes: a record with a bad "a" has a good name
        // "x" before it, which must not replace the default "Unknown".
        EXPECT_EQ(fullText(iron), unchanged) << c.record;
    }
}

// The third record shows that a fault inside the nested iron refuses the group and still names the
// inner key. Where just the blades or the system flag are bad, the iron itself is good, so the
// text comparison also proves that it was not stored ahead of the failure. 9999999999 does not fit
// a 32-bit int.
TEST(PrickingIron, BadGroupRecordIsRefusedWithAReasonAndChangesNothing)
{
    const char* goodIron = R"({"nm":"x","bt":"D","p":"4","w":"1","h":"2","a":"0"})";
    struct Case {
        QByteArray record;
        const char* reasonNames;
    };
    const Case cases[] = {
        {R"({"blades":["2"]})", "\"iron\""},
        {R"({"iron":"Diamond","blades":["2"]})", "\"iron\""},
        {R"({"iron":{"nm":"x","bt":"Q","p":"4","w":"1","h":"2","a":"0"}})", "\"bt\""},
        {QByteArray(R"({"iron":)") + goodIron + R"(,"blades":["2","0"]})", "\"blades\""},
        {QByteArray(R"({"iron":)") + goodIron + R"(,"blades":["2","-5"]})", "\"blades\""},
        {QByteArray(R"({"iron":)") + goodIron + R"(,"blades":["two"]})", "\"blades\""},
        {QByteArray(R"({"iron":)") + goodIron + R"(,"blades":[2.5]})", "\"blades\""},
        {QByteArray(R"({"iron":)") + goodIron + R"(,"blades":["9999999999"]})", "\"blades\""},
        {QByteArray(R"({"iron":)") + goodIron + R"(,"system_iron":"maybe"})", "\"system_iron\""},
    };
    for (const Case& c : cases) {
        TPrickingIronGroup group(true);
        const QByteArray before = groupText(group);
        QString error;
        EXPECT_FALSE(loadJson(group, parseObject(c.record), &error)) << c.record.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reasonNames)))
            << c.record.toStdString() << " " << error.toStdString();
        EXPECT_EQ(groupText(group), before) << c.record.toStdString();
    }
}

// Counts from the record are added to the 1 the group starts with, and repeats are dropped:
// "10","2","10" gives 1, 10, 2. A "blades" value that is not an array is ignored, unlike an array
// with a bad element, which refuses the record.
TEST(PrickingIron, GroupReadAppendsBladeCountsWithoutSorting)
{
    const QByteArray iron = R"("iron":{"nm":"x","bt":"L","p":"4","w":"0.3","h":"2","a":"0"})";
    struct Case {
        QByteArray rest;
        std::vector<int> expected;
        bool expectedSystem;
    };
    const Case cases[] = {
        {R"(,"blades":["2","5"],"system_iron":false)", {1, 2, 5}, false},
        {R"(,"blades":["10","2","10"])", {1, 10, 2}, true},
        {R"(,"blades":[5, 1])", {1, 5}, true},
        {R"(,"blades":"5")", {1}, true},
        {"", {1}, true},
    };
    for (const Case& c : cases) {
        TPrickingIronGroup group(true);
        const QByteArray record = "{" + iron + c.rest + "}";
        ASSERT_TRUE(loadJson(group, parseObject(record))) << record.toStdString();
        EXPECT_EQ(group.AvailableBlades(), c.expected) << record.toStdString();
        EXPECT_EQ(group.IsSystemGroup(), c.expectedSystem) << record.toStdString();
    }
}

// appendAvailableBlades leaves 1, 10, 2; addPrickingIron takes a blade count, not an iron, and
// puts the whole list in order, so adding 3 gives 1, 2, 3, 10.
TEST(PrickingIron, AddingABladeCountKeepsTheListSortedAndUnique)
{
    TPrickingIronGroup group(false);
    group.appendAvailableBlades(10);
    group.appendAvailableBlades(2);
    group.addPrickingIron(3);
    EXPECT_EQ(group.AvailableBlades(), blades({1, 2, 3, 10}));
    group.addPrickingIron(2);
    EXPECT_EQ(group.AvailableBlades(), blades({1, 2, 3, 10}));
}

// The position in the array is the combo index, so reordering the letters would change which blade
// type an index selects. Matching is exact: lower case, a leading space or a second letter gives
// kNoBladeIndex.
TEST(PrickingIron, BladeLettersAndComboIndexes)
{
    const char* letters[] = {"D", "F", "L", "R"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bladeTypeToIndex(QLatin1String(letters[i])), i);
        EXPECT_EQ(indexToBladeType(i), QLatin1String(letters[i]));
    }
    for (const char* other : {"d", "", "DF", " D", "X"})
        EXPECT_EQ(bladeTypeToIndex(QLatin1String(other)), kNoBladeIndex) << other;
    for (const int other : {-1, 4, 255})
        EXPECT_EQ(indexToBladeType(other), QString()) << other;
}

TEST(PrickingIron, CloneIsIndependent)
{
    TPrickingIron iron;
    iron.setName(QStringLiteral("Flat 5mm"));
    iron.setBladeType(QStringLiteral("L"));
    iron.setPitch(5.0f);
    // The caller owns the clone. Changing its pitch afterwards must not reach the source.
    const std::unique_ptr<TPrickingIron> clone = iron.Clone();
    EXPECT_EQ(fullText(*clone), fullText(iron));
    clone->setPitch(3.0f);
    EXPECT_EQ(iron.Pitch(), 5.0f);
}
