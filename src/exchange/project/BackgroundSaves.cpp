#include "exchange/project/BackgroundSaves.h"

#include <QMetaObject>
#include <QObject>
#include <exception>
#include <new>

namespace {

// A write that throws has failed like any other: the user is told, and the worker and the
// program go on.
TSaveOutcome runWrite(const TBackgroundSaves::TWrite& write)
{
    try {
        return write();
    } catch (const std::bad_alloc&) {
        return {false, QStringLiteral("The file could not be written: there was not enough "
                                      "memory.")};
    } catch (const std::exception& e) {
        return {
            false,
            QStringLiteral("The file could not be written: %1").arg(QString::fromUtf8(e.what()))};
    } catch (...) {
        return {false, QStringLiteral("The file could not be written.")};
    }
}

} // namespace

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

        TSaveOutcome outcome = runWrite(job.Write);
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
