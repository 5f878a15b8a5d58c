#include "drafting/pricking/ClosingPitch.h"

#include <gtest/gtest.h>

namespace {

TEST(ClosedOutlineWalk, APointBetweenPlacedHolesLiesInTheLensOfTwoConsecutiveOnes)
{
    const std::vector<TPointF> placed{{0, 0}, {4, 0}, {4, 4}};
    struct Case {
        TPointF pt;
        bool between;
    };
    const Case cases[] = {
        {{2, 0}, true},
        {{2, 3.4f}, true},  // 3.94 from both ends of the first pair
        {{2, 3.5f}, false}, // 4.03 from them: outside both lenses
        {{4, 4}, true},     // on a hole: the lens includes its corners
        {{0, 4.01f}, false},
        {{8, 2}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isBetweenPlacedHoles(c.pt, placed), c.between) << c.pt.x << ", " << c.pt.y;
    EXPECT_FALSE(isBetweenPlacedHoles({0, 0}, {{0, 0}}));
}

TEST(ClosedOutlineWalk, ClosingPitchEstimateSpreadsTheGapOrTheShortfall)
{
    struct Case {
        float pitch, gap;
        int count;
        float estimate;
    };
    const Case cases[] = {
        {4, 1, 1, 4},          // a single position keeps the pitch
        {4, 1.5f, 32, 4.0484f}, // last position near the start: 1.5 over 31 intervals
        {4, 3, 30, 3.9667f},    // closing interval 1 short: spread over all 30
    };
    for (const Case& c : cases)
        EXPECT_NEAR(estimateClosingPitch(c.pitch, c.gap, c.count), c.estimate, 1e-4)
            << c.gap << " after " << c.count;
}

} // namespace
