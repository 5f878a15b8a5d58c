#include "editor/settings/StartupChoices.h"

#include <QLocale>

QString chooseStartupLanguage(const QString& storedLangID, const QString& systemLangID,
                              const std::function<bool(const QString&)>& isSupported)
{
    if (!storedLangID.isEmpty() && isSupported(storedLangID))
        return storedLangID;
    // The table's "am" is Armenian, while a system reports "am" for Amharic: the system's "am"
    // is not taken, only a stored choice reaches that language.
    if (systemLangID != QLatin1String("am") && isSupported(systemLangID))
        return systemLangID;
    return QStringLiteral("en");
}

QString chooseDefaultFont(const QString& langID, const QStringList& fontNames)
{
    if (langID == QLatin1String("ja"))
        return QStringLiteral("メイリオ");
    if (fontNames.contains(QStringLiteral("Helvetica")))
        return QStringLiteral("Helvetica");
    return QStringLiteral("Arial");
}

int defaultFontIndex(const QString& defaultFont, const QStringList& fontNames)
{
    if (fontNames.isEmpty())
        return -1;
    const qsizetype index = defaultFont.isEmpty() ? -1 : fontNames.indexOf(defaultFont);
    return index >= 0 ? int(index) : 0;
}

QString getSystemLangID()
{
    // "de_DE" -> "de"; the C locale reports "C", which no table supports.
    const QString name = QLocale::system().name();
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    return cut < 0 ? name : name.left(cut);
}
