/*
 * Checks the language menu in the main window: its rows, check mark and captions after the start,
 * after choosing a language and after a successful or failed import. The fixture prepares a
 * settings file and an environment in a temporary folder, hooks the localization up to the window
 * and then starts it. The tests trigger menu actions and read the menu back as plain strings. For
 * an import, the action asks the scripted window for a file name; a good file leads to a rebuilt
 * menu, a bad one to a recorded message and an unchanged menu.
 */
#include "editor/language/Language.h"
#include "editor/settings/SettingsFile.h"
#include "editor/ui/MainWindow.h"
#include "localization/PhraseFixtures.h"
#include "localization/ui/LocalizationHookup.h"
#include "platform/Version.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main window with the file dialogs answered from a script and its messages recorded.
class TScriptedWindow : public TfrmTandrel {
  public:
    using TfrmTandrel::TfrmTandrel;
    std::deque<QString> fileNames;
    QStringList messages;
    // Answers OK at once, so no message box blocks the test.
    TMsgDlgBtn messageDlg(const QString& text, TMsgDlgType, TMsgDlgButtons) override
    {
        messages << text;
        return TMsgDlgBtn::OK;
    }
    QString openFileName(const TFileDialogOptions&) override
    {
        // Names are handed out first in, first out. With none left, the empty string stands for a
        // cancelled dialog.
        if (fileNames.empty())
            return QString();
        const QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

// A started window over the thirteen fixture languages, in English, that ran this version before
// (so that start-up shows no release notes).
class LanguageMenuTest : public ::testing::Test {
  protected:
    LanguageMenuTest()
    {
        const QString appData = QDir(m_dir.path()).filePath(QStringLiteral("tandrel_app"));
        // QFile does not create folders, so this one has to exist before the settings file is
        // opened for writing.
        QDir().mkpath(appData);
        QFile settings(QDir(appData).filePath(QLatin1String(kSettingsFileName)));
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(QByteArray("[Version]\nAppVersion=") + kAppVersion + "\n");
        // Closing writes the buffered text to disk, which must happen before the window starts and
        // reads it.
        settings.close();

        TEditorEnvironment env;
        env.dataLocation = m_dir.path();
        // With no language in the settings file, the system language decides, so the tests begin
        // in English.
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        env.builtInPhrases = loadThirteenLanguages;
        m_window = std::make_unique<TScriptedWindow>(env);
        connectLocalizationToWindow(*m_window);
        m_window->start();
    }

    QMenu* languageMenu() const { return m_window->menu(QStringLiteral("miLanguage")); }
    // The menu's rows: captions, "-" for a separator, a "*" after a checked item.
    QStringList rows() const
    {
        QStringList shown;
        for (const QAction* row : languageMenu()->actions()) {
            if (row->isSeparator())
                shown << QStringLiteral("-");
            else
                shown << row->text() + (row->isChecked() ? QStringLiteral("*") : QString());
        }
        return shown;
    }
    // The codes stored with the rows, in menu order. The separator and the fixed rows at the end
    // carry no data and are left out, so the list covers the languages alone.
    QStringList codes() const
    {
        QStringList shown;
        for (const QAction* row : languageMenu()->actions()) {
            if (row->data().isValid())
                shown << row->data().toString();
        }
        return shown;
    }

    // Declared before the window and so destroyed after it: the folder exists for as long as the
    // window may use it.
    QTemporaryDir m_dir;
    std::unique_ptr<TScriptedWindow> m_window;
};

TEST_F(LanguageMenuTest, ListsTheLanguagesThenTheFixedRowsAndChecksTheCurrentOne)
{
    EXPECT_EQ(rows(), (QStringList{"Armenian", "Deutsch", "English*", "Español", "Français",
                                   "Italiano", "日本語", "Brazilian Portuguese", "Polski",
                                   "Romanian", "Русский", "Türkçe", "Simplified Chinese ", "-",
                                   "Become a Translator...", "Import Translation TSV File..."}));
    EXPECT_EQ(codes(), (QStringList{"am", "de", "en", "es", "fr", "it", "ja", "pb", "pl", "ro",
                                    "ru", "tr", "zh-cn"}));
    EXPECT_EQ(languageMenu()->title(), QStringLiteral("言語(Language)"));

    // Choosing 日本語 switches the language, moves the check mark and retranslates the menus.
    languageMenu()->actions().at(6)->trigger();
    EXPECT_EQ(m_window->editor().LangID(), QStringLiteral("ja"));
    // The filter keeps each row with a star, so a mark left behind on English would make this list
    // longer than one.
    EXPECT_EQ(rows().filter(QStringLiteral("*")), QStringList{"日本語*"});
    EXPECT_EQ(m_window->menu(QStringLiteral("miFile"))->title(), QStringLiteral("ファイル(&F)"));
    // The fixture has no phrase for miLanguage, so this title stays as it is while miFile changes.
    EXPECT_EQ(languageMenu()->title(), QStringLiteral("言語(Language)"));
    // The layer buttons' hints are their commands' captions.
    EXPECT_EQ(m_window->findChild<QWidget*>("btnAddLayer")->toolTip(),
              QStringLiteral("新しいレイヤーを追加"));
}

TEST_F(LanguageMenuTest, AnImportRebuildsTheMenuWithoutACheckMark)
{
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("two.tsv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x\ttwo-letter-codes\ten\tja\nx\tLanguageName\tEnglish\t日本語\n");
    // Without closing, the import could find the file still empty, since the text may be buffered.
    file.close();
    m_window->fileNames.push_back(path);

    m_window->action(QStringLiteral("actImportTranslationFile"))->trigger();
    // English is in the new file and is still the current language, as the next check shows, yet
    // its row has no star.
    EXPECT_EQ(rows(), (QStringList{"English", "日本語", "-", "Become a Translator...",
                                   "Import Translation TSV File..."}));
    EXPECT_EQ(m_window->editor().LangID(), QStringLiteral("en"));
}

// A file that cannot be read, or that declares more languages than a translation file may hold,
// leaves the menu as it was: the current language keeps its check mark, and the message names
// what was wrong.
TEST_F(LanguageMenuTest, AFailedImportKeepsTheCheckMarkOnTheCurrentLanguage)
{
    // The second row is Deutsch. With English, the language the window starts in, a menu reset to
    // its first state would pass as unchanged.
    languageMenu()->actions().at(1)->trigger();
    const QStringList before = rows();
    ASSERT_EQ(before.filter(QStringLiteral("*")), QStringList{"Deutsch*"});

    QByteArray codes = "x\ttwo-letter-codes";
    QByteArray names = "x\tLanguageName";
    // Gives the codes l0 to l4999 with a name for each. Both rows have the same length, so the
    // number of languages is what is wrong with the file.
    for (int i = 0; i < 5000; ++i) {
        codes += "\tl" + QByteArray::number(i);
        names += "\tLanguage " + QByteArray::number(i);
    }
    const struct {
        const char* name;
        QByteArray content;
        const char* errorPart;
    } files[] = {
        {"noise.tsv", "x\t\x80\x81\tbroken\t\xc3\x28\n", "UTF-8"},
        {"wide.tsv", "// 5000 languages\n" + codes + "\n" + names + "\n", "Line 2 "},
    };
    QTemporaryDir dir;
    for (const auto& f : files) {
        const QString path = dir.filePath(QString::fromLatin1(f.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.content);
        file.close();
        // Cleared for each file, so that the single message expected below belongs to this one.
        m_window->messages.clear();
        m_window->fileNames.push_back(path);

        m_window->action(QStringLiteral("actImportTranslationFile"))->trigger();
        ASSERT_EQ(m_window->messages.size(), 1) << f.name << ": the error is shown";
        EXPECT_TRUE(m_window->messages.front().contains(QString::fromLatin1(f.errorPart)))
            << m_window->messages.front().toStdString();
        // Compares the whole menu, star included, with its state before the imports.
        EXPECT_EQ(rows(), before) << f.name;
        EXPECT_EQ(m_window->editor().LangID(), QStringLiteral("de")) << f.name;
    }
}

// No menu title, menu row or button caption becomes empty in Japanese or in Russian.
TEST_F(LanguageMenuTest, NoCaptionIsEmptyInJapaneseOrRussian)
{
    // Collects one entry for each menu, row and button in the form "kind name: caption". The
    // object name shows which control is meant when two lists differ.
    const auto captions = [this] {
        QStringList shown;
        for (const QMenu* menu : m_window->findChildren<QMenu*>()) {
            shown << QStringLiteral("menu ") + menu->objectName() + ": " + menu->title();
            for (const QAction* row : menu->actions()) {
                if (!row->isSeparator())
                    shown << QStringLiteral("row ") + row->objectName() + ": " + row->text();
            }
        }
        for (const QAbstractButton* button : m_window->findChildren<QAbstractButton*>())
            shown << QStringLiteral("button ") + button->objectName() + ": " + button->text();
        return shown;
    };
    const auto emptyOnes = [](const QStringList& shown) {
        QStringList empty;
        for (const QString& caption : shown) {
            // An entry ends in the colon and blank just when its caption is empty.
            if (caption.endsWith(QStringLiteral(": ")))
                empty << caption;
        }
        return empty;
    };
    // A control may have no text in English either, such as a button with only an icon. So the
    // English list is the measure, and not an empty list.
    const QStringList emptyInEnglish = emptyOnes(captions());
    for (const char* language : {"ja", "ru"}) {
        // The fixture leaves cells empty, such as the Russian one of actLayer_AddNewLayer. Such a
        // gap must not turn into an empty caption.
        m_window->editor().setLanguage(QString::fromLatin1(language));
        EXPECT_EQ(emptyOnes(captions()), emptyInEnglish) << language;
    }
    // The loop ends in Russian. Captions that had stayed English would also pass the comparison
    // above, so these two checks show that the switch took effect.
    EXPECT_EQ(m_window->menu(QStringLiteral("miEdit"))->title(), QStringLiteral("&Правка"));
    EXPECT_EQ(m_window->action(QStringLiteral("actUndo"))->text(), QStringLiteral("Отменить"));
}

} // namespace
