#include "drafting/boxstitch/BoxStitch.h"
#include "drafting/holes/HolesFixture.h"
#include "drafting/irons/PrickingIrons.h"

namespace {

class BoxStitchTest : public HolesFixture {
  protected:
    // Holes at x = 10, 20, 30 on the line y = 0, a second line at y = targetY, both selected:
    // box stitching must add one hole per source hole, each at the expected point, turned along
    // +x, with the chosen iron, not chained, in one undo step.
    void expectPartnersAt(float targetY, const std::vector<TPointF>& expected)
    {
        addLine({0, 0}, {100, 0});
        addLine({0, targetY}, {100, targetY});
        for (const float x : {10.0f, 20.0f, 30.0f})
            addHole({x, 0});
        const int steps = undoSteps();

        ASSERT_TRUE(execute("actBoxStitch"));
        const std::vector<TKV_Path*> all = holes();
        ASSERT_EQ(all.size(), 3 + expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const TKV_Path* made = all[3 + i];
            EXPECT_EQ(made->storedCenter(), expected[i]);
            EXPECT_EQ(made->Rotation(), -90.0f);
            EXPECT_EQ(made->PrickingIron(), &iron());
            EXPECT_EQ(made->PrevStitchID(), -1);
            EXPECT_EQ(made->NextStitchID(), -1);
        }
        EXPECT_EQ(undoSteps(), steps + 1);
    }
};

TEST_F(BoxStitchTest, PutsAPartnerStraightAcrossOnTheOtherLine)
{
    expectPartnersAt(20, {{10, 20}, {20, 20}, {30, 20}});
}

TEST_F(BoxStitchTest, BeyondThePairingLineThePartnersGoToTheNearestTargetEnd)
{
    expectPartnersAt(150, {{0, 150}, {0, 150}, {0, 150}});
}

TEST_F(BoxStitchTest, MakesNothingWithoutATargetOrAnIron)
{
    addLine({0, 0}, {100, 0});
    addHole({10, 0});
    const int steps = undoSteps();
    ASSERT_TRUE(execute("actBoxStitch"));
    EXPECT_EQ(holes().size(), 1u);

    addLine({0, 20}, {100, 20});
    TPrickingIrons none;
    actBoxStitchExecute(editor(), none, m_drafting.Controls());
    EXPECT_EQ(holes().size(), 1u);
    EXPECT_EQ(host().messages.back(), QStringLiteral("No pricking iron is selected."));
    EXPECT_EQ(undoSteps(), steps + 1); // the added line only
}

TEST(BoxStitchNearest, EndsAndIntersectionsTieToTheEarliest)
{
    TKV_Path a(0, 0xFFFFFFFFu, 1, TStrokeDash::Solid, 1);
    a.drawLinePath({0, 0}, {10, 0});
    TKV_Path b(0, 0xFFFFFFFFu, 1, TStrokeDash::Solid, 2);
    b.drawLinePath({20, 2}, {10, 2});
    TPointF p;
    // (5, 0) is as far from a's start as from its end: the end wins within a shape.
    ASSERT_TRUE(nearestEndOfShapes({&a, &b}, {5, 0}, p));
    EXPECT_EQ(p, TPointF(10, 0));
    // (10, 1) is as near to a's end as to b's end: the earlier shape wins.
    ASSERT_TRUE(nearestEndOfShapes({&b, &a}, {10, 1}, p));
    EXPECT_EQ(p, TPointF(10, 2));
    ASSERT_TRUE(nearestEndOfShapes({&a, &b}, {10, 1}, p));
    EXPECT_EQ(p, TPointF(10, 0));
    EXPECT_FALSE(nearestEndOfShapes({}, {0, 0}, p));

    TIntersections hits;
    EXPECT_EQ(nearestIntersectionPoint(hits, {3, 3}), TPointF(0, 0));
    hits.Add({{2, 0}, 1, 2, true});
    hits.Add({{4, 0}, 1, 3, true});
    EXPECT_EQ(nearestIntersectionPoint(hits, {3, 0}), TPointF(2, 0));
}

} // namespace
