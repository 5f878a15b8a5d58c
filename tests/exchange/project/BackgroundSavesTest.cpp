// The worker that writes saves: one after another, reported in order on the starting thread.
#include "exchange/project/BackgroundSaves.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <atomic>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// Drives a TBackgroundSaves with small lambdas in place of real file writes. Each start() call
// passes a write, which returns a TSaveOutcome, and a report, which receives it. The writes run
// off the test's thread, so the flags and counters they set are atomic; the reports run on the
// test's thread, inside waitForAll() or processEvents(), and can fill plain vectors and bools.
// savedOutcome() serves both as a successful result and, passed by name, as a complete write.
TSaveOutcome savedOutcome()
{
    return {true, QString()};
}

TEST(BackgroundSaves, ASecondSaveWaitsForTheFirstAndReportsComeInOrder)
{
    TBackgroundSaves saves;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::atomic<bool> firstEnded = false;
    std::atomic<bool> secondStartedBeforeFirstEnded = false;
    std::atomic<bool> secondRan = false;
    std::vector<int> reported;

    saves.start(
        [gate, &firstEnded] {
            // Holds the first write open until release.set_value(), so a worker that ran writes
            // side by side would have time to start the second while firstEnded is still false.
            gate.wait();
            firstEnded = true;
            return savedOutcome();
        },
        [&reported](const TSaveOutcome&) { reported.push_back(1); });
    saves.start(
        [&] {
            secondStartedBeforeFirstEnded = !firstEnded;
            secondRan = true;
            return TSaveOutcome{false, QStringLiteral("no room")};
        },
        [&reported](const TSaveOutcome& outcome) {
            EXPECT_EQ(outcome.Error, QStringLiteral("no room"));
            reported.push_back(2);
        });
    EXPECT_TRUE(saves.isBusy());
    // Gives an early report its chance to arrive; with the gate shut, neither write can have
    // finished.
    QCoreApplication::processEvents();
    EXPECT_FALSE(secondRan);
    EXPECT_TRUE(reported.empty());

    // The gate has to open before waitForAll(), which would otherwise wait forever for the first
    // write.
    release.set_value();
    saves.waitForAll();
    EXPECT_FALSE(secondStartedBeforeFirstEnded);
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
    EXPECT_FALSE(saves.isBusy());
}

TEST(BackgroundSaves, AWriteThatThrowsIsReportedAsNotSavedAndTheNextOneRuns)
{
    // The three ways to fail differ in what can be told: an exception's own text, a fixed wording
    // for lack of memory, and a general message for a thrown int, which carries no text.
    const struct {
        const char* what;
        std::function<void()> fail;
        const char* errorPart;
    } cases[] = {
        {"error", [] { throw std::runtime_error("the disk went away"); }, "the disk went away"},
        {"memory", [] { throw std::bad_alloc(); }, "not enough memory"},
        {"anything", [] { throw 7; }, "could not be written"},
    };
    TBackgroundSaves saves;
    std::vector<TSaveOutcome> reported;
    for (const auto& c : cases) {
        saves.start(
            [fail = c.fail]() -> TSaveOutcome {
                fail();
                return savedOutcome();
            },
            [&reported](const TSaveOutcome& outcome) { reported.push_back(outcome); });
    }
    // A fourth write that succeeds shows that the worker outlives the exceptions; its report must
    // come last, at index 3.
    saves.start(savedOutcome,
                [&reported](const TSaveOutcome& outcome) { reported.push_back(outcome); });
    saves.waitForAll();
    ASSERT_EQ(reported.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(reported[i].Saved) << cases[i].what;
        EXPECT_TRUE(reported[i].Error.contains(QLatin1String(cases[i].errorPart)))
            << cases[i].what << ": " << reported[i].Error.toStdString();
    }
    EXPECT_TRUE(reported.back().Saved);
}

TEST(BackgroundSaves, TheOutcomeComesBackThroughTheEventLoop)
{
    TBackgroundSaves saves;
    bool reported = false;
    saves.start(savedOutcome, [&reported](const TSaveOutcome& outcome) {
        EXPECT_TRUE(outcome.Saved);
        reported = true;
    });
    // Limits the loop to ten seconds, so a lost report fails the test instead of hanging it.
    const QDeadlineTimer deadline(10000);
    while (!reported && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(reported);
    EXPECT_FALSE(saves.isBusy());
    // Nothing is reported twice.
    saves.waitForAll();
}

TEST(BackgroundSaves, AReportThatWaitsLetsTheLaterOnesReportOnce)
{
    TBackgroundSaves saves;
    std::vector<int> reported;
    saves.start(savedOutcome, [&](const TSaveOutcome&) {
        reported.push_back(1);
        // Waiting inside the first report delivers the second one there, after 1 was already
        // pushed. The outer wait and processEvents() must then find nothing left, or a third
        // number would appear.
        saves.waitForAll();
    });
    saves.start(savedOutcome, [&](const TSaveOutcome&) { reported.push_back(2); });
    saves.waitForAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
}

TEST(BackgroundSaves, GoingAwayFinishesTheWritesWithoutReportingThem)
{
    std::atomic<int> written = 0;
    bool reported = false;
    {
        // Leaving this block destroys saves without a waitForAll(), so the destructor itself has
        // to see all three writes through.
        TBackgroundSaves saves;
        for (int i = 0; i < 3; ++i)
            saves.start(
                [&written] {
                    ++written;
                    return savedOutcome();
                },
                [&reported](const TSaveOutcome&) { reported = true; });
    }
    // Runs whatever events are still queued after saves is gone, to show that none of them calls a
    // report.
    QCoreApplication::processEvents();
    EXPECT_EQ(written, 3);
    EXPECT_FALSE(reported);
}

} // namespace
