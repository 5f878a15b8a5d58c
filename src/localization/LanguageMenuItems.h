#pragma once

#include <QString>
#include <vector>

class TMultiLang;

// One language of the language menu: its caption and the code that choosing it switches to.
struct TLanguageMenuItem {
    QString caption; // the language's own "LanguageName" phrase
    QString code;    // the language's own "two-letter-codes" phrase; empty: choosing does nothing
};

// The languages of the lookup in the order of their codes (case-insensitive). A language without
// a "LanguageName" phrase of its own has no entry.
std::vector<TLanguageMenuItem> languageMenuItems(const TMultiLang& lookup);
