/*
 * Checks scaling of the selection by fixed steps and by typed ratios, along with the rules for
 * which typed answers count. Answers are queued in the fake host before the action runs, and the
 * host keeps the prompts it was asked. Refused input, cancelled questions and selections of holes
 * alone must leave both the geometry and the undo count as they were.
 */
#include "drafting/transform/TransformFixture.h"

#include "drafting/transform/TransformQuestions.h"
#include "editor/Editor.h"

namespace {

class ScaleCommandTest : public TransformFixture {};

TEST_F(ScaleCommandTest, HorizontalRatioStretchesArcsAndCirclesInXOnly)
{
    TKV_Path& arc = addArc({0, 0}, 5, {5, 0}, {0, 5}, 90);
    TKV_Path& circle = addEllipse({0, 0}, 10, 10);
    select({&arc, &circle});
    host().inputAnswers.push_back(QStringLiteral("2"));
    run("actSpecifyScaleRatioHorizontally");
    EXPECT_EQ(host().inputPrompts.value(0),
              QStringLiteral("Please specify the ratio for scaling (0.1x - 10x):"));
    // An arc's width is its radius in x, 5 doubled to 10, whereas the circle's width is its full
    // diameter, 10 doubled to 20.
    EXPECT_EQ(arc.Width(), 10);
    EXPECT_EQ(arc.Height(), 5);
    // The circle spans -5 to 5, so the common box is centred on the origin. The start doubles its
    // x; the end has x = 0 and stays.
    expectNear(arc.StartPt(), {10, 0});
    expectNear(arc.EndPt(), {0, 5});
    EXPECT_EQ(arc.SweepAngle(), 90);
    EXPECT_EQ(circle.Width(), 20);
    EXPECT_EQ(circle.Height(), 10);
    expectNear(circle.storedCenter(), {0, 0});
}

TEST_F(ScaleCommandTest, HolesMoveWithTheLineAndKeepTheirSizeAndAngle)
{
    TKV_Path& line = addLine({0, 0}, {10, 0});
    TKV_Path& hole = addHole({10, 0}, 30);
    // Measured before scaling, because the hole has to keep this size while its centre moves from
    // 10 to 10 * 1.05 = 10.5.
    const TRectF holeBox = hole.getBoundary(false);
    select({&line, &hole});
    setRotationCentre({0, 0});
    run("actScaleUp5");
    expectNear(line.EndPt(), {10.5f, 0});
    expectNear(hole.storedCenter(), {10.5f, 0});
    EXPECT_EQ(hole.Rotation(), 30);
    const TRectF box = hole.getBoundary(false);
    EXPECT_NEAR(box.width(), holeBox.width(), 1e-5);
    EXPECT_NEAR(box.height(), holeBox.height(), 1e-5);
    expectIntersectionsUpToDate();
}

// Holes move just as companions of a scalable shape. With none selected their spacing stays too,
// and the status line says why.
TEST_F(ScaleCommandTest, HolesAloneAreNotScaled)
{
    TKV_Path& hole = addHole({10, 0}, 30);
    TKV_Path& other = addHole({20, 0}, 30);
    select({&hole, &other});
    const int steps = undoSteps();
    run("actScaleUp5");
    expectNear(hole.storedCenter(), {10, 0});
    expectNear(other.storedCenter(), {20, 0});
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(statusText(),
              QStringLiteral("In the current version, only certain shapes can be rotated/scaled."));
}

TEST_F(ScaleCommandTest, QuestionsTakeOnlyNumbersInTheirRange)
{
    struct Case {
        const char* text;
        bool ratio;
        bool angle;
    };
    // A ratio may be 0.1 to 10 with both ends included; an angle must lie strictly between -360
    // and 360 and not be 0. So 0.09 fails as a ratio but passes as an angle. The texts nan and inf
    // are listed because Qt's number parsing accepts them, so being parsed is not enough. Spaces
    // around a number are allowed, a decimal comma is not.
    const Case cases[] = {
        {"0.1", true, true},      {"10", true, true},        {"0.09", false, true},
        {"10.01", false, true},   {"0", false, false},       {"abc", false, false},
        {"nan", false, false},    {"inf", false, false},     {"359.9", false, true},
        {"-359.9", false, true},  {"360", false, false},     {"-360", false, false},
        {" 2 ", true, true},      {"1,5", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(acceptScaleRatio(QString::fromLatin1(c.text)).has_value(), c.ratio);
        EXPECT_EQ(acceptRotationAngle(QString::fromLatin1(c.text)).has_value(), c.angle);
    }
}

TEST_F(ScaleCommandTest, RefusedOrCancelledAnswerChangesNothing)
{
    TKV_Path& line = addLine({0, 0}, {10, 0});
    select({&line});
    const int steps = undoSteps();
    host().inputAnswers.push_back(QStringLiteral("20"));
    run("actSpecifyScaleRatio");
    // An empty optional stands for a cancelled question; the answers around it are numbers just
    // outside what is accepted.
    host().inputAnswers.push_back(std::nullopt);
    run("actSpecifyScaleRatio");
    host().inputAnswers.push_back(QStringLiteral("360"));
    run("actSpecifyRotationAngle");
    // Three runs and three prompts: a refused answer is not asked for again, and no message is
    // shown either.
    EXPECT_EQ(host().inputPrompts.size(), 3);
    expectNear(line.EndPt(), {10, 0});
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_TRUE(host().messages.isEmpty());
}

} // namespace
