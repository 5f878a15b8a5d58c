#include "drafting/stitchchains/HoleFixture.h"
#include "drafting/stitchchains/StitchLinks.h"
#include "model/drawing/ShapeList.h"

#include <gtest/gtest.h>

namespace {

TEST(RelinkNextStitchIDs, PreviousLinksDecideAndLinksToMissingHolesAreCut)
{
    TShapeList drawing;
    for (int id = 1; id <= 7; ++id)
        drawing.add(makeHole(id, TPointF(float(id), 0)), 0);
    auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, 50);
    line->drawLinePath(TPointF(0, 0), TPointF(5, 5));
    drawing.add(std::move(line), 0);
    const auto hole = [&](int id) { return drawing.findShapeByID(id); };

    hole(5)->setPrevStitchID(4); // hole 4 does not link forward to it
    hole(2)->setPrevStitchID(1); // hole 1 links forward elsewhere
    hole(1)->setNextStitchID(3);
    hole(6)->setPrevStitchID(99); // no such shape
    hole(7)->setPrevStitchID(50); // a line, not a hole
    hole(3)->setNextStitchID(6);  // no previous link answers it

    relinkNextStitchIDs(drawing);

    EXPECT_EQ(hole(4)->NextStitchID(), 5);
    EXPECT_EQ(hole(1)->NextStitchID(), 2);
    EXPECT_EQ(hole(6)->PrevStitchID(), -1);
    EXPECT_EQ(hole(7)->PrevStitchID(), -1);
    EXPECT_EQ(hole(50)->NextStitchID(), -1);
    EXPECT_EQ(hole(3)->NextStitchID(), 6);
    EXPECT_EQ(hole(5)->PrevStitchID(), 4);
}

} // namespace
