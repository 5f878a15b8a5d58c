/*
 * Checks TPathData from text to elements and back, then its building, flattening, sharing and
 * transforming operations. A path is a flat list of elements in which one curve takes three
 * consecutive CurveTo entries, two control points and the end point, so the expected counts have
 * the form 1 + 3 * curves. Most coordinates are worked out by hand and compared through
 * expectElements, with read turning text into a path. Angles are in degrees and y grows downwards,
 * so a positive sweep looks clockwise on screen.
 */
#include "platform/PathData.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <vector>

namespace {

using K = TPathPointKind;

// One expected entry of the flat list, always in absolute coordinates, even where the tested text
// uses relative commands. For Close the point is the start of the figure.
struct Element {
    K kind;
    float x, y;
};

// Gives the kinds a readable name for failure messages; a value outside the four enumerators falls
// through to "?".
const char* kindName(K kind)
{
    switch (kind) {
    case K::MoveTo:
        return "M";
    case K::LineTo:
        return "L";
    case K::CurveTo:
        return "C";
    case K::Close:
        return "Z";
    }
    return "?";
}

// Compares kinds exactly and points within `tolerance`.
void expectElements(const TPathData& path, const std::vector<Element>& expected,
                    float tolerance = 1e-4f)
{
    // A wrong count ends the helper here, which keeps the loop from indexing past the end of
    // expected. Only this function returns, and the calling test goes on.
    ASSERT_EQ(path.Count(), int(expected.size())) << path.Data().toStdString();
    for (int i = 0; i < path.Count(); ++i) {
        const TPathPoint& e = path.Points(i);
        const Element& x = expected[size_t(i)];
        // One side is made a std::string so that the characters are compared and not two pointers.
        EXPECT_EQ(kindName(e.Kind), std::string(kindName(x.kind))) << "element " << i;
        EXPECT_NEAR(e.Point.x, x.x, tolerance) << "element " << i;
        EXPECT_NEAR(e.Point.y, x.y, tolerance) << "element " << i;
    }
}

// Uses EXPECT_TRUE because the ASSERT macros need a function returning void. After a failure the
// caller still gets the elements read before the fault.
TPathData read(const char* text)
{
    TPathData path;
    QString error;
    EXPECT_TRUE(path.SetData(QString::fromLatin1(text), &error))
        << text << ": " << error.toStdString();
    return path;
}

// 4/3 tan(pi/8): the control length of a quarter circle of radius 1.
constexpr float kQuarter = 0.5522847498f;

} // namespace

TEST(PathDataText, WritesEveryElementKind)
{
    TPathData path;
    EXPECT_EQ(path.Data(), QString());
    path.MoveTo({0.1f, 2});
    path.LineTo({3, 4});
    // Coordinates carry up to 15 significant digits, which shows the float nearest to 0.1, and
    // each command is followed by a space, the last one included.
    EXPECT_EQ(path.Data(), QStringLiteral("M0.100000001490116,2 L3,4 "));
    path.CurveTo({-1, 0.5f}, {1e-5f, 20}, {1234567, -0.25f});
    path.ClosePath();
    // The three CurveTo entries come out under a single C, and Z has no coordinates although the
    // Close element stores a point.
    EXPECT_EQ(path.Data(),
              QStringLiteral(
                  "M0.100000001490116,2 L3,4 C-1,0.5 9.99999974737875E-6,20 1234567,-0.25 Z "));
}

TEST(PathDataText, RoundTripKeepsEveryFloat)
{
    TPathData path;
    path.MoveTo({0.1f, -7.3f});
    path.LineTo({1e-7f, 3.4e30f});
    // Fifteen digits are more than the nine that identify any float, so even thirds and values
    // like 1e-20f must survive the trip through text.
    path.CurveTo({1.0f / 3.0f, 2.0f / 3.0f}, {-123.456f, 0.3f}, {98765.4321f, 1e-20f});
    path.ClosePath();
    path.AddEllipse(TRectF(1.1f, 2.2f, 3.3f, 4.4f));
    TPathData back;
    ASSERT_TRUE(back.SetData(path.Data()));
    ASSERT_EQ(back.Count(), path.Count());
    // Close is compared with its point as well. The text holds only Z for it, so the reader has to
    // restore the point from the start of the figure.
    for (int i = 0; i < path.Count(); ++i) {
        EXPECT_EQ(back.Points(i).Kind, path.Points(i).Kind) << i;
        EXPECT_TRUE(back.Points(i).Point.isExactly(path.Points(i).Point)) << i;
    }
    EXPECT_EQ(back.Data(), path.Data());
}

// An input text with the complete element list it must produce; an empty list means that blank
// text is valid and gives an empty path.
struct ReadCase {
    const char* text;
    std::vector<Element> expected;
};

class PathDataReadCommand : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PathDataReadCommand, GivesTheHandComputedElements)
{
    expectElements(read(GetParam().text), GetParam().expected);
}

// Where the numbers come from: S after C1,1 2,1 3,0 mirrors (2,1) about (3,0) to (4,-1). Q3,3 from
// (0,0) to (6,0) puts its cubic controls two thirds of the way towards (3,3), at (2,2) and (4,2).
// T then mirrors (3,3) about (6,0) to (9,-3), which gives (8,-2) and (10,-2). In "0110,0" the
// first two digits are the arc flags 0 and 1, and 10,0 is the end point.
INSTANTIATE_TEST_SUITE_P(
    Commands, PathDataReadCommand,
    ::testing::Values(
        ReadCase{"", {}}, ReadCase{" \n\t", {}},
        ReadCase{"M1,2 L3,4 Z", {{K::MoveTo, 1, 2}, {K::LineTo, 3, 4}, {K::Close, 1, 2}}},
        // Relative commands, H/V, and Z returning to the figure start.
        ReadCase{"m1,2 l3,4 h5 v-1 H0 V0 z l1,1",
                 {{K::MoveTo, 1, 2},
                  {K::LineTo, 4, 6},
                  {K::LineTo, 9, 6},
                  {K::LineTo, 9, 5},
                  {K::LineTo, 0, 5},
                  {K::LineTo, 0, 0},
                  {K::Close, 1, 2},
                  {K::LineTo, 2, 3}}},
        // Implicit repeats: pairs after a move are lines.
        ReadCase{"M1 2 3 4 5 6", {{K::MoveTo, 1, 2}, {K::LineTo, 3, 4}, {K::LineTo, 5, 6}}},
        ReadCase{"m1 2 3 4 l1 1 1 1",
                 {{K::MoveTo, 1, 2}, {K::LineTo, 4, 6}, {K::LineTo, 5, 7}, {K::LineTo, 6, 8}}},
        // Number forms and separators.
        ReadCase{"M.5.5", {{K::MoveTo, 0.5f, 0.5f}}}, ReadCase{"M1-2", {{K::MoveTo, 1, -2}}},
        ReadCase{"M-.5-.5", {{K::MoveTo, -0.5f, -0.5f}}},
        ReadCase{"M1E-5,2e+1", {{K::MoveTo, 1e-5f, 20}}},
        ReadCase{"M +1 , 2\tL\r\n3,4", {{K::MoveTo, 1, 2}, {K::LineTo, 3, 4}}},
        ReadCase{"M1e-400,2", {{K::MoveTo, 0, 2}}},
        // S mirrors the previous curve's second control point; without one it uses the current
        // point.
        ReadCase{"M0,0 C1,1 2,1 3,0 S5,-1 6,0",
                 {{K::MoveTo, 0, 0},
                  {K::CurveTo, 1, 1},
                  {K::CurveTo, 2, 1},
                  {K::CurveTo, 3, 0},
                  {K::CurveTo, 4, -1},
                  {K::CurveTo, 5, -1},
                  {K::CurveTo, 6, 0}}},
        ReadCase{"M0,0 c1,1 2,1 3,0 s2,-1 3,0",
                 {{K::MoveTo, 0, 0},
                  {K::CurveTo, 1, 1},
                  {K::CurveTo, 2, 1},
                  {K::CurveTo, 3, 0},
                  {K::CurveTo, 4, -1},
                  {K::CurveTo, 5, -1},
                  {K::CurveTo, 6, 0}}},
        ReadCase{"M1,1 L2,2 S4,4 5,2",
                 {{K::MoveTo, 1, 1},
                  {K::LineTo, 2, 2},
                  {K::CurveTo, 2, 2},
                  {K::CurveTo, 4, 4},
                  {K::CurveTo, 5, 2}}},
        // Q and T become cubics by degree elevation; T mirrors the quadratic control point.
        ReadCase{"M0,0 Q3,3 6,0 T12,0",
                 {{K::MoveTo, 0, 0},
                  {K::CurveTo, 2, 2},
                  {K::CurveTo, 4, 2},
                  {K::CurveTo, 6, 0},
                  {K::CurveTo, 8, -2},
                  {K::CurveTo, 10, -2},
                  {K::CurveTo, 12, 0}}},
        ReadCase{"M1,1 q3,3 6,0 t6,0",
                 {{K::MoveTo, 1, 1},
                  {K::CurveTo, 3, 3},
                  {K::CurveTo, 5, 3},
                  {K::CurveTo, 7, 1},
                  {K::CurveTo, 9, -1},
                  {K::CurveTo, 11, -1},
                  {K::CurveTo, 13, 1}}},
        // A half circle of radius 5 turning through -y (sweep flag 1), flags as single digits.
        ReadCase{"M0,0 a5,5 0 0110,0",
                 {{K::MoveTo, 0, 0},
                  {K::CurveTo, 0, -5 * kQuarter},
                  {K::CurveTo, 5 - 5 * kQuarter, -5},
                  {K::CurveTo, 5, -5},
                  {K::CurveTo, 5 + 5 * kQuarter, -5},
                  {K::CurveTo, 10, -5 * kQuarter},
                  {K::CurveTo, 10, 0}}},
        // Radii too small to reach the end grow: a half circle about (5, 5) through (10, 0).
        ReadCase{"M0,0 a1 1 0 0110,10",
                 {{K::MoveTo, 0, 0},
                  {K::CurveTo, 2.761423f, -2.761423f},
                  {K::CurveTo, 7.238577f, -2.761423f},
                  {K::CurveTo, 10, 0},
                  {K::CurveTo, 12.761423f, 2.761423f},
                  {K::CurveTo, 12.761423f, 7.238577f},
                  {K::CurveTo, 10, 10}}},
        // Zero radius is a straight line; an arc onto its own start is nothing.
        ReadCase{"M0,0 A0,5 0 0 1 10,0 A5,5 0 0 1 10,0", {{K::MoveTo, 0, 0}, {K::LineTo, 10, 0}}}));

TEST(PathDataRead, ArcTakesItsCentreFromTheFlagsAndRotation)
{
    struct Case {
        const char* text;
        int curves;
        float cx, cy;
    };
    // Two circles of radius 10 pass through (0,0) and (10,0), with centres at (5, h) and (5, -h),
    // since 10² - 5² = 75 and its root is 8.66. The two flags pick the centre and the side.
    const float h = 8.660254f; // 10 * sin(60 deg)
    // The chord spans 60 degrees, so the small arc fits in one curve, and the large one of 300
    // degrees needs four.
    for (const Case& c :
         {Case{"M0,0 A10,10 0 0 1 10,0", 1, 5, h}, Case{"M0,0 A10,10 0 1 1 10,0", 4, 5, -h},
          Case{"M0,0 A10,10 0 0 0 10,0", 1, 5, -h}, Case{"M0,0 A10,10 0 1 0 10,0", 4, 5, h}}) {
        const TPathData path = read(c.text);
        ASSERT_EQ(path.Count(), 1 + 3 * c.curves) << c.text;
        // Steps over the control points, which lie off the circle; indices 3, 6 and so on are
        // curve end points.
        for (int i = 3; i < path.Count(); i += 3) {
            const TPointF p = path.Points(i).Point;
            EXPECT_NEAR(std::hypot(p.x - c.cx, p.y - c.cy), 10.0, 1e-4)
                << c.text << " element " << i;
        }
        // The end point must be the one from the text, without rounding error from the
        // trigonometry.
        EXPECT_TRUE(path.LastPoint().isExactly(TPointF(10, 0)));
    }
    // An ellipse whose x axis is turned a quarter turn: the half from (0,0) to (0,20) bulges to +x.
    const TPathData turned = read("M0,0 A10,5 90 0 1 0,20");
    // One move and two curves for the half turn, so element 3 is the middle of the arc: the centre
    // (0,10) plus the short radius of 5 along x.
    ASSERT_EQ(turned.Count(), 7);
    EXPECT_NEAR(turned.Points(3).Point.x, 5, 1e-4);
    EXPECT_NEAR(turned.Points(3).Point.y, 10, 1e-4);
}

TEST(PathDataRead, MalformedTextKeepsWhatCameBeforeTheFault)
{
    struct Case {
        QString text;
        int kept;
    };
    // Written out with 401 digits, the number exceeds the range of a double without using an
    // exponent.
    const QString longDigits = QStringLiteral("1") + QString(400, u'0');
    // A command with missing numbers adds nothing, so the incomplete C leaves only the move, while
    // complete commands before it stay. In "L3e38,0 l3e38,0" each number fits a float, but their
    // sum of 6e38 does not, and the second line is dropped.
    const std::vector<Case> cases = {
        {QStringLiteral("M1,2 L3"), 1},
        {QStringLiteral("M1,2 L"), 1},
        {QStringLiteral("M1,2 X3,4"), 1},
        {QStringLiteral("M1,,2"), 0},
        {QStringLiteral("1,2"), 0},
        {QStringLiteral("M1,2 Z 3,4"), 2},
        {QStringLiteral("M1,2 C1,2 3,4 5"), 1},
        {QStringLiteral("M1,2 A1,1 0 2 0 3,3"), 1},
        {QStringLiteral("M1,2 L3e,4"), 1},
        {QStringLiteral("M1,2 L3,4 5"), 2},
        {QStringLiteral("M1e39,0"), 0},
        {QStringLiteral("M1e999,0"), 0},
        {QStringLiteral("M0,0 L3e38,0 l3e38,0"), 2},
        {QStringLiteral("M") + longDigits + ",0", 0},
        {QStringLiteral("M1,2 Lnan,0"), 1},
        {QStringLiteral("M1,2 Linf,0"), 1},
    };
    for (const Case& c : cases) {
        TPathData path;
        // This point must vanish even when reading fails, otherwise the rows that keep 0 elements
        // would count 1.
        path.MoveTo({9, 9});
        QString error;
        EXPECT_FALSE(path.SetData(c.text, &error)) << c.text.toStdString();
        EXPECT_EQ(path.Count(), c.kept) << c.text.toStdString();
        EXPECT_FALSE(error.isEmpty()) << c.text.toStdString();
        // The error argument may be left out, and the result must be the same.
        EXPECT_FALSE(path.SetData(c.text)) << "without a message: " << c.text.toStdString();
    }
    // A long run of zeros after the point is a tiny number, not an error.
    expectElements(read(("M0." + QString(400, u'0') + "1,0").toLatin1().constData()),
                   {{K::MoveTo, 0, 0}});

    TPathData path;
    QString error;
    EXPECT_FALSE(path.SetData(QStringLiteral("M1,2 L3,x"), &error));
    // Positions count from 1: x has index 8 in the text and is reported as 9.
    EXPECT_EQ(error, QStringLiteral("Unexpected character 'x' at position 9 of the path data"));
}

TEST(PathDataRead, RandomTextNeverGivesNonFinitePoints)
{
    const QString alphabet = QStringLiteral("MmLlHhVvCcSsQqTtAaZz0123456789.-+eE ,\tx");
    // Holds all command letters in both cases, the characters of numbers and separators, and an x
    // that is no command, so both valid and broken texts can arise.
    std::mt19937 random(12345);
    // Both bounds of this distribution are inclusive, hence the size minus one.
    std::uniform_int_distribution<int> letter(0, int(alphabet.size()) - 1);
    std::uniform_int_distribution<int> length(0, 60);
    for (int round = 0; round < 3000; ++round) {
        // The valid move in front gives the random commands a current point to start from.
        QString text = QStringLiteral("M0,0 ");
        // The length is drawn once, when the loop starts.
        for (int i = length(random); i > 0; --i)
            text += alphabet[letter(random)];
        TPathData path;
        QString error;
        const bool ok = path.SetData(text, &error);
        // A message must be set exactly when reading fails.
        EXPECT_EQ(ok, error.isEmpty()) << text.toStdString();
        // Runs after failures too, because the elements kept before a fault must be finite as
        // well.
        for (const TPathPoint& e : path.elements())
            EXPECT_TRUE(e.Point.isFinite()) << text.toStdString();
    }
}

TEST(PathDataBuild, EllipseRunsClockwiseFromTheLeftMiddle)
{
    TPathData path;
    path.AddEllipse(TRectF(0, 0, 20, 10));
    // The factor scales with each half axis: 5.523 along x and 2.761 along y, so the first top
    // control point lies at x = 10 - 5.523 = 4.477.
    const float kx = 10 * kQuarter, ky = 5 * kQuarter;
    // Thirteen elements: one move and four curves of three. The last curve ends on the start, but
    // no Close is added.
    expectElements(path,
                   {{K::MoveTo, 0, 5},
                    {K::CurveTo, 0, 5 - ky},
                    {K::CurveTo, 10 - kx, 0},
                    {K::CurveTo, 10, 0},
                    {K::CurveTo, 10 + kx, 0},
                    {K::CurveTo, 20, 5 - ky},
                    {K::CurveTo, 20, 5},
                    {K::CurveTo, 20, 5 + ky},
                    {K::CurveTo, 10 + kx, 10},
                    {K::CurveTo, 10, 10},
                    {K::CurveTo, 10 - kx, 10},
                    {K::CurveTo, 0, 5 + ky},
                    {K::CurveTo, 0, 5}},
                   1e-5f);
}

TEST(PathDataBuild, ArcIsCutIntoPiecesOfAtMostNinetyDegrees)
{
    struct Case {
        float start, sweep;
        int curves;
        float endX, endY;
    };
    const TPointF center(10, 20), radius(5, 3);
    // Points follow center + (5 cos a, 3 sin a), so 90 degrees ends at (10, 23) and -90 at (10,
    // 17). A sweep of 100 needs two pieces, and 360 from 45 gives four and ends where it began.
    for (const Case& c : {Case{0, 90, 1, 10, 23}, Case{0, 180, 2, 5, 20}, Case{0, -90, 1, 10, 17},
                          Case{45, 360, 4, 10 + 5 * std::numbers::sqrt2_v<float> / 2,
                               20 + 3 * std::numbers::sqrt2_v<float> / 2},
                          Case{30, 100, 2, 10 + 5 * std::cos(130 * std::numbers::pi_v<float> / 180),
                               20 + 3 * std::sin(130 * std::numbers::pi_v<float> / 180)}}) {
        TPathData path;
        path.AddArc(center, radius, c.start, c.sweep);
        ASSERT_EQ(path.Count(), 1 + 3 * c.curves) << c.start << " " << c.sweep;
        EXPECT_EQ(path.Points(0).Kind, K::MoveTo);
        const double a = c.start * std::numbers::pi / 180;
        EXPECT_NEAR(path.Points(0).Point.x, 10 + 5 * std::cos(a), 1e-4);
        EXPECT_NEAR(path.Points(0).Point.y, 20 + 3 * std::sin(a), 1e-4);
        EXPECT_NEAR(path.LastPoint().x, c.endX, 1e-4) << c.start << " " << c.sweep;
        EXPECT_NEAR(path.LastPoint().y, c.endY, 1e-4) << c.start << " " << c.sweep;
    }
    // The control points of a quarter: along the tangents by 4/3 tan(22.5 deg) of each radius.
    TPathData quarter;
    quarter.AddArc(center, radius, 0, 90);
    expectElements(quarter, {{K::MoveTo, 15, 20},
                             {K::CurveTo, 15, 20 + 3 * kQuarter},
                             {K::CurveTo, 10 + 5 * kQuarter, 23},
                             {K::CurveTo, 10, 23}});

    // On a path that has points the curves continue from the last point, without a move.
    TPathData continued;
    continued.MoveTo({0, 0});
    continued.AddArc(center, radius, 0, 90);
    // The existing move plus three curve elements; a second move would make it 5.
    EXPECT_EQ(continued.Count(), 4);
    EXPECT_EQ(continued.Points(1).Kind, K::CurveTo);
}

TEST(PathDataFlatten, FollowsTheSegmentCountRule)
{
    struct Case {
        float flatness;
        int lines;
    };
    // A straight cubic of length 3 with evenly spread control points, after a line of length 10.
    for (const Case& c :
         {Case{0.3f, 10}, Case{1.0f, 3}, Case{1.5f, 1}, Case{0.01f, 60}, Case{0, 60}}) {
        TPathData path;
        path.MoveTo({0, 0});
        path.LineTo({10, 0});
        path.CurveTo({11, 0}, {12, 0}, {13, 0});
        path.ClosePath();
        path.Flatten(c.flatness);
        // Move, first line and Close stay as they are; only the curve's three elements are
        // replaced.
        ASSERT_EQ(path.Count(), 3 + c.lines) << c.flatness;
        EXPECT_EQ(path.Points(1).Kind, K::LineTo);
        EXPECT_EQ(path.Points(path.Count() - 1).Kind, K::Close);
        for (int i = 2; i < 2 + c.lines; ++i)
            EXPECT_EQ(path.Points(i).Kind, K::LineTo);
        EXPECT_TRUE(path.Points(path.Count() - 2).Point.isExactly(TPointF(13, 0)));
        // With a single line there is no inner point to check, and the step below would divide by
        // zero.
        if (c.lines > 1) {
            // The first piece runs from the curve's start to its own start: zero length.
            EXPECT_TRUE(path.Points(2).Point.isExactly(TPointF(10, 0))) << c.flatness;
            // Points at t = i/(n - 1).
            const double step = 3.0 / (c.lines - 1);
            // For 10 lines the step is 3 / 9, so the loop checks 10, 10.33 and so on up to 12.67;
            // the end at 13 has been checked exactly above.
            for (int i = 0; i < c.lines - 1; ++i)
                EXPECT_NEAR(path.Points(2 + i).Point.x, 10 + i * step, 1e-5) << c.flatness;
        }
    }
}

TEST(PathDataFlatten, ShortCurveBecomesOneLine)
{
    TPathData path;
    path.MoveTo({5, 5});
    path.CurveTo({5.1f, 5.1f}, {5.3f, 5.1f}, {5.4f, 5}); // about 0.45 long
    path.Flatten(0.3f);
    // The tolerance of 0 demands the exact end points; the control points must leave no trace.
    expectElements(path, {{K::MoveTo, 5, 5}, {K::LineTo, 5.4f, 5}}, 0);
}

// Curves of absurd size each hit the cap of one curve; together they must still fit the budget
// of the whole path, every curve getting its share.
TEST(PathDataFlatten, ManyHugeCurvesShareTheBudgetOfThePath)
{
    constexpr int kCurves = 1500;
    // Each curve leaves the origin and returns to it, with its second control point at x = 3e38,
    // close to the largest float. The pairs appended below repeat the C command implicitly.
    QString text = QStringLiteral("M0 0C0 0 3e38 0 0 0");
    for (int i = 1; i < kCurves; ++i)
        text += QStringLiteral(" 0 0 3e38 0 0 0");
    TPathData path;
    ASSERT_TRUE(path.SetData(text));
    ASSERT_EQ(path.Count(), 1 + 3 * kCurves);
    path.Flatten(0.05f);
    // One move, the budget of 250000 lines, and up to one extra line per curve for rounding; an
    // even share is about 166 lines.
    EXPECT_LE(path.Count(), 1 + 250000 + kCurves);
    // The lower bound makes sure that the budget is really used and curves do not collapse to
    // single lines.
    EXPECT_GE(path.Count(), 200000);
    // ASSERT stops at the first wrong kind, where EXPECT could print hundreds of thousands of
    // messages.
    for (int i = 1; i < path.Count(); ++i)
        ASSERT_EQ(path.Points(i).Kind, K::LineTo) << i;
    EXPECT_TRUE(path.LastPoint().isExactly(TPointF(0, 0)));
    // Every curve still bulges out: the middle of the last one is far from the origin.
    EXPECT_GT(path.Points(path.Count() - (path.Count() - 1) / kCurves / 2).Point.x, 1e37f);
}

TEST(PathDataSharing, CopiesShareUntilOneIsWritten)
{
    TPathData original;
    original.MoveTo({0, 0});
    original.CurveTo({1, 0}, {2, 0}, {3, 0});
    TPathData copy = original;
    EXPECT_TRUE(copy.sharesDataWith(original));
    (void)copy.Data();
    (void)copy.GetBounds();
    // Writing out the text and asking for the bounds are reads and must not separate the copies.
    EXPECT_TRUE(copy.sharesDataWith(original));

    copy.Flatten(0.3f);
    // The first real change detaches the copy, so the original keeps its four elements, curve
    // included.
    EXPECT_FALSE(copy.sharesDataWith(original));
    EXPECT_EQ(original.Count(), 4);
    EXPECT_EQ(original.Points(1).Kind, K::CurveTo);

    TPathData lines = copy;
    lines.Flatten(0.3f); // nothing to flatten: still shared
    EXPECT_TRUE(lines.sharesDataWith(copy));
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    // One move and ten lines from 3 / 0.3; clearing the path that shared this data must not empty
    // it.
    EXPECT_EQ(copy.Count(), 11);

    TPathData moved = original;
    moved.Translate(1, 2);
    EXPECT_TRUE(original.LastPoint().isExactly(TPointF(3, 0)));
    EXPECT_TRUE(moved.LastPoint().isExactly(TPointF(4, 2)));
}

TEST(PathDataBuild, ElementsTransformsAndBounds)
{
    TPathData path;
    EXPECT_TRUE(path.LastPoint().isExactly(TPointF()));
    // An empty path answers with a default point and an empty rectangle.
    EXPECT_TRUE(path.GetBounds().isEmpty());
    path.LineToRel({1, 1}); // from (0, 0) when empty
    path.MoveTo({2, 3});
    path.LineToRel({4, -1});
    path.ClosePath(); // carries the figure's start
    // Starts from (2, 3), the point stored in Close, and not from (6, 2) where the last line
    // ended.
    path.LineToRel({1, 1});
    expectElements(path,
                   {{K::LineTo, 1, 1},
                    {K::MoveTo, 2, 3},
                    {K::LineTo, 6, 2},
                    {K::Close, 2, 3},
                    {K::LineTo, 3, 4}},
                   0);
    // The arguments are left, top, right and bottom: x runs from 1 to 6 and y from 1 to 4.
    EXPECT_EQ(path.GetBounds(), TRectF(1, 1, 6, 4));

    // The left factor is applied first: (2, 3) turns to (-3, 2) and then moves to (7, 2). The
    // other order would give (-3, 12).
    path.ApplyMatrix(TMatrix::rotation(std::numbers::pi / 2) * TMatrix::translation(10, 0));
    // A quarter turn takes (x, y) to (-y, x): clockwise on screen.
    EXPECT_NEAR(path.Points(1).Point.x, 7, 1e-5);
    EXPECT_NEAR(path.Points(1).Point.y, 2, 1e-5);

    TPathData ellipse;
    ellipse.AddEllipse(TRectF(0, 0, 20, 10));
    ellipse.ClosePath();
    const QPainterPath painter = ellipse.toPainterPath();
    // One move and four curves of three elements; the last curve already ends on the start, so
    // closing adds no line.
    EXPECT_EQ(painter.elementCount(), 13);
    EXPECT_NEAR(painter.boundingRect().width(), 20, 1e-3);
    EXPECT_NEAR(painter.boundingRect().height(), 10, 1e-3);
}
