/*
 * Connects the project commands to the editor's action registry, with handlers that hold a
 * reference to the project files and simply forward to them. Four actions get a handler by name,
 * while Clear All is built here in full.
 */
#include "exchange/project/ProjectFilesHookup.h"

#include "editor/Editor.h"
#include "exchange/project/ProjectFiles.h"

void connectProjectFiles(TEditor& editor, TProjectFiles& files)
{
    editor.setProjectFiles(&files);
    TActionRegistry& actions = editor.Actions();
    actions.setHandler(QStringLiteral("actNewProject"), [&files] { files.actNewProjectExecute(); });
    actions.setHandler(QStringLiteral("actLoadProject"),
                       [&files] { files.actLoadProjectExecute(); });
    actions.setHandler(QStringLiteral("actSaveProject"),
                       [&files] { files.actSaveProjectExecute(); });
    actions.setHandler(QStringLiteral("actSaveProjectAs"),
                       [&files] { files.actSaveProjectAsExecute(); });

    // The action is registered before the menu row that refers to it by name.
    TEditorAction clearAll;
    clearAll.name = QStringLiteral("actClearAll");
    clearAll.caption = QStringLiteral("Clear All");
    clearAll.execute = [&files] { files.btnClearAllClick(); };
    actions.add(std::move(clearAll));
    editor.Menus().addRow(QStringLiteral("miEdit"), QStringLiteral("actClearAll"));
}
