#pragma once

#include "model/shape/KV_Path.h"

#include <memory>

// Holes of the stitch chain tests: the thread enters half a millimetre up and left of the
// centre and leaves half a millimetre down and right of it, like a slanted blade. The id is
// given; the drawing numbers nothing itself.
inline std::unique_ptr<TKV_Path> makeHole(int id, const TPointF& center)
{
    auto hole = std::make_unique<TKV_Path>(36, 0xFFFF00FFu, 1.0f, TStrokeDash::Solid, id);
    hole->setShapeType(shapetype::Hole);
    hole->setCenter(center);
    hole->setStitchIn(center + TPointF(-0.5f, -0.5f));
    hole->setStitchOut(center + TPointF(0.5f, 0.5f));
    return hole;
}

// Links `from` forward to `to` and `to` back to `from`.
inline void link(TKV_Path& from, TKV_Path& to)
{
    from.setNextStitchID(to.ID());
    to.setPrevStitchID(from.ID());
}
