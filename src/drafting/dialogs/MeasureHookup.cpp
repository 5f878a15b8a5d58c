/*
 * Connects the measuring commands to the editor: first the actions get their handlers, then the
 * menus get rows that refer to those actions by name. The handlers keep a reference to the editor,
 * so it has to outlive them. Most checks of the selection are left to the commands themselves;
 * only the angle command has an enabled test here.
 */
#include "drafting/dialogs/MeasureHookup.h"

#include "drafting/dialogs/LineAngleCommand.h"
#include "drafting/dialogs/LineAxisCommand.h"
#include "drafting/dialogs/MoveCopyCommand.h"
#include "drafting/dialogs/ShapeSizeCommand.h"
#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kContextMenu = QStringLiteral("pmForSelectedItems");
const QString kRotationMenu = QStringLiteral("miRotation");
const QString kEditMenu = QStringLiteral("miEdit");

// Exactly two shapes are selected (one per mandala set) and both are lines. Reads the flags
// alone, as it runs with every refresh of the action states.
bool exactlyTwoLines(const TEditor& editor)
{
    // An editor that is not yet created answers no before its document is asked for.
    if (!editor.IsCreated())
        return false;
    std::vector<int> sets;
    int count = 0;
    bool allLines = true;
    for (const auto& shape : editor.Document().PathList().shapes()) {
        if (!shape->Selected())
            continue;
        // Shapes with set 0 count one by one, while a set counts once, at its first selected
        // member. Selected shapes with sets 0, 7, 7 and 7 therefore count as two.
        if (const int set = shape->MandalaID(); set != 0) {
            if (std::find(sets.begin(), sets.end(), set) != sets.end())
                continue;
            sets.push_back(set);
        }
        ++count;
        // Later members of a set never get here, so the kind of its first selected member speaks
        // for the whole set.
        allLines = allLines && shape->is(TShapeKind::Line);
    }
    return count == 2 && allLines;
}

} // namespace

void connectMeasureCommands(TEditor& editor)
{
    // The right-click menu enables these two by the kind of the clicked shape.
    editor.Actions().setHandler(QStringLiteral("actMakeSelectedLineHorizontal"),
                                [&editor] { actMakeSelectedLineAxisExecute(editor, true); });
    editor.Actions().setHandler(QStringLiteral("actMakeSelectedLineVertical"),
                                [&editor] { actMakeSelectedLineAxisExecute(editor, false); });
    // Being enabled means only that two lines are selected; whether they meet at an end is tested
    // on execution, which shows a message if they do not.
    editor.Actions().addOrBind({
        .name = QStringLiteral("actEditLineAngle"),
        .caption = QStringLiteral("Change angle of two lines"),
        .execute = [&editor] { actEditLineAngleExecute(editor); },
        .enabled = [&editor] { return exactlyTwoLines(editor); },
    });
    editor.Actions().addOrBind({
        .name = QStringLiteral("actEditShapeSize"),
        .caption = QStringLiteral("Specify the size of the selected shape(s) by number"),
        .execute = [&editor] { actEditShapeSizeExecute(editor); },
    });
    // The handler holds its own share of these values, so they outlive this function and the
    // dialog opens with what was last entered.
    auto values = std::make_shared<TMoveCopyValues>();
    editor.Actions().setHandler(QStringLiteral("actMoveOrCopyWithSetDistance"), [&editor, values] {
        actMoveOrCopyWithSetDistanceExecute(editor, *values);
    });

    TMenuRegistry& menus = editor.Menus();
    menus.addMenu(kRotationMenu, QStringLiteral("Rotation"), TMenuKind::Sub);
    menus.addRow(kRotationMenu, QStringLiteral("actMakeSelectedLineHorizontal"));
    menus.addRow(kRotationMenu, QStringLiteral("actMakeSelectedLineVertical"));
    // The row carries the name of a menu instead of an action, which hangs the rotation submenu
    // into the context menu.
    menus.addRow(kContextMenu, kRotationMenu);
    for (const QString& menu : {kContextMenu, kEditMenu}) {
        menus.addRow(menu, QStringLiteral("actEditLineAngle"));
        menus.addRow(menu, QStringLiteral("actEditShapeSize"));
    }
}
