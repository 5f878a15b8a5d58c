/*
 * Tests a registry of named timers against a fake driver that writes a log instead of waiting.
 * Entries go into the registry, which turns them into start and stop calls on its driver; the
 * tests then play the window's part by calling fire, and an entry's callback writes to that same
 * log. Sharing one log lets a single list comparison check both what happened and in which order,
 * for instance that a timer is restarted before its callback runs.
 */
#include "editor/TimerRegistry.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Records what the registry asks of the window's timers and what ran, in one log.
struct TFakeTimerDriver : ITimerDriver {
    QStringList log;
    void start(const QString& name, int ms, bool singleShot) override
    {
        // The interval and the single-shot flag are both part of the text, so a repeating timer of
        // 1000 ms logs "start T 1000" and a single shot of 100 ms "start T 100 once".
        log << QStringLiteral("start %1 %2%3")
                   .arg(name)
                   .arg(ms)
                   .arg(singleShot ? QLatin1String(" once") : QLatin1String());
    }
    void stop(const QString& name) override { log << QStringLiteral("stop ") + name; }
};

struct TimerRegistryTest : ::testing::Test {
    TTimerRegistry timers;
    TFakeTimerDriver driver;

    void add(const char* name, int intervalMs, int firstIntervalMs, bool singleShot,
             bool runsFromStart)
    {
        TTimerEntry entry;
        entry.name = QString::fromLatin1(name);
        entry.intervalMs = intervalMs;
        entry.firstIntervalMs = firstIntervalMs;
        entry.singleShot = singleShot;
        entry.runsFromStart = runsFromStart;
        // The callback keeps the bare pointer, not a copy of the text, so name must outlive the
        // entry; the string literals passed here do.
        entry.onTimer = [this, name] {
            driver.log << QStringLiteral("run ") + QLatin1String(name);
        };
        timers.add(std::move(entry));
    }
};

// The program's three kinds of timer, each added before the window drives the timers, started
// (by itself or on request) and then going off twice.
struct TTimerCase {
    const char* what;
    int intervalMs;
    // 0 means no separate first wait: the first start then uses intervalMs.
    int firstIntervalMs;
    bool singleShot;
    bool runsFromStart;
    QStringList expectedLog;
    bool runningAfter;
};

TEST_F(TimerRegistryTest, StartsAndRunsEachKindOfTimerAsTheWindowDrivesIt)
{
    // clang-format off
    const TTimerCase cases[] = {
        {"repeating from the start (autosave)", 1000, 0, false, true,
         {"start T 1000", "run T", "run T"}, true},
        {"a first wait of its own (update check)", 86400000, 3000, false, true,
         {"start T 3000", "start T 86400000", "run T", "run T"}, true},
        {"single shot on request (print job)", 100, 0, true, false,
         {"start T 100 once", "run T", "run T"}, false},
    };
    // clang-format on
    for (const TTimerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new registry for each case, so that the entry is again added before a driver is set.
        timers = TTimerRegistry();
        driver.log.clear();
        add("T", c.intervalMs, c.firstIntervalMs, c.singleShot, c.runsFromStart);
        // Without a driver an entry that runs from the start already counts as running; its start
        // is logged once setDriver is called.
        EXPECT_EQ(timers.isRunning(QStringLiteral("T")), c.runsFromStart);
        timers.setDriver(&driver);
        if (!c.runsFromStart) {
            EXPECT_TRUE(timers.start(QStringLiteral("T")));
        }
        // With a first wait of 3000, the first firing logs the start with 86400000 and then the
        // run; the second adds only a run. A single shot no longer counts as running afterwards,
        // yet fire still runs it when called again.
        EXPECT_TRUE(timers.fire(QStringLiteral("T")));
        EXPECT_TRUE(timers.fire(QStringLiteral("T")));
        EXPECT_EQ(driver.log, c.expectedLog);
        EXPECT_EQ(timers.isRunning(QStringLiteral("T")), c.runningAfter);
    }
}

TEST_F(TimerRegistryTest, AnEntryAddedWhileDrivenStartsAtOnceAndStopsOnRequest)
{
    // The driver is set first here, so add itself has to issue the start.
    timers.setDriver(&driver);
    add("TimerUpdateCheck", 86400000, 3000, false, true);
    add("TimerPrint", 100, 0, true, false);
    EXPECT_EQ(driver.log, QStringList{QStringLiteral("start TimerUpdateCheck 3000")});
    EXPECT_FALSE(timers.isRunning(QStringLiteral("TimerPrint")));

    EXPECT_TRUE(timers.stop(QStringLiteral("TimerUpdateCheck")));
    EXPECT_FALSE(timers.isRunning(QStringLiteral("TimerUpdateCheck")));
    // Started again, it waits its first interval again.
    EXPECT_TRUE(timers.start(QStringLiteral("TimerUpdateCheck")));
    EXPECT_EQ(driver.log, (QStringList{QStringLiteral("start TimerUpdateCheck 3000"),
                                       QStringLiteral("stop TimerUpdateCheck"),
                                       QStringLiteral("start TimerUpdateCheck 3000")}));
}

TEST_F(TimerRegistryTest, ASecondEntryOfTheSameNameReplacesTheFirst)
{
    timers.setDriver(&driver);
    add("T", 1000, 0, false, true);
    TTimerEntry replacement;
    replacement.name = QStringLiteral("T");
    replacement.intervalMs = 500;
    replacement.onTimer = [this] { driver.log << QStringLiteral("replacement"); };
    // The replacement does not ask to run from the start, so the log shows the old timer stopped
    // and no new start. Firing still reaches the new callback.
    timers.add(std::move(replacement));
    EXPECT_TRUE(timers.fire(QStringLiteral("T")));
    EXPECT_EQ(driver.log, (QStringList{QStringLiteral("start T 1000"), QStringLiteral("stop T"),
                                       QStringLiteral("replacement")}));
    EXPECT_EQ(timers.find(QStringLiteral("T"))->intervalMs, 500);
}

TEST_F(TimerRegistryTest, UnknownNamesAreRefused)
{
    timers.setDriver(&driver);
    // The three methods share one signature, which is what allows them in one list of member
    // pointers.
    for (const auto& call : {&TTimerRegistry::start, &TTimerRegistry::stop, &TTimerRegistry::fire})
        EXPECT_FALSE((timers.*call)(QStringLiteral("TimerMissing")));
    EXPECT_EQ(timers.find(QStringLiteral("TimerMissing")), nullptr);
    EXPECT_TRUE(driver.log.isEmpty());
}

} // namespace
