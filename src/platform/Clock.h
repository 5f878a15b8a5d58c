#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <functional>

// The program's clock: monotonic milliseconds for timing and the wall time for dates.
// Tests replace it with `TClock::setSource`.
class TClock {
  public:
    struct Source {
        std::function<qint64()> monotonicMs;
        std::function<QDateTime()> now;
    };

    // Milliseconds from an arbitrary fixed start; never goes backwards.
    static qint64 monotonicMs();
    // Local wall time.
    static QDateTime now();

    // Replaces the clock; an empty function keeps the system's one for that part.
    static void setSource(Source source);
    static void resetSource();
};

// A clock for tests: monotonic time and wall time that move only when told to.
class TManualClock {
  public:
    explicit TManualClock(const QDateTime& start = QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    ~TManualClock();
    TManualClock(const TManualClock&) = delete;
    TManualClock& operator=(const TManualClock&) = delete;

    void advanceMs(qint64 ms);

  private:
    qint64 m_ms = 0;
    QDateTime m_start;
};
