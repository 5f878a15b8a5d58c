/*
 * Checks three rules that depend on a language code: the blade words inside an iron's name, the
 * widths of some buttons and the address of a help page. The tests call free functions with plain
 * values and compare what they return, so no editor or window is started. For widths and addresses
 * an empty code gives the same result as English.
 */
#include "editor/language/ButtonWidths.h"
#include "localization/IronNames.h"
#include "localization/WebAddresses.h"

#include <gtest/gtest.h>

namespace {

TEST(IronNames, BladeWordsFollowTheLanguage)
{
    struct Case {
        const char* name;
        const char* language;
        const char* shown;
    };
    // The last row ends in a blank because a replaced word is followed by one even at the end of
    // the name.
    const Case cases[] = {
        {"菱目 3mm", "en", "Diamond 3mm"}, // the blank after the word is not doubled
        {"菱目 3mm", "de", "Diamond 3mm"},
        {"Diamond 3mm", "ja", "菱目 3mm"},
        {"丸目3mm", "en", "Round 3mm"}, // a blank is put after the word
        {"ヨーロッパ目 4mm", "fr", "French 4mm"},
        {"Flat 2.7mm", "ja", "平目 2.7mm"},
        {"Diamond 3mm", "en", "Diamond 3mm"},        // already in the language
        {"diamond 3mm", "ja", "diamond 3mm"},        // case matters
        {"My Round Diamond", "ja", "My 丸目 菱目 "}, // the user's names change too
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ironNameForLanguage(QString::fromUtf8(c.name), QString::fromLatin1(c.language)),
                  QString::fromUtf8(c.shown))
            << c.name << " in " << c.language;
    }
    // A round trip gives the name back.
    const QString japanese = QStringLiteral("菱目 3mm");
    // This works for a name that already has its blank; 丸目3mm would come back as 丸目 3mm.
    EXPECT_EQ(ironNameForLanguage(ironNameForLanguage(japanese, "en"), "ja"), japanese);
}

TEST(ButtonWidths, JapaneseLeavesUndoAndRedoAlone)
{
    using TWidths = std::vector<std::pair<QString, int>>;
    // The result is a list, so the order of the pairs is compared as well as the widths.
    EXPECT_EQ(languageButtonWidths("ja"),
              (TWidths{{"btnLineSymmetry", 80}, {"btnDelete", 65}, {"btnResetView", 105}}));
    const TWidths other{{"btnUndo", 65},
                        {"BtnRedo", 65},
                        {"btnLineSymmetry", 57},
                        {"btnDelete", 50},
                        {"btnResetView", 91}};
    EXPECT_EQ(languageButtonWidths("en"), other);
    EXPECT_EQ(languageButtonWidths("de"), other);
    EXPECT_EQ(languageButtonWidths(""), other);
}

TEST(HelpPages, JapaneseOpensThePagesWithoutTheEnglishFolder)
{
    const QString site = QStringLiteral("https://maker.test");
    struct Case {
        const char* action;
        const char* language;
        const char* address;
    };
    // The action picks the path, and the language decides whether /en comes before it: "de" and
    // the empty code get it, "ja" does not. An unknown action gives an empty address and not the
    // site's front page.
    const Case cases[] = {
        {"actVisitWebsite", "ja", "https://maker.test/"},
        {"actVisitWebsite", "en", "https://maker.test/en/"},
        {"actHowToUseMandala", "ja", "https://maker.test/tandrel_app/mandala/"},
        {"actViewHotKeyList", "de", "https://maker.test/en/tandrel_app/shortcut_keys/"},
        {"actVisitFAQ", "", "https://maker.test/en/tandrel_app/faq/"},
        {"actViewReleaseNotes", "ja", "https://maker.test/tandrel_app/release_notes/"},
        {"actUnknown", "ja", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(helpPageAddress(site, c.action, c.language), QString::fromLatin1(c.address))
            << c.action << " in " << c.language;
    }
    // Without a site no page is opened.
    EXPECT_TRUE(helpPageAddress(QString(), "actVisitFAQ", "ja").isEmpty());
}

} // namespace
