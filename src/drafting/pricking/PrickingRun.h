#pragma once

#include "platform/PointF.h"

#include <optional>
#include <vector>

// Where one press of an N-blade iron puts its blades: the positions in order along the press,
// the rotation of their holes, and the point one pitch after the last position examined.
struct TPressPositions {
    TPointF Direction;
    float Angle = 0;
    std::vector<TPointF> Holes;
    TPointF NextPos;
};

// The state of one manual pricking run, in millimetres: the first click fixes the origin; every
// later accepted click presses the iron once more towards the clicked point, the first blade
// re-entering the last hole (the first press lays its N holes from the origin). The run knows
// nothing of the drawing: the tool tells it what was clicked and which holes it could place.
class TPrickingRun {
  public:
    // Accepted clicks of the run; 0 while no run is going on.
    int StitchingCount() const { return FStitchingCount; }
    bool isRunning() const { return FStitchingCount > 0; }
    const TPointF& Origin() const { return FStitchRealOrigin; }
    const TPointF& LastPos() const { return FStitchRealLastPos; }
    const TPointF& NextPos() const { return FStitchNextPos; }
    bool SkipFirstStitch() const { return FSkipFirstStitch; }
    // K: a press spans K pitches, positions 0..K.
    int NextHoleCnt() const { return FNextHoleCnt; }

    // The first accepted click, at `pt`; `startsOnHole`: a hole lies there already, so the next
    // press does not lay one at the origin.
    void start(const TPointF& pt, bool startsOnHole);
    // A later accepted click of an N-blade iron is counted.
    void countPress(int numOfBlades);
    // K for the reach circle after the clicks so far: N on later presses, N - 1 on the first
    // press of a multi-blade iron or when reduceOneBlade; sets and returns it.
    int calcNextHoleCnt(int numOfBlades, bool reduceOneBlade);

    // The holes the press counted last would lay towards `target` (the clicked point).
    TPressPositions placing(const TPointF& target, int numOfBlades, float pitch, bool shift) const;
    // The holes the next press would lay towards `target` (the cursor point).
    TPressPositions preview(const TPointF& target, int numOfBlades, float pitch, bool shift) const;
    // The press was made: the last hole placed (none when every position had a hole already)
    // becomes the last position.
    void pressed(const TPressPositions& press, const std::optional<TPointF>& lastPlaced);

    // Esc, another tool, or the tool chosen again: no run. The positions stay as they were.
    void end() { FStitchingCount = 0; }

  private:
    TPressPositions positions(const TPointF& target, int low, int high, float pitch,
                              bool shift) const;

    int FStitchingCount = 0;
    TPointF FStitchRealOrigin;
    TPointF FStitchRealLastPos;
    TPointF FStitchNextPos;
    bool FSkipFirstStitch = false;
    int FNextHoleCnt = 0;
};
