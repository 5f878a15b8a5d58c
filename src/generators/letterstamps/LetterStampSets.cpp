/*
 * Converts letter stamp sets between JSON, memory and grid rows, and counts the stamps a text
 * needs. Reading JSON is lenient: one TUnreadValues is handed down through the readers and gathers
 * a line for each value replaced or left out, and the names are made unique once all sets are in.
 * Reading the grid is strict: one bad number refuses all rows. The calculation keeps its counts in
 * the stamps themselves, so it clears them first and reads them back for the end of the report.
 */
#include "generators/letterstamps/LetterStampSets.h"

#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"
#include "platform/NumberText.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const QString kSpaceCell = QStringLiteral("SPACE");

// A JSON number as the file writes it: whole values without a fraction, others in their
// shortest form that reads back as the same value.
QString stampNumber(double value)
{
    // JSON has no form for NaN or infinity, so 0 is written to keep the file readable.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Below 1e15 a whole double is exact and fits a qint64, so the cast loses nothing: 7.0 gives
    // "7".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return numbertext::general(value, 15);
}

// Widths need this overload of their own: 4.1f widened to double would show as 4.09999990463257 at
// fifteen digits.
QString stampNumber(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == std::trunc(value) && std::fabs(value) < 1e15f)
        return QString::number(qint64(value));
    return numbertext::shortest(value);
}

// The values of a file that could not be read: the first few lines, and how many there were.
class TUnreadValues {
  public:
    void add(const QString& line)
    {
        // Lines past the limit are dropped but still counted, so twelve unread values give ten
        // lines and "... and 2 more."
        if (FCount++ < kListed)
            FLines << line;
    }
    QString text() const
    {
        QStringList lines = FLines;
        if (FCount > kListed)
            lines << QStringLiteral("... and %1 more.").arg(FCount - kListed);
        return lines.join(u'\n');
    }

  private:
    static constexpr int kListed = 10;
    QStringList FLines;
    int FCount = 0;
};

// A value as the user would recognise it in the file, cut short when long.
QString shownValue(const QJsonValue& value)
{
    constexpr qsizetype kLongest = 40;
    switch (value.type()) {
    case QJsonValue::String: {
        const QString text = value.toString();
        return u'"' +
               (text.size() > kLongest ? text.left(kLongest) + QStringLiteral("...") : text) + u'"';
    }
    case QJsonValue::Double:
        return numbertext::general(value.toDouble(), 15);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("a group of values");
    default:
        // Reached by a null element of a list, which is reported, unlike a null value under a key.
        return QStringLiteral("null");
    }
}

// A missing key reads as undefined. It and an explicit null both count as not given, which is what
// lets the readers use a default without a word.
bool isGiven(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

double heightOr(const QJsonObject& root, const char* key, const QString& what, double fallback,
                TUnreadValues& unread)
{
    const QJsonValue value = root.value(QLatin1String(key));
    if (!isGiven(value))
        return fallback;
    if (const std::optional<double> number = readDouble(value))
        return *number;
    unread.add(QStringLiteral("The %1 %2 is not a number; %3 is used.")
                   .arg(what, shownValue(value), stampNumber(fallback)));
    return fallback;
}

// Builds a set from whatever can be used; `number` is its place in the file's list, counted from
// 1, and names the set in messages when it has no name.
TLS_FontSet readSet(const QJsonObject& object, int number, TUnreadValues& unread)
{
    TLS_FontSet set;
    const QJsonValue name = object.value(QLatin1String("name"));
    // Anything but a text gives an empty name here, and nameEverySet later fills it in.
    set.FName = name.toString();
    const QString where = set.FName.isEmpty() ? QStringLiteral("Set number %1").arg(number)
                                              : QStringLiteral("Set \"%1\"").arg(set.FName);
    if (isGiven(name) && !name.isString())
        unread.add(QStringLiteral("%1: the name %2 is not a text; the set is given a name.")
                       .arg(where, shownValue(name)));
    const QJsonValue face = object.value(QLatin1String("font_face"));
    if (face.isString())
        set.FFontFace = face.toString();
    else if (isGiven(face))
        unread.add(QStringLiteral("%1: the font name %2 is not a text; \"%3\" is used.")
                       .arg(where, shownValue(face), set.FFontFace));
    const QJsonValue stamps = object.value(QLatin1String("stamps"));
    if (isGiven(stamps) && !stamps.isArray())
        unread.add(QStringLiteral("%1: the stamps are %2, not a list; the set has none.")
                       .arg(where, shownValue(stamps)));
    // Gives an empty array when the value is no array, so the loop does not run and the set stays
    // without stamps.
    const QJsonArray records = stamps.toArray();
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString stampNumberText = QStringLiteral("%1, stamp number %2").arg(where).arg(i + 1);
        if (!records[i].isObject()) {
            unread.add(QStringLiteral("%1 is %2, not a stamp; it is left out.")
                           .arg(stampNumberText, shownValue(records[i])));
            continue;
        }
        const QJsonObject record = records[i].toObject();
        const QJsonValue letter = record.value(QLatin1String("lt"));
        // Checked before the numbers, since a stamp without a letter could never be matched to a
        // text. An empty text counts as no letter but is reported as a given value.
        if (!letter.isString() || letter.toString().isEmpty()) {
            unread.add(
                isGiven(letter)
                    ? QStringLiteral("%1: the letter %2 is not a letter; it is left out.")
                          .arg(stampNumberText, shownValue(letter))
                    : QStringLiteral("%1 has no letter; it is left out.").arg(stampNumberText));
            continue;
        }
        TLetterStamp stamp;
        stamp.FLetter = letter.toString();
        const QString stampText = QStringLiteral("%1, stamp \"%2\"").arg(where, stamp.FLetter);
        const QJsonValue width = record.value(QLatin1String("w"));
        // On failure the stamp still holds its default, 5, so the message below names the value
        // that is really used. The quantity works the same way.
        if (const std::optional<float> value = readFloat(width))
            stamp.FWidth = *value;
        else if (isGiven(width))
            unread.add(QStringLiteral("%1: the width %2 is not a number; %3 is used.")
                           .arg(stampText, shownValue(width), stampNumber(stamp.FWidth)));
        const QJsonValue quantity = record.value(QLatin1String("q"));
        if (const std::optional<int> value = readInt(quantity))
            stamp.FQuantity = *value;
        else if (isGiven(quantity))
            unread.add(QStringLiteral("%1: the quantity %2 is not a whole number; %3 is used.")
                           .arg(stampText, shownValue(quantity))
                           .arg(stamp.FQuantity));
        // A letter given twice stays in the list twice; findLetterStamp returns the first, so that
        // is the one a calculation counts.
        set.FLetterStamps.push_back(stamp);
    }
    return set;
}

// Gives every set a name no other set of the file has, keeping the names the file gives once.
void nameEverySet(std::vector<TLS_FontSet>& sets)
{
    // Filled with all names beforehand, so a made-up name cannot take one that comes later in the
    // file. For "A", "A", "A (2)" the second set tries "A (2)", finds it taken and becomes "A
    // (3)"; the third keeps its name.
    QSet<QString> taken;
    for (const TLS_FontSet& set : sets)
        taken.insert(set.FName);
    // Names already settled on a set; this tells the first bearer of a name, which keeps it, from
    // a repeat.
    QSet<QString> given;
    // The next number to try for each name, so many repeats stay quick.
    QHash<QString, int> next;
    for (TLS_FontSet& set : sets) {
        if (!set.FName.isEmpty() && !given.contains(set.FName)) {
            given.insert(set.FName);
            continue;
        }
        const bool unnamed = set.FName.isEmpty();
        const QString base = unnamed ? QStringLiteral("Font set") : set.FName;
        // A new entry starts at 0 and is lifted to 1 for "Font set 1" or to 2 for "A (2)". Being a
        // reference, it carries the count on to the next set with the same base.
        int& n = next[base];
        n = std::max(n, unnamed ? 1 : 2);
        QString name;
        do {
            name = unnamed ? QStringLiteral("%1 %2").arg(base).arg(n)
                           : QStringLiteral("%1 (%2)").arg(base).arg(n);
            ++n;
        } while (taken.contains(name));
        taken.insert(name);
        given.insert(name);
        set.FName = name;
    }
}

} // namespace

// The pointer leads into FLetterStamps and holds only until that list changes.
TLetterStamp* TLS_FontSet::findLetterStamp(const QString& letter)
{
    for (TLetterStamp& stamp : FLetterStamps)
        if (stamp.FLetter == letter)
            return &stamp;
    return nullptr;
}

const TLetterStamp* TLS_FontSet::findLetterStamp(const QString& letter) const
{
    // The cast is sound because the search writes nothing, and the result is const again for the
    // caller.
    return const_cast<TLS_FontSet*>(this)->findLetterStamp(letter);
}

TLetterStamp* TLS_FontSet::addCount(const QString& letter)
{
    // Returning the stamp along with the count lets the calculation get its width from the same
    // search.
    TLetterStamp* stamp = findLetterStamp(letter);
    if (stamp)
        ++stamp->FUsedCount;
    return stamp;
}

void TLS_FontSet::clearUsedCount()
{
    for (TLetterStamp& stamp : FLetterStamps)
        stamp.FUsedCount = 0;
}

std::optional<TLetterStampFile> readLetterStampFile(const QByteArray& bytes, QString* error)
{
    const std::optional<QJsonDocument> document =
        parseJsonDocument(bytes, error, TTextEncodings::ByByteOrderMark);
    if (!document)
        return std::nullopt;
    // A list or other value at the top level refuses the whole file, whereas wrong values further
    // down are only noted.
    if (!document->isObject()) {
        if (error)
            *error = QStringLiteral("It holds no letter stamp sets.");
        return std::nullopt;
    }
    const QJsonObject root = document->object();
    TLetterStampFile file;
    TUnreadValues unread;
    // The defaults here repeat those of TLetterStampFile and must stay equal to them, or a missing
    // height would differ from a new file's.
    file.letterHeight = heightOr(root, "letter_height", QStringLiteral("stamp height"), 7, unread);
    file.gap = heightOr(root, "gap", QStringLiteral("gap between lines"), 0, unread);
    const QJsonValue sets = root.value(QLatin1String("font_sets"));
    if (isGiven(sets) && !sets.isArray())
        unread.add(QStringLiteral("The font sets are %1, not a list; no set is read.")
                       .arg(shownValue(sets)));
    const QJsonArray elements = sets.toArray();
    // Elements left out still use up their number, so "Set number 3" is the third entry of the
    // file's list.
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (elements[i].isObject())
            file.sets.push_back(readSet(elements[i].toObject(), int(i + 1), unread));
        else
            unread.add(QStringLiteral("Set number %1 is %2, not a font set; it is left out.")
                           .arg(i + 1)
                           .arg(shownValue(elements[i])));
    }
    // Has to wait until all sets are read, since a free name can only be found when the others are
    // known. The messages gathered above therefore use the names as the file gives them.
    nameEverySet(file.sets);
    file.unreadValues = unread.text();
    return file;
}

QByteArray writeLetterStampFile(const TLetterStampFile& file)
{
    TJsonWriter out;
    out.beginObject();
    // The keys must match those the readers look up: a changed one would count as missing on
    // loading and quietly give the default.
    out.key(u"letter_height");
    out.numberText(stampNumber(file.letterHeight));
    out.key(u"gap");
    out.numberText(stampNumber(file.gap));
    out.key(u"font_sets");
    out.beginArray();
    for (const TLS_FontSet& set : file.sets) {
        out.beginObject();
        out.key(u"name");
        out.string(set.FName);
        out.key(u"font_face");
        out.string(set.FFontFace);
        out.key(u"stamps");
        out.beginArray();
        for (const TLetterStamp& stamp : set.FLetterStamps) {
            out.beginObject();
            out.key(u"lt");
            out.string(stamp.FLetter);
            out.key(u"w");
            out.numberText(stampNumber(stamp.FWidth));
            out.key(u"q");
            out.integer(stamp.FQuantity);
            out.endObject();
        }
        out.endArray();
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.finish(true);
}

std::optional<std::vector<TLetterStamp>> stampsFromGrid(const std::vector<TStampGridRow>& rows,
                                                        QString* error)
{
    std::vector<TLetterStamp> stamps;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TStampGridRow& row = rows[i];
        // Skipped before its numbers are looked at, so a row without a letter cannot make the grid
        // fail.
        if (row.letter.isEmpty())
            continue;
        // "SPACE" gives " ", but "Space" gives "S" and "AB" gives "A". One QChar is kept, the same
        // unit in which calculateStampUsage walks through a line.
        const QString letter = row.letter == kSpaceCell ? QStringLiteral(" ") : row.letter.left(1);
        const std::optional<qint64> quantity = numbertext::parseInteger(row.quantity);
        const std::optional<double> width = numbertext::parse(row.width);
        // Parsed as 64 bits and then compared, so 3000000000 is refused instead of being changed
        // by the cast to int below.
        const bool quantityOk = quantity && *quantity >= INT_MIN && *quantity <= INT_MAX;
        // Tested after narrowing, because 1e39 is a finite double but an infinite float.
        const bool widthOk = width && std::isfinite(float(*width));
        if (!quantityOk || !widthOk) {
            // The quantity is named first when both cells are bad. The row number counts skipped
            // rows too, so it matches the grid.
            if (error) {
                *error =
                    QStringLiteral("Row %1: \"%2\" is not a valid %3.")
                        .arg(i + 1)
                        .arg(quantityOk ? row.width : row.quantity,
                             quantityOk ? QStringLiteral("width") : QStringLiteral("whole number"));
            }
            return std::nullopt;
        }
        // Looked up only after the numbers passed, so a repeated letter with a bad number still
        // refuses the grid.
        bool known = false;
        for (const TLetterStamp& stamp : stamps)
            known = known || stamp.FLetter == letter;
        if (known)
            continue;
        TLetterStamp stamp;
        stamp.FLetter = letter;
        stamp.FQuantity = int(*quantity);
        stamp.FWidth = float(*width);
        stamps.push_back(stamp);
    }
    return stamps;
}

std::vector<TStampGridRow> gridRowsOf(const TLS_FontSet& set)
{
    std::vector<TStampGridRow> rows;
    for (const TLetterStamp& stamp : set.FLetterStamps) {
        // The reverse of the "SPACE" step in stampsFromGrid; both use the same constant, so the
        // space stamp survives an edit.
        rows.push_back({stamp.FLetter == QStringLiteral(" ") ? kSpaceCell : stamp.FLetter,
                        QString::number(stamp.FQuantity), numbertext::general15(stamp.FWidth)});
    }
    return rows;
}

QStringList defaultGridLetters()
{
    QStringList letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters << QString(QChar::fromLatin1(c));
    for (char c = 'a'; c <= 'z'; ++c)
        letters << QString(QChar::fromLatin1(c));
    for (char c = '0'; c <= '9'; ++c)
        letters << QString(QChar::fromLatin1(c));
    // The escapes stand for one character each, which makes 31 signs; with 26 + 26 + 10 before
    // them and "SPACE" after, the list has 94 entries.
    for (const QChar c : QStringLiteral("~!@#$%^&*()-+_=[]{}\\|:;'\",./<>?"))
        letters << QString(c);
    letters << kSpaceCell;
    return letters;
}

TStampUsage calculateStampUsage(TLS_FontSet& set, const QStringList& lines, double letterHeight,
                                double lineGap)
{
    TStampUsage usage;
    float maxWidth = 0;
    int counted = 0;
    // Without this the counts of the previous calculation would be added to.
    set.clearUsedCount();
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString& line = lines[k];
        float width = 0;
        // Kept apart from the width, so a line whose stamps all have width 0 still adds to the
        // height.
        bool hasStamp = false;
        usage.report << QStringLiteral("<LINE #%1>").arg(k + 1);
        usage.report << QStringLiteral("# of letters=%1").arg(line.size());
        for (const QChar ch : line) {
            if (const TLetterStamp* stamp = set.addCount(QString(ch))) {
                hasStamp = true;
                width += stamp->FWidth;
            } else {
                usage.report << QStringLiteral("Letter ") + ch +
                                    QStringLiteral(" is not registered.");
            }
        }
        usage.report << QStringLiteral("Total: ") + numbertext::fixed(width, 2) +
                            QStringLiteral("mm");
        if (hasStamp) {
            // The block is as wide as its widest line: with A at 5 and B at 4.5, the lines "AB"
            // and "A" give 9.5.
            maxWidth = std::max(maxWidth, width);
            ++counted;
        }
        usage.report << QString();
    }
    // There is one gap fewer than lines. Three lines, one of them empty, with height 7 and gap 2
    // give 7 * 2 + 2 * 1 = 16. With no counted line the formula would yield minus one gap, hence
    // the test.
    const double height = counted >= 1 ? letterHeight * counted + lineGap * (counted - 1) : 0;
    usage.report << QString(33, u'-');
    usage.report << QStringLiteral("Size: ") + numbertext::fixed(maxWidth, 2) +
                        QStringLiteral("mm x ") + numbertext::fixed(height, 2) +
                        QStringLiteral("mm");
    usage.frameWidth = maxWidth;
    usage.frameHeight = float(height);
    // Runs after all lines, when the counts are complete, and lists used stamps in the order of
    // the set, not of the text.
    for (const TLetterStamp& stamp : set.FLetterStamps) {
        if (stamp.FUsedCount <= 0)
            continue;
        QString text = stamp.FLetter == QStringLiteral(" ") ? QStringLiteral("[SPACE]")
                                                            : u'[' + stamp.FLetter + u']';
        text += u'=' + QString::number(stamp.FUsedCount);
        // Shows the shortage as a negative number: 7 needed with 5 owned gives "[A]=7 (-2)".
        if (stamp.FQuantity < stamp.FUsedCount)
            text += QStringLiteral(" (%1)").arg(stamp.FQuantity - stamp.FUsedCount);
        usage.report << text;
    }
    return usage;
}
