/*
 * Turns each step of the shared 32-bit state into one scaled draw.
 */
#include "platform/Random.h"

#include "platform/Clock.h"

TRandom& TRandom::instance()
{
    static TRandom generator;
    return generator;
}

void TRandom::randomize()
{
    seed(quint32(TClock::now().toMSecsSinceEpoch()));
}

qint32 TRandom::random(qint32 n)
{
    step();
    // The state has already stepped, so an empty range still consumes a draw.
    if (n <= 0)
        return 0;
    return qint32((quint64(m_state) * quint64(quint32(n))) >> 32);
}

double TRandom::randomReal()
{
    step();
    return double(m_state) / 4294967296.0;
}
