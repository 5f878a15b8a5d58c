/*
 * Writes a backdrop as a JSON object and reads it back. Saving builds the stored image text before
 * it opens the object, so a failed encoding leaves the writer untouched. Loading fills and checks
 * a copy, decodes the image into it, and replaces this backdrop as the last step. Width and height
 * come from the record itself and are not recomputed from the resolution.
 */
#include "model/backdrop/Backdrop.h"

#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"
#include "platform/NumberText.h"

#include <QJsonArray>
#include <optional>

namespace {

// Elements after the second are ignored: [3, 4, 9] gives (3, 4).
std::optional<TPointF> readPoint(const QJsonValue& value)
{
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() < 2)
        return std::nullopt;
    const std::optional<float> x = readFloat(array.at(0));
    const std::optional<float> y = readFloat(array.at(1));
    if (!x || !y)
        return std::nullopt;
    return TPointF(*x, *y);
}

QString missing(const QString& key)
{
    return QStringLiteral("The tracing image record has no readable \"%1\".").arg(key);
}

} // namespace

bool TBackdrop::ToJson(TJsonWriter& writer, QString* error)
{
    if (!convertBitmapToBase64Zip(error))
        return false;
    writer.beginObject();
    writer.key(u"fullpath");
    writer.string(FFullPath);
    writer.key(u"topleft");
    writer.beginArray();
    writer.floatNumber(FLeftTop.x);
    writer.floatNumber(FLeftTop.y);
    writer.endArray();
    writer.key(u"angle");
    writer.floatString(FAngle);
    writer.key(u"dpi");
    writer.floatString(FDpi);
    writer.key(u"w");
    writer.floatString(FWidth);
    writer.key(u"h");
    writer.floatString(FHeight);
    writer.key(u"zipbmp");
    // Without an image this is an empty string, which loadJson accepts, because decoding an empty
    // text succeeds.
    writer.string(FBase64ZippedBitmap);
    writer.endObject();
    return true;
}

bool TBackdrop::loadJson(const QJsonObject& jo, QString* error)
{
    // Everything is read into a copy first, so that a fault leaves this backdrop as it was.
    TBackdrop next = *this;
    const std::optional<TPointF> leftTop = readPoint(jo.value(QLatin1String("topleft")));
    if (!leftTop) {
        if (error)
            *error = missing(QStringLiteral("topleft"));
        return false;
    }
    next.FLeftTop = *leftTop;
    // The pointers lead into the copy, so a bad value halfway through the list leaves only the
    // copy partly filled.
    const std::pair<const char*, float*> numbers[] = {
        {"angle", &next.FAngle}, {"dpi", &next.FDpi}, {"w", &next.FWidth}, {"h", &next.FHeight}};
    for (const auto& [key, field] : numbers) {
        const std::optional<float> value = readFloat(jo.value(QLatin1String(key)));
        if (!value) {
            if (error)
                *error = missing(QLatin1String(key));
            return false;
        }
        *field = *value;
    }
    // The loop writes the field directly, bypassing setDPI, so the lower bound has to be tested
    // here.
    if (next.FDpi <= 0.0f) {
        if (error)
            *error = QStringLiteral("The tracing image record has a resolution of %1 dpi; it "
                                    "must be above 0.")
                         .arg(numbertext::general15(double(next.FDpi)));
        return false;
    }
    const QJsonValue zipped = jo.value(QLatin1String("zipbmp"));
    // An absent key keeps the image and text this backdrop already had. A JSON null is present but
    // not a string, so it is refused.
    if (!zipped.isUndefined()) {
        if (!zipped.isString()) {
            if (error)
                *error = missing(QStringLiteral("zipbmp"));
            return false;
        }
        // Has to be set before decoding, which reads this field; it also spares the next save a
        // new encoding.
        next.FBase64ZippedBitmap = zipped.toString();
        if (!next.decodeZippedBitmap(error))
            return false;
    }
    *this = std::move(next);
    return true;
}
