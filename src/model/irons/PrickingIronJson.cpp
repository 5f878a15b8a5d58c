/*
 * Turns pricking irons, their groups and the short iron references of holes into JSON objects and
 * back. The writers push members straight into the TJsonWriter they are given, and the group
 * writer nests the full iron object inside its own. The readers work in two stages: helpers check
 * and convert the members into local values, and these go into the caller's object after the last
 * check has passed. The first failed check ends the read, and its reason travels up unchanged
 * through the nested helpers. The helpers for blade letter and pitch are templates, so the
 * QJsonObject and TJsonNode readers share one set of rules.
 */
#include "model/irons/PrickingIronJson.h"

#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"
#include "platform/NumberText.h"

#include <QJsonArray>
#include <QJsonValue>
#include <optional>

namespace {

// ---- reading ----

// The pitch also comes as text with ',' as separator (files written on systems that used it).
template <class Value>
std::optional<float> readPitch(const Value& value)
{
    // The value is tried as it stands first; the comma is looked at only after readFloat has
    // refused it.
    if (const std::optional<float> pitch = readFloat(value))
        return pitch;
    if (!value.isString())
        return std::nullopt;
    QString text = value.toString();
    // "3,85" becomes "3.85" and goes through readFloat again. The text is a copy, so it is wrapped
    // in a QJsonValue even when Value is another node type.
    text.replace(u',', u'.');
    return readFloat(QJsonValue(text));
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

// Gives false in every case, so that a check can set its reason and leave in a single return
// statement.
bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// One type test covers both a missing member and one of the wrong type. An empty text passes here;
// a caller that needs more has to check it, as readBladeType does.
template <class Object>
bool readText(const Object& jo, const char* name, QString& out, QString* error)
{
    const auto value = jo.value(QLatin1String(name));
    if (!value.isString())
        return fail(error, QStringLiteral("\"%1\" is missing or not a text.").arg(name));
    out = value.toString();
    return true;
}

bool readSize(const QJsonObject& jo, const char* name, float& out, QString* error)
{
    const std::optional<float> value = readFloat(jo.value(QLatin1String(name)));
    if (!value)
        return fail(error, QStringLiteral("\"%1\" is missing or not a number.").arg(name));
    // Zero is accepted for a size, unlike for the pitch.
    if (*value < 0)
        return fail(error, QStringLiteral("\"%1\" is negative.").arg(name));
    out = *value;
    return true;
}

template <class Object>
bool readBladeType(const Object& jo, QString& out, QString* error)
{
    if (!readText(jo, "bt", out, error))
        return false;
    // The letter is already in `out` when it is refused here, so callers pass a field of a local
    // record and not the iron itself.
    if (bladeTypeToIndex(out) == kNoBladeIndex)
        return fail(error, QStringLiteral("\"bt\" is \"%1\", which is none of the blade letters "
                                          "D, F, L and R.")
                               .arg(out));
    return true;
}

template <class Object>
bool readPositivePitch(const Object& jo, float& out, QString* error)
{
    const std::optional<float> pitch = readPitch(jo.value(QLatin1String("p")));
    if (!pitch)
        return fail(error, QStringLiteral("\"p\" is missing or not a number."));
    // The negated comparison also refuses a NaN, which `*pitch <= 0` would let through.
    if (!(*pitch > 0))
        return fail(error, QStringLiteral("\"p\" is not above 0."));
    out = *pitch;
    return true;
}

bool readIronValues(const QJsonObject& jo, TIronValues& v, QString* error)
{
    if (!readText(jo, "nm", v.name, error) || !readBladeType(jo, v.bladeType, error) ||
        !readPositivePitch(jo, v.pitch, error))
        return false;
    if (!readSize(jo, "w", v.width, error) || !readSize(jo, "h", v.height, error))
        return false;
    // The slant has no range check: a negative angle or one beyond a full turn is kept as read.
    const std::optional<float> angle = readFloat(jo.value(QLatin1String("a")));
    if (!angle)
        return fail(error, QStringLiteral("\"a\" is missing or not a number."));
    v.angle = *angle;
    return true;
}

// Copies without checking, so `v` must come from a readIronValues call that returned true.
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

void toJsonObjectFull(TJsonWriter& out, const TPrickingIron& iron)
{
    out.beginObject();
    out.key(u"nm");
    out.string(iron.Name());
    out.key(u"bt");
    out.string(iron.BladeType());
    out.key(u"p");
    out.floatString(iron.Pitch());
    out.key(u"w");
    out.floatString(iron.Width());
    out.key(u"h");
    out.floatString(iron.Height());
    out.key(u"a");
    out.floatString(iron.Angle());
    out.endObject();
}

void toJsonObjectMinimal(TJsonWriter& out, const TPrickingIron& iron)
{
    // Goes through TIronRef so that both overloads write the same members in the same order.
    toJsonObjectMinimal(out, ironRefOf(iron));
}

TIronRef ironRefOf(const TPrickingIron& iron)
{
    // The values are copied: a later change of the iron does not reach a reference taken earlier.
    return {iron.BladeType(), iron.Pitch()};
}

void toJsonObjectMinimal(TJsonWriter& out, const TIronRef& iron)
{
    out.beginObject();
    out.key(u"bt");
    out.string(iron.BladeType);
    out.key(u"p");
    out.floatString(iron.Pitch);
    out.endObject();
}

void toJsonObject(TJsonWriter& out, const TPrickingIronGroup& group)
{
    out.beginObject();
    out.key(u"iron");
    toJsonObjectFull(out, group.PrickingIron());
    out.key(u"blades");
    out.beginArray();
    // Each count is written as a JSON string. An int of 32 bits fits a double exactly, so the
    // conversion loses nothing.
    for (const int count : group.AvailableBlades())
        out.string(numbertext::general(double(count), 17));
    out.endArray();
    out.key(u"system_iron");
    out.boolean(group.IsSystemGroup());
    out.endObject();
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

    std::vector<int> counts;
    const QJsonValue blades = jo.value(QLatin1String("blades"));
    // toArray gives an empty array for a missing member and for one that is not an array, so
    // neither refuses the group.
    for (const QJsonValue& element : blades.toArray()) {
        const std::optional<int> count = readInt(element);
        if (!count || *count < 1)
            return fail(error, QStringLiteral("\"blades\" holds an entry that is not a whole "
                                              "number of 1 or more."));
        // Collected apart from the group, because a bad entry further on must still leave the
        // group's own list untouched.
        counts.push_back(*count);
    }

    // Stays empty when the member is absent; the group then keeps the flag it had.
    std::optional<bool> isSystem;
    if (jo.contains(QLatin1String("system_iron"))) {
        isSystem = readBool(jo.value(QLatin1String("system_iron")));
        if (!isSystem)
            return fail(error, QStringLiteral("\"system_iron\" is not true or false."));
    }

    // From here on nothing can refuse the record, so the group is changed as a whole.
    storeIronValues(group.PrickingIron(), iron);
    // Counts join those already in the group. A new group holds 1, so reading 3, 1, 2 gives 1, 3,
    // 2; for exactly the counts of the file, call clearAvailableBlades before loading.
    for (const int count : counts)
        group.appendAvailableBlades(count);
    if (isSystem)
        group.setIsSystemGroup(*isSystem);
    return true;
}

template <class Object>
static bool loadMinimal(TIronRef& ref, const Object& jo, QString* error)
{
    // Filled in place of `ref`, since a good blade letter may be followed by a bad pitch.
    TIronRef read;
    if (!readBladeType(jo, read.BladeType, error) || !readPositivePitch(jo, read.Pitch, error))
        return false;
    ref = read;
    return true;
}

bool loadJsonMinimal(TIronRef& ref, const QJsonObject& jo, QString* error)
{
    return loadMinimal(ref, jo, error);
}

bool loadJsonMinimal(TIronRef& ref, const TJsonNode& jo, QString* error)
{
    return loadMinimal(ref, jo, error);
}
