/*
 * Checks how the rows of a language menu are derived from a phrase lookup: which languages get a
 * row, what caption and code a row carries, and in what order the rows stand. The tests fill a
 * TMultiLang, from the shared fixture or phrase by phrase, pass it to languageMenuItems and
 * compare the result.
 */
#include "localization/LanguageMenuItems.h"
#include "localization/PhraseFixtures.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList captionsOf(const std::vector<TLanguageMenuItem>& items)
{
    QStringList captions;
    for (const TLanguageMenuItem& item : items)
        captions << item.caption;
    return captions;
}

TEST(LanguageMenuItems, ThirteenLanguagesInTheOrderOfTheirCodes)
{
    const TMultiLang lookup(loadThirteenLanguages);
    const auto items = languageMenuItems(lookup);
    // The fixture loads ja first and en second, so this order can only come from sorting. The code
    // decides and not the caption: pb puts Brazilian Portuguese before Polski, which is pl.
    EXPECT_EQ(captionsOf(items),
              (QStringList{"Armenian", "Deutsch", "English", "Español", "Français", "Italiano",
                           "日本語", "Brazilian Portuguese", "Polski", "Romanian", "Русский",
                           "Türkçe", "Simplified Chinese "}));
    ASSERT_EQ(items.size(), 13u);
    EXPECT_EQ(items[6].code, QStringLiteral("ja"));
    EXPECT_EQ(items[12].code, QStringLiteral("zh-cn"));
}

TEST(LanguageMenuItems, OnlyALanguagesOwnPhrasesMakeItsItem)
{
    TMultiLang lookup;
    // "xx" has a name but no code; "yy" has a code but no name of its own, while English has one.
    lookup.addTranslation("en", "two-letter-codes", "en");
    lookup.addTranslation("en", "LanguageName", "English");
    lookup.addTranslation("xx", "LanguageName", "Nameless");
    lookup.addTranslation("yy", "two-letter-codes", "yy");
    const auto items = languageMenuItems(lookup);
    ASSERT_EQ(items.size(), 2u);
    // The empty code of "xx" does not move its row to the front; it still follows "en".
    EXPECT_EQ(items[0].caption, QStringLiteral("English"));
    EXPECT_EQ(items[0].code, QStringLiteral("en"));
    EXPECT_EQ(items[1].caption, QStringLiteral("Nameless"));
    EXPECT_TRUE(items[1].code.isEmpty());
}

// Codes sort without regard to case, so an imported "DE" sits between "am" and "en".
TEST(LanguageMenuItems, CodesSortIgnoringCase)
{
    TMultiLang lookup;
    for (const char* code : {"en", "DE", "am"}) {
        lookup.addTranslation(code, "two-letter-codes", code);
        lookup.addTranslation(code, "LanguageName", QString::fromLatin1(code).toUpper());
    }
    // A plain comparison would give DE, AM, EN, since capital letters come before small ones in
    // ASCII.
    EXPECT_EQ(captionsOf(languageMenuItems(lookup)), (QStringList{"AM", "DE", "EN"}));
}

} // namespace
