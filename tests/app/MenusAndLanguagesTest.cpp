#include "app/ProgramFixture.h"
#include "editor/language/Language.h"
#include "localization/BuiltInTable.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMultiHash>

namespace {

// A caption as Qt draws it in a menu or on a button: each '&' marks the next character ("&&"
// draws one '&').
QString asShown(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

class MenusAndLanguagesTest : public ProgramFixture {
  protected:
    void SetUp() override
    {
        TEditorEnvironment env;
        env.builtInPhrases = loadBuiltInTable;
        startProgram(env);
    }

    // The rows of a menu as shown: "-" for a separator.
    QStringList rowsOf(const char* menuName)
    {
        QStringList rows;
        for (const QAction* row : window().menu(QLatin1String(menuName))->actions())
            rows << (row->isSeparator() ? QStringLiteral("-") : asShown(row->text()));
        return rows;
    }

    // Every text the menus and the notice panel show, by where it is: menu titles, menu rows
    // (the language items, named by their own language, left out) and the panel's links.
    QHash<QString, QString> shownTexts()
    {
        QHash<QString, QString> texts;
        for (const QMenu* menu : window().findChildren<QMenu*>()) {
            texts.insert(QStringLiteral("menu ") + menu->objectName(), asShown(menu->title()));
            const QList<QAction*> rows = menu->actions();
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const QAction* row = rows.at(i);
                if (!row->isSeparator() && !row->menu() && !row->data().isValid())
                    texts.insert(QStringLiteral("%1 > %2 %3")
                                     .arg(menu->objectName())
                                     .arg(i)
                                     .arg(row->objectName()),
                                 asShown(row->text()));
            }
        }
        for (const char* link : {"lblDonation", "lblYouTube"}) {
            const auto* label = window().findChild<QLabel*>(QLatin1String(link));
            EXPECT_TRUE(label) << link;
            texts.insert(QLatin1String(link), label ? label->text() : QString());
        }
        return texts;
    }
};

// The Help menu in its order, each command once, its captions drawn as written.
TEST_F(MenusAndLanguagesTest, TheHelpMenuReadsInItsOrder)
{
    EXPECT_EQ(asShown(window().menu(QStringLiteral("miHelp"))->title()), QStringLiteral("Help"));
    EXPECT_EQ(rowsOf("miHelp"),
              (QStringList{"Check Updates On Website", "Visit X(Twitter)", "Watch Tutorial Videos",
                           "Open demo project", "-", "How to use Mandala Mode", "-",
                           "Hot Keys & Shortcut Keys", "Read Frequentry Asked Questions (FAQ)",
                           "View Release Notes", "-", "Show License Agreement",
                           "Show Release Notes", "-", "Make A Donation", "About Tandrel..."}));
}

// In every language, a menu title, menu row or notice-panel link that still shows its English
// text is one for which the table has no phrase of that language.
TEST_F(MenusAndLanguagesTest, NoTextStaysEnglishWhereTheLanguageHasAPhrase)
{
    const TMultiLang& lookup = editor().Language().lookup();
    // The keys of each English phrase of the table, as drawn.
    QMultiHash<QString, QString> keysOfEnglish;
    for (const QByteArray& line : builtInTableText().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 4 || line.startsWith("//"))
            continue;
        const QString key = QString::fromUtf8(fields.at(1));
        keysOfEnglish.insert(asShown(lookup.ownPhrase(QStringLiteral("en"), key)), key);
    }
    const QHash<QString, QString> english = shownTexts();
    ASSERT_TRUE(english.values().contains(QStringLiteral("Open Repository")));

    for (const char* code :
         {"ja", "am", "de", "es", "fr", "it", "pl", "pb", "ro", "ru", "tr", "zh-cn"}) {
        const QString language = QLatin1String(code);
        editor().setLanguage(language);
        const QHash<QString, QString> shown = shownTexts();
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (shown.value(it.key()) != it.value())
                continue;
            for (const QString& key : keysOfEnglish.values(it.value())) {
                const QString own = lookup.ownPhrase(language, key);
                EXPECT_TRUE(own.isEmpty() || asShown(own) == it.value())
                    << code << ": " << it.key().toStdString() << " shows \""
                    << it.value().toStdString() << "\", the phrase of " << key.toStdString()
                    << " is \"" << own.toStdString() << '"';
            }
        }
    }
}

// This build knows no web addresses: the donation and the tutorial videos are disabled in the
// Help menu and in the notice panel alike.
TEST_F(MenusAndLanguagesTest, WebCommandsWithoutAnAddressAreDisabledInMenuAndPanel)
{
    for (const auto& [action, link] : {std::pair{"actShowDonation", "lblDonation"},
                                       std::pair{"actVisitYouTube", "lblYouTube"}}) {
        EXPECT_FALSE(window().action(QLatin1String(action))->isEnabled()) << action;
        auto* label = window().findChild<QLabel*>(QLatin1String(link));
        ASSERT_TRUE(label) << link;
        EXPECT_FALSE(label->isEnabled()) << link;
        EXPECT_EQ(label->text(), asShown(window().action(QLatin1String(action))->text())) << link;
    }
}

} // namespace
