/*
 * Turns the drawing's wall-clock stamps into monotonic times and hands them, with the last save
 * and failure, to shouldAutoSave. Each look places new stamps between FPreviousLook and now, so
 * FPreviousLook moves on after both stamps are followed.
 */
#include "exchange/project/AutoSaveClock.h"

#include "editor/document/Document.h"
#include "platform/Clock.h"

#include <algorithm>

void TMonotonicStamp::follow(const QDateTime& stamp, const QDateTime& wallNow, qint64 monoNow,
                             qint64 previousLook)
{
    if (stamp == FSeen)
        return;
    FSeen = stamp;
    if (stamp.isNull()) {
        FMono.reset();
        return;
    }
    const qint64 window = std::max<qint64>(0, monoNow - previousLook);
    // With looks at 1000 and 2000, a stamp 300 ms old lands at 1700. If the wall clock jumped an
    // hour ahead, the age is cut to 1000 and it lands at 1000; if it jumped back, it lands at
    // 2000.
    const qint64 ago = std::clamp<qint64>(stamp.msecsTo(wallNow), 0, window);
    FMono = monoNow - ago;
}

TAutoSaveClock::TAutoSaveClock() : FPreviousLook(TClock::monotonicMs()) {}

bool TAutoSaveClock::isDue(const TDocument* document, bool busy)
{
    const qint64 now = TClock::monotonicMs();
    TAutoSaveFacts facts;
    facts.Now = now;
    facts.Busy = busy;
    if (document) {
        const QDateTime wallNow = TClock::now();
        const TShapeList& drawing = document->PathList();
        FChange.follow(drawing.LastChangeTime(), wallNow, now, FPreviousLook);
        FOperation.follow(drawing.LastOperatedTime(), wallNow, now, FPreviousLook);
        facts.HasDocument = true;
        facts.Changed = document->IsChanged();
    }
    FPreviousLook = now;
    facts.LastChange = FChange.value();
    facts.LastOperation = FOperation.value();
    facts.LastSave = FLastSave;
    facts.LastFailure = FLastFailure;
    return shouldAutoSave(facts);
}

// A change stamped in the very millisecond the drawing was taken may have come after it: it
// counts as newer (an autosave too many rather than a change left unsaved).

void TAutoSaveClock::noteSaved(qint64 takenAtMs)
{
    // A drawing taken at 5000 is noted as 4999, so a change at 5000 still passes the strict
    // comparison.
    FLastSave = takenAtMs - 1;
    FLastFailure.reset();
}

void TAutoSaveClock::noteFailed(qint64 takenAtMs)
{
    FLastFailure = takenAtMs - 1;
}
