/*
 * Keeps the time of the latest call for each name and compares the next call with it; a first call
 * is never refused.
 */
#include "editor/KeyRepeatGuard.h"

#include "platform/Clock.h"

bool TKeyRepeatGuard::isRepeatedTooSoon(const QString& name, qint64 ms)
{
    const qint64 now = TClock::monotonicMs();
    const auto it = FStopwatchDict.find(name);
    if (it == FStopwatchDict.end()) {
        FStopwatchDict.insert(name, now);
        return false;
    }
    // Read before it is overwritten. With ms = 50, calls at 0, 40 and 80 refuse the last two.
    const qint64 previous = it.value();
    it.value() = now;
    return now - previous < ms;
}
