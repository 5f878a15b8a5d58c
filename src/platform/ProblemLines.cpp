/*
 * Caps a message's list of problems, so eleven lines show as ten plus dots.
 */
#include "platform/ProblemLines.h"

QString shownProblemLines(const QStringList& lines)
{
    constexpr int kShownLines = 10;
    QStringList shown = lines.mid(0, kShownLines);
    if (lines.size() > kShownLines)
        shown << QStringLiteral("...");
    return shown.join(u'\n');
}
