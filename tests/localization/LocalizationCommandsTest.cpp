/*
 * Runs the localization commands through a started editor with a fake host: importing a
 * translation file, choosing a language, showing documents and opening web pages, and also checks
 * which document start-up shows. The fixture connects TLocalization to the editor and counts the
 * reported changes of the language list. A test queues a file name in the host if it needs one,
 * executes an action by name, then reads the host's records, the lookup and the language id.
 * Document views arrive at a recording dialog that the test itself connects.
 */
#include "editor/StartedEditor.h"
#include "editor/StartupDocuments.h"
#include "editor/language/Language.h"
#include "localization/Localization.h"
#include "localization/PhraseFixtures.h"
#include "platform/Version.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A documents dialog that records what it was asked to show.
struct TRecordingDocuments : IDocumentsDialog {
    // One entry for each call: the view, the language and, for a license, 0 or 1 for
    // requireAgreement, as in "license de 0".
    QStringList shown;
    void showReadMe(const QString& langId) override { shown << "readme " + langId; }
    bool showLicense(const QString& langId, bool requireAgreement) override
    {
        shown << QStringLiteral("license %1 %2").arg(langId).arg(requireAgreement);
        return true;
    }
    void showDonation(const QString& langId) override { shown << "donation " + langId; }
};

class LocalizationCommands : public ::testing::Test {
  protected:
    LocalizationCommands()
    {
        addPhrasesOf(started.editor->Language().lookup(), kThirteenLanguages);
        localization.connect(*started.editor);
        // The listener hears of a changed list of languages, not of a changed choice: setLanguage
        // below leaves the counter at 0, which the tests for a broken file and a cancelled dialog
        // rely on.
        localization.setLanguagesChangedListener([this] { ++menuRebuilds; });
        started.editor->setLanguage("de");
    }

    QString writeFile(const char* name, const QByteArray& content)
    {
        const QString path = files.filePath(QString::fromLatin1(name));
        QFile file(path);
        // An ASSERT would not compile here, because it returns without a value and this method
        // returns a path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The content may still be buffered at this point; the destructor of file closes it on
        // return, before the import reads it.
        file.write(content);
        return path;
    }
    TMultiLang& lookup() { return started.editor->Language().lookup(); }
    TFakeEditorHost& host() { return started.host; }

    // Members are destroyed in reverse order, so localization goes before the editor it is
    // connected to.
    TStartedEditor started;
    QTemporaryDir files;
    TLocalization localization;
    int menuRebuilds = 0;
};

TEST_F(LocalizationCommands, ImportingATwoLanguageFileReplacesThePhrasesAndKeepsTheLanguage)
{
    // After the first cell a row holds a key and then one text for each language, in the order of
    // the codes row. So 戻す, in the second language column, belongs to ja.
    host().fileNames.push_back(writeFile("two.tsv", "x\ttwo-letter-codes\ten\tja\n"
                                                    "x\tLanguageName\tEnglish\t日本語\n"
                                                    "x\tactUndo\tUndo!\t戻す\n"));
    started.editor->Actions().execute("actImportTranslationFile");

    ASSERT_EQ(host().fileDialogs.size(), 1u);
    EXPECT_EQ(host().fileDialogs[0].DefaultSuffix, QStringLiteral("tsv"));
    EXPECT_TRUE(host().fileDialogs[0].Filter.contains("*.tsv"));
    EXPECT_EQ(menuRebuilds, 1);
    EXPECT_TRUE(host().messages.isEmpty());
    // Zero means that the wait cursor was taken down as often as it was set.
    EXPECT_EQ(host().waitCursorDepth, 0);
    // The file has no German column, so German is no longer supported after the import, yet the
    // editor's language id stays "de".
    EXPECT_FALSE(lookup().isSupported("de"));
    EXPECT_EQ(lookup().getTranslation("ja", "actUndo"), QStringLiteral("戻す"));
    EXPECT_EQ(started.editor->LangID(), QStringLiteral("de"));
}

TEST_F(LocalizationCommands, ABrokenFileShowsItsErrorAndChangesNothing)
{
    // The same key twice for one language refuses the whole file.
    host().fileNames.push_back(writeFile("broken.tsv", "x\ttwo-letter-codes\ten\tja\n"
                                                       "x\tactUndo\tUndo\t戻す\n"
                                                       "x\tactUndo\tUndo again\t\n"));
    started.editor->Actions().execute("actImportTranslationFile");

    ASSERT_EQ(host().messages.size(), 1);
    // The message has to name the repeated key, so that the user can find the row.
    EXPECT_TRUE(host().messages[0].contains("actUndo")) << host().messages[0].toStdString();
    EXPECT_EQ(menuRebuilds, 0) << "the menu and its check mark stay as they were";
    EXPECT_EQ(host().waitCursorDepth, 0);
    // The first rows of the file are valid, but nothing of them is taken over. Russian is not in
    // the file at all, so finding its name shows that the old phrases were not cleared before the
    // file was refused.
    EXPECT_EQ(lookup().getTranslation("de", "actUndo"), QStringLiteral("Rückgängig"));
    EXPECT_EQ(lookup().getTranslation("ru", "LanguageName"), QStringLiteral("Русский"));
}

TEST_F(LocalizationCommands, CancellingTheFileDialogDoesNothing)
{
    // No file name is queued, so the host answers like a dialog that was cancelled.
    started.editor->Actions().execute("actImportTranslationFile");
    EXPECT_EQ(menuRebuilds, 0);
    EXPECT_TRUE(lookup().isSupported("de"));
}

TEST_F(LocalizationCommands, ChoosingALanguageSwitchesAndAnItemWithoutCodeDoesNothing)
{
    localization.miSelectLangClick("ja");
    EXPECT_EQ(started.editor->LangID(), QStringLiteral("ja"));
    // A menu item has an empty code when its language has a name but no two-letter-codes phrase.
    localization.miSelectLangClick(QString());
    EXPECT_EQ(started.editor->LangID(), QStringLiteral("ja"));
}

TEST_F(LocalizationCommands, DocumentCommandsShowTheirViewInTheLanguage)
{
    TRecordingDocuments documents;
    const TActionRegistry& actions = started.editor->Actions();
    EXPECT_FALSE(actions.isEnabled("actShowReleaseNote")) << "no dialog connected";
    started.editor->Dialogs().connect<IDocumentsDialog>(&documents);
    actions.execute("actShowLicenseAgreement");
    actions.execute("actShowReleaseNote");
    // The language is the "de" set by the fixture. The 0 shows that the menu command displays the
    // license without asking for agreement.
    EXPECT_EQ(documents.shown, (QStringList{"license de 0", "readme de"}));
    // The dialog is a local variable and the editor belongs to the fixture, so the pointer is
    // taken back before the dialog is destroyed.
    started.editor->Dialogs().connect<IDocumentsDialog>(nullptr);
}

// This build has no web addresses: the web-page commands, the translators' page and the donation
// page (though the documents dialog is there) are disabled and open nothing.
TEST_F(LocalizationCommands, CommandsWithoutAnAddressAreDisabled)
{
    TRecordingDocuments documents;
    started.editor->Dialogs().connect<IDocumentsDialog>(&documents);
    for (const char* name :
         {"actVisitWebsite", "actVisitTwitter", "actVisitYouTube", "actHowToUseMandala",
          "actViewHotKeyList", "actVisitFAQ", "actViewReleaseNotes", "miBecomeATranslator"}) {
        EXPECT_FALSE(started.editor->Actions().isEnabled(name)) << name;
        // This goes past the disabled action, to show that openHelpPage itself opens nothing when
        // there is no address.
        localization.openHelpPage(name);
    }
    EXPECT_TRUE(host().openedURLs.isEmpty());
    EXPECT_FALSE(started.editor->Actions().isEnabled("actShowDonation"));
    // execute returns false for a disabled action, and the empty record below confirms that the
    // dialog was not called.
    EXPECT_FALSE(started.editor->Actions().execute("actShowDonation"));
    EXPECT_TRUE(documents.shown.isEmpty());
    started.editor->Dialogs().connect<IDocumentsDialog>(nullptr);
}

TEST_F(LocalizationCommands, MenusHoldTheirRowsInOrder)
{
    const TMenu* language = started.editor->Menus().find("miLanguage");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->caption, QStringLiteral("言語(Language)"));
    // An empty name stands for a separator. The languages are not among these fixed rows; in the
    // window they appear above the separator.
    EXPECT_EQ(language->rows,
              (std::vector<QString>{"", "miBecomeATranslator", "actImportTranslationFile"}));
    const TMenu* help = started.editor->Menus().find("miHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->rows,
              (std::vector<QString>{"actVisitWebsite", "actVisitTwitter", "actVisitYouTube",
                                    "actOpenDemoProject", "", "actHowToUseMandala", "",
                                    "actViewHotKeyList", "actVisitFAQ", "actViewReleaseNotes", "",
                                    "actShowLicenseAgreement", "actShowReleaseNote", "",
                                    "actShowDonation", "actShowAbout"}));
}

TEST(StartupDocuments, ANewVersionShowsTheReleaseNotesOnce)
{
    struct Case {
        const char* lastVersion;
        bool shown;
    };
    // An empty last version stands for a first run, 2.4.1 for a change of version, and kAppVersion
    // for a repeated run, the one case that shows nothing.
    for (const Case& c : {Case{"", true}, Case{"2.4.1", true}, Case{kAppVersion, false}}) {
        TRecordingDocuments documents;
        EXPECT_TRUE(showStartupDocuments(c.lastVersion, "ja", &documents));
        EXPECT_EQ(documents.shown, c.shown ? QStringList{"readme ja"} : QStringList{})
            << c.lastVersion;
    }
    // Without a dialog nothing can be shown, and the result is still true.
    EXPECT_TRUE(showStartupDocuments("", "ja", nullptr));
}

// Start-up shows the release notes on the first run and not on the next run of the same version.
TEST(StartupDocuments, StartUpShowsTheReleaseNotesOnlyAfterAVersionChange)
{
    QTemporaryDir folder;
    // Each call is a whole run of the program over the same folder, so only what the first run
    // stored there can keep the second one quiet.
    const auto runOnce = [&folder] {
        // The editor is declared last and so destroyed first, while the host and the dialog it
        // uses still exist. That is why nothing is disconnected here.
        TFakeEditorHost host;
        TRecordingDocuments documents;
        TEditorEnvironment env;
        env.dataLocation = folder.path();
        env.systemLangID = QStringLiteral("en");
        // A fixed font list keeps the run independent of the fonts on the machine.
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        TEditor editor(host, env);
        // The dialog is connected before FormCreate so that start-up finds it.
        editor.Dialogs().connect<IDocumentsDialog>(&documents);
        editor.FormCreate();
        editor.FormDestroy();
        return documents.shown;
    };
    EXPECT_EQ(runOnce(), QStringList{"readme en"});
    EXPECT_EQ(runOnce(), QStringList{});
}

} // namespace
