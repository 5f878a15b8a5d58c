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
