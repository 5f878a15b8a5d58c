/*
 * Joins the catalog, the panel state and the fill into one unit and connects it to the editor.
 * Shops arriving in the catalog reset the panel's choice, and the panel's switches steer the fill.
 */
#include "exchange/catalog/LeatherSimulator.h"

#include "editor/Editor.h"
#include "exchange/catalog/LeatherTool.h"

TLeatherSimulator::TLeatherSimulator(TEditor& editor)
    : FCatalog(editor), FPanel(editor, FCatalog), FFill(FCatalog, FPanel)
{
    // The listener captures this object, which is one reason it must stay where it was built;
    // copying is disabled.
    FCatalog.addShopsListener([this] { FPanel.shopsReplaced(); });
}

void connectLeatherSimulator(TEditor& editor, TLeatherSimulator& simulator)
{
    editor.Tools().add(std::make_unique<TLeatherTool>());
    TLeatherPanelModel& panel = simulator.Panel();
    TEditorAction exportAction;
    exportAction.name = QStringLiteral("actExportCatalog");
    exportAction.caption = QStringLiteral("Export leather and tool catalog data");
    // The action keeps a reference to the panel, so the simulator must outlive its use by the
    // editor.
    exportAction.execute = [&panel] { panel.actExportCatalogExecute(); };
    // Export depends on the leather tool being pressed, while import has no such condition.
    exportAction.enabled = [&editor] {
        return editor.Tools().isPressed(TLeatherTool::toolName());
    };
    editor.Actions().addOrBind(std::move(exportAction));
    TEditorAction importAction;
    importAction.name = QStringLiteral("actImportCatalog");
    importAction.caption = QStringLiteral("Import leather and tool catalog data");
    importAction.execute = [&panel] { panel.actImportCatalogExecute(); };
    editor.Actions().addOrBind(std::move(importAction));
    editor.Menus().addRow(QStringLiteral("miFile"), QStringLiteral("actImportCatalog"),
                          QStringLiteral("actOpenOptions"));
    editor.Menus().addRow(QStringLiteral("miFile"), QStringLiteral("actExportCatalog"),
                          QStringLiteral("actOpenOptions"));
    connectLeatherFill(editor, simulator.Fill());
}
