/*
 * Checks the box joint generator at two levels. The path tests call makeBoxJointPaths with a set
 * of values and examine the cut, score and engrave paths it returns. They pick an edge by counting
 * moves, because an edge begins with its own move, so the edge numbers depend on the order in
 * which the panels are drawn. The command tests run the whole command in a started editor, with a
 * fake dialog giving the user's answers, and check the shapes, their pallets and the undo steps.
 */
#include "generators/GeneratorFixture.h"

#include "editor/pallets/Pallets.h"
#include "generators/boxjoint/BoxJointCommand.h"
#include "model/shape/KV_Path.h"

namespace {

struct PathCounts {
    int moves = 0;
    int lines = 0;
};

PathCounts countOf(const TPathData& path)
{
    PathCounts counts;
    // Whatever is not a MoveTo counts as a line.
    for (const TPathPoint& point : path.elements())
        (point.Kind == TPathPointKind::MoveTo ? counts.moves : counts.lines) += 1;
    return counts;
}

// The lines of one edge (from its move up to the next move).
std::vector<TPointF> edgePoints(const TPathData& path, int edge)
{
    std::vector<TPointF> points;
    // Starts at -1 so that the first move makes it edge 0. The move's own point is part of the
    // result, and an index past the last edge gives an empty list.
    int moves = -1;
    for (const TPathPoint& point : path.elements()) {
        if (point.Kind == TPathPointKind::MoveTo)
            ++moves;
        if (moves == edge)
            points.push_back(point.Point);
        if (moves > edge)
            break;
    }
    return points;
}

TEST(BoxJointPaths, pinCountsFollowTheFreeLengthAndAreAtLeastOne)
{
    // The free length is the length less two boards: 45 - 3 - 3 = 39. Three pins of 5 and the two
    // gaps between them take 25 and leave 7 at either end, the margin the next test looks for;
    // four pins and three gaps would take 35 and leave 2. At length 10 just 4 are free, less than
    // one pin, and the answer is still one.
    EXPECT_EQ(calcNumOfPins(45, 3, 3, 5), 3);
    EXPECT_EQ(calcNumOfPins(60, 3, 3, 5), 4);
    EXPECT_EQ(calcNumOfPins(50, 3, 3, 5), 3);
    EXPECT_EQ(calcNumOfPins(10, 3, 3, 5), 1);
    EXPECT_EQ(calcNumOfPins(20, 3, 3, 5), 1);
}

TEST(BoxJointPaths, defaultBoxStartsTheBottomAt58WithMarginSeven)
{
    const TBoxJointPaths paths = makeBoxJointPaths(TBoxJointValues());
    const std::vector<TPointF> bottom = edgePoints(paths.CutPath, 0);
    ASSERT_GE(bottom.size(), 3u);
    EXPECT_TRUE(isNearPoint(bottom[0], {58, 58}));
    EXPECT_TRUE(isNearPoint(bottom[1], {65, 58}));
    // The first pin stands 3 mm out (towards the back) and is 5 wide.
    EXPECT_TRUE(isNearPoint(bottom[2], {65, 55}));
    EXPECT_TRUE(isNearPoint(bottom[3], {70, 55}));
    // Three pins: move, margin, 4 lines per pin less the last gap, margin.
    EXPECT_EQ(bottom.size(), size_t(1 + 1 + 4 * 3 - 1 + 1));
}

TEST(BoxJointPaths, pathCountsOfEachKindOfBox)
{
    // The cut's line counts stand at 0 in the table and are not compared. Closed means six panels
    // of four edges, 24 moves; without a lid one panel is gone and 20 remain. A slot is an outline
    // of its own and adds one move, hence 24 + 14.
    struct Case {
        const char* name;
        TBoxLid lid;
        double bottomOffset;
        PathCounts cut, score, engrave;
    } cases[] = {
        {"closed", TBoxLid::Closed, 0, {24, 0}, {0, 0}, {0, 0}},
        {"open", TBoxLid::NoLid, 0, {20, 0}, {0, 0}, {0, 0}},
        {"lid", TBoxLid::WithLid, 0, {22, 0}, {5, 8}, {0, 0}},
        {"sliding", TBoxLid::SlidingLid, 0, {22, 0}, {0, 0}, {3, 12}},
        // Four wall edges at the bottom become straight with 4 + 3 + 3 + 4 slots.
        {"bottomOffset", TBoxLid::Closed, 5, {24 + 14, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        TBoxJointValues values;
        values.Lid = c.lid;
        values.nbBJ_BottomOffset = c.bottomOffset;
        const TBoxJointPaths paths = makeBoxJointPaths(values);
        EXPECT_EQ(countOf(paths.CutPath).moves, c.cut.moves) << c.name;
        EXPECT_EQ(countOf(paths.ScorePath).moves, c.score.moves) << c.name;
        EXPECT_EQ(countOf(paths.ScorePath).lines, c.score.lines) << c.name;
        EXPECT_EQ(countOf(paths.EngravePath).moves, c.engrave.moves) << c.name;
        EXPECT_EQ(countOf(paths.EngravePath).lines, c.engrave.lines) << c.name;
    }
}

TEST(BoxJointPaths, kerfWidensPinsNarrowsNotchesAndMovesOutlinesOut)
{
    TBoxJointValues values;
    values.nbBJ_Kerf = 0.1;
    const TBoxJointPaths paths = makeBoxJointPaths(values);
    const std::vector<TPointF> pin = edgePoints(paths.CutPath, 0);
    // The kerf is added on both sides of a part: the corner moves from 58 to 57.9, a pin grows to
    // 5 + 2 * 0.1 = 5.2, and a notch shrinks to 5 - 2 * 0.1 = 4.8.
    EXPECT_TRUE(isNearPoint(pin[0], {57.9f, 57.9f}));
    EXPECT_NEAR(pin[3].x - pin[2].x, 5.2, 0.0001);
    // Front 1 is a socket edge: its first notch is 4.8 wide.
    const std::vector<TPointF> notch = edgePoints(paths.CutPath, 8);
    EXPECT_NEAR(notch[3].x - notch[2].x, 4.8, 0.0001);
}

TEST(BoxJointPaths, openBoxHasStraightTopEdgesAndIgnoresTheTopBoard)
{
    TBoxJointValues values;
    values.Lid = TBoxLid::NoLid;
    // A thick board makes a mistake visible: if it were counted, the walls would lose 20 of their
    // free height. Without it 44 + 3 = 47 are free, where four pins and three gaps take 35 and
    // leave 6 at either end.
    values.nbBJ_Thickness[boxjoint::kTop] = 20;
    const TBoxJointPaths paths = makeBoxJointPaths(values);
    // Back 1 meets the missing top: one straight line of the box's width.
    const std::vector<TPointF> back1 = edgePoints(paths.CutPath, 12);
    ASSERT_EQ(back1.size(), 2u);
    EXPECT_NEAR(back1[1].x - back1[0].x, 45, 0.0001);
    // The walls' free height no longer loses the top's board: four pins instead of three.
    EXPECT_EQ(edgePoints(paths.CutPath, 4).size(), size_t(1 + 1 + 4 * 4 - 1 + 1));
}

TEST(BoxJointPaths, slidingLidLowersTheFrontWall)
{
    TBoxJointValues values;
    values.Lid = TBoxLid::SlidingLid;
    const TBoxJointPaths paths = makeBoxJointPaths(values);
    // This rectangle spans the panel at its full height, so its far side serves as the reference
    // for the lowered edge.
    const TRectF front = getPanelRect(values, boxjoint::kFront);
    // Front 2, the wall's top edge, lies 3 + 2 above the panel's far side.
    const std::vector<TPointF> top = edgePoints(paths.CutPath, 9);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_NEAR(top[0].y, front.Bottom - 5, 0.0001);
    // Front 3 ends 5 short of the far side.
    const std::vector<TPointF> side = edgePoints(paths.CutPath, 10);
    EXPECT_NEAR(side.back().y, front.Bottom - 5, 0.0001);
}

TEST(BoxJointPaths, sameThicknessCopiesTheFirstBoard)
{
    TBoxJointValues values;
    values.nbBJ_Thickness = {4, 1, 2, 3, 5, 6};
    applySameThickness(values);
    for (double t : values.nbBJ_Thickness)
        EXPECT_EQ(t, 4);
}

TEST(BoxJointPaths, innerDimensionTextOfEachLid)
{
    // Returns the text unchanged whatever the first argument is, so the English wording can be
    // compared.
    const auto english = [](const QString&, const QString& text) { return text; };
    TBoxJointValues values;
    EXPECT_EQ(innerDimensionText(values, english),
              QStringLiteral("Inner Dimension: Width=39.00mm / Height=44.00mm / Depth=54.00mm"));
    values.Lid = TBoxLid::SlidingLid;
    // The sliding lid takes another 2 mm from the inside: 44 becomes 42.
    EXPECT_EQ(innerSizeShown(values).height, 42);
}

// Plays the user: edit changes the command's values through the reference, answer accepts or
// cancels, and caption keeps the text that was passed in.
class FakeBoxJointDialog : public IBoxJointDialog {
  public:
    std::function<void(TBoxJointValues&)> edit = [](TBoxJointValues&) {};
    bool answer = true;
    QString caption;
    bool execute(const QString& text, TBoxJointValues& values) override
    {
        caption = text;
        edit(values);
        return answer;
    }
};

class BoxJointCommandTest : public GeneratorFixture {
  protected:
    // Runs after m_dialog and the base's editor have been constructed, so both ends of the
    // connection exist.
    BoxJointCommandTest() { editor().Dialogs().connect<IBoxJointDialog>(&m_dialog); }
    FakeBoxJointDialog m_dialog;
};

TEST_F(BoxJointCommandTest, makePatternAddsSelectedLinesRightOfTheDrawing)
{
    m_dialog.edit = [](TBoxJointValues& v) { v.Lid = TBoxLid::WithLid; };
    m_generators.BoxJoint().actBoxJointExecute(editor());
    EXPECT_EQ(m_dialog.caption, QStringLiteral("Box Joint Maker"));
    const auto all = shapes();
    ASSERT_FALSE(all.empty());
    int perPallet[3] = {0, 0, 0};
    float left = 1e9f;
    for (const TKV_Path* shape : all) {
        EXPECT_TRUE(shape->is(TShapeKind::Line));
        EXPECT_TRUE(shape->Selected());
        // These two checks come before the increment, so a wrong pallet index ends the test
        // instead of writing outside the array.
        ASSERT_GE(shape->PalletIndex(), 0);
        ASSERT_LT(shape->PalletIndex(), 2);
        ++perPallet[shape->PalletIndex()];
        left = std::min({left, shape->StartPt().x, shape->EndPt().x});
    }
    EXPECT_GT(perPallet[0], 0);
    // The same 8 score lines that the table of path counts gives for a box with a lid.
    EXPECT_EQ(perPallet[1], 8);
    // The layout starts at x = 0; an empty drawing moves it by (5, 0).
    EXPECT_NEAR(left, 5, 0.0001);
    EXPECT_EQ(editor().PalletList().getSelectedPalletIndex(), 1);
    // All shapes arrive in one undo step, so a single undo empties the drawing.
    EXPECT_EQ(undoSteps(), 1);
    editor().actUndoExecute();
    EXPECT_EQ(drawing().Count(), 0);
}

TEST_F(BoxJointCommandTest, cancelLeavesTheDrawingAlone)
{
    m_dialog.answer = false;
    m_generators.BoxJoint().actBoxJointExecute(editor());
    EXPECT_EQ(drawing().Count(), 0);
    EXPECT_EQ(undoSteps(), 0);
}

} // namespace
