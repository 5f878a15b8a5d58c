/*
 * Drives the stitch tool with clicks on real lines and checks the holes that a route lays between
 * two vertices. The first click starts a run and the click on the far vertex walks the connected
 * lines, lays the holes as one undo step and ends the run. The tests then read the hole centres,
 * the links between holes, the undo count and the two labels. Fixed pitch keeps the chosen spacing
 * and reports a better one; auto pitch lays the holes at the better one.
 */
#include "drafting/pricking/RouteFixture.h"

#include "editor/document/Document.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "platform/RecordingCanvas.h"

namespace {

// Runs are started at a shape end and continued by a click on the route's end vertex, away from
// the fixture's line.
class RoutePrickingTest : public RouteFixture {
  protected:
    // Adds two undo steps, one for the line and one for the holes. The route starts at x = 0, so
    // hole i is expected at i times the pitch.
    void prickLine(float length, float y = 30)
    {
        line({0, y}, {length, y});
        clickAt({0, y});
        clickAt({length, y});
    }
    // The centres of the holes at height y.
    std::vector<TPointF> centres(float y = 30)
    {
        std::vector<TPointF> out;
        for (const TKV_Path* hole : holes()) {
            // The band of 1 mm keeps rows apart when several lines are pricked in one test:
            // lengths 40 and 41 lie at y = 400 and 410.
            if (std::fabs(hole->storedCenter().y - y) < 1)
                out.push_back(hole->storedCenter());
        }
        return out;
    }
};

TEST_F(RoutePrickingTest, TheRouteAClickWouldFollowIsDrawnBeforeTheClick)
{
    line({0, 30}, {20, 30});
    line({20, 30}, {20, 60});
    clickAt({0, 30});
    ASSERT_TRUE(tool().run().isRunning());
    const TAlphaColor routeColor = editor().Display().BackgroundColors().StrokeDefs.RulerPathColor;
    // The sticky snap point stands in for the mouse resting on a vertex, and is cleared again so
    // that one probe does not affect the next. Filtering by colour leaves out whatever else the
    // preview draws as a path.
    const auto routeStrokes = [&](const TPointF& at) {
        editor().Snap().setSticky(at);
        TRecordingCanvas canvas;
        tool().paintPreview(canvas);
        editor().Snap().clearSticky();
        std::vector<QRectF> strokes;
        for (const TCanvasEntry* path : canvas.entriesOf(TCanvasCall::DrawPath)) {
            if (path->Color == routeColor)
                strokes.push_back(path->Bounds);
        }
        return strokes;
    };
    // Around the corner to the far end: both lines.
    const std::size_t holesBefore = holes().size();
    const std::vector<QRectF> strokes = routeStrokes({20, 60});
    ASSERT_EQ(strokes.size(), 2u);
    // A default QRectF is null, and uniting it with a rectangle gives that rectangle, so the
    // screen origin does not slip into the bounds.
    QRectF covered;
    for (const QRectF& r : strokes)
        covered |= r;
    const QPointF from = editor().View().realToScreen({0, 30}).toQPointF();
    const QPointF to = editor().View().realToScreen({20, 60}).toQPointF();
    EXPECT_NEAR(covered.left(), from.x(), 1);
    EXPECT_NEAR(covered.top(), from.y(), 1);
    EXPECT_NEAR(covered.right(), to.x(), 1);
    EXPECT_NEAR(covered.bottom(), to.y(), 1);
    EXPECT_TRUE(routeStrokes({7, 45}).empty()) << "no vertex there, no route";
    EXPECT_EQ(holes().size(), holesBefore) << "the preview pricks nothing";
}

// At 41 mm the eleventh hole falls at 40, and the missing 1 mm spread over 10 intervals gives 4.1.
// At 42 mm the gap is half a pitch, so the end becomes a twelfth hole and the estimate is 42 / 11
// = 3.818.
TEST_F(RoutePrickingTest, FixedPitchLaysTheWalkAndReportsTheBetterPitch)
{
    struct Case {
        float length;
        size_t holes;
        const char* pitchText;
    };
    const Case cases[] = {
        {40, 11, "Estimated best pitch: 4.000mm  "},
        {41, 11, "Estimated best pitch: 4.100mm  "},
        {42, 12, "Estimated best pitch: 3.818mm  "},
        {43, 12, "Estimated best pitch: 3.909mm  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const float y = 10 * c.length; // far apart: holes of one case do not crowd the next
        useFixedPitch(4);
        const int stepsBefore = undoSteps();
        prickLine(c.length, y);
        const std::vector<TPointF> at = centres(y);
        ASSERT_EQ(at.size(), c.holes);
        // Only the first eleven holes lie on multiples of 4; a twelfth sits on the line's end, at
        // 42 or 43.
        for (size_t i = 0; i < 11; ++i)
            EXPECT_NEAR(at[i].x, 4.0f * float(i), kTol);
        EXPECT_EQ(controls().lblNumOfStitches,
                  QStringLiteral("# of Pricked Holes:%1  ").arg(c.holes));
        EXPECT_EQ(controls().lblLength, QString::fromLatin1(c.pitchText));
        EXPECT_EQ(undoSteps(), stepsBefore + 2); // the line and the holes
        EXPECT_FALSE(tool().run().isRunning());
    }
}

TEST_F(RoutePrickingTest, AutoPitchSpreadsTheHolesOverTheWholeRoute)
{
    useAutoPitch(4);
    prickLine(41);
    const std::vector<TPointF> at = centres();
    ASSERT_EQ(at.size(), 11u);
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i].x, 4.1f * float(i), kTol);
    // Compared without kTol, unlike the holes before it: the last one belongs on the vertex.
    EXPECT_EQ(at.back(), TPointF(41, 30));
    EXPECT_EQ(controls().lblLength, QStringLiteral("Auto pitch: 4.100mm  "));
    // One chain from the first hole to the last.
    const std::vector<const TKV_Path*> made = holes();
    for (size_t i = 0; i + 1 < made.size(); ++i)
        EXPECT_EQ(made[i]->NextStitchID(), made[i + 1]->ID());
}

// The route is 30 + 21 = 51 mm long, no multiple of 4, so the pitch has to be adjusted for the
// last hole to meet the end.
TEST_F(RoutePrickingTest, AutoPitchPutsTheLastHoleOnTheEndOfAnLRoute)
{
    useAutoPitch(4);
    line({0, 30}, {30, 30});
    line({30, 30}, {30, 51});
    clickAt({0, 30});
    clickAt({30, 51});
    const std::vector<const TKV_Path*> made = holes();
    ASSERT_GT(made.size(), 10u);
    EXPECT_EQ(made.front()->storedCenter(), TPointF(0, 30));
    EXPECT_EQ(made.back()->storedCenter(), TPointF(30, 51));
    EXPECT_TRUE(m_started.host.messages.isEmpty());
}

// 5200 mm at 0.5 mm would take 10400 steps, which is past the walk's limit. The run still ends,
// and the label shows 0 because no pitch was found.
TEST_F(RoutePrickingTest, AnEndlessWalkWarnsOnceAndPlacesNothing)
{
    useAutoPitch(0.5);
    const int stepsBefore = undoSteps();
    line({0, 30}, {5200, 30});
    clickAt({0, 30});
    clickAt({5200, 30});
    EXPECT_EQ(m_started.host.messages, QStringList{QStringLiteral("Endless loop error")});
    EXPECT_TRUE(holes().empty());
    EXPECT_EQ(undoSteps(), stepsBefore + 1); // the line only
    EXPECT_EQ(controls().lblLength, QStringLiteral("Auto pitch: 0.000mm  "));
    EXPECT_FALSE(tool().run().isRunning());
}

// Start and end coincide, so there is a single hole and no interval to spread a gap over; the
// estimate stays at the chosen 4 mm.
TEST_F(RoutePrickingTest, ClickingTheOriginAgainLaysOneHoleAtThePitch)
{
    useFixedPitch(4);
    line({0, 30}, {40, 30});
    clickAt({0, 30});
    clickAt({0, 30});
    EXPECT_EQ(centres(), std::vector<TPointF>{TPointF(0, 30)});
    EXPECT_EQ(controls().lblLength, QStringLiteral("Estimated best pitch: 4.000mm  "));
    EXPECT_FALSE(tool().run().isRunning());
}

// From the hole at 4 to the end at 40 are nine pitches: nine new holes and the two of the press
// make eleven. A second hole at 4 would make it twelve.
TEST_F(RoutePrickingTest, ARouteAfterAPressGoesOnFromTheLastHoleWithoutDoublingIt)
{
    useFixedPitch(4);
    line({0, 30}, {40, 30});
    clickAt({0, 30});
    clickAt({4, 30}); // a press of the two-blade iron: holes at 0 and 4
    ASSERT_EQ(centres().size(), 2u);
    clickAt({40, 30});
    const std::vector<TPointF> at = centres();
    ASSERT_EQ(at.size(), 11u);
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i].x, 4.0f * float(i), kTol);
    // The new holes continue the chain of the press.
    EXPECT_EQ(holes()[1]->NextStitchID(), holes()[2]->ID());
    // The holes of the press are one step, the route's another.
    editor().Document().undo();
    EXPECT_EQ(centres().size(), 2u);
}

} // namespace
