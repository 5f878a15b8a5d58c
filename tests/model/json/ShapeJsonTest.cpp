/*
 * Checks how a TKV_Path is written as a JSON record and read back. The builders create in code the
 * shapes that line.json and hole.json store, so writing can be compared with the stored bytes and
 * reading can start from them. Most reading tests take the line record, change or remove one
 * member and look at what loadJson accepts, refuses or leaves in the shape. loadJson attaches no
 * pricking iron: it hands back a TIronRef, and the caller has to set an iron before a hole can be
 * written with the same "pr" again. Refusals are checked through the error text, which must name
 * the member in quotes.
 */
#include "model/irons/PrickingIron.h"
#include "model/irons/PrickingIronJson.h"
#include "model/shape/KV_Path.h"

#include "common/TestSupport.h"
#include "platform/JsonTree.h"
#include "platform/JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <bit>
#include <cfloat>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using testsupport::dataPath;
using testsupport::readFile;

namespace {

// A shape as the project reader creates it before filling it from a record.
std::unique_ptr<TKV_Path> newShape()
{
    // The last argument is the ID. It starts at -1, so an ID of 7 or 12 seen after a read must
    // have come from the record.
    return std::make_unique<TKV_Path>(-1, alphacolor::Black, 1.0f, TStrokeDash::Solid, -1);
}

// Returns the bytes the shape writes, without the ending that finish() adds. With nonFiniteReports
// the writer's reports of NaN or infinity are added to that counter, which is not reset here, so
// the caller starts it at 0.
QByteArray recordText(const TKV_Path& shape, int* nonFiniteReports = nullptr)
{
    TJsonWriter out;
    if (nonFiniteReports)
        out.setNonFiniteHandler([nonFiniteReports](QStringView) { ++*nonFiniteReports; });
    shape.toJson(out);
    // The last two bytes are not part of the record. They are cut so that the result can be
    // compared with a trimmed fixture.
    return out.finish(false).chopped(2);
}

QJsonObject parseObject(const QByteArray& text)
{
    // The checks are EXPECT and not ASSERT because an ASSERT can only return from a void function.
    // After a failed parse the caller goes on with an empty object.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    EXPECT_TRUE(doc.isObject()) << text.toStdString();
    return doc.object();
}

QByteArray fixture(const char* name)
{
    // Trimming removes a line end that the file may have after the record, which would otherwise
    // break the byte comparison.
    return readFile(dataPath(QStringLiteral("shapes/") + QLatin1String(name))).trimmed();
}

// Comparing bit patterns is stricter than ==: +0 and -0 are equal as floats, but their bits are 0
// and 0x80000000.
quint32 bits(float value)
{
    return std::bit_cast<quint32>(value);
}

QUuid guid(const char* text)
{
    return QUuid(QLatin1String(text));
}

// The LINE of the golden record line.json.
std::unique_ptr<TKV_Path> goldenLine()
{
    // Tests that read line.json rely on the 7 given here as the ID, and some expect it unchanged
    // after another member was altered.
    auto line = std::make_unique<TKV_Path>(3, alphacolor::Black, 2.0f, TStrokeDash::Solid, 7);
    line->drawLinePath({0, 0}, {10, 0});
    line->setGUID(guid("{0f8fc0e2-5b2a-4c3d-9e1f-a1b2c3d4e5f6}"));
    return line;
}

// The stitching hole of the golden record hole.json: every optional member is written.
std::unique_ptr<TKV_Path> goldenHole(TPrickingIron* iron)
{
    // Colours hold the alpha in the top byte, so 0x80FF0000 is a half-transparent red, and
    // "#8000ff00" in a record reads as 0x8000FF00.
    auto hole = std::make_unique<TKV_Path>(36, 0x80FF0000u, 0.1f, TStrokeDash::DashDot, 12);
    hole->setShapeType(shapetype::Hole);
    TPathData outline;
    outline.MoveTo({1.5f, 2});
    outline.LineTo({2, 1});
    outline.LineTo({2.5f, 2});
    outline.LineTo({2, 3});
    outline.ClosePath();
    hole->setData(outline);
    hole->setStartPt({1.5f, 2});
    hole->setEndPt({2.5f, 2});
    hole->setCenter({2, 2});
    hole->setWidth(0.8f);
    hole->setHeight(2.2f);
    hole->setOpacity(1);
    hole->SetRotation(32);
    hole->setStitchType(QStringLiteral("SADDLE"));
    hole->setStitchInversed(true);
    hole->setPrickingIron(iron);
    hole->setGUID(guid("{6b29fc40-ca47-1067-b31d-00dd010662da}"));
    // A character outside ASCII and a slash show that the name reaches the record in exactly the
    // form the fixture stores.
    hole->setName(QStringLiteral("\u7A74 /1"));
    hole->setGroupID(5);
    hole->setStitchIn({1.75f, 1.5f});
    hole->setStitchOut({2.25f, 2.5f});
    hole->setPrevStitchID(11);
    hole->setMandalaID(2);
    hole->setMandalaSectionID(3);
    hole->setMandalaCenter({100, -50});
    hole->setNumMandalaSections(6);
    hole->setMandalaRotation(60);
    hole->setLayerID(1);
    hole->setCatalogGUID(guid("{a0b1c2d3-e4f5-4a6b-8c7d-9e0f1a2b3c4d}"));
    hole->setShowBezierOffsetSupport(true);
    // The value must differ from 0xFFFFFFFF, which stands for no thread colour of its own and
    // would leave "thcl" out of the record.
    hole->setThreadColor(0xFF0000FFu);
    return hole;
}

// Blade and pitch match the "pr" of hole.json, which names the blade "D" and the pitch 3.85.
std::unique_ptr<TPrickingIron> diamondIron()
{
    auto iron = std::make_unique<TPrickingIron>();
    iron->setBladeType(bladetype::Diamond);
    iron->setPitch(3.85f);
    return iron;
}

// The golden line record with one member replaced (or removed when `value` is empty).
QJsonObject lineRecordWith(const char* key, const QByteArray& value)
{
    // The fixture is parsed anew on each call, so a change made for one case cannot reach the
    // next. A member that the line record lacks, such as "thcl", is added by the same insert.
    QJsonObject jo = parseObject(fixture("line.json"));
    if (value.isEmpty()) {
        jo.remove(QLatin1String(key));
    } else {
        // The value is wrapped in an array because a QJsonDocument holds an array or an object,
        // not a bare value. For example 2.5 becomes [2.5], and element 0 is then inserted as a
        // number, while "2.5" in quotes stays a string.
        const QJsonDocument doc = QJsonDocument::fromJson("[" + value + "]");
        EXPECT_TRUE(doc.isArray()) << value.toStdString();
        jo.insert(QLatin1String(key), doc.array().at(0));
    }
    return jo;
}

// The text of the golden line record with the value of a text member replaced by `value` (JSON
// text, escapes and all, as a file may hold it).
QByteArray lineTextWith(const char* key, const QByteArray& value)
{
    QString text = QString::fromUtf8(fixture("line.json"));
    // Finds a member written without spaces around the colon, whose present value is a string with
    // no quote inside. For a number or an array the pattern does not match, and the check below
    // fails.
    const QRegularExpression member(QStringLiteral("\"%1\":\"[^\"]*\"").arg(QLatin1String(key)));
    EXPECT_TRUE(text.contains(member)) << key;
    // The pattern has no capturing group, so a backslash in the new value is put in as it stands
    // and not taken as a back reference.
    text.replace(member, QStringLiteral("\"%1\":").arg(QLatin1String(key)) + QString::fromUtf8(value));
    return text.toUtf8();
}

// How reading a record's text ended: the error, or the record the shape writes back.
struct TReadResult {
    // Stays false when the text does not parse as a tree, so an early return counts as a refusal
    // with no error text.
    bool read = false;
    QString error;
    // Filled after a successful read only. Two refusals therefore compare equal here and are told
    // apart by their error.
    QByteArray written;
};

// Reads the text through one of the two overloads of loadJson, from a TJsonTree or from a
// QJsonObject, into a new shape. No iron is attached afterwards, so the records written by both
// ways are comparable with each other even for a hole.
TReadResult readWith(const QByteArray& text, bool fromTree)
{
    const auto shape = newShape();
    std::optional<TIronRef> storedIron;
    TReadResult result;
    if (fromTree) {
        // The tree is held in a variable because root() is read from until loadJson returns.
        const std::optional<TJsonTree> tree = TJsonTree::parse(text, nullptr);
        EXPECT_TRUE(tree.has_value()) << text.toStdString();
        if (!tree)
            return result;
        result.read = shape->loadJson(tree->root(), storedIron, &result.error);
    } else {
        result.read = shape->loadJson(parseObject(text), storedIron, &result.error);
    }
    if (result.read)
        result.written = recordText(*shape);
    return result;
}

// Counts the warnings logged while it lives.
class WarningCounter {
  public:
    // Installing the handler replaces the one in use, and the destructor puts that one back. Two
    // counters must not be alive together: the second would set the shared count to 0 and both
    // would then show the same number.
    WarningCounter() : m_previous(qInstallMessageHandler(count)) { s_count = 0; }
    ~WarningCounter() { qInstallMessageHandler(m_previous); }
    int warnings() const { return s_count; }

  private:
    // Qt takes a plain function as its handler, so this has to be static and count in a static
    // member. Messages are not passed on to the previous handler, so nothing is printed while the
    // counter lives.
    static void count(QtMsgType type, const QMessageLogContext&, const QString&)
    {
        if (type == QtWarningMsg)
            ++s_count;
    }
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

} // namespace

TEST(ShapeJson, WritesTheGoldenRecords)
{
    EXPECT_EQ(recordText(*goldenLine()), fixture("line.json"));

    // Declared before the hole that points to it, so it is destroyed after the hole.
    const auto iron = diamondIron();
    const auto hole = goldenHole(iron.get());
    EXPECT_EQ(recordText(*hole), fixture("hole.json"));

    // A hole without a thread colour of its own writes no "thcl"; other shapes never do.
    hole->setThreadColor(0xFFFFFFFFu);
    EXPECT_FALSE(recordText(*hole).contains("\"thcl\""));
    const auto line = goldenLine();
    line->setThreadColor(0xFF0000FFu);
    EXPECT_FALSE(recordText(*line).contains("\"thcl\""));
}

TEST(ShapeJson, ReadingTheGoldenRecordsWritesThemAgainByteForByte)
{
    for (const char* name : {"line.json", "hole.json"}) {
        // A new shape for each record, so nothing from line.json can fill a gap while hole.json is
        // read.
        const auto shape = newShape();
        std::optional<TIronRef> storedIron;
        QString error;
        ASSERT_TRUE(shape->loadJson(parseObject(fixture(name)), storedIron, &error))
            << name << ": " << error.toStdString();
        // Holds for hole.json too, although its "pr" names an iron: the reader leaves it to the
        // caller to find the object.
        EXPECT_EQ(shape->PrickingIron(), nullptr);

        std::unique_ptr<TPrickingIron> iron;
        // Without this step the hole would be written without its iron and the bytes would differ.
        if (storedIron) {
            // What the project reader does: look the iron up by what "pr" named.
            iron = std::make_unique<TPrickingIron>();
            iron->setBladeType(storedIron->BladeType);
            iron->setPitch(storedIron->Pitch);
            shape->setPrickingIron(iron.get());
        }
        EXPECT_EQ(recordText(*shape), fixture(name)) << name;
    }
}

TEST(ShapeJson, HandsBackTheIronThatPrNamesAndLeavesTheShapeWithout)
{
    TPrickingIron previous;
    const auto shape = newShape();
    // Setting an iron first makes the later check for nullptr mean something, since a new shape
    // might have none anyway.
    shape->setPrickingIron(&previous);
    std::optional<TIronRef> storedIron;
    ASSERT_TRUE(shape->loadJson(parseObject(fixture("hole.json")), storedIron));
    ASSERT_TRUE(storedIron.has_value());
    EXPECT_EQ(storedIron->BladeType, QStringLiteral("D"));
    EXPECT_EQ(storedIron->Pitch, 3.85f);
    EXPECT_EQ(shape->PrickingIron(), nullptr);

    // No "pr", or a "pr" that is no object: no iron, and nothing left from an earlier read.
    for (const QByteArray& pr : {QByteArray(), QByteArray(R"("D")")}) {
        // The load before this one cleared the pointer, so it is set again for each case. In the
        // first pass storedIron still holds the iron of hole.json, which shows that a record
        // without "pr" empties it.
        shape->setPrickingIron(&previous);
        ASSERT_TRUE(shape->loadJson(lineRecordWith("pr", pr), storedIron));
        EXPECT_FALSE(storedIron.has_value());
        EXPECT_EQ(shape->PrickingIron(), nullptr);
    }
}

TEST(ShapeJson, AStitchingHoleNeedsARealIron)
{
    // An unknown blade letter with a good pitch, a known letter with pitch 0, and the placeholder
    // with neither: each alone is enough to refuse a hole.
    for (const char* pr :
         {R"({"bt":"X","p":"4"})", R"({"bt":"D","p":"0"})", R"({"bt":"","p":"0"})"}) {
        QJsonObject jo = parseObject(fixture("hole.json"));
        jo.insert(QStringLiteral("pr"), QJsonDocument::fromJson(pr).object());
        const auto shape = newShape();
        std::optional<TIronRef> storedIron;
        QString error;
        EXPECT_FALSE(shape->loadJson(jo, storedIron, &error)) << pr;
        EXPECT_TRUE(error.contains(QStringLiteral("\"pr\""))) << pr;
    }
}

// The counterpart of the hole test: the same empty blade and zero pitch are accepted on a line,
// and are handed back as they were stored.
TEST(ShapeJson, OtherShapesKeepTheirPlaceholderIron)
{
    // Templates carry the iron "Unknown 0mm" with no blade letter.
    const auto shape = newShape();
    std::optional<TIronRef> storedIron;
    ASSERT_TRUE(shape->loadJson(lineRecordWith("pr", R"({"bt":"","p":"0.0"})"), storedIron));
    ASSERT_TRUE(storedIron.has_value());
    // QString treats a null and an empty string as equal, so this holds for either form.
    EXPECT_EQ(storedIron->BladeType, QString());
    EXPECT_EQ(storedIron->Pitch, 0.0f);
}

TEST(ShapeJson, RoundTripGivesBackEveryFloatBitForBit)
{
    // Values that are lost when too few digits are written or a range is cut short: 0.3 has no
    // exact binary form, 2147483648 is one more than the largest 32-bit int, FLT_TRUE_MIN is the
    // smallest subnormal and FLT_MAX the largest finite float.
    const float awkward[] = {0.3f, 1e-5f,        2147483648.0f, 1e17f,      FLT_MAX, -3.38f,
                             0.1f, FLT_TRUE_MIN, -1e-30f,       123456.79f, FLT_MIN, -1e17f};
    size_t next = 0;
    // Hands out the values in turn and starts again after the twelfth. The six points below use up
    // one full round, so the width gets 0.3, the height 1e-5 and the opacity 2147483648. A setter
    // added in between shifts the values of those after it.
    const auto value = [&] { return awkward[next++ % std::size(awkward)]; };
    // Braces fix the order of the two calls from left to right, so x gets the earlier value.
    // Between parentheses the order would be up to the compiler.
    const auto point = [&] { return TPointF{value(), value()}; };

    const auto iron = diamondIron();
    const auto written = goldenHole(iron.get());
    // Non-trivial line parameters, from an outline within the reach of any drawing.
    written->drawLinePath({0.3f, 1e-5f}, {123456.79f, -3.38f});
    // Set after drawLinePath, so the record is that of a hole whatever type drawing a line leaves
    // behind.
    written->setShapeType(shapetype::Hole);
    written->setCenter(point());
    written->setBezierCp1(point());
    written->setBezierCp2(point());
    written->setStitchIn(point());
    written->setStitchOut(point());
    written->setMandalaCenter(point());
    written->setWidth(value());
    written->setHeight(value());
    written->setOpacity(value());
    written->SetRotation(value());
    written->setThickness(value());
    written->setStartAngle(value());
    written->setSweepAngle(value());
    written->setFontSize(value());
    written->setTextStretch(value());
    written->setTextRadius(value());
    // Kept out of the table of getters below, because its sign is not meant to survive and a bit
    // comparison would fail.
    written->setMandalaRotation(-0.0f);
    // Covers characters that JSON must escape, a letter outside ASCII, and an emoji that takes two
    // UTF-16 units in a QString.
    written->setText(QStringLiteral("tab\t\"quoted\" \u00E9\U0001F600"));

    const QByteArray text = recordText(*written);
    const auto read = newShape();
    std::optional<TIronRef> storedIron;
    QString error;
    ASSERT_TRUE(read->loadJson(parseObject(text), storedIron, &error)) << error.toStdString();

    const TKV_Path& r = *read;
    const TKV_Path& w = *written;
    using FloatGetter = float (TKV_Path::*)() const;
    // Both sides are read through the same getter, so the test compares what the two shapes hold
    // and not what was passed to the setters.
    const FloatGetter floats[] = {
        &TKV_Path::Width,        &TKV_Path::Height,      &TKV_Path::Opacity,
        &TKV_Path::Rotation,     &TKV_Path::Thickness,   &TKV_Path::Line_param_a,
        &TKV_Path::Line_param_b, &TKV_Path::StartAngle,  &TKV_Path::SweepAngle,
        &TKV_Path::FontSize,     &TKV_Path::TextStretch, &TKV_Path::TextRadius,
    };
    for (const FloatGetter get : floats)
        EXPECT_EQ(bits((r.*get)()), bits((w.*get)()));
    using PointGetter = TPointF (TKV_Path::*)() const;
    const PointGetter points[] = {
        &TKV_Path::StartPt,   &TKV_Path::EndPt,         &TKV_Path::storedCenter,
        &TKV_Path::BezierCp1, &TKV_Path::BezierCp2,     &TKV_Path::StitchIn,
        &TKV_Path::StitchOut, &TKV_Path::MandalaCenter,
    };
    for (const PointGetter get : points) {
        EXPECT_EQ(bits((r.*get)().x), bits((w.*get)().x));
        EXPECT_EQ(bits((r.*get)().y), bits((w.*get)().y));
    }
    // -0 is written as 0 and comes back as +0.
    EXPECT_EQ(read->MandalaRotation(), 0.0f);
    // Needed besides the comparison above, because -0.0f == 0.0f is true.
    EXPECT_FALSE(std::signbit(read->MandalaRotation()));

    EXPECT_EQ(read->Text(), written->Text());
    EXPECT_EQ(read->Data().elements().size(), written->Data().elements().size());
    // Reading left the shape without an iron. It gets the same one back so that "pr" is written as
    // before.
    read->setPrickingIron(iron.get());
    EXPECT_EQ(recordText(*read), text);
}

TEST(ShapeJson, ReadsEveryAcceptedFormOfAValue)
{
    struct Case {
        const char* key;
        const char* value;
        std::function<bool(const TKV_Path&)> holds;
    };
    const auto inversed = [](const TKV_Path& s) { return s.StitchInversed(); };
    const auto notInversed = [](const TKV_Path& s) { return !s.StitchInversed(); };
    const auto widthIs = [](float w) { return [w](const TKV_Path& s) { return s.Width() == w; }; };
    const auto dashIs = [](TStrokeDash d) {
        return [d](const TKV_Path& s) { return s.Dash() == d; };
    };
    // Numbers are taken as JSON numbers or as strings, even mixed within one point, and booleans
    // in any case of letters shown here. An unknown dash name is no error but gives Solid, and
    // names are case-sensitive, so "dot" does too. Relative path commands become absolute ones:
    // from 1,1 the step h2 leads to 3,1 and v2 to 3,3. Coordinates of exactly 1000000 either way
    // are still accepted.
    const Case cases[] = {
        {"inv", R"("-1")", inversed},
        {"inv", R"("1")", inversed},
        {"inv", R"("true")", inversed},
        {"inv", R"("TRUE")", inversed},
        {"inv", "true", inversed},
        {"inv", R"("0")", notInversed},
        {"inv", R"("False")", notInversed},
        {"w", "2.5", widthIs(2.5f)},
        {"w", R"("2.5")", widthIs(2.5f)},
        {"w", R"("1E-5")", widthIs(1e-5f)},
        {"w", R"("-0")", widthIs(0.0f)},
        {"id", "12", [](const TKV_Path& s) { return s.ID() == 12; }},
        {"id", R"("-1")", [](const TKV_Path& s) { return s.ID() == -1; }},
        {"sp", R"(["1.5", 2])",
         [](const TKV_Path& s) {
             return s.StartPt() == TPointF{1.5f, 2};
         }},
        {"color", R"("cyan")", [](const TKV_Path& s) { return s.Color() == 0xFF00FFFFu; }},
        {"color", R"("#8000ff00")", [](const TKV_Path& s) { return s.Color() == 0x8000FF00u; }},
        {"dash", R"("Dot")", dashIs(TStrokeDash::Dot)},
        {"dash", R"("DashDotDot")", dashIs(TStrokeDash::DashDotDot)},
        {"dash", R"("Custom")", dashIs(TStrokeDash::Custom)},
        {"dash", R"("Dashed")", dashIs(TStrokeDash::Solid)},
        {"dash", R"("dot")", dashIs(TStrokeDash::Solid)},
        {"path", R"("m1 1 h2 v2z")",
         [](const TKV_Path& s) { return s.Data().Data() == QStringLiteral("M1,1 L3,1 L3,3 Z "); }},
        {"path", R"("M-1000000,1000000 L1000000,-1000000")",
         [](const TKV_Path& s) { return s.Data().Count() == 2; }},
        {"fidx", R"("4")", [](const TKV_Path& s) { return s.ID() == 7; }},
    };
    for (const Case& c : cases) {
        const auto shape = newShape();
        // A new shape is already Solid, so it is given another dash first. Otherwise the cases
        // that expect Solid would also pass if the reader left the field alone.
        shape->setDash(TStrokeDash::Dash);
        std::optional<TIronRef> storedIron;
        QString error;
        ASSERT_TRUE(shape->loadJson(lineRecordWith(c.key, c.value), storedIron, &error))
            << c.key << "=" << c.value << ": " << error.toStdString();
        EXPECT_TRUE(c.holds(*shape)) << c.key << "=" << c.value;
    }
}

TEST(ShapeJson, MissingOptionalMembersKeepOrResetTheirFields)
{
    const auto shape = newShape();
    // The fields start with values of their own so that the outcome shows which rule applies: the
    // name survives a missing "nm", while the thread colour falls back to 0xFFFFFFFF and the
    // catalog GUID to null.
    shape->setName(QStringLiteral("kept"));
    shape->setThreadColor(0xFF0000FFu);
    shape->setCatalogGUID(QUuid::createUuid());
    QJsonObject jo = parseObject(fixture("line.json"));
    jo.remove(QLatin1String("opc"));
    jo.remove(QLatin1String("nm"));
    std::optional<TIronRef> storedIron;
    ASSERT_TRUE(shape->loadJson(jo, storedIron));
    EXPECT_EQ(shape->Opacity(), 0.5f);
    EXPECT_EQ(shape->Name(), QStringLiteral("kept"));
    EXPECT_EQ(shape->ThreadColor(), 0xFFFFFFFFu);
    EXPECT_TRUE(shape->CatalogGUID().isNull());
}

TEST(ShapeJson, RefusesARecordThatLacksARequiredMember)
{
    // Members that loadJson insists on. One that becomes optional has to leave this list, and a
    // new required one belongs in it and in both fixtures.
    const char* required[] = {"id",   "type", "sp", "ep", "ct",  "w",   "h",   "color",
                              "dash", "path", "rt", "st", "inv", "bz1", "bz2", "thk",
                              "la",   "lb",   "iv", "ih", "sta", "swa"};
    for (const char* key : required) {
        const auto shape = newShape();
        std::optional<TIronRef> storedIron;
        QString error;
        EXPECT_FALSE(shape->loadJson(lineRecordWith(key, {}), storedIron, &error)) << key;
        // The quotes are part of the search because keys such as "w" or "h" are single letters
        // that would turn up in almost any message.
        EXPECT_TRUE(error.contains(QLatin1Char('"') + QLatin1String(key) + QLatin1Char('"')))
            << key << ": " << error.toStdString();
    }
}

TEST(ShapeJson, RefusesAValueThatDoesNotConvert)
{
    struct Case {
        const char* key;
        const char* value;
    };
    // Each value fails for one reason. 1e39 fits a double but exceeds the largest float, about
    // 3.4e38; 9999999999 exceeds a 32-bit int; a point needs exactly two numbers. Path coordinates
    // end at 1000000, so 1000001 is refused, and so is a curve that starts and ends at 0 but has
    // control points at 3e38. An iron needs both "bt" and "p".
    const Case cases[] = {
        {"w", R"("abc")"},
        {"w", R"("NaN")"},
        {"w", R"("Infinity")"},
        {"w", R"("1e39")"},
        {"w", "1e39"},
        {"opc", R"("-inf")"},
        {"mdrrtt", R"("4,5")"},
        {"sp", "[1]"},
        {"sp", R"("1,2")"},
        {"sp", R"(["NaN",0])"},
        {"mdrctr", "[0,1,2]"},
        {"id", R"("1.5")"},
        {"id", R"("9999999999")"},
        {"layer", "1.5"},
        {"inv", R"("yes")"},
        {"type", "5"},
        {"color", R"("Nocolor")"},
        {"color", R"("#FF00")"},
        {"thcl", R"("Purplish")"},
        {"guid", R"("{bad}")"},
        {"ctlg", R"("A0B1C2D3-E4F5-4A6B-8C7D-9E0F1A2B3C4D")"},
        {"path", R"("M0,0 L")"},
        {"path", R"("M0,0 L1e39,0")"},
        {"path", R"("M0,0 L1000001,0")"},
        {"path", R"("M0,-2e6 L0,0")"},
        {"path", R"("M0 0C0 0 3e38 0 0 0 0 0 3e38 0 0 0")"},
        {"pr", R"({"bt":"D"})"},
        {"pr", R"({"p":"4"})"},
        {"pr", R"({"bt":"","p":"inf"})"},
    };
    for (const Case& c : cases) {
        const auto shape = newShape();
        std::optional<TIronRef> storedIron;
        QString error;
        EXPECT_FALSE(shape->loadJson(lineRecordWith(c.key, c.value), storedIron, &error))
            << c.key << "=" << c.value;
        EXPECT_TRUE(error.contains(QLatin1Char('"') + QLatin1String(c.key) + QLatin1Char('"')))
            << c.key << "=" << c.value << ": " << error.toStdString();
    }
}

// Project files are read from a TJsonTree, which reads most texts in place; it reads every text
// as the QJsonObject reader does, escaped, non-ASCII, known and unknown, short and long.
TEST(ShapeJson, TheTreeReaderReadsWhatTheObjectReaderReads)
{
    // Builds a path of 800 line segments, about 5500 bytes. The segment for i = 8, for example, is
    // L8,1.
    QByteArray longPath = "\"M0,0";
    for (int i = 1; i <= 800; ++i)
        longPath += " L" + QByteArray::number(i) + "," + QByteArray::number(i % 7);
    longPath += "\"";
    struct Case {
        const char* key;
        QByteArray value;
    };
    const Case cases[] = {
        {"type", R"("LINE")"},
        {"type", R"("S_HOLE")"},
        {"type", R"("OTHER")"},
        {"type", R"("L\u0049NE")"},
        {"type", R"("SPLINE")"},
        {"type", R"("LINÉ")"},
        {"dash", R"("Dot")"},
        {"dash", R"("D\u006ft")"},
        {"dash", R"("Dashed")"},
        {"dash", R"("Dötted")"},
        {"color", R"("cyan")"},
        {"color", R"("#8000ff00")"},
        {"color", R"("\u0063yan")"},
        {"color", R"("Nocolor")"},
        {"color", R"("#80000000000000000000000000000000000ff00")"},
        {"ff", R"("Meiryo UI")"},
        {"ff", R"("Meiryo\tUI")"},
        {"ff", R"("メイリオ")"},
        {"ff", R"("")"},
        {"tx", R"("tab\t\"quoted\" \u00e9")"},
        {"nm", R"("名前")"},
        {"st", R"("\ufeffx")"},
        {"st", "\"\xEF\xBB\xBFx\""},
        {"guid", R"("{a0b1c2d3-e4f5-4a6b-8c7d-9e0f1a2b3c4d}")"},
        {"guid", R"("\u007BA0B1C2D3-E4F5-4A6B-8C7D-9E0F1A2B3C4D}")"},
        {"guid", R"("{A0B1C2D3-E4F5-4A6B-8C7D-9E0F1A2B3C4D")"},
        {"guid", R"("{A0B1C2D3-E4F5-4A6B-8C7D-9E0F1A2B3C4DE}")"},
        {"path", R"("M0,0 L1,1 ")"},
        {"path", R"("M0,0\nL1,1")"},
        {"path", R"("M0,0 L1,1é")"},
        {"path", R"("")"},
        {"path", longPath},
    };
    // A case may well be refused. What counts is that both readers agree on the outcome, the error
    // text and the record written back.
    for (const Case& c : cases) {
        const QByteArray text = lineTextWith(c.key, c.value);
        const TReadResult fromObject = readWith(text, false);
        const TReadResult fromTree = readWith(text, true);
        EXPECT_EQ(fromTree.read, fromObject.read) << text.toStdString();
        EXPECT_EQ(fromTree.error, fromObject.error) << text.toStdString();
        EXPECT_EQ(fromTree.written, fromObject.written) << text.toStdString();
    }
}

TEST(ShapeJson, NonFiniteNumbersAreWrittenAsZeroAndLogged)
{
    const auto shape = goldenLine();
    TPathData outline;
    outline.MoveTo({0, 0});
    // NaN sits in one coordinate only, so the record must show that its neighbour, 1 here and 2 in
    // the start point, is kept.
    outline.LineTo({std::numeric_limits<float>::quiet_NaN(), 1});
    shape->setData(outline);
    shape->setWidth(std::numeric_limits<float>::infinity());
    shape->setStartPt({std::numeric_limits<float>::quiet_NaN(), 2});

    int reports = 0;
    QByteArray text;
    {
        // The inner block ends the counter's life right after writing, so the usual message
        // handler is back for the checks that follow.
        const WarningCounter counter;
        text = recordText(*shape, &reports);
        EXPECT_EQ(counter.warnings(), 1); // the outline; the writer reports the rest
    }
    // The two reports are the infinite width and the NaN in the start point.
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(text.contains(R"("sp":[0.0,2.0])"));
    EXPECT_TRUE(text.contains(R"("w":"0.0")"));
    EXPECT_TRUE(text.contains(R"("path":"M0,0 L0,1 ")"));

    const auto read = newShape();
    std::optional<TIronRef> storedIron;
    // Writing 0 keeps the record readable: a "NaN" or "Infinity" in its place would make loadJson
    // refuse the whole shape.
    EXPECT_TRUE(read->loadJson(parseObject(text), storedIron));
    EXPECT_EQ(read->Width(), 0.0f);
}
