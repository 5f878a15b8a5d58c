/*
 * Wires the selection commands into the editor's actions and menus. registerSelectionActions adds
 * the actions, then gives them handlers, then places them in menus; the steps are joined only by
 * action names, so a name must be spelled alike in each. The tests that depend on the selection
 * share selectionFacts, which asks for the selected shapes afresh at each call. The alignment
 * table feeds both the handlers and the submenu rows.
 */
#include "editor/selection/SelectionActions.h"

#include "editor/Editor.h"
#include "editor/selection/Alignment.h"
#include "editor/selection/DeleteCommands.h"
#include "editor/selection/Groups.h"
#include "editor/selection/SelectCommands.h"
#include "editor/selection/Selection.h"
#include "editor/selection/ShapeOrder.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

namespace {

const QString kEditMenu = QStringLiteral("miEdit");
const QString kPopupMenu = QStringLiteral("pmForSelectedItems");
const QString kOrderMenu = QStringLiteral("actOrder");
const QString kAlignmentMenu = QStringLiteral("actAlignment");

// What the enabled tests look at: the selected shapes, one per mandala set.
struct TSelectionFacts {
    int count = 0;
    int ungrouped = 0;
    // Distinct ids of the groups that the counted shapes belong to, in the order first met.
    std::vector<int> groups;
};

TSelectionFacts selectionFacts(TEditor& editor)
{
    TSelectionFacts facts;
    // Empty facts make the tests for copying, grouping and aligning answer false until the editor
    // is created.
    if (!editor.IsCreated())
        return facts;
    // Both flags are false, so dots and holes count too. Within a read scope the tests of all
    // actions share one walk over the drawing.
    for (const TKV_Path* shape : editor.Selection().getSelectedShapes(false, false)) {
        ++facts.count;
        if (shape->GroupID() < 1)
            ++facts.ungrouped;
        else if (std::find(facts.groups.begin(), facts.groups.end(), shape->GroupID()) ==
                 facts.groups.end())
            facts.groups.push_back(shape->GroupID());
    }
    return facts;
}

// Two or more ungrouped shapes, two or more groups, or a group and an ungrouped shape.
bool makesANewGroup(const TSelectionFacts& facts)
{
    // Two shapes of the same group give 0 + 1 = 1 and cannot be grouped again; with one ungrouped
    // shape added the sum is 1 + 1 = 2 and they can.
    return facts.ungrouped + int(facts.groups.size()) >= 2;
}

// One alignment command: the action's name and the value its handler passes to alignSelection.
struct TAlignmentRow {
    const char* action;
    TAlignment alignment;
};

// The order here is the order in which the Alignment rows are added. A new entry gets a handler
// and a menu row from this table, but addActions does not create its action.
constexpr TAlignmentRow kAlignmentRows[] = {
    {"actAlignLeft", TAlignment::Left},       {"actAlignRight", TAlignment::Right},
    {"actAlignTop", TAlignment::Top},         {"actAlignBottom", TAlignment::Bottom},
    {"actAlignMiddleH", TAlignment::MiddleH}, {"actAlignMiddleV", TAlignment::MiddleV},
};

void addActions(TActionRegistry& actions)
{
    // Actions of this area that the editor's list does not carry; the keys come with the
    // keyboard's own handling.
    const std::pair<const char*, const char*> rows[] = {
        {"actDeleteSelectedShapes", "Delete"},
        {"actDeleteDuplicates", "Delete duplicated shape at the same location on the same layer"},
        {"actOrder", "Order"},
        {"actAlignment", "Alignment"},
        {"actOrder_BringToFront", "Bring to front"},
        {"actOrder_SendToBack", "Send to back"},
    };
    for (const auto& [name, caption] : rows) {
        TEditorAction action;
        action.name = QString::fromLatin1(name);
        action.caption = QString::fromLatin1(caption);
        actions.add(std::move(action));
    }
}

void setHandlers(TEditor& editor)
{
    TActionRegistry& actions = editor.Actions();
    // The clipboard handlers hold this reference and run after this function has returned; it
    // stays valid because the clipboard is a member of the editor's selection.
    TClipboard& clipboard = editor.Selection().Clipboard();
    const auto anySelected = [&editor] { return selectionFacts(editor).count > 0; };
    // The commands that need no selection need the drawing.
    const auto created = [&editor] { return editor.IsCreated(); };
    actions.setHandler(
        QStringLiteral("actSelectAll"), [&editor] { actSelectAllExecute(editor); }, created);
    actions.setHandler(
        QStringLiteral("actDeselectAll"), [&editor] { actDeselectAllExecute(editor); }, created);
    actions.setHandler(
        QStringLiteral("actCopyToClipboard"),
        [&clipboard] { clipboard.actCopyToClipboardExecute(); }, anySelected);
    actions.setHandler(
        QStringLiteral("actCutToClipboard"), [&clipboard] { clipboard.actCutToClipboardExecute(); },
        anySelected);
    // Enabled by the content of the copy buffer, not by the selection, so pasting works with
    // nothing selected.
    actions.setHandler(
        QStringLiteral("actPasteFromClipboard"),
        [&clipboard] { clipboard.actPasteFromClipboardExecute(); },
        [&clipboard] { return !clipboard.isEmpty(); });
    actions.setHandler(
        QStringLiteral("actDeleteSelectedShapes"),
        [&editor] {
            deleteSelectedShapes(editor);
            editor.repaintCanvas();
        },
        anySelected);
    actions.setHandler(
        QStringLiteral("actDeleteDuplicates"), [&editor] { actDeleteDuplicatesExecute(editor); },
        created);
    // A mandala set counts as one shape in this test, so the copies of a single set do not enable
    // grouping by themselves.
    actions.setHandler(
        QStringLiteral("actCreateGroup"), [&editor] { actCreateGroupExecute(editor); },
        [&editor] { return makesANewGroup(selectionFacts(editor)); });
    actions.setHandler(
        QStringLiteral("actUngroup"), [&editor] { selectGroupsOrUngroup(editor, true); },
        [&editor] { return !selectionFacts(editor).groups.empty(); });
    actions.setHandler(
        QStringLiteral("actOrder_BringToFront"),
        [&editor] { orderSelection(editor, TShapeOrder::BringToFront); }, created);
    actions.setHandler(
        QStringLiteral("actOrder_SendToBack"),
        [&editor] { orderSelection(editor, TShapeOrder::SendToBack); }, created);
    for (const TAlignmentRow& row : kAlignmentRows) {
        // Captured by value, so each handler keeps the alignment of its own row.
        const TAlignment alignment = row.alignment;
        actions.setHandler(
            QString::fromLatin1(row.action),
            [&editor, alignment] { alignSelection(editor, alignment); },
            [&editor] { return selectionFacts(editor).count >= 2; });
    }
}

void addMenuRows(TMenuRegistry& menus)
{
    // The name serves twice: as the key of the submenu and, in the rows added below to the Edit
    // and popup menus, as the action that stands for it.
    menus.addMenu(kOrderMenu, QStringLiteral("Order"), TMenuKind::Sub);
    menus.addRow(kOrderMenu, QStringLiteral("actOrder_BringToFront"));
    menus.addRow(kOrderMenu, QStringLiteral("actOrder_SendToBack"));
    menus.addMenu(kAlignmentMenu, QStringLiteral("Alignment"), TMenuKind::Sub);
    for (const TAlignmentRow& row : kAlignmentRows)
        menus.addRow(kAlignmentMenu, QString::fromLatin1(row.action));

    // The first three Edit rows name actSelectAll as the row they come before; the last two name
    // none.
    const QString before = QStringLiteral("actSelectAll");
    menus.addRow(kEditMenu, QStringLiteral("actDeleteSelectedShapes"), before);
    menus.addRow(kEditMenu, QStringLiteral("actDeleteDuplicates"), before);
    menus.addRow(kEditMenu, QString(), before);
    menus.addRow(kEditMenu, QString());
    menus.addRow(kEditMenu, kOrderMenu);

    menus.addMenu(kPopupMenu, QString(), TMenuKind::Popup);
    menus.addRow(kPopupMenu, kOrderMenu);
    menus.addRow(kPopupMenu, kAlignmentMenu);
}

} // namespace

void registerSelectionActions(TEditor& editor)
{
    addActions(editor.Actions());
    setHandlers(editor);
    addMenuRows(editor.Menus());
}
