/*
 * Checks the built-in translation table from three sides: parsed by the translation-file reader,
 * queried through the lookup, and as raw text. The parsed table is built once and shared by the
 * tests, which only read it. Its keys and English messages are compared with fixture files, its
 * languages with the rows listed here, and the translations with the English phrases. The last
 * tests cover the fallback to English, the return to the built-in table and the column layout on
 * which the parsing depends.
 */
#include "localization/BuiltInTable.h"

#include "common/TestSupport.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::dataPath;
using testsupport::readFile;

// A line break at the end of the file leaves an empty last piece after the split: "a\nb\n" gives
// "a", "b" and "". Only such trailing pieces are dropped; an empty line in the middle stays and
// counts.
QStringList fixtureLines(const char* name)
{
    const QString text = QString::fromUtf8(readFile(dataPath(QString::fromLatin1(name))));
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Language names hold characters outside Latin-1, which fromLatin1 would garble. Keys and codes
// are plain ASCII, so the tests convert those with fromLatin1.
QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The languages of the table in column order.
struct TLanguageRow {
    const char* code;
    const char* name; // its "LanguageName" phrase
    int phrases;
};

// The order matters, because the last test builds the expected first row of the table from it. The
// counts add up to the 5868 phrases checked below, and the blank after "Simplified Chinese" is
// part of the phrase.
const TLanguageRow kLanguageRows[] = {
    {"ja", "日本語", 479},
    {"en", "English", 479},
    {"am", "Armenian", 449},
    {"de", "Deutsch", 446},
    {"es", "Español", 479},
    {"fr", "Français", 448},
    {"it", "Italiano", 458},
    {"pl", "Polski", 407},
    {"pb", "Brazilian Portuguese", 406},
    {"ro", "Romanian", 446},
    {"ru", "Русский", 445},
    {"tr", "Türkçe", 478},
    {"zh-cn", "Simplified Chinese ", 448},
};

// The table as the translation-file reader sees it: language -> key -> phrase.
class BuiltInTableTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        // The assertion leaves this function on a parse error, before the move could read an
        // optional that holds no table.
        TTranslationFileResult file = parseTranslationFile(builtInTableText());
        ASSERT_TRUE(file.table.has_value()) << file.error.toStdString();
        table = new TLangTable(std::move(*file.table));
    }
    static void TearDownTestSuite()
    {
        delete table;
        table = nullptr;
    }
    static inline TLangTable* table = nullptr;

    const QStringList keys = fixtureLines("builtin_keys.txt");

    // An unknown code gives an empty language, so a missing column shows up as missing phrases.
    // That empty object is static because the result is a reference, which must stay valid after
    // the return.
    const TIndividualLang& language(const char* code) const
    {
        static const TIndividualLang none;
        const auto found = table->constFind(QString::fromLatin1(code));
        return found == table->cend() ? none : *found;
    }
};

TEST_F(BuiltInTableTest, EveryKeyOfTheTableAndNoOther)
{
    ASSERT_EQ(keys.size(), 479);
    const QSet<QString> expected(keys.cbegin(), keys.cend());
    QSet<QString> all;
    // Keys are gathered over all languages, since a single one may lack some: German has 446 of
    // the 479.
    for (const TIndividualLang& phrases : *table)
        for (auto it = phrases.cbegin(); it != phrases.cend(); ++it)
            all.insert(it.key());
    EXPECT_EQ(all, expected);
    // A language with as many phrases as there are keys has every key.
    for (const TLanguageRow& row : kLanguageRows) {
        if (row.phrases == keys.size()) {
            EXPECT_EQ(QSet<QString>(language(row.code).keyBegin(), language(row.code).keyEnd()),
                      expected)
                << row.code;
        }
    }
}

TEST_F(BuiltInTableTest, LanguagesWithTheirNamesCodesAndPhraseCounts)
{
    EXPECT_EQ(table->size(), qsizetype(std::size(kLanguageRows)));
    qsizetype total = 0;
    for (const TIndividualLang& phrases : *table)
        total += phrases.size();
    EXPECT_EQ(total, 5868);
    for (const TLanguageRow& row : kLanguageRows) {
        SCOPED_TRACE(row.code);
        const TIndividualLang& phrases = language(row.code);
        EXPECT_EQ(phrases.size(), row.phrases);
        EXPECT_EQ(phrases.value(QStringLiteral("LanguageName")), q(row.name));
        EXPECT_EQ(phrases.value(QStringLiteral("two-letter-codes")), QString::fromLatin1(row.code));
    }
}

TEST_F(BuiltInTableTest, TurkishLacksOnlyTheImageLabel)
{
    // Both iterators must come from the same container; language() returns a reference, so the two
    // calls yield the same object. English has all 479 keys and Turkish 478, which leaves one.
    QSet<QString> lacking(language("en").keyBegin(), language("en").keyEnd());
    lacking.subtract(QSet<QString>(language("tr").keyBegin(), language("tr").keyEnd()));
    EXPECT_EQ(lacking, QSet<QString>{QStringLiteral("lblImage")});
}

TEST_F(BuiltInTableTest, EnglishMessagesExactlyAsCodeJoinsThem)
{
    const QStringList rows = fixtureLines("english_messages.tsv");
    ASSERT_EQ(rows.size(), 79);
    for (const QString& row : rows) {
        const qsizetype tab = row.indexOf(QLatin1Char('\t'));
        // Catches a row without a tab, where indexOf gives -1, as well as one with an empty key.
        // Everything after the first tab is compared untrimmed, because blanks at the ends matter
        // when messages are joined.
        ASSERT_GT(tab, 0) << row.toStdString();
        const QString key = row.left(tab);
        EXPECT_EQ(language("en").value(key), row.mid(tab + 1)) << key.toStdString();
    }
}

TEST_F(BuiltInTableTest, SpecialEnglishRows)
{
    const struct {
        const char* key;
        const char* phrase;
    } rows[] = {
        {"ExportedAsSVG", "Exported as SVG format:"},
        {"ExportedAsDXF", "Exported as DXF format:"},
        {"{A3B49CF4-19B4-4E58-BE20-355B76F5C40E}", "Coins and Bills"},
        {"{8799D1DF-5129-42A9-9673-0C0D46F81C82}", "Japanese Yen"},
        {"{2AB4D730-B592-4640-8F68-952CFBE6BED0}", "Documents"},
        {"{7A088D31-0A73-4EEB-9D54-9EE015CA53A1}", "Studs"},
        {"{C66BDC6B-5091-47BE-AC26-9D3E41B31335}", "Circles/Ovals"},
        {"{9FAD8492-B9CE-470B-8224-3FE4B521450C}", "Square"},
        {"actShowAbout", "&About Tandrel..."},
        {"actWatchBand", "Watch Band"},
        {"actJigSaw", "Jigsaw Puzzle"},
        {"actLetterStampSimulator", "Letter Stamp Simulator"},
        {"actBoxJoint", "Box Joint Maker"},
        {"frmLetterStampSimulator", "Letter Stamp Simulator"},
        {"frmMoveOrCopy", "Move or copy to a set distance"},
        {"frmJigsaw", "JigSaw Puzzle Piece Settings"},
        {"lblLayerCaption", "Layer"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(language("en").value(QString::fromLatin1(row.key)), q(row.phrase)) << row.key;
}

TEST_F(BuiltInTableTest, NoPhraseIsEmptyOrHoldsATabOrLineBreak)
{
    for (auto lang = table->cbegin(); lang != table->cend(); ++lang)
        for (auto it = lang->cbegin(); it != lang->cend(); ++it) {
            // Tabs and line feeds separate the cells and rows of the table text, so a phrase
            // holding one could not be written there without breaking the layout.
            const QString& phrase = it.value();
            EXPECT_FALSE(phrase.isEmpty() || phrase.contains(QLatin1Char('\t')) ||
                         phrase.contains(QLatin1Char('\n')) || phrase.contains(QLatin1Char('\r')))
                << lang.key().toStdString() << " " << it.key().toStdString();
        }
}

// Messages are joined from pieces, menus carry access keys, commands that open a dialog end in
// "...", and the program's name stays as it is: every translation keeps what English has there.
TEST_F(BuiltInTableTest, TranslationsKeepBlanksAccessKeysEllipsesAndTheProgramName)
{
    const QString name = QStringLiteral("Tandrel");
    const QString ellipsis = QStringLiteral("...");
    const TIndividualLang& en = language("en");
    for (auto lang = table->cbegin(); lang != table->cend(); ++lang) {
        if (lang.key() == QStringLiteral("en"))
            continue;
        for (auto it = lang->cbegin(); it != lang->cend(); ++it) {
            const QString& key = it.key();
            // These two rows differ by language on purpose. The Chinese name ends in a blank and
            // "English" does not, so the blank check would fail on it.
            if (key == QStringLiteral("LanguageName") || key == QStringLiteral("two-letter-codes"))
                continue;
            const QString& phrase = it.value();
            const QString english = en.value(key);
            // Besides avoiding double reports, this keeps front() and back() below from being
            // called on an empty string, which is not allowed.
            if (phrase.isEmpty() || english.isEmpty())
                continue; // reported by the tests of the key set and of empty phrases
            const std::string where = lang.key().toStdString() + " " + key.toStdString();
            EXPECT_EQ(phrase.front().isSpace(), english.front().isSpace()) << where;
            EXPECT_EQ(phrase.back().isSpace(), english.back().isSpace()) << where;
            // Blanks and ellipses must agree in both directions, so a translation may not add one
            // either. The program name and the access key are required only where English has
            // them.
            EXPECT_EQ(phrase.endsWith(ellipsis), english.endsWith(ellipsis)) << where;
            if (english.contains(name)) {
                EXPECT_TRUE(phrase.contains(name)) << where;
            }
            if (key.startsWith(QStringLiteral("mi")) && english.contains(QLatin1Char('&'))) {
                EXPECT_TRUE(phrase.contains(QLatin1Char('&'))) << where;
            }
        }
    }
}

TEST_F(BuiltInTableTest, JapaneseMenusShowTheirAccessKeyInParentheses)
{
    for (const char* key : {"miFile", "miEdit", "miTools", "miView", "miHelp", "miLayer"}) {
        const QString english = language("en").value(QString::fromLatin1(key));
        // The character after the ampersand is the access key: an English "&File" would call for a
        // Japanese phrase ending in "(&F)".
        const QChar accessKey = english.at(english.indexOf(QLatin1Char('&')) + 1);
        EXPECT_TRUE(language("ja")
                        .value(QString::fromLatin1(key))
                        .endsWith(QStringLiteral("(&") + accessKey + QStringLiteral(")")))
            << key;
    }
}

// The loader puts the whole table into the lookup: every lookup yields the language's own
// phrase, else the English one; a key without a row yields nothing anywhere.
TEST_F(BuiltInTableTest, LookupGivesOwnPhraseElseEnglish)
{
    // The lookup is given the loader function, not a finished table, so it can load the table
    // again later.
    const TMultiLang lookup{loadBuiltInTable};
    const TIndividualLang& en = language("en");
    for (auto lang = table->cbegin(); lang != table->cend(); ++lang) {
        for (const QString& key : keys)
            EXPECT_EQ(lookup.getTranslation(lang.key(), key), lang->value(key, en.value(key)))
                << lang.key().toStdString() << " " << key.toStdString();
        // With no row for this key there is no English phrase to fall back on either, so the
        // result is empty in each language.
        EXPECT_EQ(lookup.getTranslation(lang.key(), QStringLiteral("OvalTrimmingNotSupported")),
                  QString());
    }
}

// A translation file that yields no phrase puts the built-in table back, the second time the
// table is loaded into the same lookup included.
TEST_F(BuiltInTableTest, FileWithoutPhrasesPutsTheTableBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("comments.tsv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The tab makes the line look like a row with cells, but the leading slashes must still mark
    // it as a comment.
    file.write("// only a comment\tand a tab\n");
    // Closing writes out the buffered text, so the import finds the line on disk.
    file.close();

    TMultiLang lookup{loadBuiltInTable};
    for (int round = 0; round < 2; ++round) {
        // An import without phrases still returns an empty string. The lookups after it check one
        // phrase of the language's own and one that must read as in English.
        EXPECT_EQ(lookup.importTSV(path), QString());
        EXPECT_EQ(lookup.getTranslation(QStringLiteral("ja"), QStringLiteral("miFile")),
                  language("ja").value(QStringLiteral("miFile")));
        EXPECT_EQ(lookup.getTranslation(QStringLiteral("pl"), QStringLiteral("lblImage")),
                  language("en").value(QStringLiteral("lblImage")));
    }
}

// A stray TAB would shift a phrase into the next language's column; every row has exactly one
// cell per language.
TEST_F(BuiltInTableTest, EveryRowHasOneCellPerLanguage)
{
    // Works on the raw text, because the parsed table would only show a shifted phrase under the
    // wrong language.
    const QList<QByteArray> lines = builtInTableText().split('\n');
    // An empty first cell or other leading cell, the key, and one cell per language: with 13
    // languages that makes 15 cells and 14 tabs. A missing phrase still needs its tab.
    const qsizetype cells = 2 + table->size();
    QList<QByteArray> rows;
    for (const QByteArray& line : lines) {
        if (line.isEmpty() || line.startsWith("//"))
            continue;
        rows.append(line);
        EXPECT_EQ(line.count('\t') + 1, cells) << line.toStdString();
    }
    ASSERT_EQ(rows.size(), 479);
    // The language list comes first (rows before it would be dropped), in the column order.
    QByteArray codes = "\ttwo-letter-codes";
    for (const TLanguageRow& row : kLanguageRows)
        codes += QByteArray("\t") + row.code;
    // The row of codes counts among the 479, since its key is in the table like the others. Its
    // leading tab stands for an empty first cell.
    EXPECT_EQ(rows.front(), codes);
}

} // namespace
