/*
 * Binds the commands of the template repository and of the demo projects to the editor's actions
 * and menus. An action is registered under a name and menu rows refer to it by that name, so one
 * action can serve several menus. The callbacks hold references to the service and to the demo
 * object, and nothing is called on them until the user runs a command, apart from the attaching of
 * the editor and the setting of the demo opener.
 */
#include "exchange/repository/RepositoryHookup.h"

#include "editor/Editor.h"
#include "exchange/archives/DemoProjects.h"
#include "exchange/project/ProjectFiles.h"
#include "exchange/repository/RepositoryService.h"

namespace {

const QString kRepositoryToolsMenu = QStringLiteral("miTools");

void addRepositoryAction(TEditor& editor, const QString& menu, const QString& name,
                         const QString& caption, std::function<void()> execute)
{
    editor.Actions().addOrBind({.name = name, .caption = caption, .execute = std::move(execute)});
    editor.Menus().addRow(menu, name);
}

} // namespace

void connectTemplateRepository(TEditor& editor, TRepositoryService& service)
{
    service.attach(editor);
    editor.Menus().addRow(kRepositoryToolsMenu, QString());
    addRepositoryAction(editor, kRepositoryToolsMenu, QStringLiteral("btnOpenRepository"),
                        QStringLiteral("Open Repository"),
                        [&service] { service.btnOpenRepositoryClick(); });
    addRepositoryAction(editor, kRepositoryToolsMenu, QStringLiteral("miToParts"),
                        QStringLiteral("Register as a template to the repository"),
                        [&service] { service.miToPartsClick(); });
    addRepositoryAction(editor, kRepositoryToolsMenu, QStringLiteral("actImportRepository"),
                        QStringLiteral("Import Repository Template"),
                        [&service] { service.actImportRepositoryExecute(); });
    // Reuses the action registered above by its name, so both menus run the same callback.
    editor.Menus().addRow(QStringLiteral("pmForSelectedItems"), QStringLiteral("miToParts"));
}

void connectDemoProjects(TEditor& editor, TDemoProjects& demos)
{
    // The Help menu lists the command in its place already.
    editor.Actions().addOrBind({.name = QStringLiteral("actOpenDemoProject"),
                                .caption = QStringLiteral("Open demo project"),
                                .execute = [&demos] { demos.actOpenDemoProjectExecute(); }});
    // Gives the project files code a second way to the same command; the callback refers to demos,
    // which therefore has to live as long as it can be called.
    demos.files().setDemoProjectOpener([&demos] { demos.actOpenDemoProjectExecute(); });
}
