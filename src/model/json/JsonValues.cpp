/*
 * Converts points and colours between their values in memory and the JSON form the program's
 * records share. A point is an array of two numbers; a colour is a text, either a name from a
 * fixed table or "#" with hexadecimal digits. Names are looked up in two lists of pointers into
 * that table, one sorted by value for writing and one sorted by name for reading, each built at
 * its first use and then kept. The readers take a QJsonValue or a TJsonNode and give an empty
 * optional for input they cannot use.
 */
#include "model/json/JsonValues.h"

#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"

#include <QByteArray> // qstricmp
#include <QJsonArray>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// The order matters: where names share a value, the earlier one is written to files, so "Aqua"
// stands before "Cyan" and "Gray" before "Grey". Names may hold ASCII letters only, since
// colorOfName refuses anything else. A new entry needs a larger array size, and a longer name a
// larger kLongestName; a size above the number of entries would compile and leave entries with a
// null Name.
constexpr std::array<TNamedColor, 148> kNamedColors{{
    {"Aliceblue", 0xFFF0F8FFu},
    {"Antiquewhite", 0xFFFAEBD7u},
    {"Aqua", 0xFF00FFFFu},
    {"Aquamarine", 0xFF7FFFD4u},
    {"Azure", 0xFFF0FFFFu},
    {"Beige", 0xFFF5F5DCu},
    {"Bisque", 0xFFFFE4C4u},
    {"Black", 0xFF000000u},
    {"Blanchedalmond", 0xFFFFEBCDu},
    {"Blue", 0xFF0000FFu},
    {"Blueviolet", 0xFF8A2BE2u},
    {"Brown", 0xFFA52A2Au},
    {"Burlywood", 0xFFDEB887u},
    {"Cadetblue", 0xFF5F9EA0u},
    {"Chartreuse", 0xFF7FFF00u},
    {"Chocolate", 0xFFD2691Eu},
    {"Coral", 0xFFFF7F50u},
    {"Cornflowerblue", 0xFF6495EDu},
    {"Cornsilk", 0xFFFFF8DCu},
    {"Crimson", 0xFFDC143Cu},
    {"Cyan", 0xFF00FFFFu},
    {"Darkblue", 0xFF00008Bu},
    {"Darkcyan", 0xFF008B8Bu},
    {"Darkgoldenrod", 0xFFB8860Bu},
    {"Darkgray", 0xFFA9A9A9u},
    {"Darkgreen", 0xFF006400u},
    {"Darkgrey", 0xFFA9A9A9u},
    {"Darkkhaki", 0xFFBDB76Bu},
    {"Darkmagenta", 0xFF8B008Bu},
    {"Darkolivegreen", 0xFF556B2Fu},
    {"Darkorange", 0xFFFF8C00u},
    {"Darkorchid", 0xFF9932CCu},
    {"Darkred", 0xFF8B0000u},
    {"Darksalmon", 0xFFE9967Au},
    {"Darkseagreen", 0xFF8FBC8Fu},
    {"Darkslateblue", 0xFF483D8Bu},
    {"Darkslategray", 0xFF2F4F4Fu},
    {"Darkslategrey", 0xFF2F4F4Fu},
    {"Darkturquoise", 0xFF00CED1u},
    {"Darkviolet", 0xFF9400D3u},
    {"Deeppink", 0xFFFF1493u},
    {"Deepskyblue", 0xFF00BFFFu},
    {"Dimgray", 0xFF696969u},
    {"Dimgrey", 0xFF696969u},
    {"Dodgerblue", 0xFF1E90FFu},
    {"Firebrick", 0xFFB22222u},
    {"Floralwhite", 0xFFFFFAF0u},
    {"Forestgreen", 0xFF228B22u},
    {"Fuchsia", 0xFFFF00FFu},
    {"Gainsboro", 0xFFDCDCDCu},
    {"Ghostwhite", 0xFFF8F8FFu},
    {"Gold", 0xFFFFD700u},
    {"Goldenrod", 0xFFDAA520u},
    {"Gray", 0xFF808080u},
    {"Green", 0xFF008000u},
    {"Greenyellow", 0xFFADFF2Fu},
    {"Grey", 0xFF808080u},
    {"Honeydew", 0xFFF0FFF0u},
    {"Hotpink", 0xFFFF69B4u},
    {"Indianred", 0xFFCD5C5Cu},
    {"Indigo", 0xFF4B0082u},
    {"Ivory", 0xFFFFFFF0u},
    {"Khaki", 0xFFF0E68Cu},
    {"Lavender", 0xFFE6E6FAu},
    {"Lavenderblush", 0xFFFFF0F5u},
    {"Lawngreen", 0xFF7CFC00u},
    {"Lemonchiffon", 0xFFFFFACDu},
    {"Lightblue", 0xFFADD8E6u},
    {"Lightcoral", 0xFFF08080u},
    {"Lightcyan", 0xFFE0FFFFu},
    {"Lightgoldenrodyellow", 0xFFFAFAD2u},
    {"Lightgray", 0xFFD3D3D3u},
    {"Lightgreen", 0xFF90EE90u},
    {"Lightgrey", 0xFFD3D3D3u},
    {"Lightpink", 0xFFFFB6C1u},
    {"Lightsalmon", 0xFFFFA07Au},
    {"Lightseagreen", 0xFF20B2AAu},
    {"Lightskyblue", 0xFF87CEFAu},
    {"Lightslategray", 0xFF778899u},
    {"Lightslategrey", 0xFF778899u},
    {"Lightsteelblue", 0xFFB0C4DEu},
    {"Lightyellow", 0xFFFFFFE0u},
    {"Lime", 0xFF00FF00u},
    {"Limegreen", 0xFF32CD32u},
    {"Linen", 0xFFFAF0E6u},
    {"Magenta", 0xFFFF00FFu},
    {"Maroon", 0xFF800000u},
    {"Mediumaquamarine", 0xFF66CDAAu},
    {"Mediumblue", 0xFF0000CDu},
    {"Mediumorchid", 0xFFBA55D3u},
    {"Mediumpurple", 0xFF9370DBu},
    {"Mediumseagreen", 0xFF3CB371u},
    {"Mediumslateblue", 0xFF7B68EEu},
    {"Mediumspringgreen", 0xFF00FA9Au},
    {"Mediumturquoise", 0xFF48D1CCu},
    {"Mediumvioletred", 0xFFC71585u},
    {"Midnightblue", 0xFF191970u},
    {"Mintcream", 0xFFF5FFFAu},
    {"Mistyrose", 0xFFFFE4E1u},
    {"Moccasin", 0xFFFFE4B5u},
    {"Navajowhite", 0xFFFFDEADu},
    {"Navy", 0xFF000080u},
    {"Oldlace", 0xFFFDF5E6u},
    {"Olive", 0xFF808000u},
    {"Olivedrab", 0xFF6B8E23u},
    {"Orange", 0xFFFFA500u},
    {"Orangered", 0xFFFF4500u},
    {"Orchid", 0xFFDA70D6u},
    {"Palegoldenrod", 0xFFEEE8AAu},
    {"Palegreen", 0xFF98FB98u},
    {"Paleturquoise", 0xFFAFEEEEu},
    {"Palevioletred", 0xFFDB7093u},
    {"Papayawhip", 0xFFFFEFD5u},
    {"Peachpuff", 0xFFFFDAB9u},
    {"Peru", 0xFFCD853Fu},
    {"Pink", 0xFFFFC0CBu},
    {"Plum", 0xFFDDA0DDu},
    {"Powderblue", 0xFFB0E0E6u},
    {"Purple", 0xFF800080u},
    {"Red", 0xFFFF0000u},
    {"Rosybrown", 0xFFBC8F8Fu},
    {"Royalblue", 0xFF4169E1u},
    {"Saddlebrown", 0xFF8B4513u},
    {"Salmon", 0xFFFA8072u},
    {"Sandybrown", 0xFFF4A460u},
    {"Seagreen", 0xFF2E8B57u},
    {"Seashell", 0xFFFFF5EEu},
    {"Sienna", 0xFFA0522Du},
    {"Silver", 0xFFC0C0C0u},
    {"Skyblue", 0xFF87CEEBu},
    {"Slateblue", 0xFF6A5ACDu},
    {"Slategray", 0xFF708090u},
    {"Slategrey", 0xFF708090u},
    {"Snow", 0xFFFFFAFAu},
    {"Springgreen", 0xFF00FF7Fu},
    {"Steelblue", 0xFF4682B4u},
    {"Tan", 0xFFD2B48Cu},
    {"Teal", 0xFF008080u},
    {"Thistle", 0xFFD8BFD8u},
    {"Tomato", 0xFFFF6347u},
    {"Turquoise", 0xFF40E0D0u},
    {"Violet", 0xFFEE82EEu},
    {"Wheat", 0xFFF5DEB3u},
    {"White", 0xFFFFFFFFu},
    {"Whitesmoke", 0xFFF5F5F5u},
    {"Yellow", 0xFFFFFF00u},
    {"Yellowgreen", 0xFF9ACD32u},
    {"Null", 0x00000000u},
}};

// "Lightgoldenrodyellow" is the longest name.
constexpr qsizetype kLongestName = 20;

// One entry per colour value that has a name: its first name in table order, sorted by value.
const std::vector<const TNamedColor*>& namesByValue()
{
    // The static is initialised by calling the lambda once, which C++ guarantees even when several
    // threads arrive together. The pointers stay valid because the table has static storage.
    static const std::vector<const TNamedColor*> sorted = [] {
        std::vector<const TNamedColor*> entries;
        for (const TNamedColor& c : kNamedColors)
            entries.push_back(&c);
        // The stable sort keeps table order among equal values, and std::unique below keeps the
        // first of each run. 0xFF00FFFF thus stays with "Aqua" and drops "Cyan". A plain std::sort
        // could leave either in front.
        std::stable_sort(
            entries.begin(), entries.end(),
            [](const TNamedColor* a, const TNamedColor* b) { return a->Value < b->Value; });
        // Nine pairs of names share a value, so the 148 entries shrink to 139.
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const TNamedColor* a, const TNamedColor* b) {
                                      return a->Value == b->Value;
                                  }),
                      entries.end());
        return entries;
    }();
    return sorted;
}

// Every entry, sorted by name ignoring case.
const std::vector<const TNamedColor*>& namesByName()
{
    static const std::vector<const TNamedColor*> sorted = [] {
        std::vector<const TNamedColor*> entries;
        for (const TNamedColor& c : kNamedColors)
            entries.push_back(&c);
        // Uses the same qstricmp order as the search in colorOfName; the binary search fails if
        // the two differ. No two names are equal when case is ignored, so the sort need not be
        // stable.
        std::sort(entries.begin(), entries.end(), [](const TNamedColor* a, const TNamedColor* b) {
            return qstricmp(a->Name, b->Name) < 0;
        });
        return entries;
    }();
    return sorted;
}

std::optional<TAlphaColor> colorOfName(QStringView text)
{
    // This bound keeps the copy below inside its buffer, so it must come before the loop.
    if (text.isEmpty() || text.size() > kLongestName)
        return std::nullopt;
    char name[kLongestName + 1];
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // No name holds a digit, space or accented letter, so such a text is refused without a
        // search. The test also makes the narrowing to char lossless.
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return std::nullopt;
        name[i] = char(c);
    }
    // qstricmp needs a terminated string; the buffer has one place more than the longest name for
    // this.
    name[text.size()] = '\0';
    const auto& sorted = namesByName();
    const auto it = std::lower_bound(
        sorted.begin(), sorted.end(), name,
        [](const TNamedColor* entry, const char* key) { return qstricmp(entry->Name, key) < 0; });
    // lower_bound gives the first name not below the key, which need not be equal to it: "Gren"
    // lands on "Grey" and is refused here.
    if (it == sorted.end() || qstricmp((*it)->Name, name) != 0)
        return std::nullopt;
    // "Null" gives an optional that holds 0, which differs from the empty optional of an unknown
    // name. Callers must test has_value, not the colour.
    return (*it)->Value;
}

// "#AARRGGBB"
std::optional<TAlphaColor> colorOfHexText(QStringView text)
{
    // Alpha is required: "#FF0000" has seven characters and is refused, while "#FFFF0000" goes on
    // to have its digits read.
    if (text.size() != 9 || text[0] != u'#')
        return std::nullopt;
    return alphacolor::fromHexDigits(text.mid(1));
}

} // namespace

void pointFToJson(TJsonWriter& out, const TPointF& pt)
{
    out.beginArray();
    out.floatNumber(pt.x);
    out.floatNumber(pt.y);
    out.endArray();
}

std::optional<TPointF> jsonToPointF(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    // A third element makes the array unusable; it is not ignored.
    if (array.size() != 2)
        return std::nullopt;
    const std::optional<float> x = readFloat(array.at(0));
    const std::optional<float> y = readFloat(array.at(1));
    if (!x || !y)
        return std::nullopt;
    return TPointF{*x, *y};
}

std::optional<TPointF> jsonToPointF(const TJsonNode& value)
{
    // The type is tested before the size, so the elements are read only from an array of two.
    if (!value.isArray() || value.size() != 2)
        return std::nullopt;
    const std::optional<float> x = readFloat(value.at(0));
    const std::optional<float> y = readFloat(value.at(1));
    if (!x || !y)
        return std::nullopt;
    return TPointF{*x, *y};
}

std::span<const TNamedColor> namedColors()
{
    // The span refers to the static table, so callers may keep it for the whole run.
    return kNamedColors;
}

QString alphaColorToText(TAlphaColor color)
{
    const auto& sorted = namesByValue();
    // Binary search over the list that holds each value once. For 0x80FF0000 it stops at "Black"
    // (0xFF000000), the next larger value, so the equality test below is needed before the name is
    // used.
    const auto it = std::lower_bound(
        sorted.begin(), sorted.end(), color,
        [](const TNamedColor* entry, TAlphaColor value) { return entry->Value < value; });
    if (it != sorted.end() && (*it)->Value == color)
        return QString::fromLatin1((*it)->Name);

    // Eight digits keep leading zeros and the alpha, giving the nine characters colorOfHexText
    // asks for: 0x80FF0000 becomes "#80FF0000".
    return u'#' + alphacolor::hexDigits(color, 8);
}

std::optional<TAlphaColor> alphaColorFromText(QStringView text)
{
    // The first character decides the form. No name starts with "#", so a malformed hexadecimal
    // text is refused without trying the names.
    if (text.startsWith(u'#'))
        return colorOfHexText(text);
    return colorOfName(text);
}

std::optional<TAlphaColor> jsonToAlphaColor(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return alphaColorFromText(value.toString());
}

std::optional<QLatin1StringView> asciiOf(const TJsonNode& value)
{
    const std::optional<QByteArrayView> plain = value.plainBytes();
    if (!plain || !value.isString())
        return std::nullopt;
    // A byte of 0x80 or more belongs to a longer UTF-8 sequence and would be misread as one
    // Latin-1 character. The cast is needed because char may be signed, and such a byte would then
    // compare as negative.
    for (const char c : *plain)
        if (static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt;
    // The view borrows the node's bytes and does not own them, so it must not outlive them.
    return QLatin1StringView(plain->data(), plain->size());
}

std::optional<TAlphaColor> jsonToAlphaColor(const TJsonNode& value)
{
    if (!value.isString())
        return std::nullopt;
    // A name or "#AARRGGBB" in plain ASCII, as every shape of a project has, is read in place.
    std::array<char16_t, 32> text;
    // 32 places are ample for the longest name (20) and the hexadecimal form (9). The size test
    // keeps a longer text from running over the array.
    if (const std::optional<QLatin1StringView> ascii = asciiOf(value);
        ascii && ascii->size() <= qsizetype(text.size())) {
        // ASCII characters have the same numbers in UTF-16, so copying them one by one is a full
        // conversion. The array is not initialised; the view made from it covers just the copied
        // part.
        std::copy(ascii->begin(), ascii->end(), text.begin());
        return alphaColorFromText(QStringView(text.data(), ascii->size()));
    }
    // A text that is too long for the array, or for which asciiOf gives nothing, takes the
    // ordinary way through a QString and meets the same rules.
    return alphaColorFromText(value.toString());
}
