#include "exchange/project/BackgroundSaves.h"

#include <QMetaObject>
#include <QObject>

TBackgroundSaves::TBackgroundSaves() : FReceiver(std::make_unique<QObject>()) {}

TBackgroundSaves::~TBackgroundSaves()
{
    {
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FWork.notify_all();
    if (FWorker.joinable())
        FWorker.join();
    // Reports the worker posted and that were not delivered go with the receiver.
    FReceiver.reset();
}

void TBackgroundSaves::start(TWrite write, TReport report)
{
    {
        const std::lock_guard lock(FMutex);
        FQueued.push_back({std::move(write), std::move(report)});
    }
    ++FUnreported;
    if (!FWorker.joinable())
        FWorker = std::thread([this] { runWorker(); });
    FWork.notify_one();
}

void TBackgroundSaves::waitForAll()
{
    {
        std::unique_lock lock(FMutex);
        FIdle.wait(lock, [this] { return FQueued.empty() && !FWriting; });
    }
    reportFinished();
}

void TBackgroundSaves::runWorker()
{
    std::unique_lock lock(FMutex);
    for (;;) {
        FWork.wait(lock, [this] { return FStopping || !FQueued.empty(); });
        if (FQueued.empty())
            return; // stopping, and nothing is left to write
        TJob job = std::move(FQueued.front());
        FQueued.pop_front();
        FWriting = true;
        lock.unlock();

        TSaveOutcome outcome = job.Write();
        // What the write held (the snapshot) goes here, not on the UI thread.
        job.Write = nullptr;

        lock.lock();
        FEnded.push_back({std::move(job.Report), std::move(outcome)});
        FWriting = false;
        FIdle.notify_all();
        QMetaObject::invokeMethod(
            FReceiver.get(), [this] { reportFinished(); }, Qt::QueuedConnection);
    }
}

void TBackgroundSaves::reportFinished()
{
    for (;;) {
        TFinished finished;
        {
            const std::lock_guard lock(FMutex);
            if (FEnded.empty())
                return;
            finished = std::move(FEnded.front());
            FEnded.pop_front();
        }
        --FUnreported;
        if (finished.Report)
            finished.Report(finished.Outcome);
    }
}
