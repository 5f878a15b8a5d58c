#include "platform/FontFamilyName.h"

QString plainFontFamily(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (!trimmed.endsWith(QLatin1Char(']')))
        return trimmed;
    const qsizetype open = trimmed.lastIndexOf(QLatin1Char('['));
    // A name that is nothing but a bracket stays as it is.
    if (open <= 0)
        return trimmed;
    const QString family = trimmed.left(open).trimmed();
    return family.isEmpty() ? trimmed : family;
}
