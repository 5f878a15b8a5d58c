#include "model/language/MultiLang.h"

#include "common/NamedPipes.h"
#include "common/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::dataPath;

QString fixture(const char* name)
{
    return dataPath(QStringLiteral("translations/") + QString::fromLatin1(name));
}

// A stand-in for the built-in table: a few phrases in three languages.
void loadSeedPhrases(TMultiLang& lang)
{
    lang.addTranslation(QStringLiteral("en"), QStringLiteral("two-letter-codes"),
                        QStringLiteral("en"));
    lang.addTranslation(QStringLiteral("en"), QStringLiteral("NothingToExport"),
                        QStringLiteral("Nothing to export"));
    lang.addTranslation(QStringLiteral("en"), QStringLiteral("miFile"), QStringLiteral("File"));
    lang.addTranslation(QStringLiteral("fr"), QStringLiteral("miFile"), QStringLiteral("Fichier"));
    lang.addTranslation(QStringLiteral("ja"), QStringLiteral("OnlyJapanese"),
                        QStringLiteral("日本語だけ"));
}

class MultiLangTest : public ::testing::Test {
  protected:
    int builtInLoads = 0; // declared first: the loader below runs during construction
    TMultiLang lang{[this](TMultiLang& l) {
        ++builtInLoads;
        loadSeedPhrases(l);
    }};

    QString tr(const char* langId, const char* key) const
    {
        return lang.getTranslation(QString::fromLatin1(langId), QString::fromLatin1(key));
    }
};

TEST_F(MultiLangTest, LookupFallsBackToEnglishOnlyForAnExistingLanguage)
{
    const struct {
        const char* lang;
        const char* key;
        const char* expected;
    } cases[] = {
        {"fr", "miFile", "Fichier"},                    // own phrase
        {"fr", "NothingToExport", "Nothing to export"}, // French lacks it: English
        {"fr", "OnlyJapanese", ""},                     // neither French nor English has it
        {"xx", "miFile", ""},                           // no such language: no fallback
        {"en", "OnlyJapanese", ""},                     // English lacks it
        {"en", "nothingtoexport", ""},                  // keys are case-sensitive
        {"FR", "miFile", ""},                           // so are language codes
    };
    for (const auto& c : cases)
        EXPECT_EQ(tr(c.lang, c.key), QString::fromUtf8(c.expected)) << c.lang << " " << c.key;
    EXPECT_EQ(tr("ja", "OnlyJapanese"), QStringLiteral("日本語だけ"));
}

TEST_F(MultiLangTest, ALanguageExistsOnceItHasAPhrase)
{
    EXPECT_EQ(builtInLoads, 1);
    EXPECT_TRUE(lang.isSupported(QStringLiteral("ja")));
    EXPECT_FALSE(lang.isSupported(QStringLiteral("de")));
    EXPECT_FALSE(lang.isSupported(QStringLiteral("JA")));
    EXPECT_TRUE(lang.addTranslation(QStringLiteral("de"), QStringLiteral("miFile"),
                                    QStringLiteral("Datei")));
    EXPECT_TRUE(lang.isSupported(QStringLiteral("de")));
    lang.clearLanguages();
    EXPECT_FALSE(lang.isSupported(QStringLiteral("de")));
    EXPECT_EQ(tr("en", "miFile"), QString());
}

TEST_F(MultiLangTest, ASecondPhraseForAKeyIsRefusedAndTheFirstStays)
{
    EXPECT_FALSE(lang.addTranslation(QStringLiteral("fr"), QStringLiteral("miFile"),
                                     QStringLiteral("Autre")));
    EXPECT_EQ(tr("fr", "miFile"), QStringLiteral("Fichier"));
}

TEST_F(MultiLangTest, ImportReplacesTheWholeContent)
{
    ASSERT_EQ(lang.importTSV(fixture("complete.tsv")), QString());
    const struct {
        const char* lang;
        const char* key;
        const char* expected;
    } cases[] = {
        {"en", "two-letter-codes", "en"},
        {"ja", "two-letter-codes", "ja"},
        {"fr", "LanguageName", "Français"},
        {"ja", "miFile", "ファイル"},
        {"fr", "miEdit", "Edit"},           // empty cell: falls back to English
        {"ja", "miEdit", "編集"},           // the cells right of the gap keep their languages
        {"ja", "miView", "表示"},           // a cell beyond the language list is dropped
        {"en", "Early", ""},                // rows before the language list add nothing
        {"en", "miShort", ""},              // fewer than four fields
        {"en", "Quoted", "\"  spaced  \""}, // phrases stay exactly as written
        {"fr", "Quoted", "a\\tb"},
        {"en", "nothingtoexport", "lower"},
        {"en", "NothingToExport", ""}, // the earlier phrases are gone
        {"ja", "OnlyJapanese", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tr(c.lang, c.key), QString::fromUtf8(c.expected)) << c.lang << " " << c.key;
    EXPECT_FALSE(lang.isSupported(QStringLiteral("Extra")));
    EXPECT_FALSE(lang.isSupported(QStringLiteral("xx")));
    EXPECT_FALSE(lang.isSupported(QString()));
    EXPECT_EQ(builtInLoads, 1);
}

TEST_F(MultiLangTest, ImportWithoutEnglishHasNoFallback)
{
    ASSERT_EQ(lang.importTSV(fixture("no_english.tsv")), QString());
    EXPECT_EQ(tr("de", "miFile"), QStringLiteral("Datei"));
    EXPECT_EQ(tr("fr", "miFile"), QString());
    EXPECT_TRUE(lang.isSupported(QStringLiteral("fr")));
    EXPECT_FALSE(lang.isSupported(QStringLiteral("en")));
}

TEST_F(MultiLangTest, AFileThatYieldsNothingPutsTheBuiltInPhrasesBack)
{
    ASSERT_EQ(lang.importTSV(fixture("no_english.tsv")), QString());
    ASSERT_EQ(lang.importTSV(fixture("one_language.tsv")), QString());
    EXPECT_EQ(builtInLoads, 2);
    EXPECT_EQ(tr("fr", "miFile"), QStringLiteral("Fichier"));
    EXPECT_FALSE(lang.isSupported(QStringLiteral("de")));
}

TEST_F(MultiLangTest, AFileThatCannotBeReadLeavesTheContentAsItWas)
{
    // A file far too large to be a translation file (sparse: it takes no room on the disk) and a
    // named pipe, which would wait for a writer, are refused unread.
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.tsv"));
    const QString pipe = dir.filePath(QStringLiteral("pipe.tsv"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(500LL * 1024 * 1024));
    }
    ASSERT_TRUE(testsupport::makeNamedPipe(pipe));
    const testsupport::TPipeOpenWatch watch({pipe});
    const struct {
        QString file;
        const char* errorPart;
    } cases[] = {
        {fixture("duplicate_key.tsv"), "Line 3"},
        {fixture("not_utf8.tsv"), "UTF-8"},
        {fixture("missing.tsv"), "No such file"},
        {large, "too large"},
        {pipe, "not a file"},
    };
    ASSERT_EQ(lang.importTSV(fixture("no_english.tsv")), QString());
    for (const auto& c : cases) {
        const QString error = lang.importTSV(c.file);
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.errorPart))) << error.toStdString();
        EXPECT_EQ(tr("de", "miFile"), QStringLiteral("Datei")) << c.file.toStdString();
        EXPECT_FALSE(lang.isSupported(QStringLiteral("en"))) << c.file.toStdString();
    }
    EXPECT_EQ(builtInLoads, 1);
    EXPECT_FALSE(watch.opened());
}

// A language list of `count` codes "l0", "l1", ... as the line `x<TAB>two-letter-codes<TAB>l0...`.
QByteArray languageCodesRow(int count)
{
    QByteArray row = "x\ttwo-letter-codes";
    for (int i = 0; i < count; ++i)
        row += "\tl" + QByteArray::number(i);
    return row + "\n";
}

// A file that declares more languages than any real table holds is refused with the line that goes
// beyond, before its languages are made, and the lookup keeps what it had.
TEST_F(MultiLangTest, AFileOfTooManyLanguagesIsRefusedNamingTheLine)
{
    const struct {
        const char* name;
        QByteArray content;
        const char* errorPart;
    } cases[] = {
        {"one more than 1000 languages", "// codes\n" + languageCodesRow(1001), "Line 2 "},
        {"400000 languages", languageCodesRow(400000), "declares 400000 languages"},
        {"languages on two rows", languageCodesRow(600) + languageCodesRow(600), "Line 2 "},
    };
    ASSERT_EQ(lang.importTSV(fixture("no_english.tsv")), QString());
    const QStringList languages = lang.languageIDs();
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("wide.tsv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.content) == c.content.size());
        file.close();
        const QString error = lang.importTSV(path);
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.errorPart)))
            << c.name << ": " << error.toStdString();
        EXPECT_EQ(lang.languageIDs(), languages) << c.name;
        EXPECT_EQ(tr("de", "miFile"), QStringLiteral("Datei")) << c.name;
    }
}

// Every code of the list up to the limit makes its language, whose phrase of "two-letter-codes" is
// the code, even when no other row gives it a phrase; an empty code makes none and moves no
// column; a list of many empty codes is no language at all.
TEST(TranslationFile, EveryCodeUpToTheLimitMakesALanguage)
{
    QByteArray text = languageCodesRow(1000);
    text.insert(text.indexOf("\tl500"), QByteArray(100000, '\t'));
    text += "x\tmiFile\tFile";
    for (int i = 1; i <= 700; ++i) // columns 500 to 700 are those of empty codes
        text += "\tp" + QByteArray::number(i);
    text += QByteArray(100500 - 701, '\t') + "\tp500\n"; // the column of l500
    const TTranslationFileResult result = parseTranslationFile(text);
    ASSERT_TRUE(result.table) << result.error.toStdString();
    const TLangTable& table = *result.table;
    EXPECT_EQ(table.size(), 1000);
    EXPECT_EQ(table.value(QStringLiteral("l999")).value(QStringLiteral("two-letter-codes")),
              QStringLiteral("l999"));
    EXPECT_FALSE(table.contains(QString()));
    const auto miFile = [&](const char* code) {
        return table.value(QLatin1String(code)).value(QStringLiteral("miFile"));
    };
    EXPECT_EQ(miFile("l0"), QStringLiteral("File"));
    EXPECT_EQ(miFile("l499"), QStringLiteral("p499"));
    EXPECT_EQ(miFile("l500"), QStringLiteral("p500"));
    EXPECT_EQ(miFile("l501"), QString());
}

// More phrases than a file may hold refuse it at the line that gives one too many.
TEST(TranslationFile, MorePhrasesThanTheLimitAreRefusedNamingTheLine)
{
    const QByteArray text = "x\ttwo-letter-codes\ten\tde\n" // phrases 1 and 2
                            "x\tk1\ta\tb\n"
                            "x\tk2\t\tb\n"   // phrase 5
                            "x\tk3\ta\tb\n"; // phrases 6 and 7
    EXPECT_TRUE(parseTranslationFile(text, {.languages = 2, .phrases = 7}).table);
    for (const auto& [phrases, line] : {std::pair{6, "Line 4 "}, std::pair{4, "Line 3 "}}) {
        const TTranslationFileResult result =
            parseTranslationFile(text, {.languages = 2, .phrases = phrases});
        EXPECT_FALSE(result.table);
        EXPECT_TRUE(result.error.startsWith(QLatin1String(line))) << result.error.toStdString();
    }
    EXPECT_FALSE(parseTranslationFile(text, {.languages = 1, .phrases = 7}).table);
}

TEST(TranslationFile, ASecondLanguageCodesRowIsADuplicate)
{
    const QByteArray text = "c\ttwo-letter-codes\ten\tde\n"
                            "c\ttwo-letter-codes\tfr\tit\n";
    const TTranslationFileResult result = parseTranslationFile(text);
    EXPECT_FALSE(result.table);
    EXPECT_TRUE(result.error.contains(QStringLiteral("two-letter-codes")));
}

TEST(TranslationFile, ACommentOrShortLineAddsNothing)
{
    const QByteArray text = "//\ttwo-letter-codes\ten\tde\n"
                            "x\tkey\tphrase\n"
                            "\n";
    const TTranslationFileResult result = parseTranslationFile(text);
    ASSERT_TRUE(result.table);
    EXPECT_TRUE(result.table->isEmpty());
}

} // namespace
