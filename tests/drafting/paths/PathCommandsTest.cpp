/*
 * Joins shapes into a path, splits it again and turns arcs into curves by running the editor's
 * path commands, then checks what is left in the drawing. Each test builds shapes with the
 * fixture's helpers, sets the selection, remembered shift state or set numbers the command depends
 * on, and runs it by action name or by key. Results are read back by shape kind, since IDs and
 * order may change, and the undo count shows how many steps were recorded. Tests with sets lend
 * the document a local recorder and must take it back before they end.
 */
#include "drafting/paths/PathCommandsFixture.h"

#include "editor/document/Document.h"
#include "editor/mouse/MouseDispatcher.h"
#include "model/geometry/Geometry.h"

#include <set>

namespace {

using TSide = std::pair<std::pair<float, float>, std::pair<float, float>>;

// Keeps the direction, so a side drawn backwards counts as a different one. Nested pairs bring the
// ordering that std::set needs, and coordinates are compared exactly.
TSide sideOf(const TKV_Path& line)
{
    return {{line.StartPt().x, line.StartPt().y}, {line.EndPt().x, line.EndPt().y}};
}

TEST_F(PathCommandsFixture, ARectangleAndAnArcJoinIntoOneTemplateAndSplitBack)
{
    addRectangle();
    // A half circle clear of the rectangle, so the join has two separate outlines to keep apart.
    // The undo count is read after it, so only the commands add to the difference.
    addArc({40, 15}, 5, {40, 10}, {40, 20}, 180);
    const int steps = editor().Document().undoCount();

    run("actConvertToPath");
    ASSERT_EQ(drawing().size(), 1u);
    const TKV_Path& path = *drawing().front();
    EXPECT_TRUE(path.is(TShapeKind::Other));
    EXPECT_TRUE(path.Selected());
    EXPECT_EQ(editor().Document().undoCount(), steps + 1);
    int moves = 0, closes = 0;
    for (const TPathPoint& element : path.Data().elements()) {
        moves += element.Kind == TPathPointKind::MoveTo;
        closes += element.Kind == TPathPointKind::Close;
    }
    // One move for each outline, but a close only for the rectangle: the arc stays open.
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(closes, 1);

    run("actSeparateTemplateIntoShapes");
    EXPECT_EQ(ofKind(TShapeKind::Other).size(), 0u);
    std::set<TSide> sides;
    for (const TKV_Path* line : ofKind(TShapeKind::Line))
        sides.insert(sideOf(*line));
    // Every side of the closed rectangle comes back, in the joined direction.
    EXPECT_EQ(sides, (std::set<TSide>{{{20, 10}, {20, 20}},
                                      {{20, 20}, {10, 20}},
                                      {{10, 20}, {10, 10}},
                                      {{10, 10}, {20, 10}}}));
    // The arc's 180 degrees come back as two curves that must meet exactly. Only the far end is
    // given a tolerance.
    const std::vector<const TKV_Path*> curves = ofKind(TShapeKind::Bezier);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0]->StartPt(), TPointF(40, 10));
    EXPECT_EQ(curves[0]->EndPt(), curves[1]->StartPt());
    EXPECT_NEAR(curves[1]->EndPt().x, 40, 1e-3);
    EXPECT_NEAR(curves[1]->EndPt().y, 20, 1e-3);
    for (const auto& shape : drawing())
        EXPECT_TRUE(shape->Selected());
    EXPECT_EQ(editor().Document().undoCount(), steps + 2);
}

TEST_F(PathCommandsFixture, ShiftKeepsTheSourcesAndTheCopyCommandRestoresTheShiftState)
{
    // Ctrl in the second case is what proves the restoring: a copy command that left Shift behind
    // would still pass if Shift had been remembered from the start.
    const struct {
        const char* action;
        TShiftState shift;
    } cases[] = {
        {"actConvertToPath", TShiftStateFlag::Shift},
        {"actConvertACopyToPath", TShiftStateFlag::Ctrl},
    };
    for (const auto& c : cases) {
        clearDrawing();
        addRectangle();
        editor().Mouse().setLastShiftState(c.shift);
        run(c.action);
        EXPECT_EQ(ofKind(TShapeKind::Line).size(), 4u) << c.action;
        ASSERT_EQ(ofKind(TShapeKind::Other).size(), 1u) << c.action;
        EXPECT_TRUE(ofKind(TShapeKind::Other).front()->Selected());
        EXPECT_FALSE(ofKind(TShapeKind::Line).front()->Selected());
        EXPECT_EQ(editor().Mouse().LastShiftState(), c.shift) << c.action;
    }
}

TEST_F(PathCommandsFixture, F9ReplacesAndF10KeepsTheSourcesWhateverShiftWasRemembered)
{
    for (const bool f10 : {false, true}) {
        clearDrawing();
        addRectangle();
        // The remembered state is the opposite of what each key does: Shift, which keeps the
        // sources, for F9, and none for F10. The outcome can then only come from the key.
        editor().Mouse().setLastShiftState(f10 ? TShiftState() : TShiftStateFlag::Shift);
        const TShiftState before = editor().Mouse().LastShiftState();
        // The key press does not go through run(), so the clock has to be moved past the repeat
        // guard here.
        m_clock.advanceMs(1000);
        editor().FormKeyDown(f10 ? Qt::Key_F10 : Qt::Key_F9, QChar(), {});
        EXPECT_EQ(ofKind(TShapeKind::Other).size(), 1u) << f10;
        EXPECT_EQ(ofKind(TShapeKind::Line).size(), f10 ? 4u : 0u) << f10;
        EXPECT_EQ(editor().Mouse().LastShiftState(), before) << f10;
    }
}

TEST_F(PathCommandsFixture, DimensionLinesAndTemplatesOfTheSelectionStay)
{
    addRectangle();
    // Selected like the sides and touching the corner (20,10), so only its dimension mark sets it
    // apart from them.
    TKV_Path& dimension = addLine({20, 10}, {20, 5});
    dimension.setIsDimensionLine(true);
    const int dimensionId = dimension.ID();
    run("actConvertToPath");
    EXPECT_EQ(ofKind(TShapeKind::Other).size(), 1u);
    ASSERT_EQ(ofKind(TShapeKind::Line).size(), 1u);
    EXPECT_EQ(ofKind(TShapeKind::Line).front()->ID(), dimensionId);

    // The template is selected now: joining it again writes nothing and records nothing.
    const int steps = editor().Document().undoCount();
    run("actConvertToPath");
    EXPECT_EQ(ofKind(TShapeKind::Other).size(), 1u);
    EXPECT_EQ(editor().Document().undoCount(), steps);
}

TEST_F(PathCommandsFixture, OutsideMandalaModeOnlyTheUsedCopyGoesAndItsSetIsDissolved)
{
    TRecordingMandala mandala;
    // The recorder is a local that the fixture's editor outlives, so the pointer is cleared again
    // at the end of the test.
    editor().Document().setMandalaCopies(&mandala);
    for (const bool explode : {false, true}) {
        clearDrawing();
        // Two copies of one set, the first selected: lines to join or templates to explode.
        addLine({0, 0}, {10, 0});
        if (explode) {
            // The template is made and copied before set 5 is assigned, so this preparing join
            // works on a line that is in no set. The second copy is deselected to leave just one
            // in use.
            run("actConvertToPath");
            const TKV_Path& copy = *ofKind(TShapeKind::Other).front();
            auto second = copy.createCopy();
            second->SetSelected(false);
            addThroughEdit(editor(), std::move(second));
        } else {
            addLine({0, 0}, {0, 10}, false);
        }
        {
            TDocumentEdit marks(editor().Document());
            for (const TKV_Path* shape : drawing())
                marks.amend(shape->ID())->setMandalaID(5);
        }
        run(explode ? "actSeparateTemplateIntoShapes" : "actConvertToPath");
        // The result and the other copy, which is a set no more.
        EXPECT_EQ(drawing().size(), 2u) << explode;
        for (const auto& shape : drawing())
            EXPECT_EQ(shape->MandalaID(), 0) << explode;
        // Joining leaves the new template beside the unselected line; exploding leaves a line
        // beside the unselected template. Either way one of the two shapes is a template.
        EXPECT_EQ(ofKind(TShapeKind::Other).size(), 1u) << explode;
    }
    EXPECT_TRUE(mandala.newSets.empty());
    editor().Document().setMandalaCopies(nullptr);
}

TEST_F(PathCommandsFixture, InMandalaModeTheWholeSetGoesAndTheResultBecomesANewSet)
{
    TRecordingMandala mandala;
    mandala.mode = true;
    editor().Document().setMandalaCopies(&mandala);
    addLine({0, 0}, {10, 0}).setMandalaID(5);
    addLine({0, 0}, {0, 10}, false).setMandalaID(5);
    // Neither selected nor in set 5, unlike the line before it, which is unselected too but
    // belongs to the set.
    addLine({50, 50}, {60, 50}, false);
    run("actConvertToPath");
    // The recorder notes the type of the shape it is handed and draws nothing, so this counts only
    // what the command itself leaves in the drawing.
    EXPECT_EQ(drawing().size(), 1u);
    EXPECT_EQ(mandala.newSets, std::vector<QString>{QStringLiteral("OTHER")});
    editor().Document().setMandalaCopies(nullptr);
}

TEST_F(PathCommandsFixture, ArcsBecomeOneCurvePerQuarterTurn)
{
    const struct {
        float sweep;
        size_t curves;
    } cases[] = {{90, 1}, {-90, 1}, {180, 2}, {270, 3}};
    for (const auto& c : cases) {
        clearDrawing();
        // The end is worked out by turning the start through the sweep, and the last curve must
        // later end on exactly this point, without a tolerance.
        const TPointF end = rotatePoint({10, 0}, {0, 0}, c.sweep);
        const int id = addArc({0, 0}, 10, {10, 0}, end, c.sweep).ID();
        run("actConvertArcToBezier");
        const std::vector<const TKV_Path*> curves = ofKind(TShapeKind::Bezier);
        ASSERT_EQ(curves.size(), c.curves) << c.sweep;
        EXPECT_EQ(drawing().size(), c.curves) << c.sweep;
        // The arc itself is the last piece; the others have new ids.
        EXPECT_EQ(editor().PathList().findShapeByID(id)->EndPt(), end) << c.sweep;
        // A set drops duplicates, so it reaches the number of curves only if no two share an ID.
        std::set<int> ids;
        for (const TKV_Path* curve : curves)
            ids.insert(curve->ID());
        EXPECT_EQ(ids.size(), c.curves) << c.sweep;
    }
}

TEST_F(PathCommandsFixture, APieceCutOffAMandalaArcStartsANewSet)
{
    TRecordingMandala mandala;
    editor().Document().setMandalaCopies(&mandala);
    // A half turn gives two curves. One stays in the drawing and the other goes to the recorder,
    // which adds nothing, hence one shape and one new set. Mandala mode is off here, so the
    // request does not depend on it.
    TKV_Path& arc = addArc({0, 0}, 10, {10, 0}, {-10, 0}, 180);
    arc.setMandalaID(4);
    run("actConvertArcToBezier");
    EXPECT_EQ(drawing().size(), 1u);
    EXPECT_EQ(mandala.newSets, std::vector<QString>{QStringLiteral("BEZIER")});
    editor().Document().setMandalaCopies(nullptr);
}

} // namespace
