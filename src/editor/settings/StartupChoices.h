#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Choices made once at start-up from the settings and the system.

// The stored language when the table supports it, else the system's language when supported,
// else "en". Codes are compared exactly. The system's "am" (Amharic) is never taken for the
// table's "am".
QString chooseStartupLanguage(const QString& storedLangID, const QString& systemLangID,
                              const std::function<bool(const QString&)>& isSupported);

// The default font of text shapes when the settings name none: "メイリオ" for Japanese (installed
// or not), else "Helvetica" when installed, else "Arial".
QString chooseDefaultFont(const QString& langID, const QStringList& fontNames);

// The item of the font combo to select: the default font when listed, else the first item
// (-1 for an empty list).
int defaultFontIndex(const QString& defaultFont, const QStringList& fontNames);

// The two-letter code of the system's user-interface language ("de" for a German desktop).
QString getSystemLangID();
