/*
 * Lays the holes along a selected line out on a new straight line, stretched or not, and checks
 * the result, the walk that orders the holes and the factor that scales them. `extract()` puts the
 * mouse where the walk should begin and runs the command, which takes its length settings from the
 * scripted dialog. Sources and copies are told apart by selection: afterwards the new shapes are
 * the selected ones. The last two tests call the walk and the factor directly, without an editor.
 */
#include "drafting/boxstitch/LengthAdjust.h"
#include "drafting/boxstitch/StretchWalk.h"
#include "drafting/holes/HolesFixture.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/view/ViewBoundary.h"
#include "editor/view/ViewTransform.h"


namespace {

class TScriptedLengthAdjust : public ILengthAdjustDialog {
  public:
    std::optional<TLengthAdjustValues> answer; // nothing: cancelled
    bool execute(TLengthAdjustValues& values) override
    {
        if (answer)
            values = *answer;
        return bool(answer);
    }
};

class StretchedLineTest : public HolesFixture {
  protected:
    StretchedLineTest() { editor().Dialogs().connect<ILengthAdjustDialog>(&m_dialog); }
    // The dialog is a member and dies before the base fixture, so the editor must let go of its
    // pointer first.
    ~StretchedLineTest() override { editor().Dialogs().connect<ILengthAdjustDialog>(nullptr); }

    // The stretch with the mouse at `mouse` (mm).
    void extract(const TPointF& mouse)
    {
        editor().Mouse().setLastMousePos(editor().View().realToScreen(mouse));
        ASSERT_TRUE(execute("actExtractAsBoxStitchLine"));
    }
    std::vector<const TKV_Path*> selectedOf(TShapeKind kind)
    {
        std::vector<const TKV_Path*> out;
        for (const TKV_Path* s : editor().PathList().shapes())
            if (s->Selected() && s->is(kind))
                out.push_back(s);
        return out;
    }

    // Ten holes 4 mm apart (from x = 2) on the selected line (0, 0)-(40, 0), stretched from its
    // start: the new line lies 10 mm below the drawing from its left edge, the new holes at
    // `spacing` centred on it and turned along it, the ends marked on both sides, one undo step.
    void expectStretched(const TLengthAdjustValues& values, float spacing, float lineLength)
    {
        addLine({0, 0}, {40, 0});
        std::vector<TKV_Path*> sources;
        for (int i = 0; i < 10; ++i)
            sources.push_back(addHole({float(2 + 4 * i), 0}));
        // Measured before the command runs, since the new line enlarges the drawing.
        const TRectF bounds = getBoundaryOfShapes(editor().PathList());
        const int steps = undoSteps();
        m_dialog.answer = values;
        extract({-1, 0});

        const std::vector<const TKV_Path*> lines = selectedOf(TShapeKind::Line);
        const std::vector<const TKV_Path*> made = selectedOf(TShapeKind::Hole);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(made.size(), 10u);
        const float baseY = bounds.Bottom + 10;
        EXPECT_EQ(lines[0]->StartPt(), TPointF(bounds.Left, baseY));
        EXPECT_NEAR(lines[0]->EndPt().x - bounds.Left, lineLength, 1e-3);
        EXPECT_EQ(lines[0]->EndPt().y, baseY);
        for (size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(i);
            // Half a spacing is left before the first hole: at 4 mm the holes stand at 2, 6 and so
            // on up to 38 on a line of 40. The index fits only if the list holds the new holes in
            // walking order.
            EXPECT_NEAR(made[i]->storedCenter().x - bounds.Left, spacing * (float(i) + 0.5f),
                        1e-3);
            EXPECT_EQ(made[i]->storedCenter().y, baseY);
            EXPECT_EQ(made[i]->Rotation(), -90.0f);
            EXPECT_EQ(made[i]->PrickingIron(), &iron());
        }
        EXPECT_EQ(made.front()->Color(), 0xFF90EE90u);
        EXPECT_EQ(made.back()->Color(), 0xFFFF0000u);
        EXPECT_EQ(sources.front()->Color(), 0xFF90EE90u);
        EXPECT_EQ(sources.back()->Color(), 0xFFFF0000u);
        EXPECT_EQ(undoSteps(), steps + 1);
    }

    TScriptedLengthAdjust m_dialog;
};

TEST_F(StretchedLineTest, WithoutAdjustmentTheHolesKeepTheirSpacing)
{
    expectStretched(TLengthAdjustValues(), 4.0f, 40.0f);
}

TEST_F(StretchedLineTest, ARatioShrinksTheLineAndTheSpacing)
{
    TLengthAdjustValues values;
    values.Mode = TLengthAdjustValues::TMode::UseRatio;
    values.nbAdjustRate = -1.5;
    // A rate of -1.5 percent gives the factor 0.985: 4 mm becomes 3.94 and 40 mm becomes 39.4.
    expectStretched(values, 3.94f, 39.4f);
}

TEST_F(StretchedLineTest, AnActualLengthStretchesTheLineToIt)
{
    TLengthAdjustValues values;
    values.Mode = TLengthAdjustValues::TMode::UseLength;
    values.nbLength = 80;
    expectStretched(values, 8.0f, 80.0f);
}

TEST_F(StretchedLineTest, ALoneHoleAtTheStartIsTurnedAlongTheLineToo)
{
    // An answer with default values accepts the dialog without adjusting anything; an empty answer
    // would cancel it.
    m_dialog.answer = TLengthAdjustValues();
    addLine({0, 0}, {40, 0});
    addHole({0, 0});
    extract({0, 0});
    const std::vector<const TKV_Path*> made = selectedOf(TShapeKind::Hole);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->Rotation(), -90.0f);
}

TEST_F(StretchedLineTest, CancelledOrWithoutSelectionNothingIsMade)
{
    addLine({0, 0}, {40, 0});
    addHole({2, 0});
    const int steps = undoSteps();
    extract({0, 0}); // cancelled
    m_dialog.answer = TLengthAdjustValues();
    // The dialog would now be accepted, so the missing selection alone has to stop the command.
    editor().Selection().deselectAll();
    extract({0, 0});
    EXPECT_EQ(holes().size(), 1u);
    EXPECT_EQ(undoSteps(), steps);
}

// A winding chain: after the long second piece, the last short piece has both ends nearer to
// the walk than the second piece's far end, but only the touching piece continues the chain.
TEST(StretchWalk, FollowsTheTouchingPieceBeforeTheNearestOne)
{
    struct Piece {
        TPointF a, b, hole;
    };
    // At (0, 30) the last piece's ends are about 7.1 and 5.8 away and the second piece's far end
    // is 40 away, yet the second piece starts right there.
    const Piece pieces[] = {
        {{0, 0}, {0, 30}, {0, 15}},         {{0, 30}, {40, 30}, {20, 30}},
        {{40, 30}, {40, 35}, {40, 32.5f}},  {{40, 35}, {5, 35}, {22.5f, 35}},
        {{5, 35}, {5, 33}, {5, 34}},
    };
    std::vector<std::unique_ptr<TKV_Path>> owned;
    std::vector<const TKV_Path*> shapes;
    std::vector<const TKV_Path*> pool;
    for (const Piece& p : pieces) {
        owned.push_back(std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1, TStrokeDash::Solid, -1));
        owned.back()->drawLinePath(p.a, p.b);
        shapes.insert(shapes.begin(), owned.back().get()); // listed last piece first
        owned.push_back(std::make_unique<TKV_Path>(36, 0xFFFFFFFFu, 1, TStrokeDash::Solid, -1));
        owned.back()->setShapeType(shapetype::Hole);
        owned.back()->setCenter(p.hole);
        // Reversed like the shapes, so the expected order can only come from the geometry.
        pool.insert(pool.begin(), owned.back().get());
    }
    const TStretchWalk walk = walkHolesAlongShapes(shapes, pool, {0, -1});
    std::vector<TPointF> order;
    for (const TKV_Path* hole : walk.Walked)
        order.push_back(hole->storedCenter());
    EXPECT_EQ(order, (std::vector<TPointF>{{0, 15}, {20, 30}, {40, 32.5f}, {22.5f, 35}, {5, 34}}));
    // The pieces measure 30, 40, 5, 35 and 2, together 112. Each distance is the length of the
    // pieces before plus the way along the hole's own piece: 30 + 20 = 50, 70 + 2.5 = 72.5, 75 +
    // 17.5 = 92.5.
    EXPECT_EQ(walk.Distances, (std::vector<double>{15, 50, 72.5, 92.5, 111}));
    EXPECT_DOUBLE_EQ(walk.Total, 112);
}

TEST(LengthAdjust, StretchFactor)
{
    using TMode = TLengthAdjustValues::TMode;
    TLengthAdjustValues values;
    EXPECT_EQ(values.stretchFactor(40), 1.0);
    values.Mode = TMode::UseRatio;
    // The rate is left at its default, which gives 1 - 1.5 / 100.
    EXPECT_DOUBLE_EQ(values.stretchFactor(40), 0.985);
    values.Mode = TMode::UseLength;
    values.nbLength = 80;
    EXPECT_DOUBLE_EQ(values.stretchFactor(40), 2.0);
    // A line without length cannot be scaled to 80, so the factor falls back to 1.
    EXPECT_EQ(values.stretchFactor(0), 1.0);
}

} // namespace
