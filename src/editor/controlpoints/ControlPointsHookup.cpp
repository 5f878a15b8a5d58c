/*
 * Builds one shared state and hands it to the commands, the mouse handlers and the painting, which
 * work together through it alone. A right click on a control point stores it as the target and
 * opens the popup, whose commands read the target when they are tested or run. A double click
 * stores it too and applies the symmetric rule at once. The callbacks keep the state alive but
 * hold the editor by reference, so the editor must outlive them.
 */
#include "editor/controlpoints/ControlPointsHookup.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/controlpoints/BezierControlPoints.h"
#include "editor/controlpoints/ControlPointGesture.h"
#include "editor/controlpoints/ControlPointPainting.h"
#include "editor/controlpoints/ControlPointState.h"
#include "editor/mouse/MouseDispatcher.h"
#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <memory>

namespace {

const QString kControlPointMenu = QStringLiteral("pmForBezierControlPoints");
const QString kBezierSubmenu = QStringLiteral("actBezierMenu");
const QString kOffsetSupportAction = QStringLiteral("actShowHideBeizerOffsetSupportLInes");

// One table row gives one action and one popup row. The three actions differ only in the rule they
// pass on, so a further rule needs just a further row here.
void addJointCommands(TEditor& editor, const std::shared_ptr<TControlPointState>& state)
{
    const struct {
        const char* name;
        const char* caption;
        TJointRule rule;
    } rows[] = {
        {"actBezierCp_makeOpponentFlat",
         "Move the control point of the jointed Bezier curve to diagonal position",
         TJointRule::Flat},
        {"actBezierCp_makeOpponentSameLength",
         "Make the length of the control line of the jointed Bezier curve the same",
         TJointRule::SameLength},
        {"actBezierCp_makeOpponentSymmetric",
         "Make the control point of the jointed Bezier curve symmetrical", TJointRule::Symmetric},
    };
    editor.Menus().addMenu(kControlPointMenu, QString(), TMenuKind::Popup);
    for (const auto& row : rows) {
        TEditorAction action;
        action.name = QString::fromLatin1(row.name);
        action.caption = QString::fromLatin1(row.caption);
        // The rule is copied into the callback because the table is a local that is gone when the
        // command runs. The target is read at that moment, not now.
        action.execute = [&editor, state, rule = row.rule] {
            TBezierControlPoints(editor).applyJointRule(state->Target, rule);
        };
        // A target alone is not enough: a control point beside a free end has no joint curve to
        // set. The search runs only once a target is known.
        action.enabled = [&editor, state] {
            return state->Target.found() &&
                   TBezierControlPoints(editor).findJointBezier(state->Target).found();
        };
        editor.Actions().add(std::move(action));
        editor.Menus().addRow(kControlPointMenu, QString::fromLatin1(row.name));
    }
}

// The submenu is created once and then hung by name into two parent menus, so both offer the same
// single action.
void addBezierSubmenu(TEditor& editor)
{
    TEditorAction toggle;
    toggle.name = kOffsetSupportAction;
    toggle.caption = QStringLiteral("Show/hide offset support of the selected Bezier lines");
    toggle.execute = [&editor] { TBezierControlPoints(editor).toggleOffsetSupport(); };
    // The toggle acts on selected curves only, so it is offered only when one is selected.
    toggle.enabled = [&editor] {
        // The drawing is looked at only in a created editor; before that the toggle is disabled.
        if (!editor.IsCreated())
            return false;
        const auto& shapes = editor.PathList().shapes();
        // Stops at the first selected Bezier and gives false for an empty drawing. Both conditions
        // must hold for the same shape: a selected line next to an unselected Bezier does not
        // enable the toggle.
        return std::any_of(shapes.begin(), shapes.end(), [](const auto& shape) {
            return shape->Selected() && shape->is(TShapeKind::Bezier);
        });
    };
    editor.Actions().add(std::move(toggle));
    editor.Menus().addMenu(kBezierSubmenu, QStringLiteral("Bezier curve"), TMenuKind::Sub);
    editor.Menus().addRow(kBezierSubmenu, kOffsetSupportAction);
    editor.Menus().addRow(QStringLiteral("pmForSelectedItems"), kBezierSubmenu);
    editor.Menus().addRow(QStringLiteral("miTools"), kBezierSubmenu);
}

void addMouseHandlers(TEditor& editor, const std::shared_ptr<TControlPointState>& state)
{
    TMouseDispatcher& mouse = editor.Mouse();
    mouse.addGestureSource(gesturerank::ControlPoint,
                           std::make_unique<TControlPointDragSource>(editor, state));
    mouse.addClickHandler(clickrank::ControlPointMenu, [&editor, state](const TCanvasClick& click) {
        // A right button that was dragged is no click and opens nothing, even if it ends on a
        // control point.
        if (click.Button != TMouseButton::Right || !click.IsClick || !editor.IsCreated())
            return false;
        const TBezierEditingInfo hit =
            TBezierControlPoints(editor).findBezierControlPointAt(click.Pos.x, click.Pos.y);
        if (!hit.found())
            return false;
        // Set before the popup opens, since the enabled tests of its rows read the target.
        state->Target = hit;
        editor.Host().popupMenu(kControlPointMenu, click.Pos);
        return true;
    });
    mouse.addDoubleClickHandler(
        doubleclickrank::ControlPoint, [&editor, state](const TMouseEvent& event) {
            if (!editor.IsCreated())
                return false;
            TBezierControlPoints controlPoints(editor);
            const TBezierEditingInfo hit =
                controlPoints.findBezierControlPointAt(event.Pos.x, event.Pos.y);
            if (!hit.found())
                return false;
            // The presses of the double click cleared the target, so it is set again and stays
            // until the next press.
            state->Target = hit;
            // The result is ignored on purpose of the return value below: a double click that hits
            // a control point counts as handled even when there is no joint curve or its handle
            // already fits.
            controlPoints.applyJointRule(hit, TJointRule::Symmetric);
            return true;
        });
}

} // namespace

void connectControlPoints(TEditor& editor)
{
    // Shared ownership lets the state outlive this function; the callbacks and the gesture source
    // registered below each hold a share.
    auto state = std::make_shared<TControlPointState>();
    addJointCommands(editor, state);
    addBezierSubmenu(editor);
    addMouseHandlers(editor, state);
    // The painting gets the state as const, so it can follow a drag but not alter it.
    addControlPointPainting(editor, state);
}
