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
#include "model/holes/HolesOnPaths.h"

#include <memory>

namespace {

int selectedHoleCount(const TEditor& editor)
{
    return int(getSelectedStitchingHoles(editor.Document().PathList()).size());
}

void addAction(TEditor& editor, const char* name, const char* caption,
               std::function<void()> execute, std::function<bool()> enabled = {})
{
    const QString actionName = QString::fromLatin1(name);
    if (editor.Actions().find(actionName)) {
        editor.Actions().setHandler(actionName, std::move(execute), std::move(enabled));
        return;
    }
    TEditorAction action;
    action.name = actionName;
    action.caption = QString::fromUtf8(caption);
    action.execute = std::move(execute);
    action.enabled = std::move(enabled);
    editor.Actions().add(std::move(action));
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
    auto nextHoleMode = std::make_shared<TNextHoleMode>(editor, *drafting.StitchChains());
    nextHoleMode->connect();
    auto stretch = std::make_shared<TLengthAdjustValues>();
    const auto created = [&editor] { return editor.IsCreated(); };
    const auto oneHole = [&editor] { return editor.IsCreated() && selectedHoleCount(editor) == 1; };

    addAction(
        editor, "actCountNumOfStitchingHolesOnSelectedPaths",
        "Count the number of stitching holes on the selected stitching lines",
        [&editor, &controls] {
            actCountNumOfStitchingHolesOnSelectedPathsExecute(editor, controls);
        },
        [&editor] {
            return editor.IsCreated() && editor.Selection().countSelectedShapes(false, false) > 0;
        });
    addAction(
        editor, "actDeleteStitchingHolesOnSelectedPaths",
        "Delete stitching holes on the selected line(s)",
        [&editor, &controls] { actDeleteStitchingHolesOnSelectedPathsExecute(editor, controls); },
        created);
    addAction(
        editor, "actChangeStitchingHoleShape", "Open Pricking Iron Toolbox...",
        [&editor, &irons] { actChangeStitchingHoleShapeExecute(editor, irons.library()); },
        [&editor] {
            return editor.IsCreated() &&
                   (selectedHoleCount(editor) > 0 || editor.Controls().tabRightVisible);
        });
    addAction(
        editor, "actChangeThreadColor", "Change thread color for stitching simulator",
        [&editor] { actChangeThreadColorExecute(editor); }, created);
    addAction(
        editor, "actSelectNextStitchingHole", "Specify the next stitching hole",
        [nextHoleMode] { nextHoleMode->actSelectNextStitchingHoleExecute(); }, oneHole);
    addAction(
        editor, "actEndsStitchHere", "Ends stitch here",
        [&editor] { actEndsStitchHereExecute(editor); }, oneHole);
    addAction(
        editor, "actFixStitchingOrder", "Auto fix the stitching simulation order",
        [&editor] { actFixStitchingOrderExecute(editor, lastMousePoint(editor)); }, created);
    addAction(
        editor, "actBoxStitch", "Project stitching holes on the selected line(s)",
        [&editor, &irons, &controls] { actBoxStitchExecute(editor, irons, controls); }, created);
    addAction(
        editor, "actExtractAsBoxStitchLine", "Stretch selected curves to linear shape",
        [&editor, &irons, &controls, stretch] {
            actExtractAsBoxStitchLineExecute(editor, irons, controls, *stretch,
                                             lastMousePoint(editor));
        },
        created);

    const QString tools = QStringLiteral("miTools");
    const QString before = QStringLiteral("actConvertToPath");
    for (const char* row : {"actCountNumOfStitchingHolesOnSelectedPaths", "actChangeThreadColor",
                            "actSelectNextStitchingHole", "actEndsStitchHere",
                            "actFixStitchingOrder", "", "actBoxStitch",
                            "actExtractAsBoxStitchLine", ""})
        editor.Menus().addRow(tools, QString::fromLatin1(row), before);
}
