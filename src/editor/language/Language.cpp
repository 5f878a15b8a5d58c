/*
 * Keeps the current language and a list of numbered listeners. Numbers count up from 1 and are not
 * handed out again after a removal, so removing by an old number leaves later listeners alone.
 */
#include "editor/language/Language.h"

#include <vector>

void TLanguage::setLangID(const QString& code)
{
    // Stored before the listeners run, because they call translate, which reads FLangID.
    FLangID = code;
    // A copy: a listener may add or remove listeners.
    const auto listeners = FListeners;
    // A listener removed during this round is still called in it, and one added is first called at
    // the next switch.
    for (const auto& entry : listeners)
        entry.second();
}

int TLanguage::addListener(TListener listener)
{
    const int id = FNextListenerId++;
    FListeners.emplace_back(id, std::move(listener));
    return id;
}

void TLanguage::removeListener(int id)
{
    std::erase_if(FListeners, [id](const auto& entry) { return entry.first == id; });
}
