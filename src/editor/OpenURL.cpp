/*
 * Accepts an address by its scheme from a short fixed list and refuses whatever falls through.
 * Text with surrounding spaces is refused, not trimmed.
 */
#include "editor/OpenURL.h"

#include <QUrl>

bool isOpenableAddress(const QString& url)
{
    if (url.isEmpty() || url != url.trimmed())
        return false;
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !parsed.host().isEmpty();
    // A mailto address has no host; its recipient is in the path.
    if (scheme == QLatin1String("mailto"))
        return !parsed.path().isEmpty();
    return false;
}
