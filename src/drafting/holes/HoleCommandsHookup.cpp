/*
 * Binds the stitching hole commands to names, captions and enabling rules in the editor's action
 * registry, then adds rows for them to the Tools menu. Each action pairs two closures: one runs
 * the command, the other tells whether it may run now. The closures hold the editor, the stitch
 * controls and the irons by reference, so those must outlive the registered actions, while the
 * next-hole mode and the stretch values are kept alive by shared pointers.
 */
#include "drafting/holes/HoleCommandsHookup.h"

#include "drafting/Drafting.h"
#include "drafting/boxstitch/BoxStitch.h"
#include "drafting/boxstitch/StretchedLine.h"
#include "drafting/holes/ChangeHoleIron.h"
#include "drafting/holes/HoleCount.h"
#include "drafting/holes/NextHoleMode.h"
#include "drafting/holes/StitchOrder.h"
#include "drafting/holes/ThreadColor.h"
#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/document/Document.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/view/ViewTransform.h"
#include "model/holes/HolesOnPaths.h"

#include <memory>

namespace {

// Counts afresh on each call, so the enabling rules that use it follow the current selection.
int selectedHoleCount(const TEditor& editor)
{
    return int(getSelectedStitchingHoles(editor.Document().PathList()).size());
}

// The mouse position of the last move, in mm.
TPointF lastMousePoint(const TEditor& editor)
{
    return editor.View().screenToReal(editor.Mouse().LastMousePos(), true);
}

} // namespace

void connectHoleCommands(TEditor& editor, TDrafting& drafting)
{
    TStitchControls& controls = drafting.Controls();
    TPrickingIrons& irons = drafting.PrickingIrons();
    // The mode registers handlers that refer back to it, and this function's own pointer ends on
    // return. The copy captured by actSelectNextStitchingHole keeps the object alive; dropping
    // that capture would leave the handlers pointing at a destroyed object.
    auto nextHoleMode = std::make_shared<TNextHoleMode>(editor, *drafting.StitchChains());
    nextHoleMode->connect();
    // One set of values lives as long as the action that captures it, so what one run of the
    // stretch command leaves there is found by the next.
    auto stretch = std::make_shared<TLengthAdjustValues>();
    const auto created = [&editor] { return editor.IsCreated(); };
    // The creation check comes first, so holes are not counted in an editor that is not created
    // yet.
    const auto oneHole = [&editor] { return editor.IsCreated() && selectedHoleCount(editor) == 1; };

    TActionRegistry& actions = editor.Actions();
    actions.addOrBind({
        .name = QStringLiteral("actCountNumOfStitchingHolesOnSelectedPaths"),
        .caption =
            QStringLiteral("Count the number of stitching holes on the selected stitching lines"),
        .execute =
            [&editor, &controls] {
                actCountNumOfStitchingHolesOnSelectedPathsExecute(editor, controls);
            },
        .enabled =
            [&editor] {
                return editor.IsCreated() &&
                       editor.Selection().countSelectedShapes(false, false) > 0;
            },
    });
    actions.addOrBind({
        .name = QStringLiteral("actDeleteStitchingHolesOnSelectedPaths"),
        .caption = QStringLiteral("Delete stitching holes on the selected line(s)"),
        .execute = [&editor,
                    &controls] { actDeleteStitchingHolesOnSelectedPathsExecute(editor, controls); },
        .enabled = created,
    });
    actions.addOrBind({
        .name = QStringLiteral("actChangeStitchingHoleShape"),
        .caption = QStringLiteral("Open Pricking Iron Toolbox..."),
        .execute = [&editor,
                    &irons] { actChangeStitchingHoleShapeExecute(editor, irons.library()); },
        .enabled =
            [&editor] {
                // A selected hole is not required while tabRightVisible is set, since the toolbox
                // also serves to edit the iron library.
                return editor.IsCreated() &&
                       (selectedHoleCount(editor) > 0 || editor.Controls().tabRightVisible);
            },
    });
    actions.addOrBind({
        .name = QStringLiteral("actChangeThreadColor"),
        .caption = QStringLiteral("Change thread color for stitching simulator"),
        .execute = [&editor] { actChangeThreadColorExecute(editor); },
        .enabled = created,
    });
    actions.addOrBind({
        .name = QStringLiteral("actSelectNextStitchingHole"),
        .caption = QStringLiteral("Specify the next stitching hole"),
        .execute = [nextHoleMode] { nextHoleMode->actSelectNextStitchingHoleExecute(); },
        .enabled = oneHole,
    });
    actions.addOrBind({
        .name = QStringLiteral("actEndsStitchHere"),
        .caption = QStringLiteral("Ends stitch here"),
        .execute = [&editor] { actEndsStitchHereExecute(editor); },
        .enabled = oneHole,
    });
    // The mouse position is read when the command runs, not when it is registered.
    actions.addOrBind({
        .name = QStringLiteral("actFixStitchingOrder"),
        .caption = QStringLiteral("Auto fix the stitching simulation order"),
        .execute = [&editor] { actFixStitchingOrderExecute(editor, lastMousePoint(editor)); },
        .enabled = created,
    });
    actions.addOrBind({
        .name = QStringLiteral("actBoxStitch"),
        .caption = QStringLiteral("Project stitching holes on the selected line(s)"),
        .execute = [&editor, &irons, &controls] { actBoxStitchExecute(editor, irons, controls); },
        .enabled = created,
    });
    actions.addOrBind({
        .name = QStringLiteral("actExtractAsBoxStitchLine"),
        .caption = QStringLiteral("Stretch selected curves to linear shape"),
        .execute =
            [&editor, &irons, &controls, stretch] {
                actExtractAsBoxStitchLineExecute(editor, irons, controls, *stretch,
                                                 lastMousePoint(editor));
            },
        .enabled = created,
    });

    const QString tools = QStringLiteral("miTools");
    const QString before = QStringLiteral("actConvertToPath");
    // The names must match those registered above. Deleting holes and changing their iron are
    // registered too, but get no row from this list.
    for (const char* row : {"actCountNumOfStitchingHolesOnSelectedPaths", "actChangeThreadColor",
                            "actSelectNextStitchingHole", "actEndsStitchHere",
                            "actFixStitchingOrder", "", "actBoxStitch",
                            "actExtractAsBoxStitchLine", ""})
        editor.Menus().addRow(tools, QString::fromLatin1(row), before);
}
