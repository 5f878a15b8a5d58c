/*
 * Turns typed blade counts into a list and a group's list back into text; parsing stops at the
 * first fault and then returns no counts.
 */
#include "drafting/ui/PrickingIronToolboxBlades.h"

#include "model/irons/PrickingIron.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

TBladeCounts parseBladeCounts(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[ ,]"));
    TBladeCounts result;
    // 1 goes in before the text is read, so "5 2 5" gives 1, 5, 2 and a typed 1 is dropped as a
    // repeat.
    result.Counts.push_back(1);
    // Empty pieces are kept, so empty text or "2, 5" (comma and blank) fails as not whole.
    for (const QString& piece : text.split(separators)) {
        bool whole = false;
        const int count = piece.toInt(&whole);
        if (!whole) {
            result.Error = TBladeCountsError::NotWholeNumber;
            break;
        }
        if (count < 1) {
            result.Error = TBladeCountsError::BelowOne;
            break;
        }
        if (std::find(result.Counts.begin(), result.Counts.end(), count) == result.Counts.end())
            result.Counts.push_back(count);
    }
    if (result.Error != TBladeCountsError::None)
        result.Counts.clear();
    return result;
}

QString bladeCountsText(const TPrickingIronGroup& group)
{
    QStringList pieces;
    for (const int count : group.AvailableBlades())
        pieces << QString::number(count);
    return pieces.join(QLatin1Char(' '));
}
