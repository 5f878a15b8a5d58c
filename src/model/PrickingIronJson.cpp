/*
 * Writes pricking irons and their groups as JSON text and loads them back from parsed objects. The
 * writers append straight to a byte array and put numbers in quotes; the readers take numbers
 * quoted or plain. Loading has two stages: everything is read and checked into local values, and
 * only then stored, so a failed load leaves the iron or group as it was. The first problem found
 * ends the load and gives the error text.
 */
#include "model/PrickingIronJson.h"

#include "platform/NumberText.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonValue>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// ---- writing ----

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The second character of a two-character escape, or 0 for characters without one.
char shortEscapeOf(char16_t c)
{
    switch (c) {
    case u'\b':
        return 'b';
    case u'\t':
        return 't';
    case u'\n':
        return 'n';
    case u'\f':
        return 'f';
    case u'\r':
        return 'r';
    case u'"':
    case u'/':
    case u'\\':
        return char(c);
    default:
        return 0;
    }
}

void appendString(QByteArray& out, QStringView text)
{
    out.append('"');
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (const char shortEscape = shortEscapeOf(c)) {
            out.append('\\');
            out.append(shortEscape);
        } else if (c >= 32 && c <= 127) {
            out.append(char(c));
        } else {
            out.append("\\u");
            out.append(kHexDigits[(c >> 12) & 0xF]);
            out.append(kHexDigits[(c >> 8) & 0xF]);
            out.append(kHexDigits[(c >> 4) & 0xF]);
            out.append(kHexDigits[c & 0xF]);
        }
    }
    out.append('"');
}

// `"name":` with the comma in front of every member but the first.
void appendKey(QByteArray& out, const char* name)
{
    if (!out.endsWith('{'))
        out.append(',');
    out.append('"');
    out.append(name);
    out.append("\":");
}

void appendStringMember(QByteArray& out, const char* name, const QString& text)
{
    appendKey(out, name);
    appendString(out, text);
}

// A float in the file number form, inside a JSON string. A non-finite value never reaches a
// file: it is written as 0 and reported.
void appendFloatMember(QByteArray& out, const char* name, float value)
{
    if (!std::isfinite(value)) {
        qWarning("Pricking iron: the non-finite value of \"%s\" was written as 0.", name);
        value = 0.0f;
    }
    appendKey(out, name);
    appendString(out, numbertext::fileText(value));
}

// ---- reading ----

// A number from a JSON number or from a JSON string with '.' as separator; nothing when it is
// missing, unreadable, non-finite or beyond the range of a float.
std::optional<float> readFloat(const QJsonValue& value)
{
    std::optional<double> wide;
    // A missing member, null or a boolean matches neither branch and leaves the result empty.
    if (value.isString())
        wide = numbertext::parse(value.toString());
    else if (value.isDouble())
        wide = value.toDouble();
    if (!wide || !std::isfinite(*wide))
        return std::nullopt;
    const float single = float(*wide);
    // A second check is needed after narrowing: 1e39 is finite as a double but too large for a
    // float.
    if (!std::isfinite(single))
        return std::nullopt;
    return single;
}

// The pitch also comes as text with ',' as separator (files written on systems that used it).
std::optional<float> readPitch(const QJsonValue& value)
{
    if (const std::optional<float> pitch = readFloat(value))
        return pitch;
    if (!value.isString())
        return std::nullopt;
    // Reached only by text that readFloat() refused: "3,85" is tried again as 3.85. The width,
    // height and angle have no such second try.
    QString text = value.toString();
    text.replace(u',', u'.');
    return readFloat(QJsonValue(text));
}

// A whole number in the range of int, from a decimal string or a JSON number without fraction.
std::optional<int> readInt(const QJsonValue& value)
{
    std::optional<double> wide;
    if (value.isString()) {
        if (const std::optional<qint64> whole = numbertext::parseInteger(value.toString()))
            wide = double(*whole);
    } else if (value.isDouble()) {
        wide = value.toDouble();
    }
    // 3.0 passes and 3.5 does not. NaN fails too, as it differs from itself. The range is tested
    // before the cast because converting an out-of-range double to int is undefined. A double
    // holds every int exactly, so the detour loses nothing.
    if (!wide || *wide != std::trunc(*wide) || *wide < std::numeric_limits<int>::min() ||
        *wide > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*wide);
}

// JSON true and false, "true" and "false" in any case, or a whole number (0 is false).
std::optional<bool> readBool(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isString()) {
        const QString text = value.toString();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    // Numbers come here, and so does text that is neither word, so "1" counts as true and "0" as
    // false.
    const std::optional<int> number = readInt(value);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

// The six values of a full iron object, read before any of them is stored.
struct TIronValues {
    QString name;
    QString bladeType;
    float pitch = 0;
    float width = 0;
    float height = 0;
    float angle = 0;
};

// Returns false so that a caller can report and leave in one statement; a null error pointer just
// drops the reason.
bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// An empty text is accepted; a missing member or another JSON type is not.
bool readText(const QJsonObject& jo, const char* name, QString& out, QString* error)
{
    const QJsonValue value = jo.value(QLatin1String(name));
    if (!value.isString())
        return fail(error, QStringLiteral("\"%1\" is missing or not a text.").arg(name));
    out = value.toString();
    return true;
}

// Zero is allowed here, unlike for the pitch.
bool readSize(const QJsonObject& jo, const char* name, float& out, QString* error)
{
    const std::optional<float> value = readFloat(jo.value(QLatin1String(name)));
    if (!value)
        return fail(error, QStringLiteral("\"%1\" is missing or not a number.").arg(name));
    if (*value < 0)
        return fail(error, QStringLiteral("\"%1\" is negative.").arg(name));
    out = *value;
    return true;
}

// On failure v may be partly filled, so the caller must discard it. The checks run in a fixed
// order, and the error names the first member that fails.
bool readIronValues(const QJsonObject& jo, TIronValues& v, QString* error)
{
    if (!readText(jo, "nm", v.name, error) || !readText(jo, "bt", v.bladeType, error))
        return false;
    if (bladeTypeToIndex(v.bladeType) == kNoBladeIndex)
        return fail(error, QStringLiteral("\"bt\" is \"%1\", which is none of the blade letters "
                                          "D, F, L and R.")
                               .arg(v.bladeType));
    const std::optional<float> pitch = readPitch(jo.value(QLatin1String("p")));
    if (!pitch)
        return fail(error, QStringLiteral("\"p\" is missing or not a number."));
    if (!(*pitch > 0))
        return fail(error, QStringLiteral("\"p\" is not above 0."));
    v.pitch = *pitch;
    if (!readSize(jo, "w", v.width, error) || !readSize(jo, "h", v.height, error))
        return false;
    // Any finite angle is accepted, negative ones included.
    const std::optional<float> angle = readFloat(jo.value(QLatin1String("a")));
    if (!angle)
        return fail(error, QStringLiteral("\"a\" is missing or not a number."));
    v.angle = *angle;
    return true;
}

// Expects values that readIronValues() accepted, as it checks nothing itself.
void storeIronValues(TPrickingIron& iron, const TIronValues& v)
{
    iron.setName(v.name);
    iron.setBladeType(v.bladeType);
    iron.setPitch(v.pitch);
    iron.setWidth(v.width);
    iron.setHeight(v.height);
    iron.setAngle(v.angle);
}

} // namespace

// The member names must match those in readIronValues(), which looks them up by name, so their
// order does not matter for loading.
QByteArray toJsonObjectFull(const TPrickingIron& iron)
{
    QByteArray out("{");
    appendStringMember(out, "nm", iron.Name());
    appendStringMember(out, "bt", iron.BladeType());
    appendFloatMember(out, "p", iron.Pitch());
    appendFloatMember(out, "w", iron.Width());
    appendFloatMember(out, "h", iron.Height());
    appendFloatMember(out, "a", iron.Angle());
    out.append('}');
    return out;
}

// Leaves out the name, sizes and angle, so loadJson() for an iron refuses this form: it requires
// all six members.
QByteArray toJsonObjectMinimal(const TPrickingIron& iron)
{
    QByteArray out("{");
    appendStringMember(out, "bt", iron.BladeType());
    appendFloatMember(out, "p", iron.Pitch());
    out.append('}');
    return out;
}

QByteArray toJsonObject(const TPrickingIronGroup& group)
{
    QByteArray out("{");
    appendKey(out, "iron");
    // Already finished JSON, so it is appended as it is; appendString() would quote and escape it.
    out.append(toJsonObjectFull(group.PrickingIron()));
    appendKey(out, "blades");
    out.append('[');
    // appendKey() places commas between members only, so the array keeps track of its own.
    bool first = true;
    for (const int count : group.AvailableBlades()) {
        if (!first)
            out.append(',');
        first = false;
        appendString(out, numbertext::general(double(count), 17));
    }
    out.append(']');
    appendKey(out, "system_iron");
    out.append(group.IsSystemGroup() ? "true" : "false");
    out.append('}');
    return out;
}

bool loadJson(TPrickingIron& iron, const QJsonObject& jo, QString* error)
{
    TIronValues values;
    if (!readIronValues(jo, values, error))
        return false;
    storeIronValues(iron, values);
    return true;
}

bool loadJson(TPrickingIronGroup& group, const QJsonObject& jo, QString* error)
{
    const QJsonValue ironValue = jo.value(QLatin1String("iron"));
    if (!ironValue.isObject())
        return fail(error, QStringLiteral("\"iron\" is missing or not an object."));
    TIronValues iron;
    if (!readIronValues(ironValue.toObject(), iron, error))
        return false;

    // The counts wait here until the whole object has been checked, so a bad last entry does not
    // leave the earlier ones in the group.
    std::vector<int> counts;
    const QJsonValue blades = jo.value(QLatin1String("blades"));
    // A missing "blades", or one that is not an array, gives an empty array here and so no counts,
    // without an error.
    for (const QJsonValue& element : blades.toArray()) {
        const std::optional<int> count = readInt(element);
        if (!count || *count < 1)
            return fail(error, QStringLiteral("\"blades\" holds an entry that is not a whole "
                                              "number of 1 or more."));
        counts.push_back(*count);
    }

    // Stays empty when the member is missing, and the group then keeps its flag. A member that is
    // present but unreadable is an error.
    std::optional<bool> isSystem;
    if (jo.contains(QLatin1String("system_iron"))) {
        isSystem = readBool(jo.value(QLatin1String("system_iron")));
        if (!isSystem)
            return fail(error, QStringLiteral("\"system_iron\" is not true or false."));
    }

    // No check follows from here on, so the group is changed only after all of them have passed.
    storeIronValues(group.PrickingIron(), iron);
    // The counts are appended without clearing the group's list first.
    for (const int count : counts)
        group.appendAvailableBlades(count);
    if (isSystem)
        group.setIsSystemGroup(*isSystem);
    return true;
}
