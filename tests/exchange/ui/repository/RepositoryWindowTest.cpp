/*
 * Drives the parts repository window by its tree and buttons and compares the result with the
 * service's model, the editor's drawing and the files on disk. The fixture starts an editor in an
 * empty temporary folder, loads the repository and opens the window through the editor's own
 * action. Questions are answered from host.answers and the texts shown are collected in
 * host.messages, so deletes run without a user.
 */
#include "exchange/ui/repository/RepositoryWindow.h"
#include "editor/Editor.h"
#include "editor/FakeEditorHost.h"
#include "editor/settings/AppDataFolders.h"
#include "exchange/repository/PartFile.h"
#include "exchange/repository/RepositoryHookup.h"
#include "exchange/repository/RepositoryService.h"
#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The second folder lies inside the first; the move and delete tests depend on this nesting.
const QString kStuds = QStringLiteral("{7A088D31-0A73-4EEB-9D54-9EE015CA53A1}");
const QString kCircles = QStringLiteral("{C66BDC6B-5091-47BE-AC26-9D3E41B31335}");

// The window over the built-in repository of a fresh start, with a scripted host.
class RepositoryWindowTest : public ::testing::Test {
  protected:
    // The order matters: the window is registered as the editor's IRepositoryWindow and the
    // repository is loaded before btnOpenRepository runs, so the action has a window to show and a
    // tree to fill it with.
    RepositoryWindowTest() : service(nullptr)
    {
        TEditorEnvironment env;
        env.dataLocation = dir.path();
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        editor = std::make_unique<TEditor>(host, env);
        connectTemplateRepository(*editor, service);
        window = std::make_unique<TfrmPartsRepository>(TTranslate{}, nullptr);
        editor->Dialogs().connect<IRepositoryWindow>(window.get());
        editor->FormCreate();
        editor->pboxResize(800, 600);
        service.loadRepository();
        editor->Actions().execute(QStringLiteral("btnOpenRepository"));
    }
    // The editor is given a raw pointer to the window, so it is taken back before the window is
    // destroyed. The service, the host and the folder are members declared before the editor and
    // outlive it.
    ~RepositoryWindowTest() override
    {
        editor->Dialogs().connect<IRepositoryWindow>(nullptr);
        window.reset();
        editor.reset();
    }
    // Goes from the ID to the model's folder and from there to its row, so the tests do not depend
    // on row positions.
    QTreeWidgetItem* folderItem(const QString& id)
    {
        return window->itemOf({.folder = service.repository()->root().findTreeItemByID(id)});
    }
    QPushButton* button(const char* name)
    {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    QTemporaryDir dir;
    TFakeEditorHost host;
    TRepositoryService service;
    std::unique_ptr<TEditor> editor;
    std::unique_ptr<TfrmPartsRepository> window;
};

TEST_F(RepositoryWindowTest, ShowsTheTreeAndPlacesTheCurrentPart)
{
    ASSERT_TRUE(window->isVisible());
    QTreeWidget* tree = window->tree();
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Coins and Bills"));
    EXPECT_FALSE(button("sbAddToCanvas")->isEnabled());

    QTreeWidgetItem* circles = folderItem(kCircles);
    ASSERT_NE(circles, nullptr);
    // The first child of this folder is a part, and choosing a part is what enables the button.
    tree->setCurrentItem(circles->child(0));
    EXPECT_TRUE(button("sbAddToCanvas")->isEnabled());
    const int before = editor->PathList().Count();
    button("sbAddToCanvas")->click();
    EXPECT_EQ(editor->PathList().Count(), before + 1);
}

TEST_F(RepositoryWindowTest, MoveIntoItsOwnSubFolderIsRefusedAndEscEndsMoveMode)
{
    QTreeWidget* tree = window->tree();
    tree->setCurrentItem(folderItem(kStuds));
    button("sbRT_Move")->click();
    ASSERT_TRUE(window->isMoveMode());
    // In move mode the next click names the target. Setting the current item is not a click, so
    // the handler is called directly afterwards.
    tree->setCurrentItem(folderItem(kCircles));
    window->tvRepositoryClick();
    // A refused target leaves move mode on, so another one can be chosen; the folder must still be
    // reachable from the root.
    EXPECT_TRUE(window->isMoveMode());
    EXPECT_NE(service.repository()->root().findTreeItemByID(kStuds), nullptr);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &esc);
    EXPECT_FALSE(window->isMoveMode());
}

TEST_F(RepositoryWindowTest, DeletingAFolderTogetherWithItsSubFolderDeletesEverythingOnce)
{
    QTreeWidget* tree = window->tree();
    QTreeWidgetItem* studs = folderItem(kStuds);
    tree->setCurrentItem(studs);
    // The selection overlaps on purpose: a folder, its subfolder and a part of that subfolder.
    // Deleting the first already takes the other two, which must not be deleted again.
    studs->setSelected(true);
    folderItem(kCircles)->setSelected(true);
    folderItem(kCircles)->child(0)->setSelected(true);
    host.answers = {TMsgDlgBtn::Yes};
    button("sbDelete")->click();
    EXPECT_EQ(service.repository()->parts().size(), 26u);
    EXPECT_EQ(service.repository()->root().findTreeItemByID(kStuds), nullptr);
    // One of the four top-level folders is gone, and its subfolder has not moved up in its place.
    EXPECT_EQ(tree->topLevelItemCount(), 3);
}

// A part whose file survives the delete would come back at the next start: it stays, with the
// folders holding it, and the user is told; the rest of the selection goes.
TEST_F(RepositoryWindowTest, APartWhoseFileCannotBeDeletedStaysAndIsReported)
{
    TRepositoryTreeItem* circles = service.repository()->root().findTreeItemByID(kCircles);
    // At least two parts are needed: one that stays and one that shows the others still go.
    ASSERT_GE(circles->FShapes.size(), 2u);
    TKV_Path* stuck = circles->FShapes[0];
    // A folder in place of its file: removing the file fails.
    const QString file =
        QDir(editor->Folders().FRepositoryPath).filePath(partfile::fileNameOf(*stuck));
    ASSERT_TRUE(QFile::remove(file));
    // The inner folder keeps the blocking folder from being empty, so removing it as an empty
    // folder fails as well.
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inside")));

    QTreeWidget* tree = window->tree();
    tree->setCurrentItem(folderItem(kStuds));
    host.answers = {TMsgDlgBtn::Yes};
    // Messages from the start are dropped, so that index 0 is the question and index 1 the report.
    host.messages.clear();
    button("sbDelete")->click();
    ASSERT_EQ(host.messages.size(), 2); // the question, then what could not be deleted
    EXPECT_TRUE(host.messages[1].contains(stuck->Name())) << host.messages[1].toStdString();
    EXPECT_TRUE(host.messages[1].contains(QStringLiteral("could not be deleted")));
    // The folder must be the same object, not a new one with the same ID; the pointers taken above
    // stay valid.
    ASSERT_EQ(service.repository()->root().findTreeItemByID(kCircles), circles);
    EXPECT_EQ(circles->FShapes, std::vector<TKV_Path*>{stuck});
    // The outer folder loses its own parts but stays, because it holds the folder with the stuck
    // part.
    EXPECT_EQ(service.repository()->root().findTreeItemByID(kStuds)->FShapes.size(), 0u);
    // One more than the 26 left when the same folder is deleted completely.
    EXPECT_EQ(service.repository()->parts().size(), 27u);
    EXPECT_NE(window->itemOf({.part = stuck}), nullptr);
}

} // namespace
