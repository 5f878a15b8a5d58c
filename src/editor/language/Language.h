#pragma once

#include "model/language/MultiLang.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The language of the user interface, the lookup of its phrases, and the one signal that the
// language changed: captions (menus, tool buttons, side panels) listen to it and show the
// phrases of their keys again.
class TLanguage {
  public:
    using TListener = std::function<void()>;

    // Makes the lookup, filled with the built-in phrases the loader gives (none without one).
    void createLookup(TMultiLang::TBuiltInLoader builtInPhrases)
    {
        FMultiLang = std::make_unique<TMultiLang>(std::move(builtInPhrases));
    }
    TMultiLang& lookup() { return *FMultiLang; }
    const TMultiLang& lookup() const { return *FMultiLang; }

    const QString& LangID() const { return FLangID; }
    // Switches to the language and tells every listener once, in the order they were added.
    void setLangID(const QString& code);

    // Adds a listener told after each switch; the number returned removes it.
    int addListener(TListener listener);
    void removeListener(int id);

    // The phrase of `key` in the current language; `english` when there is none.
    QString translate(const QString& key, const QString& english) const
    {
        const QString phrase = FMultiLang ? FMultiLang->getTranslation(FLangID, key) : QString();
        return phrase.isEmpty() ? english : phrase;
    }

  private:
    std::unique_ptr<TMultiLang> FMultiLang;
    QString FLangID;
    std::vector<std::pair<int, TListener>> FListeners;
    int FNextListenerId = 1;
};
