#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;

// What a write of a file came to.
struct TSaveOutcome {
    bool Saved = false;
    // Why it was not saved, in plain words.
    QString Error;
};

// Writes files on one worker thread, one after another in the order they were started, so that
// the user interface goes on while a large drawing is written. Each write is handed what it
// needs when started (a snapshot); it must read nothing that the UI thread changes.
//
// Outcomes come back on the thread that started the writes (the UI thread), in the same order:
// at its event loop's next turn after the write ended, or at once in waitForAll, whichever comes
// first. The worker starts with the first write and lives until this object goes.
class TBackgroundSaves {
  public:
    using TWrite = std::function<TSaveOutcome()>;
    using TReport = std::function<void(const TSaveOutcome&)>;

    TBackgroundSaves();
    // Finishes the writes started (the user's files are not left half done), without reporting
    // them, and ends the worker.
    ~TBackgroundSaves();
    TBackgroundSaves(const TBackgroundSaves&) = delete;
    TBackgroundSaves& operator=(const TBackgroundSaves&) = delete;

    // Queues the write; `report` runs with its outcome on this thread later. A write that throws
    // is reported as not saved.
    void start(TWrite write, TReport report);
    // Writes started whose outcome has not been reported yet.
    bool isBusy() const { return FUnreported > 0; }
    // Blocks until every write started so far has ended, then reports the outcomes not reported
    // yet. Called while reporting (a report that waits), it reports the rest in order.
    void waitForAll();

  private:
    struct TJob {
        TWrite Write;
        TReport Report;
    };
    struct TFinished {
        TReport Report;
        TSaveOutcome Outcome;
    };

    void runWorker();
    void reportFinished();

    std::mutex FMutex;
    std::condition_variable FWork;
    std::condition_variable FIdle;
    std::deque<TJob> FQueued;     // guarded by FMutex
    std::deque<TFinished> FEnded; // guarded by FMutex
    bool FWriting = false;        // guarded by FMutex
    bool FStopping = false;       // guarded by FMutex
    int FUnreported = 0;          // this thread only
    // Lives on the starting thread: the worker posts the reports to it.
    std::unique_ptr<QObject> FReceiver;
    std::thread FWorker;
};
