/*
 * Checks the jigsaw generator, with two by two pieces of 30 mm unless a test says otherwise. Some
 * tests call makeJigsawLines directly, which returns the rows first and then the columns; the
 * others run the command through a fake dialog and look at the drawing. A knobbed line holds three
 * shapes per edge: two outer parts and the loop that joins them. Random choices follow from a
 * seed, which is what lets results be compared shape by shape.
 */
#include "generators/GeneratorFixture.h"

#include "editor/selection/Selection.h"
#include "generators/GeneratedShape.h"
#include "generators/jigsaw/JigsawCommand.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/Random.h"

#include <functional>

namespace {

// Edits the command's values in place and returns the chosen answer, as if a user had closed the
// dialog.
class FakeJigsawDialog : public IJigsawDialog {
  public:
    std::function<void(TJigsawValues&)> edit = [](TJigsawValues&) {};
    bool answer = true;
    bool execute(TJigsawValues& values) override
    {
        edit(values);
        return answer;
    }
};

// What identifies a shape's geometry: type and outline text.
QStringList outlines(const std::vector<TJigsawLine>& lines)
{
    QStringList texts;
    for (const TJigsawLine& line : lines)
        for (const auto& shape : line)
            texts << shape->ShapeType() + u' ' + shape->Data().Data();
    return texts;
}

class JigsawTest : public GeneratorFixture {
  protected:
    JigsawTest() { editor().Dialogs().connect<IJigsawDialog>(&m_dialog); }

    // Builds the lines without the dialog or the command. A new TRandom per call leaves the seed
    // in the values as the source of variation.
    std::vector<TJigsawLine> make(bool flat, double seed = 1234)
    {
        TJigsawValues values;
        values.nbJIGSAW_RandomSeed = seed;
        values.chkJIGSAW_FlatEdge = flat;
        TRandom random;
        return makeJigsawLines(random, values, [this] { return newGeneratedShape(editor()); });
    }

    FakeJigsawDialog m_dialog;
};

TEST_F(JigsawTest, aSeedReproducesThePuzzleShapeByShape)
{
    const auto first = make(false);
    const auto second = make(false);
    // Two by two pieces need three row lines and three column lines, and a line has two edges of
    // three shapes.
    ASSERT_EQ(first.size(), 6u);
    for (const TJigsawLine& line : first)
        EXPECT_EQ(line.size(), 6u);
    EXPECT_EQ(outlines(first), outlines(second));
    EXPECT_NE(outlines(first), outlines(make(false, 1235)));
}

TEST_F(JigsawTest, straightEdgesLeaveTheInnerKnobsAsTheyAre)
{
    // Both use the same seed. The inner lines match only if straight borders leave the random
    // numbers for the inner knobs as they were.
    const auto knobbed = make(false);
    const auto straight = make(true);
    // Rows 0 and 2 and columns 0 and 2 are borders: two straight lines each.
    for (size_t index : {0u, 2u, 3u, 5u}) {
        ASSERT_EQ(straight[index].size(), 2u);
        for (const auto& side : straight[index])
            EXPECT_TRUE(side->is(TShapeKind::Line));
    }
    EXPECT_TRUE(isNearPoint(straight[0][1]->EndPt(), {60, 0}));
    EXPECT_TRUE(isNearPoint(straight[5][1]->EndPt(), {60, 60}));
    for (size_t index : {1u, 4u}) {
        ASSERT_EQ(straight[index].size(), knobbed[index].size());
        for (size_t i = 0; i < knobbed[index].size(); ++i)
            EXPECT_EQ(straight[index][i]->Data().Data(), knobbed[index][i]->Data().Data());
    }
}

TEST_F(JigsawTest, everyEdgeIsOneContinuousKnobOfBoundedSize)
{
    // Zero and both ends of the 32-bit range are among the seeds, so the bounds are tried at the
    // extremes too.
    for (const double seed : {0.0, 65535.0, -2147483648.0, 2147483647.0}) {
        const auto lines = make(false, seed);
        for (size_t l = 0; l < lines.size(); ++l) {
            const bool vertical = l >= 3;
            for (size_t e = 0; e < 2; ++e) {
                // The three shapes of an edge are stored as first part, last part, loop. Along the
                // edge the loop lies between the other two, so its ends are compared with the end
                // of b1 and the start of b2.
                const TKV_Path& b1 = *lines[l][3 * e];
                const TKV_Path& b2 = *lines[l][3 * e + 1];
                const TKV_Path& loop = *lines[l][3 * e + 2];
                EXPECT_TRUE(isNearPoint(loop.StartPt(), b1.EndPt(), 0.01f));
                EXPECT_TRUE(isNearPoint(loop.EndPt(), b2.StartPt(), 0.01f));
                // From corner to corner an edge spans one piece, 30 mm, whatever its knob looks
                // like.
                EXPECT_NEAR(distanceOf(b1.StartPt(), b2.EndPt()), 30, 0.001);
                const float sweep = std::fabs(loop.SweepAngle());
                EXPECT_GT(sweep, 270);
                EXPECT_LE(sweep, 290);
                const TRectF box = loop.boundary();
                // How far the loop reaches from the edge's base line. It may bulge to either side,
                // so the farther side of its box counts. The limit is 30 * (1/6 + 0.15) = 9.5,
                // plus 0.01 for rounding.
                const float across = vertical ? std::max(std::fabs(box.Left - b1.StartPt().x),
                                                         std::fabs(box.Right - b1.StartPt().x))
                                              : std::max(std::fabs(box.Top - b1.StartPt().y),
                                                         std::fabs(box.Bottom - b1.StartPt().y));
                EXPECT_LE(across, 30 * (1.0f / 6 + 0.15f) + 0.01f) << seed;
            }
        }
    }
}

TEST_F(JigsawTest, commandAddsGroupedRowsAndColumnsWithoutIntersections)
{
    // With straight borders, the default, four of the six lines would have two shapes each, and
    // the total would be 20 instead of 36.
    m_dialog.edit = [](TJigsawValues& v) { v.chkJIGSAW_FlatEdge = false; };
    m_generators.Jigsaw().btnJigSawClick(editor());
    const auto all = shapes();
    ASSERT_EQ(all.size(), 36u);
    // Six groups of six shapes.
    for (size_t g = 0; g < 6; ++g)
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(all[6 * g + i]->GroupID(), all[6 * g]->GroupID());
    EXPECT_NE(all[0]->GroupID(), all[6]->GroupID());
    // Rows and columns meet at the corners, yet no intersections are recorded.
    EXPECT_EQ(editor().Document().Intersections().Count(), 0);
    EXPECT_TRUE(editor().Selection().RotationCentre().Specified);
    EXPECT_TRUE(isNearPoint(editor().Selection().RotationCentre().Point, {0, 0}));
    EXPECT_EQ(undoSteps(), 1);
    editor().actUndoExecute();
    EXPECT_EQ(drawing().Count(), 0);

    // The undo has emptied the drawing, so a count of 0 now shows that a cancelled dialog adds
    // nothing.
    m_dialog.answer = false;
    m_generators.Jigsaw().btnJigSawClick(editor());
    EXPECT_EQ(drawing().Count(), 0);
}

TEST_F(JigsawTest, vectorPathsGiveOneTemplatePerRowAndColumn)
{
    // Flattening joins the shapes of a line into one path, so six lines give six shapes, and these
    // stay outside any group.
    m_dialog.edit = [](TJigsawValues& v) { v.chkJIGSAW_FlattenPath = true; };
    m_generators.Jigsaw().btnJigSawClick(editor());
    const auto all = shapes();
    ASSERT_EQ(all.size(), 6u);
    for (const TKV_Path* path : all) {
        EXPECT_TRUE(path->is(TShapeKind::Other));
        EXPECT_EQ(path->PalletIndex(), 36);
        EXPECT_EQ(path->GroupID(), 0);
    }
    // The inner row with its two knobs spans the puzzle's width.
    const TRectF box = all[1]->boundary();
    EXPECT_NEAR(box.Left, 0, 0.001);
    EXPECT_NEAR(box.Right, 60, 0.001);
    EXPECT_TRUE(isNearPoint(all[1]->StartPt(), box.topLeft()));
}

TEST_F(JigsawTest, singlePieceWithStraightEdgesIsFourLines)
{
    // One piece has two row lines and two column lines of a single side each. The straight edges
    // come from the default values.
    m_dialog.edit = [](TJigsawValues& v) {
        v.nbJIGSAW_NumPiecesX = 1;
        v.nbJIGSAW_NumPiecesY = 1;
    };
    m_generators.Jigsaw().btnJigSawClick(editor());
    const auto all = shapes();
    ASSERT_EQ(all.size(), 4u);
    for (const TKV_Path* side : all)
        EXPECT_TRUE(side->is(TShapeKind::Line));
    EXPECT_NE(all[0]->GroupID(), all[1]->GroupID());
}

} // namespace
