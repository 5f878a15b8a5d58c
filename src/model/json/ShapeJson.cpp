/*
 * Converts one shape to a JSON record and back. Writing passes each field through a small typed
 * helper to the TJsonWriter, and leaves some members out depending on the shape's kind and values.
 * Reading runs through one template, loadRecord, for both a QJsonObject and a parsed TJsonNode;
 * overloads such as textOf and guidOf choose the conversion by the type of the value.
 * TRecordReader looks members up by key and turns the first failure into a reason, so the order
 * within the record does not matter. Fields are assigned while reading goes on, so a load that
 * returns false leaves a mix of old and new values in the shape.
 */
#include "model/drawing/DrawingLimits.h"
#include "model/irons/PrickingIronJson.h"
#include "model/json/JsonValues.h"
#include "model/shape/KV_Path.h"

#include "platform/Guid.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"
#include "platform/NumberText.h"

#include <QDebug>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The thread colour of a hole that has none of its own (all bits set, -1 as a whole number).
constexpr TAlphaColor kNoThreadColor = 0xFFFFFFFFu;

// ---- writing: every value but points is a JSON string ----

void writeNumber(TJsonWriter& out, QStringView key, float value)
{
    out.key(key);
    out.floatString(value);
}

void writeWhole(TJsonWriter& out, QStringView key, int value)
{
    out.key(key);
    // A double holds every 32-bit int exactly, and 17 significant digits are more than the ten an
    // int can need, so an id such as 2147483647 keeps all its digits.
    out.string(numbertext::general(double(value), 17));
}

void writeBool(TJsonWriter& out, QStringView key, bool value)
{
    out.key(key);
    out.string(value ? u"-1" : u"0");
}

void writeText(TJsonWriter& out, QStringView key, const QString& value)
{
    out.key(key);
    out.string(value);
}

void writePoint(TJsonWriter& out, QStringView key, const TPointF& value)
{
    out.key(key);
    pointFToJson(out, value);
}

void writeColor(TJsonWriter& out, QStringView key, TAlphaColor value)
{
    out.key(key);
    out.string(alphaColorToText(value));
}

void writeGuid(TJsonWriter& out, QStringView key, const QUuid& value)
{
    out.key(key);
    out.string(guidtext::toText(value));
}

// The path text shows a non-finite coordinate as 0, which keeps the file valid; the outline is
// then no longer what was drawn, so it is logged.
void reportNonFinitePoints(const TPathData& data, int id)
{
    for (const TPathPoint& e : data.elements()) {
        if (!std::isfinite(e.Point.x) || !std::isfinite(e.Point.y)) {
            qWarning().noquote() << "Shape" << numbertext::general15(id)
                                 << ": a non-finite point of its outline was written as 0.";
            // One warning per shape is enough, however many of its points are affected.
            return;
        }
    }
}

// ---- reading ----

std::optional<QString> textOf(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Reading a large file makes most texts of its records again and again (the type tag, the font,
// the dash name); records read from a TJsonTree share them or read them in place instead.

// The text of a string value for code that reads it and keeps none of it: a QString over
// `buffer` for ASCII text that fits, else a text of its own. Valid while the buffer is.
template <size_t N>
QString transientText(const TJsonNode& value, std::array<char16_t, N>& buffer)
{
    const std::optional<QLatin1StringView> ascii = asciiOf(value);
    // A text of exactly N characters still fits, because no terminating zero is stored; readers
    // must go by the size of the text.
    if (!ascii || size_t(ascii->size()) > N)
        return value.toString();
    // Widening character by character is right only for ASCII: a byte above 127 in a signed char
    // would become a different UTF-16 unit.
    std::copy(ascii->begin(), ascii->end(), buffer.begin());
    // fromRawData does not copy, and even a copy of the returned QString points into the buffer
    // until it is modified. Storing the result in a field would therefore leave it dangling once
    // the caller's buffer is gone.
    return QString::fromRawData(reinterpret_cast<const QChar*>(buffer.data()), ascii->size());
}

// The current text is of no use for a QJsonValue; this overload exists so that TRecordReader::text
// can make the same call for either kind of record.
std::optional<QString> textOf(const QJsonValue& value, const QString&)
{
    return textOf(value);
}

// `current` itself when it holds the value's text already, so that a field keeping its text (the
// font of most shapes) shares it rather than holding a copy.
std::optional<QString> textOf(const TJsonNode& value, const QString& current)
{
    if (!value.isString())
        return std::nullopt;
    const std::optional<QLatin1StringView> ascii = asciiOf(value);
    if (ascii && current == *ascii)
        return current;
    return value.toString();
}

// A type tag; the known tags share their one text.
std::optional<QString> typeTagOf(const QJsonValue& value)
{
    return textOf(value);
}

std::optional<QString> typeTagOf(const TJsonNode& value)
{
    if (!value.isString())
        return std::nullopt;
    if (const std::optional<QLatin1StringView> ascii = asciiOf(value)) {
        for (const QString* known :
             {&shapetype::Line, &shapetype::Arc, &shapetype::Bezier, &shapetype::Ellipse,
              &shapetype::Dot, &shapetype::Text, &shapetype::Hole, &shapetype::Other})
            if (*known == *ascii)
                return *known;
    }
    // A tag that matches none of the known ones is not an error here; it is returned as a text of
    // its own.
    return value.toString();
}

std::optional<QUuid> guidOf(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return guidtext::parse(value.toString());
}

std::optional<QUuid> guidOf(const TJsonNode& value)
{
    if (!value.isString())
        return std::nullopt;
    // A GUID in braces has 32 hex digits, 4 hyphens and 2 braces, 38 characters in all. A longer
    // text is still parsed, only through an allocated QString.
    std::array<char16_t, 38> buffer;
    return guidtext::parse(transientText(value, buffer));
}

// The dash style a name gives; a name of none of the styles draws solid.
std::optional<TStrokeDash> dashOf(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    // Only a value that is not a string fails; an unknown name is accepted, so it never stops a
    // shape from loading.
    return strokeDashFromName(value.toString()).value_or(TStrokeDash::Solid);
}

std::optional<TStrokeDash> dashOf(const TJsonNode& value)
{
    if (!value.isString())
        return std::nullopt;
    std::array<char16_t, 32> buffer;
    return strokeDashFromName(transientText(value, buffer)).value_or(TStrokeDash::Solid);
}

// Reads path text into the shape's outline.
bool setPathData(const QJsonValue& value, TPathData& data, QString* error)
{
    return data.SetData(value.toString(), error);
}

bool setPathData(const TJsonNode& value, TPathData& data, QString* error)
{
    // The path of most shapes fits, a flattened circle's too.
    std::array<char16_t, 4096> buffer;
    // The buffer takes 8 KB of stack (4096 units of 2 bytes). A longer or non-ASCII path falls
    // back to an allocated text inside transientText, so the size limits speed and not what can be
    // read.
    return data.SetData(transientText(value, buffer), error);
}

enum class Presence { Required, Optional };

// Reads members of one record into fields. A required member that is missing, or any member
// whose value does not convert, stops the reading with a reason; an optional member that is
// missing leaves its field as it is. `Record` is a QJsonObject or the TJsonMembers of a record.
template <class Record>
class TRecordReader {
  public:
    // `error` may be null, in which case failures are reported by the return value alone.
    TRecordReader(const Record& jo, QString* error) : m_jo(jo), m_error(error) {}

    bool number(const char* key, float& field, Presence p = Presence::Required)
    {
        // The lambda is generic because the value's type depends on Record; the overload that fits
        // is chosen when the template is instantiated. The last argument completes the message, as
        // in "w" is not a finite number.
        return read(key, field, p, [](const auto& v) { return readFloat(v); }, "a finite number");
    }
    bool whole(const char* key, int& field, Presence p = Presence::Required)
    {
        return read(key, field, p, [](const auto& v) { return readInt(v); }, "a whole number");
    }
    bool boolean(const char* key, bool& field, Presence p = Presence::Required)
    {
        return read(key, field, p, [](const auto& v) { return readBool(v); }, "a Boolean");
    }
    bool text(const char* key, QString& field, Presence p = Presence::Required)
    {
        // The field is captured so that textOf can compare the new text with the one already held
        // and share it when they are equal.
        return read(key, field, p, [&field](const auto& v) { return textOf(v, field); }, "a text");
    }
    bool typeTag(const char* key, QString& field)
    {
        return read(key, field, Presence::Required, [](const auto& v) { return typeTagOf(v); },
                    "a text");
    }
    bool dash(const char* key, TStrokeDash& field)
    {
        return read(key, field, Presence::Required, [](const auto& v) { return dashOf(v); },
                    "a text");
    }
    // Does not go through read(), because the outline is filled in place rather than converted and
    // assigned, and because the parser's own reason is appended to the message. The member is
    // always required.
    bool path(const char* key, TPathData& data)
    {
        const auto value = m_jo.value(QLatin1String(key));
        if (value.isUndefined())
            return fail(QStringLiteral("\"%1\" is missing.").arg(QLatin1String(key)));
        if (!value.isString())
            return fail(QStringLiteral("\"%1\" is not a text.").arg(QLatin1String(key)));
        QString pathError;
        if (!setPathData(value, data, &pathError))
            return fail(QStringLiteral("\"%1\" is not readable path data: ").arg(QLatin1String(key)) +
                        pathError);
        return true;
    }
    bool point(const char* key, TPointF& field, Presence p = Presence::Required)
    {
        return read(key, field, p, [](const auto& v) { return jsonToPointF(v); }, "a point of two finite numbers");
    }
    bool color(const char* key, TAlphaColor& field, Presence p = Presence::Required)
    {
        return read(key, field, p, [](const auto& v) { return jsonToAlphaColor(v); }, "a colour");
    }
    bool guid(const char* key, QUuid& field, Presence p = Presence::Required)
    {
        return read(key, field, p, [](const auto& v) { return guidOf(v); }, "a GUID");
    }

    // Always returns false, so that a caller can record the reason and leave in one return
    // statement.
    bool fail(const QString& reason)
    {
        if (m_error)
            *m_error = reason;
        return false;
    }

  private:
    // The common path of the typed readers: look up, decide about absence, convert, assign.
    // `convert` returns an optional, and an empty one means the value does not fit; the field is
    // written only after a successful conversion, so a bad value leaves that field untouched.
    template <class T, class Convert>
    bool read(const char* key, T& field, Presence presence, Convert convert, const char* kind)
    {
        const auto value = m_jo.value(QLatin1String(key));
        // In a QJsonObject a member that is null is not undefined. It counts as present and goes
        // to the conversion, even when the member is optional.
        if (value.isUndefined()) {
            if (presence == Presence::Optional)
                return true;
            return fail(QStringLiteral("\"%1\" is missing.").arg(QLatin1String(key)));
        }
        const auto converted = convert(value);
        if (!converted)
            return fail(
                QStringLiteral("\"%1\" is not %2.").arg(QLatin1String(key), QLatin1String(kind)));
        field = *converted;
        return true;
    }

    // A reference, so the record must outlive the reader. The temporary TJsonMembers made in
    // loadJson does, since it lives until loadRecord has returned.
    const Record& m_jo;
    QString* m_error;
};

// Other shapes than stitching holes may carry a placeholder iron (templates write
// {"bt":"","p":"0.0"}): any blade text and any finite pitch are taken as they stand.
template <class Object>
std::optional<TIronRef> readPlaceholderIronRef(const Object& pr)
{
    const auto bladeType = pr.value(QLatin1String("bt"));
    const std::optional<float> pitch = readFloat(pr.value(QLatin1String("p")));
    if (!bladeType.isString() || !pitch)
        return std::nullopt;
    return TIronRef{bladeType.toString(), *pitch};
}

QJsonObject objectOf(const QJsonValue& value)
{
    return value.toObject();
}

// Hands back its argument without a copy, so the result is valid only as long as the node passed
// in, which is `pr` in readIronRef.
const TJsonNode& objectOf(const TJsonNode& value)
{
    return value;
}

// "pr" names the iron of a stitching hole; a value that is no object names none.
template <class Record>
bool readIronRef(const Record& jo, bool isHole, std::optional<TIronRef>& storedIron,
                 TRecordReader<Record>& r)
{
    // An absent "pr" ends here too. storedIron then stays empty, because loadRecord reset it
    // before the call.
    const auto pr = jo.value(QLatin1String("pr"));
    if (!pr.isObject())
        return true;
    if (!isHole) {
        storedIron = readPlaceholderIronRef(objectOf(pr));
        if (!storedIron)
            return r.fail(QStringLiteral("\"pr\" is not a blade text and a finite pitch."));
        return true;
    }
    // A hole's iron has to pass loadJsonMinimal, unlike the placeholder above. storedIron is set
    // only once that succeeds, and the nested reason gets "pr" in front so that the message shows
    // where it arose.
    TIronRef iron;
    QString reason;
    if (!loadJsonMinimal(iron, objectOf(pr), &reason))
        return r.fail(QStringLiteral("\"pr\": ") + reason);
    storedIron = iron;
    return true;
}

} // namespace

void TKV_Path::toJson(TJsonWriter& out) const
{
    if (!FPrickingIron) {
        toJson(out, nullptr);
        return;
    }
    // The reference is a local whose address is passed on, which is enough because the other
    // overload uses it only during the call.
    const TIronRef iron = ironRefOf(*FPrickingIron);
    toJson(out, &iron);
}

// Writes the record with the iron the caller names instead of the shape's own; a null `iron`
// leaves "pr" out altogether, even for a hole.
void TKV_Path::toJson(TJsonWriter& out, const TIronRef* iron) const
{
    const bool isHole = FKind == TShapeKind::Hole;
    // An id of 0 or below means the shape belongs to no mandala, and its five mandala members are
    // left out. They are optional in loadRecord, which then leaves those fields as they are.
    const bool inMandala = FMandalaID > 0;

    out.beginObject();
    writeWhole(out, u"id", FID);
    writeText(out, u"type", FShapeType);
    writePoint(out, u"sp", FStartPt);
    writePoint(out, u"ep", FEndPt);
    writePoint(out, u"ct", FCenter);
    writeNumber(out, u"w", FWidth);
    writeNumber(out, u"h", FHeight);
    writeColor(out, u"color", FColor);
    writeText(out, u"dash", strokeDashName(FDash));
    writeNumber(out, u"opc", FOpacity);
    reportNonFinitePoints(FData, FID);
    writeText(out, u"path", FData.Data());
    writeNumber(out, u"rt", FRotation);
    writeText(out, u"st", FStitchType);
    writeBool(out, u"inv", FStitchInversed);
    writePoint(out, u"bz1", FBezierCp1);
    writePoint(out, u"bz2", FBezierCp2);
    writeNumber(out, u"thk", FThickness);
    writeNumber(out, u"la", FLine_param_a);
    writeNumber(out, u"lb", FLine_param_b);
    writeBool(out, u"iv", FIsVerticalLine);
    writeBool(out, u"ih", FIsHorizontalLine);
    writeNumber(out, u"sta", FStartAngle);
    writeNumber(out, u"swa", FSweepAngle);
    if (iron) {
        out.key(u"pr");
        toJsonObjectMinimal(out, *iron);
    }
    writeText(out, u"tx", FText);
    writeNumber(out, u"fs", FFontSize);
    writeText(out, u"ff", FFontFamily);
    writeNumber(out, u"txst", FTextStretch);
    writeNumber(out, u"txrd", FTextRadius);
    writeGuid(out, u"guid", FGUID);
    writeText(out, u"nm", FName);
    writeWhole(out, u"gid", FGroupID);
    writeBool(out, u"dim", FIsDimensionLine);
    writeBool(out, u"arst", FShowArrowSt);
    writeBool(out, u"ared", FShowArrowEd);
    if (isHole) {
        writePoint(out, u"StcIn", FStitchIn);
        writePoint(out, u"StcOut", FStitchOut);
        writeWhole(out, u"PrevStId", FPrevStitchID);
        writeWhole(out, u"NextStId", FNextStitchID);
    }
    if (inMandala) {
        writeWhole(out, u"manid", FMandalaID);
        writeWhole(out, u"msecid", FMandalaSectionID);
        writePoint(out, u"mdrctr", FMandalaCenter);
        writeWhole(out, u"nummndl", FNumMandalaSections);
        writeNumber(out, u"mdrrtt", FMandalaRotation);
    }
    writeWhole(out, u"layer", FLayerID);
    writeWhole(out, u"plidx", FPalletIndex);
    if (!FCatalogGUID.isNull())
        writeGuid(out, u"ctlg", FCatalogGUID);
    if (FShowBezierOffsetSupport)
        writeBool(out, u"sbzos", true);
    // Leaving out the default colour loses nothing, because loadRecord puts kNoThreadColor back
    // before it looks for "thcl". For a shape that is no hole, the colour is not written even if
    // one is set.
    if (isHole && FThreadColor != kNoThreadColor)
        writeColor(out, u"thcl", FThreadColor);
    out.endObject();
}

bool TKV_Path::loadJson(const QJsonObject& jo, std::optional<TIronRef>& storedIron, QString* error)
{
    return loadRecord(jo, storedIron, error);
}

bool TKV_Path::loadJson(const TJsonNode& record, std::optional<TIronRef>& storedIron,
                        QString* error)
{
    // Checked before TJsonMembers is built on the node; the QJsonObject overload needs no such
    // test, as its argument is an object by type.
    if (!record.isObject()) {
        if (error)
            *error = QStringLiteral("not an object.");
        return false;
    }
    return loadRecord(TJsonMembers(record), storedIron, error);
}

// Reads in stages: identity and type, geometry, stitch and line values, iron, then the optional
// members. The iron goes to the caller through storedIron and is not attached to the shape.
template <class Record>
bool TKV_Path::loadRecord(const Record& jo, std::optional<TIronRef>& storedIron, QString* error)
{
    constexpr Presence optional = Presence::Optional;
    TRecordReader<Record> r(jo, error);
    storedIron.reset();
    // The record names an iron only by value, so a pointer left from before the load would not
    // belong to the data being read.
    FPrickingIron = nullptr;

    QString typeTag;
    if (!(r.whole("id", FID) && r.typeTag("type", typeTag)))
        return false;
    // Has to come before readIronRef, which is told by FKind whether "pr" is read as a hole's iron
    // or as a placeholder.
    setShapeType(typeTag);

    TStrokeDash dash = FDash;
    // The && chain stops at the first failure, so the error names the first bad member in this
    // order, whatever its place in the record.
    if (!(r.point("sp", FStartPt) && r.point("ep", FEndPt) && r.point("ct", FCenter) &&
          r.number("w", FWidth) && r.number("h", FHeight) && r.color("color", FColor) &&
          r.dash("dash", dash) && r.path("path", editData())))
        return false;
    FDash = dash;
    // Readable path data may still hold coordinates too large for a drawing, so the range is
    // tested once the whole outline has been parsed.
    if (!liesWithinAnyDrawing(FData))
        return r.fail(QStringLiteral("\"path\" has points beyond %1 mm from the origin.")
                          .arg(numbertext::general15(kMaxDrawingCoordinate)));

    if (!(r.number("rt", FRotation) && r.text("st", FStitchType) &&
          r.boolean("inv", FStitchInversed) && r.point("bz1", FBezierCp1) &&
          r.point("bz2", FBezierCp2) && r.number("thk", FThickness) &&
          r.number("la", FLine_param_a) && r.number("lb", FLine_param_b) &&
          r.boolean("iv", FIsVerticalLine) && r.boolean("ih", FIsHorizontalLine) &&
          r.number("sta", FStartAngle) && r.number("swa", FSweepAngle)))
        return false;
    if (!readIronRef(jo, FKind == TShapeKind::Hole, storedIron, r))
        return false;

    // toJson omits these two when they hold their defaults, so they are reset first. Without that,
    // loading a record lacking "thcl" into a shape with a red thread would keep the red. The other
    // optional fields keep their earlier values when absent.
    FThreadColor = kNoThreadColor;
    FCatalogGUID = QUuid();
    // Optional covers absence only: a member that is present but does not convert still fails the
    // load.
    return r.color("thcl", FThreadColor, optional) && r.number("opc", FOpacity, optional) &&
           r.text("tx", FText, optional) && r.number("fs", FFontSize, optional) &&
           r.number("txst", FTextStretch, optional) && r.number("txrd", FTextRadius, optional) &&
           r.text("ff", FFontFamily, optional) && r.guid("guid", FGUID, optional) &&
           r.text("nm", FName, optional) && r.whole("gid", FGroupID, optional) &&
           r.boolean("dim", FIsDimensionLine, optional) &&
           r.boolean("arst", FShowArrowSt, optional) && r.boolean("ared", FShowArrowEd, optional) &&
           r.point("StcIn", FStitchIn, optional) && r.point("StcOut", FStitchOut, optional) &&
           r.whole("PrevStId", FPrevStitchID, optional) &&
           r.whole("NextStId", FNextStitchID, optional) && r.whole("manid", FMandalaID, optional) &&
           r.whole("msecid", FMandalaSectionID, optional) &&
           r.point("mdrctr", FMandalaCenter, optional) &&
           r.whole("nummndl", FNumMandalaSections, optional) &&
           r.number("mdrrtt", FMandalaRotation, optional) && r.whole("layer", FLayerID, optional) &&
           r.whole("plidx", FPalletIndex, optional) &&
           r.boolean("sbzos", FShowBezierOffsetSupport, optional) &&
           r.guid("ctlg", FCatalogGUID, optional);
}
