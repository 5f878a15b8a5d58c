#pragma once

#include "exchange/project/AutoSaveDecision.h"

#include <QDateTime>
#include <optional>

class TDocument;

// Follows one wall-clock stamp of the drawing (its change or operation time) and gives the
// monotonic time at which it was set, so that a change of the system clock neither stalls nor
// hurries the autosave. A new stamp is placed where the wall clock puts it, but never before the
// previous look nor after this one.
class TMonotonicStamp {
  public:
    void follow(const QDateTime& stamp, const QDateTime& wallNow, qint64 monoNow,
                qint64 previousLook);
    const std::optional<qint64>& value() const { return FMono; }

  private:
    QDateTime FSeen;
    std::optional<qint64> FMono;
};

// The autosave's view of time: the drawing's stamps on the monotonic clock, the last save and
// the last failed attempt. Asked once per timer tick.
class TAutoSaveClock {
  public:
    TAutoSaveClock();

    // Whether the tick should save the drawing now (shouldAutoSave).
    bool isDue(const TDocument* document, bool busy);
    // Any save of the drawing (by the user or automatic) restarts the count. `takenAtMs` is the
    // monotonic time at which the drawing that was written was taken: a change after it is not in
    // the file, so it is saved again.
    void noteSaved(qint64 takenAtMs);
    // A failed autosave waits for the next change after the drawing it tried was taken.
    void noteFailed(qint64 takenAtMs);

  private:
    TMonotonicStamp FChange;
    TMonotonicStamp FOperation;
    std::optional<qint64> FLastSave;
    std::optional<qint64> FLastFailure;
    qint64 FPreviousLook;
};
