/*
 * Moves a stitching hole by building it anew with its own iron, or by shifting its finished
 * outline when the iron cannot build one.
 */
#include "model/transform/HoleRebuild.h"

#include "model/shape/KV_Path.h"

#include <cmath>

float normalizedDegrees(float degrees)
{
    const double r = degrees;
    if (!std::isfinite(r))
        return 0;
    if (r >= 0 && r <= 360)
        return degrees;
    // Adding or taking away whole turns stops at the first value within the range: 0 from
    // below, 360 from above.
    const double turned = std::fmod(r, 360.0);
    if (r > 360)
        return float(turned == 0 ? 360.0 : turned);
    // -30 becomes 330, while -360 leaves no remainder and gives 0.
    return float(turned < 0 ? turned + 360.0 : 0.0);
}

bool rebuildHole(TKV_Path& hole, const TPointF& center, float rotation)
{
    const TPointF before = hole.storedCenter();
    if (hole.createStichPath(center, hole.StitchInversed(), hole.PrickingIron(), rotation, 0))
        return true;
    // createStichPath gives up before writing any field, so the outline, start and thread points
    // are still intact and shift together by one offset.
    const TPointF d = center - before;
    if (d.x == 0 && d.y == 0)
        return false;
    hole.editData().Translate(d.x, d.y);
    hole.setCenter(center);
    hole.setStartPt(hole.StartPt() + d);
    hole.setStitchIn(hole.StitchIn() + d);
    hole.setStitchOut(hole.StitchOut() + d);
    return true;
}
