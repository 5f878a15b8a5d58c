/*
 * Cuts Beziers in two and brings pairs of lines to their crossing. The first tests call
 * splitBezierAtPoint() on a bare path: the path shrinks to the part before the point and the rest
 * comes back as a new path, or the result is null and the path is untouched. The fixture tests go
 * through an editor instead, by an Alt click or by a named action, and compare undoSteps() before
 * and after.
 */
#include "drafting/trim/ShapeEditFixture.h"

#include "drafting/trim/LineExtension.h"
#include "model/trim/BezierSplit.h"

namespace {

const TPointF kP0(0, 0), kP1(0, 20), kP2(30, 20), kP3(30, 0);

TEST(BezierSplit, halvesMeetAtTheCurvePointAndFollowTheCurve)
{
    TKV_Path curve(0, 0xFFFFFFFF, 1, TStrokeDash::Solid, 7);
    curve.drawBezierPath(kP0, kP1, kP2, kP3);

    // (15, 15) is the curve's point at t = 0.5: x = (3*30 + 30)/8 and y = (3*20 + 3*20)/8. Halving
    // the control polygon gives the expected handles: the middles (0, 10) and (15, 20) of its
    // first two sides, then (7.5, 15) between those.
    const std::unique_ptr<TKV_Path> second = splitBezierAtPoint(curve, {15, 15});

    ASSERT_TRUE(second);
    EXPECT_TRUE(isNear(curve.StartPt(), kP0));
    EXPECT_TRUE(isNear(curve.BezierCp1(), {0, 10}));
    EXPECT_TRUE(isNear(curve.BezierCp2(), {7.5f, 15}));
    EXPECT_TRUE(isNear(curve.EndPt(), {15, 15}));
    EXPECT_TRUE(isNear(second->StartPt(), {15, 15}));
    EXPECT_TRUE(isNear(second->BezierCp1(), {22.5f, 15}));
    EXPECT_TRUE(isNear(second->BezierCp2(), {30, 10}));
    EXPECT_TRUE(isNear(second->EndPt(), kP3));
    EXPECT_EQ(second->Color(), curve.Color());
}

TEST(BezierSplit, refusesPointsFarOffOrAtTheEndsAndLeavesTheCurve)
{
    // A cut at either end would leave a part of no length. The third point is 4.1 away from the
    // nearest point of the curve, (15, 15).
    for (const TPointF point : {kP0, kP3, TPointF(15, 19.1f)}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        TKV_Path curve(0, 0xFFFFFFFF, 1, TStrokeDash::Solid, 7);
        curve.drawBezierPath(kP0, kP1, kP2, kP3);

        EXPECT_FALSE(splitBezierAtPoint(curve, point));

        EXPECT_EQ(curve.BezierCp1(), kP1);
        EXPECT_EQ(curve.EndPt(), kP3);
    }
}

class SplitAndExtendTest : public ShapeEditFixture {};

TEST_F(SplitAndExtendTest, altClickSplitsASelectedBezierInOneStep)
{
    TKV_Path* curve = addBezier(kP0, kP1, kP2, kP3);
    curve->SetSelected(true);
    const int steps = undoSteps();

    clickSnappedAt(editor(), {15, 15}, TShiftStateFlag::Alt);

    const std::vector<const TKV_Path*> curves = shapesOf(TShapeKind::Bezier);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_TRUE(curves[0]->Selected() && curves[1]->Selected());
    EXPECT_TRUE(isNear(curves[0]->EndPt(), curves[1]->StartPt()));
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(SplitAndExtendTest, altClickOnAnUnselectedBezierSplitsNothing)
{
    addBezier(kP0, kP1, kP2, kP3);

    clickSnappedAt(editor(), {15, 15}, TShiftStateFlag::Alt);

    EXPECT_EQ(shapesOf(TShapeKind::Bezier).size(), 1u);
}

struct ExtendCase {
    const char* name;
    TPointF a1, b1, a2, b2;
    bool changes;
    TPointF a1After, b1After, a2After, b2After;
};

class ExtendTest : public ShapeEditFixture, public ::testing::WithParamInterface<ExtendCase> {};

TEST_P(ExtendTest, bringsTwoSelectedLinesToTheirCrossing)
{
    const ExtendCase& c = GetParam();
    TKV_Path* line1 = addLine(c.a1, c.b1);
    TKV_Path* line2 = addLine(c.a2, c.b2);
    select({line1, line2});
    const int steps = undoSteps();

    editor().Actions().execute(QStringLiteral("actExtendOrTrimLines"));

    EXPECT_EQ(undoSteps(), steps + (c.changes ? 1 : 0));
    EXPECT_TRUE(isNear(line1->StartPt(), c.a1After));
    EXPECT_TRUE(isNear(line1->EndPt(), c.b1After));
    EXPECT_TRUE(isNear(line2->StartPt(), c.a2After));
    EXPECT_TRUE(isNear(line2->EndPt(), c.b2After));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendTest,
    ::testing::Values(
        ExtendCase{
            "apart", {0, 0}, {10, 0}, {20, 5}, {20, 20}, true, {0, 0}, {20, 0}, {20, 0}, {20, 20}},
        // Each loses its shorter overhang beyond the crossing.
        ExtendCase{"crossing",
                   {0, 0},
                   {20, 0},
                   {15, -5},
                   {15, 10},
                   true,
                   {0, 0},
                   {15, 0},
                   {15, 0},
                   {15, 10}},
        ExtendCase{"joined",
                   {0, 0},
                   {10, 0},
                   {10, 0},
                   {10, 10},
                   false,
                   {0, 0},
                   {10, 0},
                   {10, 0},
                   {10, 10}},
        ExtendCase{
            "parallel", {0, 0}, {10, 0}, {0, 5}, {10, 5}, false, {0, 0}, {10, 0}, {0, 5}, {10, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplitAndExtendTest, extendNeedsExactlyTwoSelectedLines)
{
    TKV_Path* line1 = addLine({0, 0}, {10, 0});
    TKV_Path* line2 = addLine({20, 5}, {20, 20});
    TKV_Path* line3 = addLine({30, 5}, {30, 20});
    select({line1, line2, line3});
    const int steps = undoSteps();

    EXPECT_FALSE(editor().Actions().execute(QStringLiteral("actExtendOrTrimLines")));

    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(line1->EndPt(), TPointF(10, 0));
}

} // namespace
