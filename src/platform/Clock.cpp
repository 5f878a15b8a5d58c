/*
 * Answers time queries from one process-wide replaceable source, falling back to the system for a
 * function it lacks.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>

namespace {
TClock::Source& source()
{
    static TClock::Source s;
    return s;
}

QElapsedTimer& systemTimer()
{
    // Starts at the first use, so readings count from there.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
} // namespace

qint64 TClock::monotonicMs()
{
    if (source().monotonicMs)
        return source().monotonicMs();
    return systemTimer().elapsed();
}

QDateTime TClock::now()
{
    if (source().now)
        return source().now();
    return QDateTime::currentDateTime();
}

void TClock::setSource(Source s)
{
    source() = std::move(s);
}

void TClock::resetSource()
{
    source() = Source{};
}

TManualClock::TManualClock(const QDateTime& start) : m_start(start)
{
    // Both functions read m_ms through `this`, so the two times move together and the destructor
    // must unhook them.
    TClock::setSource({[this] { return m_ms; }, [this] { return m_start.addMSecs(m_ms); }});
}

TManualClock::~TManualClock()
{
    TClock::resetSource();
}

void TManualClock::advanceMs(qint64 ms)
{
    m_ms += ms;
}
