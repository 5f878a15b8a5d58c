#include "drafting/stitchchains/HoleFixture.h"
#include "drafting/stitchchains/StitchChains.h"
#include "drafting/stitchchains/StitchChainsHookup.h"
#include "editor/EditorControls.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/settings/KV_Options.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

constexpr float kPitch = 4.0f;

// A started editor (10 pixels per mm, the origin at the canvas's top left corner) with the stitch
// chains connected.
class StitchChainsTest : public ::testing::Test {
  protected:
    StitchChainsTest()
    {
        // A thread thickness that nothing else of the overlays has.
        editor().Options().FStitchThickness = 4.5f;
    }

    TEditor& editor() { return *m_started.editor; }
    const TShapeList& drawing() { return editor().PathList(); }

    // Holes at these x (mm, on y = 5) made as a hole maker does: added, then linked.
    std::vector<int> prick(const std::vector<float>& xs)
    {
        std::vector<int> ids;
        TDocumentEdit edit(editor().Document());
        for (float x : xs) {
            TKV_Path* hole = edit.add(makeHole(-1, TPointF(x, 5)), 0);
            chains.linkNewHole(edit, *hole, kPitch);
            ids.push_back(hole->ID());
        }
        edit.commit();
        return ids;
    }
    // The hole for setting a case up: changed in place, no undo step.
    TKV_Path& hole(int id) { return *TDocumentEdit(editor().Document()).amend(id); }

    std::vector<const TCanvasEntry*> paintedThreads(const TPaintTarget& target)
    {
        m_canvas.clearEntries();
        editor().Painter().paintOverlays(m_canvas, target);
        std::vector<const TCanvasEntry*> threads;
        for (const TCanvasEntry* line : m_canvas.entriesOf(TCanvasCall::DrawLine)) {
            if (line->Thickness == editor().Options().FStitchThickness)
                threads.push_back(line);
        }
        return threads;
    }
    std::vector<const TCanvasEntry*> paintedThreads()
    {
        return paintedThreads(editor().Painter().screenTarget());
    }
    void showPattern(bool show)
    {
        editor().Controls().chkShowStitchPattern = show;
        chains.Pattern().chkShowStitchPatternChange();
    }

    TStartedEditor m_started;
    TStitchChains& chains = connectStitchChains(editor());
    TRecordingCanvas m_canvas{800, 600};
};

TEST_F(StitchChainsTest, HolesWithinReachOfTheLastStitchContinueItsChain)
{
    const int undoSteps = editor().Document().undoCount();
    const std::vector<int> ids = prick({0, 4, 8, 30, 33});
    EXPECT_EQ(editor().Document().undoCount(), undoSteps + 1);
    EXPECT_EQ(hole(ids[0]).PrevStitchID(), -1);
    EXPECT_EQ(hole(ids[0]).NextStitchID(), ids[1]);
    EXPECT_EQ(hole(ids[1]).PrevStitchID(), ids[0]);
    EXPECT_EQ(hole(ids[1]).NextStitchID(), ids[2]);
    // 22 mm after the last hole: a new seam.
    EXPECT_EQ(hole(ids[2]).NextStitchID(), -1);
    EXPECT_EQ(hole(ids[3]).PrevStitchID(), -1);
    EXPECT_EQ(hole(ids[3]).NextStitchID(), ids[4]);
    EXPECT_EQ(chains.LastStitchID(), ids[4]);
}

TEST_F(StitchChainsTest, TheLastStitchCountsOnlyWhileItIsAHoleOfTheDrawing)
{
    const int last = prick({0})[0];
    auto probe = makeHole(-1, TPointF(0, 5));
    const struct {
        float x;
        bool chained;
    } distances[] = {{7.1f, true}, {7.25f, false}, {-7.1f, true}, {20, false}};
    for (const auto& d : distances) {
        probe->setCenter(TPointF(d.x, 5));
        EXPECT_EQ(chains.isChainedToLastStitch(*probe, kPitch), d.chained) << d.x;
    }
    probe->setCenter(TPointF(1, 5));

    chains.setLastStitch(nullptr);
    EXPECT_FALSE(chains.isChainedToLastStitch(*probe, kPitch));

    // A line is no last stitch.
    auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
    line->drawLinePath(TPointF(0, 5), TPointF(1, 5));
    TDocumentEdit addLine(editor().Document());
    chains.setLastStitch(addLine.add(std::move(line), 0));
    addLine.commit();
    EXPECT_FALSE(chains.isChainedToLastStitch(*probe, kPitch));

    // Deleted: the hole after it starts a chain of its own.
    chains.setLastStitch(&hole(last));
    TDocumentEdit remove(editor().Document());
    remove.remove(last);
    remove.commit();
    EXPECT_EQ(chains.lastStitch(), nullptr);
    const int next = prick({2})[0];
    EXPECT_EQ(hole(next).PrevStitchID(), -1);

    // A hole of another drawing that has its id is not it either.
    {
        TDocumentReplace other(editor().Document(), TDocumentReplace::open());
        other.drawing().add(makeHole(next, TPointF(2, 5)), 0);
    }
    EXPECT_EQ(chains.lastStitch(), nullptr);
}

TEST_F(StitchChainsTest, ThePatternIsPaintedAtTheViewWithTheSettingsPen)
{
    const std::vector<int> ids = prick({10, 14});
    hole(ids[0]).setThreadColor(0xFF00FF00u);
    editor().repaintCanvas();
    EXPECT_TRUE(paintedThreads().empty());

    editor().Options().FStitchOpacity = 0.5f;
    showPattern(true);
    EXPECT_TRUE(editor().Options().FShowStitchPattern);
    const auto threads = paintedThreads();
    ASSERT_EQ(threads.size(), 1u);
    // From hole 1's exit (10.5, 5.5) to hole 2's entry (13.5, 4.5), 10 pixels per mm.
    EXPECT_EQ(threads[0]->Points, QPolygonF({QPointF(105, 55), QPointF(135, 45)}));
    EXPECT_EQ(threads[0]->Color, 0xFF00FF00u);
    EXPECT_EQ(threads[0]->Dash, TStrokeDash::Solid);
    EXPECT_DOUBLE_EQ(threads[0]->Opacity, 0.5);

    showPattern(false);
    EXPECT_TRUE(paintedThreads().empty());
}

TEST_F(StitchChainsTest, ThePatternFollowsTheBoxesAndHolesMovedUnderTheMouse)
{
    const std::vector<int> ids = prick({10, 14, 18});
    showPattern(true);
    ASSERT_EQ(paintedThreads().size(), 2u);

    editor().Controls().chkShowOddStitches = false;
    chains.Pattern().chkShowStitchPatternChange();
    ASSERT_EQ(paintedThreads().size(), 1u);
    EXPECT_EQ(paintedThreads()[0]->Points[0], QPointF(145, 55));

    // A drag moves the hole and repaints only the overlays.
    TKV_Path& moved = hole(ids[2]);
    moved.setCenter(TPointF(20, 5));
    moved.setStitchIn(TPointF(19.5f, 4.5f));
    moved.setStitchOut(TPointF(20.5f, 5.5f));
    editor().repaintOverlays();
    EXPECT_EQ(paintedThreads()[0]->Points[1], QPointF(195, 45));
}

TEST_F(StitchChainsTest, ThreadsOffTheScreenAreLeftOutButPrinted)
{
    prick({200, 204});
    showPattern(true);
    EXPECT_TRUE(paintedThreads().empty());
    TPaintTarget printing = editor().Painter().screenTarget();
    printing.IsPrinting = true;
    EXPECT_EQ(paintedThreads(printing).size(), 1u);
}

} // namespace
