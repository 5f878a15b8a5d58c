#pragma once

#include "model/language/MultiLang.h"

#include <QString>
#include <memory>

// The language of the user interface and the lookup of its phrases.
class TLanguage {
  public:
    // Makes the lookup, filled with the built-in phrases the loader gives (none without one).
    void createLookup(TMultiLang::TBuiltInLoader builtInPhrases)
    {
        FMultiLang = std::make_unique<TMultiLang>(std::move(builtInPhrases));
    }
    bool hasLookup() const { return FMultiLang != nullptr; }
    TMultiLang& lookup() { return *FMultiLang; }
    const TMultiLang& lookup() const { return *FMultiLang; }

    const QString& LangID() const { return FLangID; }
    void setLangID(const QString& code) { FLangID = code; }

    // The phrase of `key` in the current language; `english` when there is none.
    QString translate(const QString& key, const QString& english) const
    {
        const QString phrase = FMultiLang ? FMultiLang->getTranslation(FLangID, key) : QString();
        return phrase.isEmpty() ? english : phrase;
    }

  private:
    std::unique_ptr<TMultiLang> FMultiLang;
    QString FLangID;
};
