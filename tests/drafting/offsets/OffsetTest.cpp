/*
 * Checks the offset copies of shapes: which side the cursor picks, what size the copy gets, when
 * none is made, and how the offset tool previews and creates it. Most tests add a shape, select
 * it, call makeOffsetShapes with a distance and a cursor position, and then compare the new shape,
 * the shape count and the undo count. Further tests cover snapping curve ends onto line ends and
 * drawing boundary lines round shapes. The distance is 3 unless a test sets another, and y grows
 * downwards, so a cursor at y = 5 is below a line at y = 0.
 */
#include "drafting/trim/ShapeEditFixture.h"

#include "drafting/offsets/CurveEndSnap.h"
#include "drafting/offsets/OffsetShapes.h"
#include "drafting/offsets/OffsetTool.h"
#include "drafting/offsets/OuterOffsetEdge.h"
#include "editor/document/Document.h"
#include "editor/pallets/Pallets.h"
#include "editor/status/StatusInfo.h"
#include "editor/view/ViewTransform.h"
#include "model/offsets/LineOffset.h"
#include "platform/RecordingCanvas.h"

#include <cmath>
#include <functional>

namespace {

// A and B give the line and M is the cursor.
struct CursorSideCase {
    const char* name;
    TPointF A, B, M;
    TPointF expected; // the offset of A by 3
};

class CursorSideTest : public ::testing::TestWithParam<CursorSideCase> {};

TEST_P(CursorSideTest, movesThePointToTheCursorSide)
{
    const CursorSideCase& c = GetParam();
    // A is passed twice: first as the point to move, then as the start of the line that gives the
    // direction. The point moves at right angles to A-B.
    EXPECT_TRUE(isNear(offsetPointToCursorSide(c.A, c.A, c.B, 3, c.M), c.expected));
}

// A cursor exactly on the line counts as the positive side: down for the horizontal line, right
// for the vertical one. On the 45 degree line the distance splits evenly, 3 / sqrt(2) = 2.1213 in
// x and in y. The case names become test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorSideTest,
    ::testing::Values(
        CursorSideCase{"horizontalCursorBelow", {0, 0}, {10, 0}, {5, 5}, {0, 3}},
        CursorSideCase{"horizontalCursorLevel", {0, 0}, {10, 0}, {5, 0}, {0, 3}},
        CursorSideCase{"horizontalCursorAbove", {0, 0}, {10, 0}, {5, -5}, {0, -3}},
        CursorSideCase{"verticalCursorOnIt", {0, 0}, {0, 10}, {0, 5}, {3, 0}},
        CursorSideCase{"verticalCursorLeft", {0, 0}, {0, 10}, {-1, 5}, {-3, 0}},
        CursorSideCase{"slantedCursorRight", {0, 0}, {10, 10}, {10, 0}, {2.1213f, -2.1213f}},
        CursorSideCase{"slantedCursorLeft", {0, 0}, {10, 10}, {0, 10}, {-2.1213f, 2.1213f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the shapes handed to it as new mandala sets.
class TFakeMandala : public IMandalaCopies {
  public:
    void updateMandalaCopies(TDocumentEdit&, const std::vector<int>&) override {}
    // Always on, so that offsets are handed to createMandalaCopies.
    bool isMandalaMode() const override { return true; }
    void createMandalaCopies(TDocumentEdit&, const TKV_Path& shape, bool) override
    {
        // Keeps just the kind and adds nothing to the drawing, so a test can tell a shape handed
        // over from one added directly.
        kinds.push_back(shape.Kind());
    }
    std::vector<TShapeKind> kinds;
};

class OffsetTest : public ShapeEditFixture {
  protected:
    // The shape the offset of the selected `source` made, or null.
    const TKV_Path* offsetOf(TKV_Path* source, const TPointF& M, double distance = 3)
    {
        // New shapes go to the end of the list, so the count before the call is the index of the
        // offset.
        const int before = editor().PathList().Count();
        // makeOffsetShapes works on the selected shapes and returns how many offsets it made.
        source->SetSelected(true);
        if (makeOffsetShapes(editor(), distance, M) != 1)
            return nullptr;
        EXPECT_EQ(editor().PathList().Count(), before + 1);
        return editor().PathList().at(before);
    }
};

TEST_F(OffsetTest, slantedLineIsOffsetTowardsTheCursorWithTheCurrentPen)
{
    TKV_Path* line = addLine({0, 0}, {10, 10});
    const int steps = undoSteps();

    const TKV_Path* offset = offsetOf(line, {10, 0});

    ASSERT_TRUE(offset);
    EXPECT_TRUE(offset->is(TShapeKind::Line));
    // The unit normal towards the cursor is (0.7071, -0.7071); times 3 it is (2.1213, -2.1213).
    // Both ends move by it, so (10, 10) becomes (12.1213, 7.8787).
    EXPECT_TRUE(isNear(offset->StartPt(), {2.1213f, -2.1213f}));
    EXPECT_TRUE(isNear(offset->EndPt(), {12.1213f, 7.8787f}));
    EXPECT_EQ(offset->Color(), editor().Pallets().pen().Color);
    EXPECT_EQ(offset->PalletIndex(), editor().PalletList().getSelectedPalletIndex());
    // The source is deselected in the same undo step that adds the offset.
    EXPECT_FALSE(line->Selected());
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(OffsetTest, circleGrowsOrShrinksByTwiceTheDistance)
{
    // The radius is 10. A cursor 12 from the centre is outside, giving 20 + 2 x 3 = 26; one at 8
    // is inside, giving 20 - 2 x 3 = 14.
    for (const auto& [cursor, diameter] :
         {std::pair{TPointF(12, 0), 26.0f}, std::pair{TPointF(8, 0), 14.0f}}) {
        SCOPED_TRACE(diameter);
        clearDrawing();
        TKV_Path* circle = addEllipse({0, 0}, 20, 20);

        const TKV_Path* offset = offsetOf(circle, cursor);

        ASSERT_TRUE(offset);
        EXPECT_EQ(offset->Width(), diameter);
        EXPECT_EQ(offset->Height(), diameter);
        EXPECT_EQ(offset->storedCenter(), TPointF(0, 0));
    }
}

TEST_F(OffsetTest, arcIsOffsetOutwardsOnlyWhenTheCursorLiesBeyondIt)
{
    struct Case {
        const char* name;
        TPointF cursor;
        float radius;
        TPointF start;
    };
    // The arc is a quarter of radius 10 from (10, 0) to (0, 10). Both (10, 10) and (-10, -10) are
    // 14.1 from the centre, but only the first lies within the arc's angle. Distance alone
    // therefore does not decide: the other one gives the inner radius, 10 - 3 = 7.
    const Case cases[] = {
        {"beyond", {10, 10}, 13, {13, 0}},
        {"inside", {3, 3}, 7, {7, 0}},
        {"outsideItsAngle", {-10, -10}, 7, {7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        TKV_Path* arc = addArc({0, 0}, 10, {10, 0}, {0, 10}, 90);

        const TKV_Path* offset = offsetOf(arc, c.cursor);

        ASSERT_TRUE(offset);
        // For an arc Width() holds the radius, whereas for the circle above it is the diameter.
        EXPECT_EQ(offset->Width(), c.radius);
        EXPECT_TRUE(isNear(offset->StartPt(), c.start));
        EXPECT_EQ(offset->SweepAngle(), 90);
    }
}

TEST_F(OffsetTest, inwardOffsetPastTheCentreIsSkipped)
{
    // Functions rather than finished shapes, because each shape has to be added after
    // clearDrawing. Both have radius 2, so an inward offset by 3 would leave a radius of -1.
    const std::function<TKV_Path*()> adds[] = {
        [this] {
            return addArc({0, 0}, 2, {2, 0}, {0, 2}, 90);
        },
        [this] {
            return addEllipse({0, 0}, 4, 4);
        },
    };
    for (const auto& add : adds) {
        clearDrawing();
        TKV_Path* shape = add();
        shape->SetSelected(true);
        const int steps = undoSteps();

        EXPECT_EQ(makeOffsetShapes(editor(), 3, {0.5f, 0.5f}), 0);

        EXPECT_EQ(editor().PathList().Count(), 1);
        // When no offset comes out, no empty undo step is left behind either.
        EXPECT_EQ(undoSteps(), steps);
    }
}

TEST_F(OffsetTest, bezierTakesTheSideWhoseEndsLieNearerTheCursor)
{
    const TPointF p0(0, 0), p1(0, 20), p2(30, 20), p3(30, 0);
    // The curve leaves (0, 0) straight along y, so its offset starts 3 to the left or right. From
    // (-10, 0) the start (-3, 0) is 7 away and (3, 0) is 13 away, so the outer side wins. The
    // cursor at (15, 5), between the ends, picks the inner side.
    for (const auto& [cursor, start] :
         {std::pair{TPointF(-10, 0), TPointF(-3, 0)}, std::pair{TPointF(15, 5), TPointF(3, 0)}}) {
        clearDrawing();
        const TKV_Path* offset = offsetOf(addBezier(p0, p1, p2, p3), cursor);

        ASSERT_TRUE(offset);
        EXPECT_TRUE(offset->is(TShapeKind::Bezier));
        EXPECT_TRUE(isNear(offset->StartPt(), start));
    }
}

TEST_F(OffsetTest, inMandalaModeEachOffsetBecomesAMandalaSet)
{
    TFakeMandala mandala;
    editor().Document().setMandalaCopies(&mandala);
    TKV_Path* line = addLine({0, 0}, {10, 0});
    line->SetSelected(true);

    // The offset counts as made although it went to the mandala copies and the drawing keeps its
    // one line.
    EXPECT_EQ(makeOffsetShapes(editor(), 3, {5, 5}), 1);

    EXPECT_EQ(mandala.kinds, std::vector<TShapeKind>{TShapeKind::Line});
    EXPECT_EQ(editor().PathList().Count(), 1);
    // The fake is a local of this test while the editor belongs to the fixture and lives longer,
    // so the document must let go of the pointer first.
    editor().Document().setMandalaCopies(nullptr);
}

TEST_F(OffsetTest, curveEndsNextToLineEndsAreSnappedOntoThem)
{
    addLine({0, 0}, {10, 0});
    // Ends 0.05 away from the line's end at (10, 0), close enough to be pulled onto it. Its start
    // is far from both line ends and must stay.
    TKV_Path* near = addBezier({20, 20}, {20, 10}, {15, 5}, {10.05f, 0});
    TKV_Path* exact = addBezier({-20, 20}, {-20, 10}, {-5, 5}, {0, 0});
    // Copied before the snap, to show that a curve already ending on the line keeps its shape.
    const TPointF exactCp1 = exact->BezierCp1();

    TDocumentEdit edit(editor().Document());
    snapCurveEndsToLineEnds(edit);
    edit.commit();

    EXPECT_EQ(near->EndPt(), TPointF(10, 0));
    EXPECT_EQ(near->StartPt(), TPointF(20, 20));
    EXPECT_EQ(exact->EndPt(), TPointF(0, 0));
    EXPECT_EQ(exact->BezierCp1(), exactCp1);
}

TEST_F(OffsetTest, nothingToSnapRecordsNothing)
{
    addLine({0, 0}, {10, 0});
    addBezier({-20, 20}, {-20, 10}, {-5, 5}, {0, 0});

    TDocumentEdit edit(editor().Document());
    snapCurveEndsToLineEnds(edit);

    // A curve end that already lies exactly on a line end is not recorded as a change, so a commit
    // would have nothing to add.
    EXPECT_FALSE(edit.hasChanges());
}

TEST_F(OffsetTest, previewPaintsTheOffsetsAndChangesNothing)
{
    TKV_Path* line = addLine({0, 0}, {10, 10});
    TKV_Path* circle = addEllipse({30, 0}, 20, 20);
    editor().sbToolsClick(TOffsetTool::toolName());
    select({line, circle});
    auto* tool = dynamic_cast<TOffsetTool*>(editor().Tools().find(TOffsetTool::toolName()));
    ASSERT_TRUE(tool);
    tool->released(); // the selection changed
    // Mouse events take screen coordinates, while previewShapes below takes the same point in
    // drawing coordinates.
    const TPointF cursor = editor().View().realToScreen({42, 0});
    editor().pboxMouseMove({}, cursor.x, cursor.y);
    const int lastId = editor().Document().LastID();
    const int steps = undoSteps();
    const TStatusLabels labels = editor().Status().labels();

    TRecordingCanvas canvas;
    editor().paintOverlays(canvas);
    // Painted twice because painting happens often: neither pass may add shapes, use up IDs,
    // record undo steps or alter the labels saved above.
    editor().paintOverlays(canvas);

    EXPECT_GE(canvas.count(TCanvasCall::DrawPath), 2);
    EXPECT_EQ(editor().PathList().Count(), 2);
    EXPECT_EQ(editor().Document().LastID(), lastId);
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(editor().Status().labels(), labels);
    // The 12 equals the cursor's distance from the circle's centre, 42 - 30. The previewed circle
    // itself has radius 13, hence the width of 26 below.
    EXPECT_EQ(labels.lblLength, QStringLiteral("Radius: 12"));
    const std::vector<const TKV_Path*> shown = tool->previewShapes({42, 0});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->Width(), 26);
}

TEST_F(OffsetTest, previewFollowsASelectionMadeFromTheKeyboardAtOnce)
{
    TKV_Path* line = addLine({0, 0}, {10, 10});
    addLine({0, 20}, {10, 30});
    editor().sbToolsClick(TOffsetTool::toolName());
    select({line});
    const TPointF cursor = editor().View().realToScreen({40, 0});
    editor().pboxMouseMove({}, cursor.x, cursor.y);
    // Each paint gets a canvas of its own, so the two counts stay separate.
    TRecordingCanvas one;
    editor().paintOverlays(one);
    ASSERT_GE(one.count(TCanvasCall::DrawPath), 1);

    // Ctrl+A, with no mouse move after it.
    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actSelectAll")));
    TRecordingCanvas both;
    editor().paintOverlays(both);
    // Compared with the first count instead of a fixed number, as the overlays may draw other
    // paths too. The second line adds exactly one.
    EXPECT_EQ(both.count(TCanvasCall::DrawPath), one.count(TCanvasCall::DrawPath) + 1);
}

TEST_F(OffsetTest, bezierOffsetTicksReachTheOffsetDistanceOnEachSide)
{
    auto curve = newTestShape();
    // All four points lie on the x axis, so ticks at right angles to the curve come out vertical
    // and are easy to recognise.
    curve->drawBezierPath({0, 0}, {10, 0}, {20, 0}, {30, 0});
    curve->setShowBezierOffsetSupport(true);
    addShape(std::move(curve));
    auto* tool = dynamic_cast<TOffsetTool*>(editor().Tools().find(TOffsetTool::toolName()));
    ASSERT_TRUE(tool);
    tool->setNbOffsetDist(4);

    TRecordingCanvas canvas;
    editor().paintOverlays(canvas);
    // The ticks are looked for in both the overlays and the static layers, so the test does not
    // depend on which of them paints the ticks.
    TRecordingCanvas statics;
    editor().paintStaticLayers(statics);
    // The ticks cross the straight curve: vertical lines 2 x 4 mm long, 10 pixels per mm.
    const float pxPerMm = editor().View().Scale().y;
    int ticks = 0;
    for (const TRecordingCanvas* c : {&canvas, &statics}) {
        for (const TCanvasEntry* line : c->entriesOf(TCanvasCall::DrawLine)) {
            // value() gives a default point when an entry has too few points, where indexing would
            // go out of range.
            const QPointF a = line->Points.value(0);
            const QPointF b = line->Points.value(1);
            if (std::abs(a.x() - b.x()) < 0.01 &&
                std::abs(std::abs(a.y() - b.y()) - 8 * pxPerMm) < 0.01)
                ++ticks;
        }
    }
    EXPECT_GE(ticks, 2) << "ticks at both ends at least";
}

TEST_F(OffsetTest, toolClickOnEmptyCanvasMakesTheOffsetsAndKeepsThemApart)
{
    TKV_Path* line = addLine({0, 0}, {10, 0});
    editor().sbToolsClick(TOffsetTool::toolName());
    // This click hits the line and selects it. The next one lands on empty canvas, and only there
    // does the tool make offsets.
    clickSnappedAt(editor(), {5, 0});
    ASSERT_TRUE(line->Selected());

    clickSnappedAt(editor(), {5, 20});

    const std::vector<const TKV_Path*> lines = shapesOf(TShapeKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // The cursor at y = 20 picks the side alone; the distance of 3 comes from the tool.
    EXPECT_TRUE(isNear(lines[1]->StartPt(), {0, 3}));
    // The offset gets its own GUID instead of taking over that of its source.
    EXPECT_NE(lines[1]->GUID(), lines[0]->GUID());
}

struct EdgeCase {
    const char* name;
    // Kept as text, since it is the answer to an input prompt and need not be a number.
    QString margin;
    std::vector<TPointF> corners; // start of each side, in order
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface. TestWithParam would bring in a second Test base.
class OuterEdgeTest : public ShapeEditFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(OuterEdgeTest, drawsFourBoundaryLinesRoundTheSelection)
{
    const EdgeCase& c = GetParam();
    addLine({0, 0}, {100, 50})->SetSelected(true);
    // Queued before the click, because the prompt is answered while the click is handled.
    host().inputAnswers.push_back(c.margin);
    const int steps = undoSteps();

    btnDrawOuterOffsetEdgeClick(editor());

    std::vector<const TKV_Path*> lines = shapesOf(TShapeKind::Line);
    // The selected line is itself a Line and was added first. Without this the corners would be
    // compared one place off.
    lines.erase(lines.begin());
    ASSERT_EQ(lines.size(), c.corners.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(isNear(lines[i]->StartPt(), c.corners[i])) << i;
        EXPECT_EQ(lines[i]->PalletIndex(), 37);
    }
    EXPECT_EQ(undoSteps(), steps + 1);
}

// The selected line spans the box from (0, 0) to (100, 50), and a positive margin widens it on
// each side: 5 gives (-5, -5) to (105, 55). With -25 the top and bottom both land on y = 25, so
// just these two sides, from x = 25 to 75, still have length.
INSTANTIATE_TEST_SUITE_P(
    Cases, OuterEdgeTest,
    ::testing::Values(EdgeCase{"outside", "5", {{-5, -5}, {105, -5}, {105, 55}, {-5, 55}}},
                      EdgeCase{"inside", "-5", {{5, 5}, {95, 5}, {95, 45}, {5, 45}}},
                      // No number counts as no margin.
                      EdgeCase{"notANumber", "nan", {{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
                      // A margin that closes the box leaves its sides without length out.
                      EdgeCase{"closed", "-25", {{25, 25}, {75, 25}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OffsetTest, outerEdgeLinesGetTheirIntersections)
{
    addLine({0, 0}, {100, 50});
    host().inputAnswers.push_back(QStringLiteral("0"));

    btnDrawOuterOffsetEdgeClick(editor());

    // Index 0 is the line added above, so index 1 is the first boundary line.
    const int firstEdge = editor().PathList().at(1)->ID();
    const auto& records = editor().Document().Intersections();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                            [&](const TIntersection& r) { return r.involves(firstEdge); }));
}

TEST_F(OffsetTest, outerEdgeOfAnEmptyDrawingOrCancelledDrawsNothing)
{
    btnDrawOuterOffsetEdgeClick(editor());
    ASSERT_EQ(host().messages.size(), 1);
    EXPECT_TRUE(host().messages[0].startsWith("At least one shape"));
    // An empty drawing is reported before the margin is asked for, so no prompt appears.
    EXPECT_TRUE(host().inputPrompts.isEmpty());

    addLine({0, 0}, {10, 10});
    const int steps = undoSteps();
    // This time there is a shape, but no answer was queued for the prompt.
    btnDrawOuterOffsetEdgeClick(editor()); // the script cancels
    EXPECT_EQ(editor().PathList().Count(), 1);
    EXPECT_EQ(undoSteps(), steps);
}

} // namespace
