/*
 * Builds stitching holes with createStichPath and compares their outline, thread points and fields
 * with values worked out by hand. Most tests follow one path: makeIron gives a blade letter, size
 * and angle, makeShape gives a shape with other settings, and the call turns that shape into a
 * hole around kCenter. Expected points are written in the hole's own frame, with the centre at
 * zero, and go through placed before the comparison. Where an iron and the hole that keeps its
 * plain pointer are both locals, the iron is declared first, so it is destroyed last.
 */
#include "model/geometry/Geometry.h"
#include "model/irons/BladeSizes.h"
#include "model/irons/PrickingIron.h"
#include "model/shape/KV_Path.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Slack for coordinates that went through a rotation and its rounding. Values that must be carried
// over unchanged are compared with EXPECT_EQ or isExactly instead.
constexpr double kTolerance = 1e-5;
// Away from the origin on purpose: a hole built or turned around (0, 0) would land elsewhere and
// fail the comparison.
const TPointF kCenter(10, 10);

// The caller owns the iron. The shape stores just its address, so the iron has to live as long as
// the shape may use it.
std::unique_ptr<TPrickingIron> makeIron(const QString& letter, float width, float height,
                                        float angle)
{
    auto iron = std::make_unique<TPrickingIron>();
    iron->setBladeType(letter);
    iron->setWidth(width);
    iron->setHeight(height);
    iron->setAngle(angle);
    return iron;
}

// A shape as the stitching tool makes it before it becomes a hole.
std::unique_ptr<TKV_Path> makeShape()
{
    // The 0.5 thickness and the dotted stroke differ from the 1.0 and solid stroke of a finished
    // hole. That lets the tests tell a hole that was made from a shape that was left alone.
    return std::make_unique<TKV_Path>(36, 0xFF00FF00u, 0.5f, TStrokeDash::Dot, 7);
}

// Where a point of the hole's own frame lands when the frame is turned by `turn` degrees.
TPointF placed(TPointF local, float turn)
{
    // The expected points use the same rotatePoint as the geometry code, so these tests check
    // which angle a hole is turned by, not which way a positive angle turns.
    return rotatePoint(kCenter + local, kCenter, turn);
}

// The elements from index `first` on are the expected ones (more may follow).
void expectElements(const TPathData& path, int first, const std::vector<TPathPoint>& expected)
{
    // A failed ASSERT leaves this helper, not the calling test, but it keeps the loop from reading
    // past the end of the path. Callers that need an exact length check Count themselves.
    ASSERT_GE(path.Count(), first + int(expected.size())) << path.Data().toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        const TPathPoint& actual = path.Points(first + int(i));
        EXPECT_EQ(actual.Kind, expected[i].Kind) << "element " << i;
        EXPECT_NEAR(actual.Point.x, expected[i].Point.x, kTolerance) << "element " << i;
        EXPECT_NEAR(actual.Point.y, expected[i].Point.y, kTolerance) << "element " << i;
    }
}

// The label in `what` tells which point failed, as the entry and exit points are checked on
// neighbouring lines with the same turn.
void expectNear(TPointF actual, TPointF expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

constexpr auto kMove = TPathPointKind::MoveTo;
constexpr auto kLine = TPathPointKind::LineTo;

} // namespace

TEST(StitchHoles, OutlinePerBladeLetterIsTurnedByRotationAndSlant)
{
    struct Case {
        const char* letter;
        float width, height, ironAngle;
        bool inverted;
        float rotation;
        // The rotation minus the iron's angle, or plus it when inverted. For the D blade at 32
        // degrees and rotation 90 that gives 90 - 32 = 58 and 90 + 32 = 122.
        float expectedTurn;
        std::vector<TPointF> local;
    };
    // Half the width and half the height on either side of the centre. The first corner is
    // repeated at the end because the outline closes with an ordinary line back to its start,
    // which makes five elements for four corners.
    const std::vector<TPointF> rect1x2 = {
        {-0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {-0.5f, 1}, {-0.5f, -1}};
    const Case cases[] = {
        {"F", 1, 2, 45, false, 0, -45, rect1x2},
        {"F", 1, 2, 45, true, 0, 45, rect1x2},
        {"F", 1, 2, 45, false, 30, -15, rect1x2},
        {"D",
         0.8f,
         2.2f,
         32,
         false,
         90,
         58,
         {{0, -1.1f}, {0.4f, 0}, {0, 1.1f}, {-0.4f, 0}, {0, -1.1f}}},
        {"D",
         0.8f,
         2.2f,
         32,
         true,
         90,
         122,
         {{0, -1.1f}, {0.4f, 0}, {0, 1.1f}, {-0.4f, 0}, {0, -1.1f}}},
        // A flat blade is never slanted, mirrored or not.
        {"L", 1, 2, 45, false, 30, 30, rect1x2},
        {"L", 1, 2, 45, true, 30, 30, rect1x2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.letter << " inverted " << c.inverted << " rotation " << c.rotation);
        const auto iron = makeIron(QLatin1String(c.letter), c.width, c.height, c.ironAngle);
        const auto hole = makeShape();
        // The last argument is the arm length of the measuring cross. With 0 there is no cross,
        // and the outline starts at element 0.
        ASSERT_TRUE(hole->createStichPath(kCenter, c.inverted, iron.get(), c.rotation, 0));
        std::vector<TPathPoint> expected;
        for (const TPointF& p : c.local)
            expected.push_back({expected.empty() ? kMove : kLine, placed(p, c.expectedTurn)});
        // expectElements accepts a longer path, so the exact count is needed to catch extra
        // elements after the outline.
        ASSERT_EQ(hole->Data().Count(), int(expected.size()));
        expectElements(hole->Data(), 0, expected);
    }
}

TEST(StitchHoles, DiamondAndFlatAreOneLineAlongTheTurnedYAxis)
{
    struct Case {
        const char* letter;
        float expectedTurn;
    };
    for (const Case& c : {Case{"D", 10 - 30}, Case{"L", 10}}) {
        SCOPED_TRACE(c.letter);
        // The width of 0 is what folds the outline into a line: the side corners fall onto the
        // axis, and two elements are expected instead of five. The height of 2.5 puts the ends
        // 1.25 from the centre.
        const auto iron = makeIron(QLatin1String(c.letter), 0, 2.5f, 30);
        const auto hole = makeShape();
        ASSERT_TRUE(hole->createStichPath(kCenter, false, iron.get(), 10, 0));
        ASSERT_EQ(hole->Data().Count(), 2);
        expectElements(hole->Data(), 0,
                       {{kMove, placed({0, -1.25f}, c.expectedTurn)},
                        {kLine, placed({0, 1.25f}, c.expectedTurn)}});
        // The length does not depend on the turn, so this tells a wrong size from a wrong angle.
        EXPECT_NEAR(distanceOf(hole->Data().Points(0).Point, hole->Data().Points(1).Point), 2.5,
                    kTolerance);
    }
}

TEST(StitchHoles, RoundHoleIsACircleOfTheBladeWidth)
{
    // The height of 2.0, the slant, the inversion and the rotation are all given to show that a
    // round hole does not take its size from them: both sides become 1.2.
    const auto iron = makeIron(QStringLiteral("R"), 1.2f, 2.0f, 45);
    const auto hole = makeShape();
    ASSERT_TRUE(hole->createStichPath(kCenter, true, iron.get(), 30, 0));
    EXPECT_EQ(hole->Width(), 1.2f);
    EXPECT_EQ(hole->Height(), 1.2f);

    const TPathData& path = hole->Data();
    ASSERT_EQ(path.Count(), 13) << path.Data().toStdString(); // a move and four cubic curves
    EXPECT_EQ(path.Points(0).Kind, kMove);
    // After the move, each curve adds two control points and an end point, so the ends are
    // elements 3, 6, 9 and 12. The control points are skipped because they need not lie on the
    // circle of radius 0.6.
    for (int i = 3; i < path.Count(); i += 3)
        EXPECT_NEAR(distanceOf(path.Points(i).Point, kCenter), 0.6, kTolerance) << i;
    const TRectF box = path.GetBounds();
    EXPECT_NEAR(box.Left, 9.4, kTolerance);
    EXPECT_NEAR(box.Top, 9.4, kTolerance);
    EXPECT_NEAR(box.Right, 10.6, kTolerance);
    EXPECT_NEAR(box.Bottom, 10.6, kTolerance);
}

TEST(StitchHoles, MeasuringCrossComesBeforeTheOutline)
{
    struct Case {
        const char* letter;
        // The cross turns as the blade does: 20 - 45 = -25 for the slanted D and F, the bare
        // rotation of 20 for the flat L, and no turn at all for the round R.
        float crossTurn;
        int outlineCount;
    };
    const Case cases[] = {{"D", 20 - 45, 5}, {"F", 20 - 45, 5}, {"L", 20, 5}, {"R", 0, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        const auto iron = makeIron(QLatin1String(c.letter), 1, 2, 45);
        const auto hole = makeShape();
        ASSERT_TRUE(hole->createStichPath(kCenter, false, iron.get(), 20, 3));
        // The cross takes four elements, two separate lines of a move and a line, so the outline
        // begins at index 4. The whole path has 9 elements for D, F and L and 17 for R.
        ASSERT_EQ(hole->Data().Count(), 4 + c.outlineCount);
        expectElements(hole->Data(), 0,
                       {{kMove, placed({-3, 0}, c.crossTurn)},
                        {kLine, placed({3, 0}, c.crossTurn)},
                        {kMove, placed({0, -3}, c.crossTurn)},
                        {kLine, placed({0, 3}, c.crossTurn)}});

        // The same hole without the cross. Its points must equal the others exactly, shifted by
        // four, since the cross may not disturb the outline even by rounding.
        const auto plain = makeShape();
        ASSERT_TRUE(plain->createStichPath(kCenter, false, iron.get(), 20, 0));
        EXPECT_EQ(plain->Data().Count(), c.outlineCount);
        for (int i = 0; i < c.outlineCount; ++i)
            EXPECT_TRUE(plain->Data().Points(i).Point.isExactly(hole->Data().Points(4 + i).Point));
    }
}

TEST(StitchHoles, ThreadPointsPerLetterIncludeTheIronSlant)
{
    struct Case {
        const char* letter;
        TPointF local; // where the thread enters, before turning
    };
    // Blade 0.8 x 2.0; a round hole takes its width as its height.
    const Case cases[] = {
        {"R", {0, -0.375f * 0.8f}},
        {"D", {0.15f * 0.8f, -0.325f * 2}},
        {"F", {0.15f * 0.8f, -0.375f * 2}},
        {"L", {0.05f * 0.8f, -0.375f * 2}},
    };
    for (const Case& c : cases) {
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.letter << " inverted " << inverted);
            const auto iron = makeIron(QLatin1String(c.letter), 0.8f, 2.0f, 30);
            const auto hole = makeShape();
            hole->setStitchInversed(inverted); // flat and round holes keep the flag they had
            ASSERT_TRUE(hole->createStichPath(kCenter, inverted, iron.get(), 20, 0));
            // 20 + 30 when inverted and 20 - 30 when not. It holds for all four letters, so the
            // thread points of L take the slant although its outline does not.
            const float turn = inverted ? 50 : -10;
            expectNear(hole->StitchIn(), placed(c.local, turn), "in");
            // The thread leaves at the point opposite its entry, mirrored through the centre.
            expectNear(hole->StitchOut(), placed(-c.local, turn), "out");
        }
    }
}

TEST(StitchHoles, ThreadPointsWithoutIronAreTurnedByTheRotationOnly)
{
    const auto shape = makeShape();
    shape->setStitchType(QStringLiteral("F"));
    shape->setWidth(1);
    shape->setHeight(2);
    shape->setCenter(kCenter);
    shape->SetRotation(90);
    // Called after the letter, size, centre and rotation are set, as the expected points depend on
    // all of them. With no iron there is no slant to add, so the turn is exactly 90.
    shape->calcStitchInOutPos();
    expectNear(shape->StitchIn(), placed({0.15f, -0.75f}, 90), "in");
    expectNear(shape->StitchOut(), placed({-0.15f, 0.75f}, 90), "out");
}

TEST(StitchHoles, CreatingAHoleSetsTheHoleFieldsAndDropsTheOldOutline)
{
    const auto iron = makeIron(QStringLiteral("D"), 0.8f, 2.2f, 32);
    const auto shape = makeShape();
    // A long sloping line gives the shape an outline, a box and line values that must not survive
    // in the hole.
    shape->drawLinePath({0, 0}, {50, 20});
    shape->getBoundary(false); // fills the box cache
    ASSERT_TRUE(shape->createStichPath(kCenter, true, iron.get(), 15, 0));

    EXPECT_EQ(shape->ShapeType(), shapetype::Hole);
    EXPECT_EQ(shape->StitchType(), "D");
    EXPECT_EQ(shape->PrickingIron(), iron.get());
    EXPECT_TRUE(shape->StitchInversed());
    EXPECT_TRUE(shape->StartPt().isExactly(kCenter));
    EXPECT_TRUE(shape->storedCenter().isExactly(kCenter));
    EXPECT_EQ(shape->Rotation(), 15.0f);
    EXPECT_EQ(shape->Width(), 0.8f);
    EXPECT_EQ(shape->Height(), 2.2f);
    EXPECT_EQ(shape->Thickness(), 1.0f);
    EXPECT_EQ(shape->Dash(), TStrokeDash::Solid);
    EXPECT_EQ(shape->Line_param_a(), 0.0f);
    EXPECT_EQ(shape->Line_param_b(), 0.0f);
    EXPECT_FALSE(shape->IsHorizontalLine());
    EXPECT_FALSE(shape->IsVerticalLine());
    // The diamond's corners lie at most 1.1 from the centre at x = 10, so 8 to 12 leaves room for
    // the stroke. A stale cached box would still reach towards x = 50.
    const TRectF box = shape->getBoundary(false);
    EXPECT_GT(box.Left, 8.0f);
    EXPECT_LT(box.Right, 12.0f);
}

TEST(StitchHoles, IronWithoutAKnownBladeLetterBuildsNothing)
{
    // One shape goes through all the failing calls, so the checks at the end cover every one of
    // them.
    const auto shape = makeShape();
    shape->drawLinePath({0, 0}, {5, 0});
    const QString before = shape->Data().Data();
    for (const char* letter : {"X", "d", ""}) {
        // The iron is destroyed at the end of each pass. A failed call must not store its address,
        // or the shape would keep a dangling pointer. The letter "d" shows that case matters.
        const auto iron = makeIron(QLatin1String(letter), 1, 2, 45);
        EXPECT_FALSE(shape->createStichPath(kCenter, false, iron.get(), 0, 3)) << letter;
    }
    EXPECT_FALSE(shape->createStichPath(kCenter, false, nullptr, 0, 3));
    EXPECT_EQ(shape->ShapeType(), shapetype::Line);
    EXPECT_EQ(shape->Data().Data(), before);
    EXPECT_EQ(shape->PrickingIron(), nullptr);
    EXPECT_EQ(shape->Thickness(), 0.5f);
}

TEST(StitchHoles, DefaultBladeSizes)
{
    struct Case {
        const char* letter;
        float width, height, angle;
    };
    const Case cases[] = {
        {"D", 0.8f, 2.2f, 32}, {"F", 0.25f, 2.0f, 45}, {"L", 0.3f, 2.0f, 0},
        {"R", 1.2f, 1.2f, 0},  {"X", 1.0f, 1.0f, 0},   {"d", 1.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        // No expected value is -1, so an output that the function leaves unset shows up. Letters
        // it does not know, such as "X", still give a full answer: 1 by 1 with no slant.
        float width = -1, height = -1, angle = -1;
        getDefaultBladeSize(QLatin1String(c.letter), width, height, angle);
        EXPECT_EQ(width, c.width) << c.letter;
        EXPECT_EQ(height, c.height) << c.letter;
        EXPECT_EQ(angle, c.angle) << c.letter;
    }
}
