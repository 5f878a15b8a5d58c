// The actions of the main window that the editor itself knows (name, English caption and
// shortcut) and the menus that show them. Commands that other subsystems carry out are listed
// here for their keys and get their handlers when those subsystems register; until then they are
// shown disabled.
#include "editor/Editor.h"

#include "editor/document/Document.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/DisplayToggles.h"

namespace {

// Rows are filled by position, so the order of these fields must match the table. Plain C strings
// let the table be a compile-time constant; registerActions turns them into QStrings.
struct TActionRow {
    // Menus, handlers and later bindings find the action by this exact text, so renaming a row
    // means changing those places too.
    const char* name;
    const char* caption;
    // Empty for none. A shortcut that an earlier action holds is dropped by the registry, so a new
    // row needs a key no other row uses.
    const char* shortcut;
};

// clang-format off
constexpr TActionRow kActionRows[] = {
    {"actNewProject", "New Project", "Ctrl+N"},
    {"actLoadProject", "Load Project...", "Ctrl+O"},
    {"actSaveProject", "Save Project", "Ctrl+S"},
    {"actSaveProjectAs", "Save Project As...", "Ctrl+Shift+S"},
    {"actPrint", "Print", "Ctrl+P"},
    {"actOpenOptions", "Settings...", ""},
    {"actClose", "Exit", "Alt+F4"},
    {"actUndo", "Undo", "Ctrl+Z"},
    {"actRedo", "Redo", "Ctrl+Shift+Z"},
    {"actSelectAll", "Select All", "Ctrl+A"},
    {"actDeselectAll", "Deselect All", "Ctrl+D"},
    {"actCopyToClipboard", "Copy", "Ctrl+C"},
    {"actCutToClipboard", "Cut", "Ctrl+X"},
    {"actPasteFromClipboard", "Paste", "Ctrl+V"},
    {"actMoveOrCopyWithSetDistance", "Move or copy to a set distance...", "Ctrl+Shift+C"},
    {"actCreateGroup", "Group Selected Shapes", "Ctrl+G"},
    {"actUngroup", "Ungroup", "Ctrl+U"},
    {"actAlignLeft", "Align Left", "Ctrl+Alt+L"},
    {"actAlignRight", "Align Right", "Ctrl+Alt+R"},
    {"actAlignTop", "Align Top", "Ctrl+Alt+T"},
    {"actAlignBottom", "Align Bottom", "Ctrl+Alt+B"},
    {"actAlignMiddleH", "Align Middle Horizontally", "Ctrl+Alt+H"},
    {"actAlignMiddleV", "Align Middle Vertically", "Ctrl+Alt+V"},
    {"actBackToSelectMode", "Back To Select Mode", "Ctrl+B"},
    {"actReversePath", "Reverse Path Drawing Direction", "Ctrl+F"},
    {"actFlipHorizontally", "Flip Horizontally", "Ctrl+I"},
    {"actFlipVertically", "Flip Vertically", "Ctrl+J"},
    {"actLineSymmetry", "Symmetry", "Ctrl+L"},
    {"actMirrorMandalaItem", "Mirror within a mandala section", "Ctrl+Y"},
    {"actChangeStitchingHoleShape", "Open Pricking Iron Toolbox...", "Ctrl+H"},
    {"actDeleteStitchingHolesOnSelectedPaths", "Delete stitching holes on the selected line(s)", "Ctrl+Del"},
    {"actSeparateTemplateIntoShapes", "Separate a template into shapes", "F8"},
    {"actConvertToPath", "Convert selected shape(s) into a template object", "F9"},
    {"actConvertACopyToPath", "Convert a copy of selected Shape(s) into a template object", "F10"},
    {"actResetView", "View All", "Ctrl+R"},
    {"actShowHideGrid", "Show/Hide Grid (G key)", ""},
    {"actShowHideTracings", "Show/Hide Tracing Images (H key)", ""},
    {"actShowHideDimensionLines", "Show/Hide Dimension Lines", "F5"},
    {"actShowHideStitchingSimulator", "Turn On/Off Stitching Simulator", "F6"},
    {"actShowHidePrintAreas", "Show/Hide Print Area", "F7"},
    {"actShowHideScale", "Show or hide scale at the mouse position", ""},
    {"actSetGridBackgroundBlack", "Black Background", ""},
    {"actSetGridBackgroundWhite", "White Background", ""},
};
// clang-format on

} // namespace

// Works in two passes: first each table row becomes an action without a command, then the commands
// the editor carries out itself are attached by name. Rows that get no handler here, such as
// actPrint, keep an empty execute, so isEnabled is false for them until another subsystem binds
// one. The names below must match the table exactly, because setHandler adds nothing for an
// unknown name and only returns false.
void TEditor::registerActions()
{
    for (const TActionRow& row : kActionRows) {
        TEditorAction action;
        action.name = QString::fromLatin1(row.name);
        action.caption = QString::fromLatin1(row.caption);
        action.shortcut = QString::fromLatin1(row.shortcut);
        // The registry keeps the order of registration, so the table's order is also the order in
        // which actions() lists them.
        FActions.add(std::move(action));
    }
    // The tests run whenever the state is asked for, so they follow the undo history without being
    // registered again. This method runs in the constructor, when there is no document yet; the
    // check of FDocument keeps Undo and Redo disabled until there is one.
    FActions.setHandler(
        QStringLiteral("actUndo"), [this] { actUndoExecute(); },
        [this] { return FDocument && FDocument->canUndo(); });
    FActions.setHandler(
        QStringLiteral("actRedo"), [this] { actRedoExecute(); },
        [this] { return FDocument && FDocument->canRedo(); });
    // Given without an enabled test, a command counts as enabled as soon as it has its handler.
    FActions.setHandler(QStringLiteral("actOpenOptions"), [this] { actOpenOptionsExecute(); });
    FActions.setHandler(QStringLiteral("actClose"), [this] { actCloseExecute(); });
    FActions.setHandler(QStringLiteral("actResetView"), [this] { actResetViewExecute(); });
    // Takes the same path as a press of the select tool's button, so the tool switch listener sees
    // no difference between the two.
    FActions.setHandler(QStringLiteral("actBackToSelectMode"),
                        [this] { sbToolsClick(TSelectTool::toolName()); });
    FActions.setHandler(QStringLiteral("actShowHideGrid"), [this] { actShowHideGridExecute(); });
    FActions.setHandler(QStringLiteral("actShowHideTracings"),
                        [this] { actShowHideTracingsExecute(); });
    FActions.setHandler(QStringLiteral("actShowHideDimensionLines"),
                        [this] { actShowHideDimensionLinesExecute(); });
    FActions.setHandler(QStringLiteral("actShowHideStitchingSimulator"),
                        [this] { actShowHideStitchingSimulatorExecute(); });
    FActions.setHandler(QStringLiteral("actShowHidePrintAreas"),
                        [this] { actShowHidePrintAreasExecute(); });
    FActions.setHandler(QStringLiteral("actShowHideScale"), [this] { actShowHideScaleExecute(); });
    // The two background entries are also checkable and grouped, which setHandler cannot set, so
    // their fields are filled in directly.
    for (const bool dark : {true, false}) {
        // Both names are in the table, so the lookup is never null here. The reference points into
        // the registry's vector: adding an action while it is held could move the entries and
        // leave it dangling.
        TEditorAction& action =
            *FActions.findForChange(dark ? QStringLiteral("actSetGridBackgroundBlack")
                                         : QStringLiteral("actSetGridBackgroundWhite"));
        // The flag is captured by value because the command runs long after the loop variable is
        // gone.
        action.execute = [this, dark] { FDisplay->setBackgroundMode(dark); };
        // Exactly one of the two is checked at a time. In black mode the black entry compares true
        // with true and is checked, while the white entry compares true with false and is not.
        action.checked = [this, dark] { return FDisplay->IsBlackBackgroundMode() == dark; };
        // The shared group name makes the two entries one radio group.
        action.group = QStringLiteral("background");
    }
}

// Describes each menu as a list of action names and hands them to the menu registry in the order
// shown. Only names are passed on, so a row can refer to an action whose command is bound later.
// The Layer and Help menus are created without rows here. An action need not have a row:
// actShowHideScale is in the table but in none of these menus.
void TEditor::registerMenus()
{
    struct TMenuRows {
        const char* name;
        // In Qt menu text the ampersand marks the next letter as the keyboard mnemonic, so "&File"
        // shows as File and opens with Alt+F.
        const char* caption;
        // The list does not own its names, it only refers to an array that lives as long as
        // `menus`. A copy kept beyond this method would dangle.
        std::initializer_list<const char*> rows; // an empty name is a separator
    };
    // clang-format off
    const TMenuRows menus[] = {
        {"miFile", "&File", {"actNewProject", "actLoadProject", "actSaveProject", "actSaveProjectAs",
                             "", "actPrint", "", "actOpenOptions", "", "actClose"}},
        {"miEdit", "&Edit", {"actUndo", "actRedo", "",
                             "actCutToClipboard", "actCopyToClipboard", "actPasteFromClipboard",
                             "actMoveOrCopyWithSetDistance", "",
                             "actSelectAll", "actDeselectAll", "",
                             "actCreateGroup", "actUngroup", "",
                             "actAlignLeft", "actAlignRight", "actAlignTop", "actAlignBottom",
                             "actAlignMiddleH", "actAlignMiddleV"}},
        {"miTools", "&Tools", {"actBackToSelectMode", "",
                               "actReversePath", "actFlipHorizontally", "actFlipVertically",
                               "actLineSymmetry", "actMirrorMandalaItem", "",
                               "actChangeStitchingHoleShape",
                               "actDeleteStitchingHolesOnSelectedPaths", "",
                               "actConvertToPath", "actConvertACopyToPath",
                               "actSeparateTemplateIntoShapes"}},
        {"miView", "&View", {"actResetView", "actShowHideGrid", "actShowHideTracings",
                             "actShowHideDimensionLines", "actShowHideStitchingSimulator",
                             "actShowHidePrintAreas", "",
                             "actSetGridBackgroundBlack", "actSetGridBackgroundWhite"}},
        {"miLayer", "&Layer", {}},
        {"miHelp", "&Help", {}},
    };
    // clang-format on
    for (const TMenuRows& menu : menus) {
        const QString name = QString::fromLatin1(menu.name);
        // The menu is added before its rows, because addRow refers to it by name. For miFile this
        // makes one addMenu call and then ten addRow calls, three of them with the empty name that
        // draws a separator.
        FMenus.addMenu(name, QString::fromLatin1(menu.caption));
        for (const char* row : menu.rows)
            FMenus.addRow(name, QString::fromLatin1(row));
    }
}
