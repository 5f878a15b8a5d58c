/*
 * Decides from the given facts alone whether to autosave, keeping no state between calls.
 */
#include "exchange/project/AutoSaveDecision.h"

namespace {

bool isAfter(const std::optional<qint64>& time, const std::optional<qint64>& other)
{
    // A missing time is never newer, a present one beats a missing one, and equal times do not
    // count as newer.
    return time && (!other || *time > *other);
}

bool isIdleSince(qint64 now, const std::optional<qint64>& time)
{
    return !time || now - *time >= kAutoSaveIdleMs;
}

} // namespace

bool shouldAutoSave(const TAutoSaveFacts& facts)
{
    if (!facts.HasDocument || !facts.Changed || facts.Busy)
        return false;
    if (!isAfter(facts.LastChange, facts.LastSave) || !isAfter(facts.LastChange, facts.LastFailure))
        return false;
    return isIdleSince(facts.Now, facts.LastOperation) && isIdleSince(facts.Now, facts.LastSave);
}
