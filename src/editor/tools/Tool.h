#pragma once

#include "editor/mouse/MouseEvent.h"

#include <QChar>
#include <QString>

class TCanvas;

// What sets a tool apart in the editor's common code (painting, the mouse, the palette), in place
// of lists of tool names.
struct TToolTraits {
    // Makes shapes from clicked points: the canvas follows every mouse move.
    bool DrawsShapes = false;
    // A swatch press chooses only the pen of what the tool makes; the selected shapes keep theirs.
    bool KeepsSelectionPens = false;
    // A left drag that starts on nothing draws a rubber band and selects what it encloses.
    bool RangeSelectsOnDrag = false;
    // The drawing's intersections are marked while the tool is pressed.
    bool ShowsIntersections = true;
    // A hidden selected line type is warned of over the canvas.
    bool WarnsOfHiddenPallet = true;
    // The right-hand tabs (the pricking irons) are shown while the tool is pressed.
    bool ShowsRightTabs = false;
    // A plain left click adds to the selection instead of starting it afresh.
    bool KeepsSelectionOnClick = false;
    // A key pressed with Shift held only repaints the canvas (the preview shows what Shift
    // changes) and does nothing else.
    bool ShiftKeysOnlyRepaint = false;
    // With the stitch pattern shown, + and - change its thread thickness even while shapes are
    // selected (whose opacity they change otherwise).
    bool PlusMinusSetThreadThickness = false;
    // A drag of shapes or of their ends hands over to the select tool (a mode that acts on every
    // release, such as corner rounding, ends before the shapes move).
    bool EndsWhenShapesAreDragged = false;
};

// One tool button of the main window ("sbLine", "sbStitch", ...) with the state of the
// construction under way: its clicked points, its mode. The registry presses one at a time; the
// mouse dispatcher hands it plain left clicks, moves, the wheel, keys; painting asks it for its
// preview. Previews never change the drawing: what a tool makes goes through TDocumentEdit.
class ITool {
  public:
    virtual ~ITool() = default;

    // The button's component name, also its caption's translation key.
    virtual QString name() const = 0;
    virtual QString caption() const = 0;
    // The button's hint ("Hotkey: L").
    virtual QString hint() const { return QString(); }
    virtual TToolTraits traits() const { return {}; }
    // The key that presses the button: a letter, typed in either case, or a sign such as '#';
    // null for none.
    virtual QChar hotkey() const { return QChar(); }
    // Letters (upper case) that go to key() first while the tool is pressed, before they press a
    // tool, run an action or switch a display.
    virtual QString ownLetters() const { return QString(); }
    // The page of the side panel's top tabs the tool shows ("tabTop_Line").
    virtual QString topTab() const { return QStringLiteral("tabTop_Home"); }

    // The tool's button was pressed / another one was.
    virtual void activate() {}
    virtual void deactivate() {}
    // A left click (not moved, Alt not held) at click.Point. True when the tool used it, so the
    // click selects nothing.
    virtual bool click(const TCanvasClick&) { return false; }
    // A double click; true when the tool used it.
    virtual bool doubleClick(const TMouseEvent&) { return false; }
    // The mouse moved without a gesture; true when the canvas needs painting again.
    virtual bool move(const TMouseEvent&) { return false; }
    // A key on the canvas; true when the tool used it.
    virtual bool key(int, QChar, TShiftState) { return false; }
    // A wheel step the tool takes (Alt held); true when it used it.
    virtual bool wheel(int, TShiftState) { return false; }
    // Escape, an undo or a switch of tools: the construction under way is dropped.
    virtual void cancel() {}
    // A redo is about to put a later drawing back. A construction that keeps to shapes of the
    // drawing as they stand (a stitching run) ends here; the others go on, their points kept.
    virtual void redoing() {}
    // The construction under way, painted in the overlay pass in canvas pixels.
    virtual void paintPreview(TCanvas&) const {}
    // After every release on the canvas (a click or the end of a drag) and every double click,
    // once the dispatcher has handled it.
    virtual void released() {}
};
