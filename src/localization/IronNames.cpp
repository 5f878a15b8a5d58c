/*
 * Swaps blade words in an iron's name between Japanese and English, using one table read in either
 * direction and a final pass that tidies blanks.
 */
#include "localization/IronNames.h"

#include <utility>

namespace {

struct TIronWord {
    const char16_t* japanese;
    const char16_t* english;
};

constexpr TIronWord kIronWords[] = {
    {u"菱目", u"Diamond"},
    {u"ヨーロッパ目", u"French"},
    {u"平目", u"Flat"},
    {u"丸目", u"Round"},
};

void replaceFirst(QString& text, const QString& from, const QString& to)
{
    const qsizetype at = text.indexOf(from, 0, Qt::CaseSensitive);
    if (at >= 0)
        text.replace(at, from.size(), to);
}

} // namespace

QString ironNameForLanguage(const QString& name, const QString& langId)
{
    const bool japanese = langId == QLatin1String("ja");
    QString result = name;
    for (const TIronWord& word : kIronWords) {
        QString from = QString::fromUtf16(word.english);
        QString to = QString::fromUtf16(word.japanese);
        if (!japanese)
            std::swap(from, to);
        // "Diamond 3mm" first turns into "菱目" with two blanks before "3mm", since the old blank
        // stays; the pass after the loop makes them one.
        replaceFirst(result, from, to + QLatin1Char(' '));
    }
    result.replace(QStringLiteral("  "), QStringLiteral(" "));
    return result;
}
