/*
 * Keeps named timers and passes their starts and stops to a driver, which reports back through
 * fire. The running flag is kept here, so timers can be started before a driver exists and are
 * handed over by setDriver. Entries are looked up by name, and adding one may move the others in
 * memory.
 */
#include "editor/TimerRegistry.h"

#include <algorithm>

namespace {

// The timer of that name in `timers` (const or not), or null.
template <class TTimers> auto* findIn(TTimers& timers, const QString& name)
{
    const auto it = std::find_if(timers.begin(), timers.end(),
                                 [&](const auto& timer) { return timer.entry.name == name; });
    return it == timers.end() ? nullptr : &*it;
}

} // namespace

void TTimerRegistry::add(TTimerEntry entry)
{
    TTimer* timer = findTimer(entry.name);
    if (timer) {
        // Ends the old countdown on the driver before the entry is replaced; the new entry runs
        // again only if it has runsFromStart.
        stop(entry.name);
    } else {
        FTimers.push_back({});
        timer = &FTimers.back();
    }
    timer->entry = std::move(entry);
    if (timer->entry.runsFromStart)
        start(timer->entry.name);
}

void TTimerRegistry::setDriver(ITimerDriver* driver)
{
    // With null the running flags stay set, so a later driver picks the same timers up, each with
    // a fresh wait.
    FDriver = driver;
    for (TTimer& timer : FTimers) {
        if (timer.running)
            startOnDriver(timer);
    }
}

bool TTimerRegistry::start(const QString& name)
{
    TTimer* timer = findTimer(name);
    if (!timer)
        return false;
    timer->running = true;
    startOnDriver(*timer);
    return true;
}

bool TTimerRegistry::stop(const QString& name)
{
    TTimer* timer = findTimer(name);
    if (!timer)
        return false;
    timer->running = false;
    timer->firstRunPending = false;
    if (FDriver)
        FDriver->stop(name);
    return true;
}

bool TTimerRegistry::fire(const QString& name)
{
    TTimer* timer = findTimer(name);
    if (!timer)
        return false;
    const TTimerEntry& entry = timer->entry;
    // Cleared before the callback runs, so that a callback which starts its own timer again leaves
    // it running.
    if (entry.singleShot) {
        timer->running = false;
    } else if (timer->firstRunPending) {
        // From now on at the interval.
        timer->firstRunPending = false;
        // The driver was repeating at the first wait and has to be started again at the regular
        // interval.
        if (FDriver && timer->running)
            FDriver->start(entry.name, entry.intervalMs, false);
    }
    // A copy: the run may replace the entry.
    const std::function<void()> onTimer = entry.onTimer;
    if (onTimer)
        onTimer();
    return true;
}

const TTimerEntry* TTimerRegistry::find(const QString& name) const
{
    const TTimer* timer = findIn(FTimers, name);
    return timer ? &timer->entry : nullptr;
}

bool TTimerRegistry::isRunning(const QString& name) const
{
    const TTimer* timer = findIn(FTimers, name);
    return timer && timer->running;
}

TTimerRegistry::TTimer* TTimerRegistry::findTimer(const QString& name)
{
    return findIn(FTimers, name);
}

void TTimerRegistry::startOnDriver(TTimer& timer)
{
    const TTimerEntry& entry = timer.entry;
    // With a first wait of 5000 and an interval of 1000 the driver starts at 5000, and the first
    // fire switches it to 1000. A single-shot timer with a first wait uses only that wait.
    const bool differentFirst =
        entry.firstIntervalMs > 0 && entry.firstIntervalMs != entry.intervalMs;
    timer.firstRunPending = differentFirst;
    if (FDriver)
        FDriver->start(entry.name, differentFirst ? entry.firstIntervalMs : entry.intervalMs,
                       entry.singleShot);
}
