#pragma once

#include <QtGlobal>

// The program's one random generator: a 32-bit linear congruential generator,
// state := state * 134775813 + 1 (mod 2^32). A seed reproduces a sequence exactly,
// which the jigsaw generator relies on.
class TRandom {
  public:
    static TRandom& instance();

    void seed(quint32 state) { m_state = state; }
    // Seeds from the clock, as at program start.
    void randomize();
    quint32 state() const { return m_state; }

    // A whole number in [0, n); 0 when n <= 0.
    qint32 random(qint32 n);
    // A real number in [0, 1).
    double randomReal();

  private:
    void step() { m_state = m_state * 134775813u + 1u; }
    quint32 m_state = 0;
};
