/*
 * Starts a main window with a small German phrase table and switches its language to German and
 * back, checking captions of five kinds of widget at each stage. The phrases come from text in the
 * form of a translation file and reach the editor through a callback in its environment. Listeners
 * must be told once per switch.
 */
#include "editor/language/Language.h"
#include "editor/ui/MainWindow.h"
#include "model/language/TranslationFile.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A German column for a few keys of the window, read as a translation file is read.
void loadGermanPhrases(TMultiLang& lookup)
{
    // The columns are separated by tabs and the first line names the languages. The English column
    // is left empty, so only German phrases are given. The string is split after \xbc because a
    // hex escape takes in every hex digit that follows, and the c of the next part would be read
    // as one.
    const TTranslationFileResult file =
        parseTranslationFile("x\ttwo-letter-codes\ten\tde\n"
                             "x\tactUndo\t\tR\xc3\xbc"
                             "ckg\xc3\xa4ngig\n"
                             "x\tmiEdit\t\t&Bearbeiten\n"
                             "x\tsbSelect\t\tAUSWAHL\n"
                             "x\tchkHighlightActiveLayer\t\tEbene nicht hervorheben\n"
                             "x\ttabTop_Text\t\tSchrift\n");
    // Stops here with the parser's error, since the loops below read the table and need it to be
    // there.
    ASSERT_TRUE(file.table.has_value()) << file.error.toStdString();
    for (auto language = file.table->cbegin(); language != file.table->cend(); ++language) {
        for (auto phrase = language->cbegin(); phrase != language->cend(); ++phrase)
            lookup.addTranslation(language.key(), phrase.key(), phrase.value());
    }
}

class LanguageSwitchTest : public ::testing::Test {
  protected:
    LanguageSwitchTest()
    {
        // Data folder, system language and fonts are all fixed here, so the result does not depend
        // on the settings of the machine that runs the test.
        TEditorEnvironment env;
        env.dataLocation = m_dir.path();
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        env.builtInPhrases = loadGermanPhrases;
        m_window = std::make_unique<TfrmTandrel>(env);
        m_window->start();
    }

    template <class T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    QString textTopTab(const char* pageName) const
    {
        auto* tabs = child<QTabWidget>("tabConTop");
        // Finds the tab by the object name of its page, because the caption is the very thing that
        // changes. If no page matches, a readable text is returned that shows up in the failed
        // comparison.
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->objectName() == QLatin1String(pageName))
                return tabs->tabText(i);
        }
        return QStringLiteral("(no page)");
    }

    // Declared before the window and therefore destroyed after it, so the folder still exists
    // while the window is torn down.
    QTemporaryDir m_dir;
    std::unique_ptr<TfrmTandrel> m_window;
};

// What a switch of the language re-captions: an action, a menu, a tool button, a panel's check
// box and a panel's tab, each with its English and its German caption.
struct TCaption {
    const char* what;
    // Looks the caption up anew at each call, which lets one table serve for all three stages.
    std::function<QString()> shown;
    QString english;
    QString german;
};

TEST_F(LanguageSwitchTest, ASwitchReCaptionsOnceAndASwitchBackRestoresEnglish)
{
    int switches = 0;
    m_window->editor().Language().addListener([&] { ++switches; });
    const TCaption captions[] = {
        {"action", [this] { return m_window->action(QStringLiteral("actUndo"))->text(); },
         QStringLiteral("Undo"),
         QString::fromUtf8("R\xc3\xbc"
                           "ckg\xc3\xa4ngig")},
        {"menu", [this] { return child<QMenu>("miEdit")->title(); }, QStringLiteral("&Edit"),
         QStringLiteral("&Bearbeiten")},
        {"tool button", [this] { return child<QToolButton>("sbSelect")->text(); },
         QStringLiteral("SELECT"), QStringLiteral("AUSWAHL")},
        {"panel check box", [this] { return child<QCheckBox>("chkHighlightActiveLayer")->text(); },
         QStringLiteral("No layer highlight"), QStringLiteral("Ebene nicht hervorheben")},
        {"panel tab", [this] { return textTopTab("tabTop_Text"); }, QStringLiteral("Text"),
         QStringLiteral("Schrift")},
    };
    // The pointer to member chooses the expected column, english or german, and the label says at
    // which stage a caption was wrong.
    const auto expectAll = [&](QString TCaption::*expected, const char* when) {
        for (const TCaption& caption : captions)
            EXPECT_EQ(caption.shown(), caption.*expected) << caption.what << " " << when;
    };

    expectAll(&TCaption::english, "at the start");
    m_window->editor().setLanguage(QStringLiteral("de"));
    EXPECT_EQ(switches, 1);
    expectAll(&TCaption::german, "after the switch");
    // English has no phrases in the table above, so the captions must come back without a
    // translation to read them from.
    m_window->editor().setLanguage(QStringLiteral("en"));
    EXPECT_EQ(switches, 2);
    expectAll(&TCaption::english, "after the switch back");
}

} // namespace
