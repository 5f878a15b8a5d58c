#pragma once

#include "platform/AlphaColor.h"
#include "platform/PointF.h"

#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <optional>
#include <span>

class TJsonNode;
class TJsonWriter;

// Values that several records of the program's files share: points and colours.

// ---- points ----

// [x, y] as two JSON numbers in the file number form ("[0.5,10.0]"). A non-finite coordinate is
// written as 0 and reported by the writer.
void pointFToJson(TJsonWriter& out, const TPointF& pt);
// A JSON array of exactly two numbers (JSON numbers or number strings) as x and y; nothing for
// anything else, and for coordinates that are not finite single-precision numbers.
std::optional<TPointF> jsonToPointF(const QJsonValue& value);
std::optional<TPointF> jsonToPointF(const TJsonNode& value);
// The bytes of a string value as they stand in the file when they are plain ASCII (read in place,
// without making a text); none for other text and other values.
std::optional<QLatin1StringView> asciiOf(const TJsonNode& value);

// ---- colours ----

struct TNamedColor {
    const char* Name;
    TAlphaColor Value;
};

// The named colours: the 147 SVG colour keywords with only their first letter in upper case
// ("Aliceblue" to "Yellowgreen", alphabetical, all opaque), then "Null" for 0.
std::span<const TNamedColor> namedColors();

// The colour's name when it has one (the first name of the table where several share the value:
// "Aqua", not "Cyan"), else "#" and eight upper-case hexadecimal digits AARRGGBB.
QString alphaColorToText(TAlphaColor color);
// A name of the table, in any case, or "#" and eight hexadecimal digits AARRGGBB; nothing for
// any other text.
std::optional<TAlphaColor> alphaColorFromText(QStringView text);
// The text of a JSON string read as a colour; nothing for other values.
std::optional<TAlphaColor> jsonToAlphaColor(const QJsonValue& value);
std::optional<TAlphaColor> jsonToAlphaColor(const TJsonNode& value);
