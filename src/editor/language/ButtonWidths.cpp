/*
 * Looks a language id up in two fixed tables; the match is exact and case-sensitive, so "ja"
 * selects the Japanese widths while "JA" or "ja-JP" gets the general ones.
 */
#include "editor/language/ButtonWidths.h"

std::vector<std::pair<QString, int>> languageButtonWidths(const QString& langId)
{
    if (langId == QLatin1String("ja"))
        return {{QStringLiteral("btnLineSymmetry"), 80},
                {QStringLiteral("btnDelete"), 65},
                {QStringLiteral("btnResetView"), 105}};
    return {{QStringLiteral("btnUndo"), 65},
            {QStringLiteral("BtnRedo"), 65},
            {QStringLiteral("btnLineSymmetry"), 57},
            {QStringLiteral("btnDelete"), 50},
            {QStringLiteral("btnResetView"), 91}};
}
