/*
 * Works out where a press of the iron puts its holes by stepping one pitch at a time from the last
 * position towards the target. The click count decides which steps get a hole, and preview and
 * placement share the same stepping. The reach must be set by calcNextHoleCnt before positions are
 * asked for, and pressed comes after placing because it moves the point the steps start from.
 */
#include "drafting/pricking/PrickingRun.h"

#include "drafting/pricking/StitchDirection.h"

void TPrickingRun::start(const TPointF& pt, bool startsOnHole)
{
    FStitchingCount = 1;
    FStitchRealOrigin = pt;
    FStitchRealLastPos = pt;
    FSkipFirstStitch = startsOnHole;
}

void TPrickingRun::countPress(int numOfBlades)
{
    ++FStitchingCount;
    // A one-blade iron started on a hole skips the origin on its first press only.
    if (numOfBlades > 1 || FStitchingCount > 2)
        FSkipFirstStitch = false;
}

int TPrickingRun::calcNextHoleCnt(int numOfBlades, bool reduceOneBlade)
{
    int k = numOfBlades;
    // The first press fills the origin too, so four blades take steps 0 to 3 and K is 3; later
    // presses take 1 to 4.
    if (numOfBlades > 1 && (FStitchingCount == 1 || reduceOneBlade))
        k = numOfBlades - 1;
    FNextHoleCnt = k;
    return k;
}

TPressPositions TPrickingRun::placing(const TPointF& target, int numOfBlades, float pitch,
                                      bool shift) const
{
    int low = 1;
    int high = numOfBlades;
    if (numOfBlades == 1) {
        low = FStitchingCount > 2 ? 1 : 0;
        high = 1;
    } else if (FStitchingCount == 2) {
        // countPress has already counted this click, so 2 means the first press here, where
        // preview tests for 1.
        low = 0;
        high = numOfBlades - 1;
    }
    return positions(target, low, high, pitch, shift);
}

TPressPositions TPrickingRun::preview(const TPointF& target, int numOfBlades, float pitch,
                                      bool shift) const
{
    int low = 1;
    int high = numOfBlades;
    if (numOfBlades == 1) {
        low = FStitchingCount >= 2 ? 1 : 0;
        high = low;
    } else if (FStitchingCount == 1) {
        low = 0;
        high = numOfBlades - 1;
    }
    return positions(target, low, high, pitch, shift);
}

TPressPositions TPrickingRun::positions(const TPointF& target, int low, int high, float pitch,
                                        bool shift) const
{
    // The origin is the last position until the first hole is placed, so the direction of the
    // first press is also taken from here.
    TPressPositions press;
    calcDirectionAndAngle(FStitchRealLastPos, target, press.Direction, press.Angle);
    // Drops just the first hole: a first press of four blades then lays steps 1 to 3.
    if (shift || FSkipFirstStitch)
        ++low;
    TPointF pos = FStitchRealLastPos;
    for (int i = 0; i <= FNextHoleCnt; ++i) {
        if (i >= low && i <= high)
            press.Holes.push_back(pos);
        pos = pos + press.Direction * pitch;
    }
    // The loop has stepped once past K, so this lies K + 1 pitches from the last position.
    press.NextPos = pos;
    return press;
}

void TPrickingRun::pressed(const TPressPositions& press, const std::optional<TPointF>& lastPlaced)
{
    // With nothing placed the last position stays, and the next press starts from the same point.
    if (lastPlaced)
        FStitchRealLastPos = *lastPlaced;
    if (FNextHoleCnt >= 0)
        FStitchNextPos = press.NextPos;
}
