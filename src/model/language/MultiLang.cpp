/*
 * Looks phrases up in a table of languages, filled by a built-in loader or replaced as a whole
 * from a translation file.
 */
#include "model/language/MultiLang.h"

#include <utility>

namespace {
const QString kEnglish = QStringLiteral("en");
}

TMultiLang::TMultiLang(TBuiltInLoader loadBuiltIn) : FLoadBuiltIn(std::move(loadBuiltIn))
{
    // Runs in the constructor's body, when FLangDict already exists for the loader to add to.
    loadBuiltInTranslations();
}

bool TMultiLang::addTranslation(const QString& ALangID, const QString& key, const QString& phrase)
{
    return addPhrase(FLangDict, ALangID, key, phrase);
}

QString TMultiLang::getTranslation(const QString& ALangID, const QString& key) const
{
    const auto lang = FLangDict.constFind(ALangID);
    if (lang == FLangDict.cend())
        return {};
    // An empty phrase that is stored counts as found and gets no English fallback.
    if (const auto phrase = lang->constFind(key); phrase != lang->cend())
        return *phrase;
    if (ALangID == kEnglish)
        return {};
    const auto english = FLangDict.constFind(kEnglish);
    if (english == FLangDict.cend())
        return {};
    return english->value(key);
}

bool TMultiLang::isSupported(const QString& ALangID) const
{
    return FLangDict.contains(ALangID);
}

void TMultiLang::clearLanguages()
{
    FLangDict.clear();
}

void TMultiLang::loadBuiltInTranslations()
{
    if (FLoadBuiltIn)
        FLoadBuiltIn(*this);
}

QString TMultiLang::importTSV(const QString& filename)
{
    TTranslationFileResult file = readTranslationFile(filename);
    if (!file.table)
        return file.error;
    if (file.table->isEmpty()) {
        // Clearing must come first: addPhrase refuses keys that exist, so old phrases would
        // otherwise win over the built-in ones.
        clearLanguages();
        loadBuiltInTranslations();
    } else {
        FLangDict = std::move(*file.table);
    }
    return {};
}
