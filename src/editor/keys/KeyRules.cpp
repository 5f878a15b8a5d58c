/*
 * Decides what a key does: switch a tool, run a command by name, change the selection or move the
 * view. FormKeyDown tries its rules from top to bottom and the first that returns true uses up the
 * key, so their order settles which rule gets a key that several could take. Esc leaves this chain
 * at once and works through its own stages, from registered handlers to the general Esc. The Shift
 * state is kept in the mouse dispatcher: pressing Shift stores it, and releasing it in FormKeyUp
 * clears it.
 */
#include "editor/keys/KeyRules.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/keys/SelectionTransforms.h"
#include "editor/mandala/Mandala.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Alignment.h"
#include "editor/selection/DeleteCommands.h"
#include "editor/selection/Selection.h"
#include "editor/settings/KV_Options.h"
#include "editor/snapping/SnapState.h"
#include "editor/text/TextEditing.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"

#include <Qt>
#include <algorithm>

namespace {

// The arrow keys pan the view by this many pixels.
constexpr float kPanStepPx = 50;
// Ctrl + arrow nudges the selection by 1 mm, with Shift by 0.1 mm, with Alt by 0.01 mm.
constexpr float kNudgeMm = 1.0f;
constexpr float kNudgeShiftMm = 0.1f;
constexpr float kNudgeAltMm = 0.01f;
// The stitch pattern's thread thickness keeps within these.
constexpr float kMinThreadThickness = 1.0f;
constexpr float kMaxThreadThickness = 5.0f;

// The direction of an arrow key, or (0, 0) for any other key.
TPointF arrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Down:
        return {0, 1};
    case Qt::Key_Up:
        return {0, -1};
    default:
        return {0, 0};
    }
}

// The letters that run an action.
struct TActionKey {
    char16_t letter;
    const char* action;
};
// Letters must be upper case, since letterKey compares them with the upper-cased character. The
// table is searched last, so a tool hotkey with the same letter wins.
constexpr TActionKey kActionKeys[] = {
    {u'Y', "btnOpenRepository"},   {u'G', "actShowHideGrid"},
    {u'H', "actShowHideTracings"}, {u'Z', "actExtendOrTrimLines"},
    {u'F', "actFixRuler"},         {u'J', "actShowHideBeizerOffsetSupportLInes"},
    {u'S', "actShowHideScale"},
};

} // namespace

void TKeyRules::addEscapeHandler(int rank, TEscapeHandler handler)
{
    FEscapeHandlers.add(rank, std::move(handler));
}

void TKeyRules::addGeneralEscapeStep(std::function<void()> step)
{
    FGeneralEscapeSteps.push_back(std::move(step));
}

// Modes are tried in the order they were added, and the first that returns true ends the Esc. A
// function that returns true while its mode is off would block everything after it.
void TKeyRules::addGeneralEscapeMode(std::function<bool()> endMode)
{
    FGeneralEscapeModes.push_back(std::move(endMode));
}

void TKeyRules::repaint()
{
    FEditor.repaintCanvas();
}

void TKeyRules::repaintForShift()
{
    if (FEditor.Mouse().activeGesture())
        FEditor.repaintCanvas();
    else
        FEditor.repaintOverlays();
}

bool TKeyRules::pressTool(const ITool& tool)
{
    FEditor.Tools().press(tool.name());
    return true;
}

// Returns true whatever the command reports, so a rule can end with this call and the key counts
// as used.
bool TKeyRules::runAction(const QString& name)
{
    FEditor.Actions().execute(name);
    return true;
}

// ---- key down ----

bool TKeyRules::FormKeyDown(int key, QChar ch, TShiftState shift)
{
    if (key == Qt::Key_Escape)
        return escape();

    // Tests the typed character, not the key code, so a digit key that types a sign under Shift
    // goes on to the later rules.
    if (ch >= u'0' && ch <= u'9') {
        FEditor.Pallets().selectPalletByKey(ch, shift);
        return true;
    }
    // Ctrl+Del is the shortcut that deletes the stitching holes on the selected lines only.
    if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) &&
        !shift.testFlag(TShiftStateFlag::Ctrl)) {
        deleteSelectedShapes(FEditor);
        return true;
    }
    if (key == Qt::Key_Shift) {
        FEditor.Mouse().setLastShiftState(shift);
        repaintForShift();
        return true;
    }
    // With such a tool, Shift holds back every rule below, including arrows, function keys and
    // letters. Esc, digits and deleting were already handled above and still work.
    if (shift.testFlag(TShiftStateFlag::Shift) &&
        FEditor.Tools().pressed().traits().ShiftKeysOnlyRepaint) {
        repaintForShift();
        return true;
    }
    // letterKey comes last because it looks up tool hotkeys for signs too: '+' or '=' is taken by
    // stitchPatternKey before a tool could claim it.
    return arrowKey(key, shift) || functionKey(key) || scaleOrRotateKey(key, ch, shift) ||
           stitchPatternKey(ch) || letterKey(key, ch, shift);
}

bool TKeyRules::arrowKey(int key, TShiftState shift)
{
    const TPointF direction = arrowDirection(key);
    if (direction.x == 0 && direction.y == 0)
        return false;
    if (shift.testFlag(TShiftStateFlag::Ctrl)) {
        // Shift wins over Alt when both are down. Ctrl+Shift+Right moves the selection by (0.1,
        // 0), Ctrl+Alt+Up by (0, -0.01).
        const float step = shift.testFlag(TShiftStateFlag::Shift) ? kNudgeShiftMm
                           : shift.testFlag(TShiftStateFlag::Alt) ? kNudgeAltMm
                                                                  : kNudgeMm;
        nudgeSelection(FEditor, direction.x * step, direction.y * step);
        return true;
    }
    // The option reverses panning only, not the nudge above: Right pans by (50, 0), or by (-50, 0)
    // when it is on.
    const float d = FEditor.Options().FReverseCursorKeyGridAreaMove ? -1.0f : 1.0f;
    const TPointF pan{direction.x * kPanStepPx * d, direction.y * kPanStepPx * d};
    TViewTransform& view = FEditor.View();
    view.setOffset(view.Offset() + pan);
    // The remembered position shifts with the view so that it still names the same point of the
    // drawing, from which a running drag measures its next step. After a pan by (50, 0), (200,
    // 100) becomes (250, 100).
    FEditor.Mouse().setLastMousePos(FEditor.Mouse().LastMousePos() + pan);
    FEditor.Painter().repaintView();
    return true;
}

bool TKeyRules::functionKey(int key)
{
    switch (key) {
    case Qt::Key_F5:
        return runAction(QStringLiteral("actShowHideDimensionLines"));
    case Qt::Key_F6:
        runAction(QStringLiteral("actShowHideStitchingSimulator"));
        repaint();
        return true;
    case Qt::Key_F7:
        runAction(QStringLiteral("actShowHidePrintAreas"));
        repaint();
        return true;
    case Qt::Key_F8:
        return runAction(QStringLiteral("actSeparateTemplateIntoShapes"));
    case Qt::Key_F9: {
        // The sources are replaced: no Shift for the command, the remembered state after it.
        const TShiftState before = FEditor.Mouse().LastShiftState();
        FEditor.Mouse().setLastShiftState({});
        const bool ran = runAction(QStringLiteral("actConvertToPath"));
        FEditor.Mouse().setLastShiftState(before);
        return ran;
    }
    case Qt::Key_F10:
        // The copy command remembers Shift for itself and restores the state.
        runAction(QStringLiteral("actConvertACopyToPath"));
        return true;
    default:
        return false;
    }
}

bool TKeyRules::scaleOrRotateKey(int key, QChar ch, TShiftState shift)
{
    // Shift turns ']' into '}', and Qt reports the key as the brace.
    const bool closing = key == Qt::Key_BracketRight || key == Qt::Key_BraceRight;
    const bool opening = key == Qt::Key_BracketLeft || key == Qt::Key_BraceLeft;
    // Scaling goes by the key code, because with Ctrl the typed character can be a control
    // character instead of the bracket.
    if ((closing || opening) && shift.testFlag(TShiftStateFlag::Ctrl)) {
        const bool withShift = shift.testFlag(TShiftStateFlag::Shift);
        // The factors are not inverses: one step up and one down with Shift give 1.05 * 0.95 =
        // 0.9975 of the size, not 1.
        const float factor = closing ? (withShift ? 1.05f : 1.01f) : (withShift ? 0.95f : 0.99f);
        if (FTransforms)
            FTransforms->scaleSelectedShapes(factor, factor);
        repaint();
        return true;
    }
    float degrees = 0;
    // The typed character already carries Shift, so a brace turns by 5 degrees and a bracket by 1.
    // Without connected transforms the key is still used up and repaints.
    if (ch == u']')
        degrees = 1;
    else if (ch == u'[')
        degrees = -1;
    else if (ch == u'}')
        degrees = 5;
    else if (ch == u'{')
        degrees = -5;
    else
        return false;
    if (FTransforms)
        FTransforms->rotateSelectedShapes(degrees);
    repaint();
    return true;
}

bool TKeyRules::stitchPatternKey(QChar ch)
{
    if (ch == u'+' || ch == u'-') {
        const bool grow = ch == u'+';
        TKV_Options& options = FEditor.Options();
        // Plus and minus have two meanings: the thread thickness while the stitch pattern shows
        // and either the tool asks for it or nothing is selected, otherwise the opacity of the
        // selection.
        const bool threadThickness =
            options.FShowStitchPattern &&
            (FEditor.Tools().pressed().traits().PlusMinusSetThreadThickness ||
             FEditor.Selection().countSelectedShapes(false, false) == 0);
        if (!threadThickness) {
            FEditor.Pallets().changeOpacityOfSelected(grow);
            return true;
        }
        // A reference, so the option itself changes. Steps are cut at the limits: 4.5 grows to 5,
        // not 5.5, and 1.5 shrinks to 1. At a limit the key does nothing but repaint.
        float& thickness = options.FStitchThickness;
        if (grow && thickness < kMaxThreadThickness)
            thickness = std::min(thickness + 1.0f, kMaxThreadThickness);
        else if (!grow && thickness > kMinThreadThickness)
            thickness = std::max(thickness - 1.0f, kMinThreadThickness);
        repaint();
        return true;
    }
    if (ch == u'=') {
        TEditorControls& c = FEditor.Controls();
        // Cycles from both to odd only, to even only and back to both; with neither shown it also
        // goes to both.
        if (c.chkShowEvenStitches && c.chkShowOddStitches) {
            c.chkShowEvenStitches = false;
        } else if (!c.chkShowEvenStitches && c.chkShowOddStitches) {
            c.chkShowEvenStitches = true;
            c.chkShowOddStitches = false;
        } else {
            c.chkShowEvenStitches = true;
            c.chkShowOddStitches = true;
        }
        // The flags were changed directly, so the host has to bring the visible controls in line
        // with them.
        FEditor.Host().refreshControls();
        repaint();
        return true;
    }
    if (ch == u'>' || ch == u'<') {
        FEditor.Display().setShowPathDirec(!FEditor.Display().ShowPathDirec());
        repaint();
        return true;
    }
    return false;
}

bool TKeyRules::letterKey(int key, QChar ch, TShiftState shift)
{
    TToolRegistry& tools = FEditor.Tools();
    // Upper-casing makes Shift and Caps Lock irrelevant for the lookups below; the pressed tool
    // still gets the character as typed.
    const QChar letter = ch.toUpper();
    const bool isLetter = letter >= u'A' && letter <= u'Z';
    // A sign that presses a tool ('!', '#').
    if (!isLetter) {
        if (const ITool* tool = tools.findByHotkey(ch))
            return pressTool(*tool);
    }
    if (ch == u'*')
        return runAction(QStringLiteral("actClearAll"));
    // Calls execute directly for the angle, because its real result decides whether the size
    // command runs; runAction would report true in any case.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Two lines meeting at an end get their angle; otherwise a line, ellipse or arc its size.
        return FEditor.Actions().execute(QStringLiteral("actEditLineAngle")) ||
               runAction(QStringLiteral("actEditShapeSize"));
    }
    if (!isLetter)
        return false;
    // The pressed tool may take some letters for its own options.
    if (tools.pressed().ownLetters().contains(letter) && tools.pressed().key(key, ch, shift))
        return true;
    // Reached only when the pressed tool did not list the letter as its own or its key() returned
    // false.
    if (letter == u'I') {
        FEditor.Display().setShow_intersections(!FEditor.Display().Show_intersections());
        repaint();
        return true;
    }
    // Q leaves mandala mode when it is on; otherwise the mandala tool switches it on.
    if (letter == u'Q' && FEditor.Mandala().isMandalaMode()) {
        FEditor.Mandala().chkMandalaModeChange(false);
        return true;
    }
    if (const ITool* tool = tools.findByHotkey(letter))
        return pressTool(*tool);
    for (const TActionKey& entry : kActionKeys) {
        if (letter == QChar(entry.letter))
            return runAction(QString::fromLatin1(entry.action));
    }
    return false;
}

// ---- Esc ----

bool TKeyRules::escape()
{
    // Each stage that acts ends the Esc, so one press undoes one thing: a registered handler
    // first, then a running gesture, then the text box, and only then the general rules. The
    // result is true even if nothing was active.
    if (FEscapeHandlers.firstThat([](const TEscapeHandler& handler) { return handler(); }))
        return true;
    if (FEditor.Mouse().escapeGesture())
        return true;
    if (FEditor.Text().TextBoxFocused()) {
        FEditor.Text().escapeInTextBox();
        return true;
    }
    generalEscape();
    return true;
}

void TKeyRules::generalEscape()
{
    // Snap points are cleared and all steps run at every general Esc, even when a mode below then
    // ends it.
    FEditor.Snap().clearSnapPoints();
    for (const auto& step : FGeneralEscapeSteps)
        step();
    for (const auto& endMode : FGeneralEscapeModes) {
        if (endMode())
            return;
    }

    TToolRegistry& tools = FEditor.Tools();
    TSelection& selection = FEditor.Selection();
    // Counted after the steps and modes, so a change they make to the selection is taken into
    // account.
    const bool anySelected = selection.countSelectedShapes(false, false) > 0;
    if (tools.isPressed(TSelectTool::toolName())) {
        if (!anySelected && !tools.LastUsedTool().isEmpty()) {
            // Esc toggles back to the last drawing tool.
            tools.press(tools.LastUsedTool());
            return;
        }
        // With shapes selected, the first Esc only clears the selection; the next finds it empty
        // and can go back to the last used tool.
        tools.pressed().cancel();
        selection.deselectAll();
        repaint();
        return;
    }
    // A drawing tool: its construction goes first, then the selection, then the tool itself.
    ITool& tool = tools.pressed();
    // The tool must return true only when it had something to abandon. In the middle of a
    // construction with shapes selected, three presses are needed: the first drops the
    // construction, the second the selection, the third presses the select tool.
    if (tool.key(Qt::Key_Escape, QChar(), {})) {
        repaint();
        return;
    }
    if (anySelected) {
        selection.deselectAll();
        repaint();
        return;
    }
    tools.press(TSelectTool::toolName());
}

// ---- key up ----

void TKeyRules::FormKeyUp(int key, QChar, TShiftState)
{
    // The wheel's notches and a text's pending change become one undo step.
    TDocumentEdit(FEditor.Document()).recordPending();
    // Does nothing when the remembered state no longer holds Shift. Otherwise the whole state is
    // cleared, not just the Shift flag.
    if (key == Qt::Key_Shift && FEditor.Mouse().LastShiftState().testFlag(TShiftStateFlag::Shift)) {
        FEditor.Mouse().setLastShiftState({});
        repaintForShift();
    }
}
