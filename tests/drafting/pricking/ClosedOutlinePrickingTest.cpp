/*
 * Clicks on closed outlines with the stitching tool and checks the ring of holes that results: how
 * many there are, where they start, how far apart they lie and how they link. Most tests choose a
 * fixed or automatic pitch, add an outline and click a point on it. A finished ring is one undo
 * step and hands over to the select tool, so a test that pricks twice must press the stitching
 * tool again. A refused outline changes nothing and leaves the tool pressed. The last test calls
 * the chain search directly, without a click.
 */
#include "drafting/pricking/ClosedChain.h"
#include "drafting/pricking/ClosedOutlineFixture.h"
#include "editor/snapping/Snapping.h"
#include "editor/tools/SelectTool.h"
#include "model/geometry/Geometry.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPitchTolerance = 0.005f;

// The chord that divides a circle of radius r into n equal steps.
double evenChord(double r, int n)
{
    // Each step spans an angle of 2*pi/n, and its chord is twice the radius times the sine of half
    // that angle. For r = 20 and n = 31 this gives about 4.047.
    return 2 * r * std::sin(std::numbers::pi / n);
}

TEST_F(ClosedOutlineFixture, CircleWithFixedPitchIsPrickedAllRoundInOneStep)
{
    useFixedPitch(4);
    addEllipse({50, 60}, 40, 40);
    const int steps = undoSteps();
    clickAt({50, 80});

    const std::vector<const TKV_Path*> made = holes();
    // 31 steps of 4 mm leave the 32nd position 1.45 mm short of the start: no hole there.
    ASSERT_EQ(made.size(), 31u);
    // The outline's own first point (its path starts with a move to the centre).
    EXPECT_EQ(made.front()->storedCenter(), TPointF(30, 60));
    // The closing gap is not among these spacings. It is wider here, about 5.45 mm: one full step
    // plus the 1.45 mm left over.
    for (const float spacing : spacings())
        EXPECT_NEAR(spacing, 4.0f, kPitchTolerance);
    for (const TKV_Path* hole : made)
        EXPECT_NEAR(distanceOf(hole->storedCenter(), {50, 60}), 20.0f, 0.3f);
    expectRing();
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(editor().Tools().pressed().name(), TSelectTool::toolName());
    EXPECT_FALSE(tool().run().isRunning());
    EXPECT_EQ(controls().lblNumOfStitches, QStringLiteral("# of Pricked Holes:31  "));
    EXPECT_EQ(controls().lblLength, QStringLiteral("Auto pitch: 4.000mm  "));
    EXPECT_TRUE(m_started.host.messages.isEmpty());
}

TEST_F(ClosedOutlineFixture, AutoPitchClosesTheCircleEvenly)
{
    useAutoPitch(4);
    addEllipse({50, 60}, 40, 40);
    clickAt({50, 80});

    const std::vector<const TKV_Path*> made = holes();
    ASSERT_EQ(made.size(), 31u);
    // The 1.45 mm that a fixed pitch leaves over is spread across 31 intervals, about 0.047 mm
    // each, so the count stays at 31 and the pitch grows instead.
    const float pitch = float(evenChord(20, 31));
    for (const float spacing : spacings())
        EXPECT_NEAR(spacing, pitch, kPitchTolerance);
    // spacings() omits the step from the last hole to the first, so it is checked by itself, with
    // a wider tolerance.
    EXPECT_NEAR(distanceOf(made.back()->storedCenter(), made.front()->storedCenter()), pitch,
                0.1f);
    expectRing();
    EXPECT_EQ(controls().lblNumOfStitches, QStringLiteral("# of Pricked Holes:31  "));
    EXPECT_EQ(controls().lblLength, QStringLiteral("Auto pitch: 4.048mm  "));
}

TEST_F(ClosedOutlineFixture, RectangleOfFourLinesIsPrickedFromTheClickedSidesStart)
{
    useFixedPitch(4);
    addRectangle({10, 20}, 40, 20);
    clickAt({30, 20});

    const std::vector<const TKV_Path*> made = holes();
    // Both side lengths are multiples of 4, so the 120 mm outline takes exactly 30 steps and a
    // hole falls on every corner.
    ASSERT_EQ(made.size(), 30u);
    EXPECT_EQ(made.front()->storedCenter(), TPointF(10, 20));
    for (const TPointF corner : {TPointF(50, 20), TPointF(50, 40), TPointF(10, 40)}) {
        SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
        EXPECT_TRUE(std::any_of(made.begin(), made.end(), [&corner](const TKV_Path* hole) {
            return distanceOf(hole->storedCenter(), corner) < kPitchTolerance;
        }));
    }
    for (const float spacing : spacings())
        EXPECT_NEAR(spacing, 4.0f, kPitchTolerance);
    expectRing();
}

TEST_F(ClosedOutlineFixture, EllipseIsPrickedOnItsOutlineNotAtItsCentre)
{
    useFixedPitch(4);
    addEllipse({50, 60}, 60, 30);
    clickAt({50, 75});

    const std::vector<const TKV_Path*> made = holes();
    // A lower bound only: the outline is about 145 mm round, enough for some 36 holes.
    ASSERT_GT(made.size(), 25u);
    for (const TKV_Path* hole : made) {
        const TPointF c = hole->storedCenter();
        // With half axes of 30 and 15, u * u + v * v is 1 on the ellipse and 0 at its centre, so a
        // hole at the centre would fail clearly.
        const double u = (c.x - 50) / 30.0;
        const double v = (c.y - 60) / 15.0;
        EXPECT_NEAR(u * u + v * v, 1.0, 0.05) << c.x << ", " << c.y;
    }
    expectRing();
}

TEST_F(ClosedOutlineFixture, HolesAlreadyThereAreKeptAndStillCount)
{
    useFixedPitch(4);
    addEllipse({50, 60}, 40, 40);
    clickAt({50, 80});
    // The first ring ended with the select tool pressed. The undo count is read after that ring,
    // so the second click must add nothing to it.
    editor().sbToolsClick(TStitchTool::toolName());
    const int steps = undoSteps();
    clickAt({50, 80});
    EXPECT_EQ(holes().size(), 31u);
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(controls().lblNumOfStitches, QStringLiteral("# of Pricked Holes:31  "));
}

TEST_F(ClosedOutlineFixture, SmallOutlinesAndTinyPitchesEndTheWalk)
{
    struct Case {
        const char* what;
        double pitch;
        TPointF centre;
        size_t holes;
    };
    // Circles of radius 1 (6.28 mm round).
    const Case cases[] = {
        {"smaller than the pitch circle: one hole at the start", 4, {50, 60}, 1},
        // The probe of 0.1 mm is a coarse polygon: its crossings lie a little nearer than 0.1.
        {"a pitch of 0 is walked at 0.1 mm", 0, {80, 60}, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor().sbToolsClick(TStitchTool::toolName());
        useFixedPitch(c.pitch);
        addEllipse(c.centre, 2, 2);
        // The drawing is not cleared between cases, so the holes of the earlier circle have to be
        // subtracted.
        const size_t before = holes().size();
        // This point lies on the circle. In the first case the outline is only 2 mm across, so
        // nothing on it is 4 mm from the start and the walk finds no second position.
        clickAt(c.centre + TPointF(0, 1));
        ASSERT_EQ(holes().size() - before, c.holes);
        // A lone hole is no ring: it does not lead on to itself.
        if (c.holes == 1) {
            EXPECT_EQ(holes().back()->NextStitchID(), -1);
        }
        EXPECT_TRUE(m_started.host.messages.isEmpty());
    }
}

TEST_F(ClosedOutlineFixture, OpenOrBranchedChainsAreLeftAlone)
{
    useFixedPitch(4);
    // Two lines meeting at one end only, and a T of three lines.
    addLine({10, 20}, {30, 20});
    addLine({30, 20}, {30, 40});
    addLine({60, 20}, {80, 20});
    addLine({80, 20}, {70, 40});
    addLine({70, 40}, {60, 20});
    addLine({70, 40}, {70, 60});
    const int steps = undoSteps();
    // The clicks land on the open pair, on a side of the closed triangle and on the tail at its
    // corner (70, 40). Three line ends meet at that corner, so even the triangle's own side is
    // refused.
    for (const TPointF click : {TPointF(20, 20), TPointF(70, 20), TPointF(70, 50)}) {
        clickAt(click);
        EXPECT_TRUE(holes().empty());
        EXPECT_EQ(undoSteps(), steps);
        EXPECT_EQ(editor().Tools().pressed().name(), TStitchTool::toolName());
    }
}

TEST_F(ClosedOutlineFixture, ClosedChainSearch)
{
    // The lambda relies on a newly added shape being the last in the list. The reference is kept
    // while more shapes are added.
    const TKV_Path& a = [this]() -> const TKV_Path& {
        addLine({10, 20}, {30, 20});
        return *editor().PathList().shapes().back();
    }();
    addLine({40, 50}, {30, 20}); // reversed: joins a's end with its end
    addLine({40, 50}, {10, 20});
    const TKV_Path& open = [this]() -> const TKV_Path& {
        addLine({60, 20}, {80, 20});
        return *editor().PathList().shapes().back();
    }();
    addLine({80, 20}, {80, 40});
    // Starts and ends at (10, 70), so this curve is a closed chain all by itself.
    TKV_Path& loop = addBezier({10, 70}, {40, 60}, {40, 90}, {10, 70});
    const TKV_Path& branched = [this]() -> const TKV_Path& {
        addLine({120, 20}, {140, 20});
        return *editor().PathList().shapes().back();
    }();
    addLine({140, 20}, {130, 40});
    addLine({130, 40}, {120, 20});
    addLine({130, 40}, {130, 60});

    const TSnapping& snapping = editor().Snapping();
    // The chain begins with the shape that was asked about. The open pair and the triangle with a
    // tail both give an empty chain.
    const std::vector<const TKV_Path*> triangle = findClosedChain(snapping, a);
    ASSERT_EQ(triangle.size(), 3u);
    EXPECT_EQ(triangle.front(), &a);
    EXPECT_TRUE(findClosedChain(snapping, open).empty());
    EXPECT_EQ(findClosedChain(snapping, loop), std::vector<const TKV_Path*>{&loop});
    EXPECT_TRUE(findClosedChain(snapping, branched).empty());
}

} // namespace
