/*
 * Checks golden and white-silver ratio guides and golden spirals at two levels. The piece makers
 * are called directly and compared with computed sides and corners, while the commands run on the
 * fixture's editor and are judged by the shapes, groups and undo steps they leave. The guide
 * commands take their size from answers queued in the host and the spiral command takes its arc
 * from the last right-clicked item, so these must be set before a command runs.
 */
#include "generators/GeneratorFixture.h"

#include "editor/EditorControls.h"
#include "editor/mandala/Mandala.h"
#include "editor/selection/Selection.h"
#include "editor/view/ViewTransform.h"
#include "generators/GeneratedShape.h"
#include "generators/ratio/RatioGuideCommands.h"
#include "generators/ratio/RatioGuides.h"
#include "model/shape/KV_Path.h"

#include <map>
#include <optional>
#include <set>

namespace {

class RatioGuidesTest : public GeneratorFixture {
  protected:
    // The factory captures this fixture, so it must not be called after the test object is gone.
    TNewShape newShape()
    {
        return [this] { return newGeneratedShape(editor()); };
    }
};

TEST_F(RatioGuidesTest, goldenGuideSquaresShrinkByTheGoldenRatio)
{
    const auto pieces = makeGoldenRatioPieces(50, newShape());
    ASSERT_EQ(pieces.size(), 50u);
    const float sides[] = {50, 30.9017f, 19.0983f, 11.8034f, 7.2949f};
    for (int i = 0; i < 5; ++i) {
        // Each square takes five consecutive pieces with its arc first, so arc i sits at index 5 *
        // i. Each side is the one before divided by 1.618: 50, 30.9017, 19.0983.
        const TKV_Path& arc = *pieces[size_t(5 * i)];
        EXPECT_TRUE(arc.is(TShapeKind::Arc));
        EXPECT_NEAR(arc.Width(), sides[i], 0.001) << i;
        EXPECT_EQ(arc.SweepAngle(), 90);
    }
    // The first square spans x 0..50 and y -50..0; the second lies beside it.
    EXPECT_TRUE(isNearPoint(pieces[1]->EndPt(), {50, 0}));
    EXPECT_TRUE(isNearPoint(pieces[2]->StartPt(), {50, -50}));
    EXPECT_TRUE(isNearPoint(pieces[3]->StartPt(), {0, -50}));
    // The second square hangs from the top edge at y = -50, so its arc centre lies at -50 +
    // 30.9017 = -19.0983.
    EXPECT_TRUE(isNearPoint(pieces[5]->storedCenter(), {50, -19.0983f}));
}

TEST_F(RatioGuidesTest, silverGuideRectanglesHaveSidesOneToRootTwo)
{
    const auto pieces = makeWhiteSilverRatioPieces(50, newShape());
    ASSERT_EQ(pieces.size(), 50u);
    EXPECT_TRUE(isNearPoint(pieces[0]->StartPt(), {0, 0}));
    EXPECT_TRUE(isNearPoint(pieces[0]->EndPt(), {35.3553f, 50}));
    // The second rectangle, 25 x 35.36, starts at the far corner and is turned by -90 degrees.
    EXPECT_TRUE(isNearPoint(pieces[5]->StartPt(), {35.3553f, 50}));
    // The turned rectangle runs from y = 50 back to 50 - 25 = 25, and along x from 35.3553 to 2 *
    // 35.3553 = 70.7107.
    EXPECT_TRUE(isNearPoint(pieces[6]->EndPt(), {35.3553f, 25}));
    EXPECT_TRUE(isNearPoint(pieces[7]->EndPt(), {70.7107f, 50}));
}

TEST_F(RatioGuidesTest, guideIsOneSelectedTemplatePlacedUnderCanvasPixel30)
{
    struct Case {
        void (*command)(TEditor&);
        // The golden guide is as wide as its first two squares, 50 + 30.9017; the silver one is 50
        // times the root of two.
        float width, height;
    } cases[] = {{actDesignHelper_GoldenRatioExecute, 80.9017f, 50},
                 {actDesignHelper_WhiteSilverRatioExecute, 70.7107f, 50}};
    for (const Case& c : cases) {
        host().inputAnswers.push_back(QStringLiteral("50"));
        // Both counts are read anew in each round, because the second command runs on a drawing
        // that already holds the first guide.
        const int steps = undoSteps();
        const int before = drawing().Count();
        c.command(editor());
        ASSERT_EQ(drawing().Count(), before + 1);
        const TKV_Path* guide = drawing().shapes().back();
        EXPECT_TRUE(guide->is(TShapeKind::Other));
        EXPECT_TRUE(guide->Selected());
        const TRectF box = guide->boundary();
        EXPECT_TRUE(isNearPoint(box.topLeft(), editor().View().screenToReal({30, 30}, false)));
        EXPECT_NEAR(box.width(), c.width, 0.01);
        EXPECT_NEAR(box.height(), c.height, 0.01);
        EXPECT_EQ(undoSteps(), steps + 1);
        EXPECT_EQ(host().inputProposals.back(), QStringLiteral("50"));
    }
}

TEST_F(RatioGuidesTest, sizeThatIsNoPositiveNumberDrawsNothing)
{
    // 1e40 is a valid number but beyond the range of float, and a decimal comma is refused as
    // well.
    for (const char* text : {"abc", "0", "-5", "1e40", "", "5,5"})
        EXPECT_EQ(parseGuideSize(QString::fromLatin1(text)), std::nullopt) << text;
    EXPECT_EQ(parseGuideSize(QStringLiteral("12.5")), 12.5f);

    // One answer does not parse and the other is missing altogether; either way the command must
    // end without a shape.
    host().inputAnswers = {QStringLiteral("abc"), std::nullopt};
    actDesignHelper_GoldenRatioExecute(editor());
    actDesignHelper_WhiteSilverRatioExecute(editor());
    EXPECT_EQ(drawing().Count(), 0);
}

class GoldenSpiralTest : public RatioGuidesTest {
  protected:
    // Only the sign of the sweep picks the end point, so the geometry fits just 90 and -90.
    // Marking the new arc as right-clicked is what hands it to the spiral command.
    int addArc(float sweep)
    {
        auto arc = newTestShape();
        arc->drawArcPath({0, 0}, {10, 10}, {10, 0}, sweep > 0 ? TPointF{0, 10} : TPointF{0, -10},
                         sweep);
        const int id = addThroughEdit(editor(), std::move(arc)).ID();
        editor().Selection().setLastRightClickItem(id);
        return id;
    }
};

TEST_F(GoldenSpiralTest, tenQuarterArcsReplaceTheClickedArcInOneGroup)
{
    const int clicked = addArc(90);
    // Read after addArc, so the arc's own edit is not counted as the command's step.
    const int steps = undoSteps();
    actDrawGoldenSpiralExecute(editor());

    EXPECT_EQ(drawing().findShapeByID(clicked), nullptr);
    const auto arcs = shapes();
    ASSERT_EQ(arcs.size(), 10u);
    // A quarter arc is as wide as its radius, so the widths show the radii shrinking by 0.618: 10,
    // 6.1803, 3.8197.
    const float radii[] = {10, 6.1803f, 3.8197f, 2.3607f, 1.4590f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(arcs[size_t(i)]->Width(), radii[i], 0.0005) << i;
    // The clicked arc is gone, but the first new arc has its start and centre, so the spiral
    // begins exactly where it lay.
    EXPECT_TRUE(isNearPoint(arcs[0]->StartPt(), {10, 0}));
    EXPECT_TRUE(isNearPoint(arcs[0]->storedCenter(), {0, 0}));
    for (size_t i = 1; i < arcs.size(); ++i)
        EXPECT_TRUE(isNearPoint(arcs[i]->StartPt(), arcs[i - 1]->EndPt())) << i;
    EXPECT_NE(arcs[0]->GroupID(), 0);
    for (const TKV_Path* arc : arcs) {
        EXPECT_EQ(arc->GroupID(), arcs[0]->GroupID());
        EXPECT_EQ(arc->SweepAngle(), 90);
        EXPECT_EQ(arc->Color(), 0xFF00FFFFu);
    }
    EXPECT_EQ(undoSteps(), steps + 1);
    editor().actUndoExecute();
    EXPECT_NE(drawing().findShapeByID(clicked), nullptr);
    EXPECT_EQ(drawing().Count(), 1);
}

TEST_F(GoldenSpiralTest, negativeSweepTurnsTheOtherWay)
{
    addArc(-90);
    actDrawGoldenSpiralExecute(editor());
    ASSERT_EQ(drawing().Count(), 10);
    for (const TKV_Path* arc : shapes())
        EXPECT_EQ(arc->SweepAngle(), -90);
    EXPECT_TRUE(isNearPoint(shapes()[0]->EndPt(), {0, -10}));
}

TEST_F(GoldenSpiralTest, anArcOfAMandalaSetGrowsASpiralInEverySection)
{
    editor().Mandala().chkMandalaModeChange(true);
    editor().Controls().nbMandala_NumSections = 4;
    editor().Mandala().gridChanged();
    {
        // The inner scope ends this edit before the spiral command runs. The four sections turn
        // the one arc into four shapes that share a mandala set.
        auto arc = newTestShape();
        arc->drawArcPath({0, 30}, {10, 10}, {10, 30}, {0, 40}, 90);
        TDocumentEdit edit(editor().Document());
        editor().Mandala().createMandalaCopies(edit, *arc, true);
        edit.commit();
    }
    ASSERT_EQ(drawing().Count(), 4);
    const int oldSet = shapes()[0]->MandalaID();
    editor().Selection().setLastRightClickItem(shapes()[0]->ID());
    const int steps = undoSteps();
    actDrawGoldenSpiralExecute(editor());

    const auto arcs = shapes();
    ASSERT_EQ(arcs.size(), 40u);
    std::map<int, int> perGroup;
    std::map<int, std::set<int>> sectionsOfGroup;
    for (const TKV_Path* arc : arcs) {
        // The spirals must not join the set of the arcs they replace.
        EXPECT_NE(arc->MandalaID(), oldSet);
        EXPECT_GT(arc->MandalaID(), 0);
        ++perGroup[arc->GroupID()];
        sectionsOfGroup[arc->GroupID()].insert(arc->MandalaSectionID());
    }
    // One group per section, each holding that section's ten arcs.
    ASSERT_EQ(perGroup.size(), 4u);
    for (const auto& [group, count] : perGroup) {
        EXPECT_NE(group, 0);
        EXPECT_EQ(count, 10);
        EXPECT_EQ(sectionsOfGroup[group].size(), 1u);
    }
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(GoldenSpiralTest, anythingButAnArcIsLeftAlone)
{
    auto line = newTestShape();
    line->drawLinePath({0, 0}, {10, 0});
    editor().Selection().setLastRightClickItem(addThroughEdit(editor(), std::move(line)).ID());
    const int steps = undoSteps();
    actDrawGoldenSpiralExecute(editor());
    // With -1 as the clicked item the command must also leave the drawing and the undo steps
    // alone.
    editor().Selection().setLastRightClickItem(-1);
    actDrawGoldenSpiralExecute(editor());
    EXPECT_EQ(drawing().Count(), 1);
    EXPECT_EQ(undoSteps(), steps);
}

} // namespace
