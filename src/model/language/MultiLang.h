#pragma once

#include "model/language/TranslationFile.h"

#include <QString>
#include <QStringList>
#include <functional>

// The phrases of the user interface per language code and key, with an English fallback.
class TMultiLang {
  public:
    // Fills a lookup with the program's built-in phrases (through addTranslation).
    using TBuiltInLoader = std::function<void(TMultiLang&)>;

    // Loads the built-in phrases with `loadBuiltIn`, if one is given.
    explicit TMultiLang(TBuiltInLoader loadBuiltIn = {});

    // Adds key -> phrase to the language, creating the language on first use. A second phrase
    // for a key the language already has is refused (false); the first one stays.
    bool addTranslation(const QString& ALangID, const QString& key, const QString& phrase);

    // The phrase of the key in the language; else, for a language other than "en" that exists,
    // the English phrase; else the empty text. A language that does not exist gets no fallback.
    QString getTranslation(const QString& ALangID, const QString& key) const;

    // True when a language with exactly this code exists.
    bool isSupported(const QString& ALangID) const;
    // The codes of every language, in no particular order.
    QStringList languageIDs() const { return FLangDict.keys(); }
    // The language's own phrase of the key, without the English fallback; empty when it lacks it.
    QString ownPhrase(const QString& ALangID, const QString& key) const
    {
        return FLangDict.value(ALangID).value(key);
    }

    void clearLanguages();
    void loadBuiltInTranslations();

    // Replaces the whole content by the phrases of a translation file (see readTranslationFile).
    // Only a file that was read completely replaces anything: on an error the content stays as
    // it was and the error is returned in plain words; an empty text means success. A file that
    // yields no phrase at all puts the built-in phrases back.
    QString importTSV(const QString& filename);

  private:
    TBuiltInLoader FLoadBuiltIn;
    TLangTable FLangDict;
};
