#pragma once

#include "platform/PointF.h"

#include <gtest/gtest.h>

// Expects both coordinates of `actual` within `tolerance` of `expected`; `what` names the point
// in the failure message.
inline void expectPointNear(TPointF actual, TPointF expected, double tolerance,
                            const char* what = "")
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}
