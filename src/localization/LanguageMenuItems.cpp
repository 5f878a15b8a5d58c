/*
 * Builds the menu entries from a sorted copy of the lookup's codes, leaving the lookup as it is.
 */
#include "localization/LanguageMenuItems.h"

#include "model/language/MultiLang.h"

#include <QStringList>

std::vector<TLanguageMenuItem> languageMenuItems(const TMultiLang& lookup)
{
    QStringList codes = lookup.languageIDs();
    codes.sort(Qt::CaseInsensitive);
    std::vector<TLanguageMenuItem> items;
    for (const QString& language : codes) {
        const QString caption = lookup.ownPhrase(language, QStringLiteral("LanguageName"));
        // Skipped codes make items shorter than codes, so an index into one does not fit the
        // other.
        if (!caption.isEmpty())
            items.push_back(
                {caption, lookup.ownPhrase(language, QStringLiteral("two-letter-codes"))});
    }
    return items;
}
