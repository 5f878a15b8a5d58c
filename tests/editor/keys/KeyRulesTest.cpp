#include "editor/EditorControls.h"
#include "editor/document/Document.h"
#include "editor/keys/KeyFixture.h"
#include "editor/keys/KeyRules.h"
#include "editor/keys/SelectionTransforms.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/mouse/MouseGesture.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/selection/Selection.h"
#include "editor/settings/KV_Options.h"
#include "editor/snapping/SnapState.h"
#include "editor/text/TextEditing.h"
#include "editor/tools/DrawingTool.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "platform/Clock.h"

namespace {

class KeyRulesTest : public KeyFixture {
  protected:
    // Gives access to clickedPoints(), which the general tool interface does not offer here. The
    // line tool must be registered, as the result of find() is dereferenced, and the cast throws
    // if the tool has another type.
    TDrawingTool& lineTool()
    {
        return dynamic_cast<TDrawingTool&>(*editor().Tools().find(QStringLiteral("sbLine")));
    }
};

TEST_F(KeyRulesTest, ArrowsPanTheViewAndTheMouseByFiftyPixels)
{
    // The option flips the sign: with it on, Right moves the offset by -50, with it off by +50.
    const struct {
        int key;
        bool reversed;
        TPointF expected;
    } cases[] = {
        {Qt::Key_Right, true, {-50, 0}}, {Qt::Key_Left, true, {50, 0}},
        {Qt::Key_Down, true, {0, -50}},  {Qt::Key_Up, true, {0, 50}},
        {Qt::Key_Right, false, {50, 0}}, {Qt::Key_Up, false, {0, -50}},
    };
    for (const auto& c : cases) {
        editor().Options().FReverseCursorKeyGridAreaMove = c.reversed;
        // The pans add up over the cases, so both positions are read anew and only their
        // differences are compared. The remembered mouse position has to shift by the same vector
        // as the view.
        const TPointF offset = editor().View().Offset();
        const TPointF mouse = editor().Mouse().LastMousePos();
        EXPECT_TRUE(key(c.key));
        expectNear(editor().View().Offset() - offset, c.expected);
        expectNear(editor().Mouse().LastMousePos() - mouse, c.expected);
    }
}

TEST_F(KeyRulesTest, CtrlArrowsNudgeTheSelectionByTheModifiersStep)
{
    // Ctrl alone moves by 1 mm, Shift refines that to 0.1 mm and Alt to 0.01 mm. Y grows
    // downwards, so Down is positive.
    const struct {
        int key;
        TShiftState shift;
        TPointF step;
    } cases[] = {
        {Qt::Key_Right, kCtrl, {1, 0}},
        {Qt::Key_Left, kCtrl | kShift, {-0.1f, 0}},
        {Qt::Key_Down, kCtrl | kAlt, {0, 0.01f}},
        // Shift wins over Alt.
        {Qt::Key_Up, kCtrl | kShift | kAlt, {0, -0.1f}},
    };
    TKV_Path& line = addSelectedLine({10, 10}, {20, 10});
    const TPointF offset = editor().View().Offset();
    for (const auto& c : cases) {
        // One line goes through all the cases, each starting where the last one left it.
        const TPointF before = line.StartPt();
        const int steps = undoSteps();
        key(c.key, c.shift);
        // Near 10 a float resolves about 1e-6, so a tolerance of 1e-5 absorbs the rounding and
        // still tells the smallest step, 0.01, from no step.
        expectNear(line.StartPt() - before, c.step, 1e-5f);
        EXPECT_EQ(undoSteps(), steps + 1);
    }
    // Without Ctrl the same arrows pan, so an unchanged offset shows that the nudge replaced the
    // pan.
    expectNear(editor().View().Offset(), offset);
}

TEST_F(KeyRulesTest, DeleteAndBackspaceDeleteTheSelectionOnlyWithoutCtrl)
{
    addSelectedLine({10, 10}, {20, 10});
    // Ctrl+Delete comes first because it has to leave the line in place for Backspace to delete.
    key(Qt::Key_Delete, kCtrl);
    EXPECT_EQ(shapeCount(), 1);
    key(Qt::Key_Backspace);
    EXPECT_EQ(shapeCount(), 0);
    // Backspace has emptied the drawing, so Delete needs a line of its own.
    addSelectedLine({10, 10}, {20, 10});
    key(Qt::Key_Delete);
    EXPECT_EQ(shapeCount(), 0);
}

TEST_F(KeyRulesTest, ToolLettersPressTheirToolsInEitherCase)
{
    // The character goes in as typed but the key code is that of the capital, so 'l' and 'L'
    // differ only in their character.
    type(u'l');
    EXPECT_EQ(pressedTool(), QStringLiteral("sbLine"));
    type(u'E');
    EXPECT_EQ(pressedTool(), QStringLiteral("sbCircle"));
    type(u't');
    EXPECT_EQ(pressedTool(), QStringLiteral("sbText"));
    // A tool that is not built: the key changes nothing.
    type(u'!');
    EXPECT_EQ(pressedTool(), QStringLiteral("sbText"));
    type(u'a');
    EXPECT_EQ(pressedTool(), QStringLiteral("sbSelect"));
}

TEST_F(KeyRulesTest, ShiftWithTheStitchingToolOnlyRepaints)
{
    // Only the name and the trait matter here. The trait makes the editor stop at a repaint for
    // keys with Shift.
    class TStitchStandIn : public ITool {
        QString name() const override { return QStringLiteral("sbStitch"); }
        QString caption() const override { return QStringLiteral("Stitching"); }
        TToolTraits traits() const override
        {
            TToolTraits traits;
            traits.ShiftKeysOnlyRepaint = true;
            return traits;
        }
    };
    editor().Tools().add(std::make_unique<TStitchStandIn>());
    press(QStringLiteral("sbStitch"));
    // L is the line tool's letter, so the pressed tool would change if the trait were ignored. The
    // plain 'l' below does change it, which shows that Shift makes the difference.
    type(u'L', kShift);
    EXPECT_EQ(pressedTool(), QStringLiteral("sbStitch"));
    type(u'l');
    EXPECT_EQ(pressedTool(), QStringLiteral("sbLine"));
}

// Shift is remembered until it is released; each change repaints the canvas, the drawing's picture
// only while a gesture runs (a dragged curve end follows Shift), else only the overlays.
TEST_F(KeyRulesTest, ShiftIsRememberedUntilItIsReleased)
{
    // A gesture that does nothing: its mere presence tells the editor that a drag is running.
    struct TStandStill : IMouseGesture {
        bool move(const TMouseEvent&) override { return false; }
        TGestureEnd release(const TMouseEvent&) override { return {}; }
    };
    // The round without a gesture has to come first, since nothing ends the gesture that the
    // second round begins.
    for (const bool dragging : {false, true}) {
        SCOPED_TRACE(dragging ? "while dragging" : "no gesture");
        if (dragging)
            editor().Mouse().beginGesture(std::make_unique<TStandStill>());
        const quint64 picture = editor().Painter().StaticRevision();
        const int repaints = m_started.host.repaints;
        key(Qt::Key_Shift, kShift);
        EXPECT_TRUE(editor().Mouse().LastShiftState().testFlag(TShiftStateFlag::Shift));
        // The release arrives with an empty shift state, and the remembered state must be empty
        // again afterwards.
        editor().FormKeyUp(Qt::Key_Shift, QChar(), {});
        EXPECT_EQ(editor().Mouse().LastShiftState(), TShiftState());
        // One repaint belongs to the press and one to the release.
        EXPECT_EQ(m_started.host.repaints, repaints + 2);
        // The static revision must change exactly when a gesture runs, so the comparison is
        // checked against the loop variable in both directions.
        EXPECT_EQ(editor().Painter().StaticRevision() != picture, dragging);
    }
}

TEST_F(KeyRulesTest, KeyReleaseRecordsAWheelTurnAsOneUndoStep)
{
    // The notches are counted before the undo steps are read, so the one step expected below can
    // only come from the key releases. The first release records all three notches together and
    // the second finds nothing left to record.
    TDocumentEdit(editor().Document()).countWheelNotch(TWheelNotch::Rotate, 3);
    const int steps = undoSteps();
    editor().FormKeyUp(Qt::Key_Control, QChar(), {});
    editor().FormKeyUp(Qt::Key_Control, QChar(), {});
    EXPECT_EQ(undoSteps(), steps + 1);
}

// ---- function keys and the repeat guard ----

TEST_F(KeyRulesTest, RepeatGuardRefusesWithinItsTimeAndRecordsEveryCall)
{
    // The clock is not passed to the editor; declaring it is enough to put the guard on manual
    // time, so it must come before the first guarded call.
    TManualClock clock;
    EXPECT_FALSE(editor().isRepeatedTooSoon(QStringLiteral("F9"), 400));
    clock.advanceMs(399);
    EXPECT_TRUE(editor().isRepeatedTooSoon(QStringLiteral("F9"), 400));
    // A held key keeps being refused while its repeats come faster.
    clock.advanceMs(300);
    // This is 699 ms after the accepted call but only 300 ms after the refused one. The refusal at
    // 399 ms was recorded too, and the wait counts from there.
    EXPECT_TRUE(editor().isRepeatedTooSoon(QStringLiteral("F9"), 400));
    // Each name has its own time, so F8 is accepted while F9 is still held back.
    EXPECT_FALSE(editor().isRepeatedTooSoon(QStringLiteral("F8"), 400));
    clock.advanceMs(400);
    // Exactly 400 ms after the last call is enough; only shorter gaps are refused.
    EXPECT_FALSE(editor().isRepeatedTooSoon(QStringLiteral("F9"), 400));
}

TEST_F(KeyRulesTest, OnePressOfF6ReachingShortcutAndKeyHandlerTogglesOnce)
{
    TManualClock clock;
    const bool shown = editor().Options().FShowStitchPattern;
    // The action and the key run at the same clock time, like one press that arrives twice. The
    // second must be dropped, or the two toggles would cancel out and the pattern would end as it
    // began.
    editor().Actions().execute(QStringLiteral("actShowHideStitchingSimulator"));
    key(Qt::Key_F6);
    EXPECT_NE(editor().Options().FShowStitchPattern, shown);
    clock.advanceMs(400);
    // Once 400 ms have passed, F6 counts as a new press and toggles back.
    key(Qt::Key_F6);
    EXPECT_EQ(editor().Options().FShowStitchPattern, shown);
}

// ---- the stitch pattern's keys ----

TEST_F(KeyRulesTest, PlusAndMinusKeepTheThreadThicknessWithinOneToFive)
{
    editor().Options().FShowStitchPattern = true;
    // Each key changes the thickness by 1 and the result is clamped: 4.5 + 1 = 5.5 becomes 5, and
    // 1.5 - 1 = 0.5 becomes 1. Nothing is selected, so no template competes for the keys.
    const struct {
        float before;
        QChar key;
        float after;
    } cases[] = {{3, u'+', 4}, {4.5f, u'+', 5}, {5, u'+', 5},
                 {3, u'-', 2}, {1.5f, u'-', 1}, {1, u'-', 1}};
    for (const auto& c : cases) {
        editor().Options().FStitchThickness = c.before;
        type(c.key);
        EXPECT_FLOAT_EQ(editor().Options().FStitchThickness, c.after) << c.before;
    }
}

TEST_F(KeyRulesTest, PlusWithASelectedTemplateRaisesItsOpacityInstead)
{
    editor().Options().FShowStitchPattern = true;
    editor().Options().FStitchThickness = 3;
    auto outline = newTestShape();
    outline->editData().MoveTo({10, 10});
    outline->editData().LineTo({20, 10});
    TKV_Path& templ = addThroughEdit(editor(), std::move(outline));
    // The selected shape has to count as a template for plus to reach its opacity. A bare outline
    // of MoveTo and LineTo gets the kind Other, and the test stops here if that ever changes.
    ASSERT_TRUE(templ.is(TShapeKind::Other));
    templ.SetSelected(true);
    const float opacity = templ.Opacity();
    type(u'+');
    EXPECT_FLOAT_EQ(editor().Options().FStitchThickness, 3);
    EXPECT_GT(templ.Opacity(), opacity);
}

TEST_F(KeyRulesTest, EqualsCyclesTheEvenAndOddStitches)
{
    TEditorControls& c = editor().Controls();
    // Repeated presses go from both to odd only, to even only and back to both. With neither
    // shown, the key shows both, so it never leaves the pattern without stitches.
    const struct {
        bool even, odd, evenAfter, oddAfter;
    } cases[] = {{true, true, false, true},
                 {false, true, true, false},
                 {true, false, true, true},
                 {false, false, true, true}};
    for (const auto& s : cases) {
        c.chkShowEvenStitches = s.even;
        c.chkShowOddStitches = s.odd;
        type(u'=');
        EXPECT_EQ(c.chkShowEvenStitches, s.evenAfter);
        EXPECT_EQ(c.chkShowOddStitches, s.oddAfter);
    }
}

// ---- scale and rotate ----

struct TRecordedTransforms : ISelectionTransforms {
    std::vector<float> scales;
    std::vector<float> turns;
    void scaleSelectedShapes(float fx, float fy) override
    {
        // A key must scale both axes alike, which is why recording one factor is enough.
        EXPECT_EQ(fx, fy);
        scales.push_back(fx);
    }
    void rotateSelectedShapes(float degrees) override { turns.push_back(degrees); }
};

TEST_F(KeyRulesTest, BracketKeysScaleWithCtrlAndRotateWithout)
{
    TRecordedTransforms transforms;
    // The key rules are given a pointer to this local object, so it has to be taken back before
    // the test ends.
    editor().Keys().setSelectionTransforms(&transforms);
    // With Ctrl the character is not the bracket itself, so the rule has to recognise the key by
    // its code.
    editor().FormKeyDown(Qt::Key_BracketRight, QChar(0x1D), kCtrl);
    // Shift + ']' arrives as the brace.
    editor().FormKeyDown(Qt::Key_BraceRight, QChar(0x1D), kCtrl | kShift);
    editor().FormKeyDown(Qt::Key_BracketLeft, QChar(0x1B), kCtrl);
    editor().FormKeyDown(Qt::Key_BraceLeft, QChar(0x1B), kCtrl | kShift);
    editor().FormKeyDown(Qt::Key_BracketRight, u']', {});
    editor().FormKeyDown(Qt::Key_BracketLeft, u'[', {});
    editor().FormKeyDown(Qt::Key_BraceRight, u'}', kShift);
    editor().FormKeyDown(Qt::Key_BraceLeft, u'{', kShift);
    // Ctrl scales by 1 percent, or by 5 with Shift; without Ctrl the turn is 1 degree, or 5 with
    // Shift. Here Shift enlarges the step, whereas it refines the arrow nudges. The vectors are
    // compared exactly, so the factors must equal these float values without rounding.
    EXPECT_EQ(transforms.scales, (std::vector<float>{1.01f, 1.05f, 0.99f, 0.95f}));
    EXPECT_EQ(transforms.turns, (std::vector<float>{1, -1, 5, -5}));
    editor().Keys().setSelectionTransforms(nullptr);
}

// ---- Esc ----

TEST_F(KeyRulesTest, EscInTheSelectToolReturnsToTheLastToolAndBack)
{
    // The order matters: the line tool must be the one pressed before the select tool for Esc to
    // return to it.
    press(QStringLiteral("sbLine"));
    press(QStringLiteral("sbSelect"));
    key(Qt::Key_Escape);
    EXPECT_EQ(pressedTool(), QStringLiteral("sbLine"));
    // The line tool has no clicked point and nothing is selected, so this Esc leaves the tool at
    // once.
    key(Qt::Key_Escape);
    EXPECT_EQ(pressedTool(), QStringLiteral("sbSelect"));
}

TEST_F(KeyRulesTest, EscInTheSelectToolWithASelectionDeselectsFirst)
{
    press(QStringLiteral("sbLine"));
    press(QStringLiteral("sbSelect"));
    addSelectedLine({10, 10}, {20, 10});
    key(Qt::Key_Escape);
    // The deselection uses up the key. Without a selection the same Esc would have gone back to
    // sbLine.
    EXPECT_EQ(pressedTool(), QStringLiteral("sbSelect"));
    EXPECT_EQ(editor().Selection().countSelectedShapes(false, false), 0);
}

TEST_F(KeyRulesTest, EscInADrawingToolDropsPointsThenSelectionThenTheTool)
{
    press(QStringLiteral("sbLine"));
    clickAt({10, 10});
    addSelectedLine({30, 10}, {40, 10});
    // Both a clicked point and a selection must exist now, or the first Esc would have less to
    // undo and the sequence below would shift by one.
    ASSERT_FALSE(lineTool().clickedPoints().empty());

    // Each Esc takes away one layer only: the points, then the selection, then the tool.
    key(Qt::Key_Escape);
    EXPECT_TRUE(lineTool().clickedPoints().empty());
    EXPECT_EQ(editor().Selection().countSelectedShapes(false, false), 1);
    EXPECT_EQ(pressedTool(), QStringLiteral("sbLine"));
    key(Qt::Key_Escape);
    EXPECT_EQ(editor().Selection().countSelectedShapes(false, false), 0);
    EXPECT_EQ(pressedTool(), QStringLiteral("sbLine"));
    key(Qt::Key_Escape);
    EXPECT_EQ(pressedTool(), QStringLiteral("sbSelect"));
}

TEST_F(KeyRulesTest, EscEndsARubberBandWithoutSelecting)
{
    // The line starts unselected and lies inside the band, at 10 pixels per mm from (100, 100) to
    // (200, 100). A band that was still alive would therefore select it.
    addSelectedLine({10, 10}, {20, 10}).SetSelected(false);
    editor().pboxMouseDown(TMouseButton::Left, kCtrl, 50, 50);
    editor().pboxMouseMove(kCtrl, 300, 300);
    ASSERT_NE(editor().Mouse().activeGesture(), nullptr);
    key(Qt::Key_Escape);
    EXPECT_EQ(editor().Mouse().activeGesture(), nullptr);
    // The button is still down after Esc, so its release arrives without a gesture and must not
    // select anything.
    editor().pboxMouseUp(TMouseButton::Left, kCtrl, 300, 300);
    EXPECT_EQ(editor().Selection().countSelectedShapes(false, false), 0);
}

TEST_F(KeyRulesTest, EscDuringAnEndDragDropsItAndTheSelection)
{
    TKV_Path& line = addSelectedLine({10, 10}, {30, 10});
    const int steps = undoSteps();
    // Sets the snap point on the line's start directly instead of hovering there, so that the
    // press at (100, 100) pixels, which is (10, 10) mm, grabs that end.
    editor().Snap().setSticky({10, 10});
    editor().pboxMouseDown(TMouseButton::Left, {}, 100, 100);
    moveTo({15, 20});
    ASSERT_NE(editor().Mouse().activeGesture(), nullptr);
    key(Qt::Key_Escape);
    EXPECT_EQ(editor().Mouse().activeGesture(), nullptr);
    EXPECT_EQ(editor().Selection().countSelectedShapes(false, false), 0);
    editor().pboxMouseUp(TMouseButton::Left, {}, 150, 200);
    // The end had already been dragged away when Esc came. It must be back in place, and neither
    // Esc nor the late release may record an undo step.
    expectNear(line.StartPt(), {10, 10});
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(KeyRulesTest, EscInTheTextBoxPutsBackTheStoredTextAndKeepsTheTool)
{
    press(QStringLiteral("sbText"));
    clickAt({10, 20});
    editor().Controls().edText = QStringLiteral("Wallet");
    editor().Text().edTextChange();
    editor().Text().edTextEnter();
    // The box changes without edTextChange() being called, so the stored text is still "Wallet"
    // and Esc has something to put back.
    editor().Controls().edText = QStringLiteral("Walle");

    key(Qt::Key_Escape);
    EXPECT_EQ(editor().Controls().edText, QStringLiteral("Wallet"));
    EXPECT_FALSE(editor().Text().TextBoxFocused());
    // Esc only leaves the box; the text stays in editing, so a further key still finds it there.
    EXPECT_TRUE(editor().Text().isEditing());
    EXPECT_EQ(pressedTool(), QStringLiteral("sbText"));
}

} // namespace

namespace {

// Desktops take some Ctrl+Alt keys for themselves, so those commands must be reachable otherwise.
TEST_F(KeyRulesTest, EveryCtrlAltCommandHasAMenuRow)
{
    const auto inAMenu = [this](const QString& action) {
        for (const TMenu& menu : editor().Menus().menus()) {
            if (std::find(menu.rows.begin(), menu.rows.end(), action) != menu.rows.end())
                return true;
        }
        return false;
    };
    // Counts the commands that were checked. If no shortcut began with this prefix any more, the
    // loop would check nothing and still pass, which the last expectation prevents.
    int ctrlAltCommands = 0;
    for (const TEditorAction& action : editor().Actions().actions()) {
        if (!action.shortcut.startsWith(QStringLiteral("Ctrl+Alt+")))
            continue;
        ++ctrlAltCommands;
        EXPECT_TRUE(inAMenu(action.name)) << action.name.toStdString();
    }
    EXPECT_GT(ctrlAltCommands, 0);
}

} // namespace

TEST_F(KeyRulesTest, SShowsTheRulerFFixesItAndEscSwitchesItOff)
{
    type(u's');
    ASSERT_TRUE(editor().Display().ShowRuler());
    // F fixes the ruler's start at the last mouse position, so the mouse has to move before the
    // key is typed. The start is kept in drawing coordinates, hence the conversion of the expected
    // point.
    editor().pboxMouseMove({}, 300, 200);
    type(u'F');
    EXPECT_TRUE(editor().Display().RulerFixed());
    expectNear(editor().Display().RulerRealSt(),
               editor().View().screenToReal(TPointF{300, 200}, false));
    key(Qt::Key_Escape);
    EXPECT_FALSE(editor().Display().ShowRuler());
}
