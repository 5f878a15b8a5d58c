/*
 * Runs the editor with a repository service connected and checks the commands that carry shapes
 * between the drawing and the stored parts. Each test begins with startWithRepository(), which
 * starts the editor, connects the service and then loads the built-in parts. From there the tests
 * place a part, make one from the selection and import one from another folder, and the last one
 * opens the demo project in two languages. Dialog answers come from the fixture's host or a fake
 * window and must be set before the command that asks for them.
 */
#include "exchange/project/ProjectFixture.h"

#include "editor/EditorControls.h"
#include "editor/selection/Selection.h"
#include "editor/view/ViewTransform.h"
#include "exchange/archives/DemoProjects.h"
#include "exchange/repository/PartFile.h"
#include "exchange/repository/RepositoryHookup.h"
#include "exchange/repository/RepositoryService.h"
#include "exchange/repository/RepositoryWindowPort.h"
#include "model/drawing/ShapeList.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The program as it starts, with the repository service in place of the library store's part.
class RepositoryCommandsTest : public ProjectFixture {
  protected:
    // Call this before touching service, which is null until then. The service is connected to a
    // running editor, and only a connected service loads its parts.
    void startWithRepository()
    {
        start();
        service = std::make_unique<TRepositoryService>(nullptr);
        connectTemplateRepository(*editor, *service);
        service->loadRepository();
    }
    void TearDown() override
    {
        // The editor was connected to the service, so it is taken down first, while the service
        // still exists.
        ProjectFixture::TearDown();
        service.reset();
    }
    // A 10 x 20 template part.
    static std::unique_ptr<TKV_Path> tenByTwenty()
    {
        auto part = std::make_unique<TKV_Path>(0, 0xFF000000u, 0.5f, TStrokeDash::Solid, -1);
        TPathData data;
        data.SetData(QStringLiteral("M0,0 L10,0 L10,20 L0,20 Z"));
        part->setData(data);
        part->getBoundary(true);
        return part;
    }

    std::unique_ptr<TRepositoryService> service;
};

TEST_F(RepositoryCommandsTest, StartUnpacksTheBuiltInPartsOnce)
{
    startWithRepository();
    // 36 counts the parts in all folders, while 4 counts only the folders directly below the root.
    EXPECT_EQ(service->repository()->parts().size(), 36u);
    EXPECT_EQ(service->repository()->root().FTreeItems.size(), 4u);
    EXPECT_TRUE(
        QFileInfo::exists(QDir(appData()).filePath(QStringLiteral("demo/demo_2.0.8_ja.kvd"))));
}

TEST_F(RepositoryCommandsTest, PlacingAPartIsOneUndoStepAtTheCanvasCorner)
{
    startWithRepository();
    const auto part = tenByTwenty();
    const int undoBefore = editor->Document().undoCount();
    // Here (-1, -1) does not act as a position: the part lands at the canvas corner, screen point
    // (50, 50) turned into drawing coordinates. The direction (1, 0) leaves it unturned.
    TKV_Path* placed = service->addPartToCanvas(*part, {-1, -1}, {1, 0});
    ASSERT_NE(placed, nullptr);
    // Adding the shape and moving it into place must form a single step, so that one undo removes
    // it.
    EXPECT_EQ(editor->Document().undoCount(), undoBefore + 1);
    const TPointF corner = editor->View().screenToReal({50, 50}, false);
    const TRectF box = placed->getBoundary(false);
    EXPECT_NEAR(box.Left, corner.x, 1e-4);
    EXPECT_NEAR(box.Top, corner.y, 1e-4);
    // The placed shape keeps the GUID of its template but gets an ID of its own in the drawing.
    EXPECT_EQ(placed->GUID(), part->GUID());
    EXPECT_GE(placed->ID(), 0);

    // Centred on rp and turned by the direction of (0, 1): 20 wide, 10 high about (10, 10).
    TKV_Path* turned = service->addPartToCanvas(*part, {10, 10}, {0, 1});
    // The quarter turn swaps the sides. Half of 20 on either side of 10 gives 0 to 20 across, and
    // half of 10 gives 5 to 15 down.
    const TRectF t = turned->getBoundary(false);
    EXPECT_NEAR(t.Left, 0, 1e-4);
    EXPECT_NEAR(t.Right, 20, 1e-4);
    EXPECT_NEAR(t.Top, 5, 1e-4);
    EXPECT_NEAR(t.Bottom, 15, 1e-4);
}

TEST_F(RepositoryCommandsTest, RegisteringTheSelectionMakesASelectedPartAtTheOrigin)
{
    startWithRepository();
    // The two lines meet at (50, 40), and together they span 30 to 50 across and 40 to 70 down.
    TKV_Path& a = addLine({30, 40}, {50, 40});
    TKV_Path& b = addLine({50, 40}, {50, 70});
    {
        // The selection is set through a document edit, which has to be committed before the
        // command reads it.
        TDocumentEdit edit(editor->Document());
        edit.mark(a.ID())->SetSelected(true);
        edit.mark(b.ID())->SetSelected(true);
        edit.commit();
    }
    const int shapesBefore = editor->PathList().Count();
    host.inputAnswers = {QStringLiteral("Corner")};
    service->miToPartsClick();
    const TKV_Path* part = service->repository()->parts().back().get();
    ASSERT_EQ(part->Name(), QStringLiteral("Corner"));
    EXPECT_TRUE(part->Selected());
    // The part is a copy: the drawing keeps its shapes, and the selection passes from them to the
    // new part.
    EXPECT_EQ(editor->PathList().Count(), shapesBefore);
    EXPECT_FALSE(a.Selected());
    // The cast is needed because getBoundary() is not a const method.
    TRectF box = const_cast<TKV_Path*>(part)->getBoundary(false);
    // Moving the corner (30, 40) to the origin turns the span 40 to 70 into 0 to 30, hence a
    // bottom of 30.
    EXPECT_NEAR(box.Left, 0, 1e-4);
    EXPECT_NEAR(box.Bottom, 30, 1e-4);
    // The part file is written by the command itself, without waiting for the program to end.
    EXPECT_TRUE(QFileInfo::exists(
        QDir(editor->Folders().FRepositoryPath).filePath(partfile::fileNameOf(*part))));
    EXPECT_TRUE(host.messages.last().startsWith(QStringLiteral("\"Corner\"")));
    EXPECT_EQ(service->repository()->root().FShapes.back(), part);

    // Nothing selected: the name is asked for, then nothing happens.
    const size_t count = service->repository()->parts().size();
    host.inputAnswers = {QStringLiteral("Nothing")};
    service->miToPartsClick();
    EXPECT_EQ(service->repository()->parts().size(), count);
}

// The repository window as the import command sees it: the folder dialog answers from a script.
class FakeRepositoryWindow : public IRepositoryWindow {
  public:
    // Set it before the import runs, as selectFolder() returns it at once.
    QString folder;
    void showRepository(TRepositoryService&) override {}
    void hideRepository() override {}
    QString selectFolder(const QString&) override { return folder; }
};

// Loading thousands of parts takes a while: the import shows the wait cursor, and takes it away
// before it tells what was imported.
TEST_F(RepositoryCommandsTest, ImportShowsTheWaitCursor)
{
    startWithRepository();
    FakeRepositoryWindow window;
    editor->Dialogs().connect<IRepositoryWindow>(&window);
    QTemporaryDir other;
    window.folder = other.path();
    const auto part = tenByTwenty();
    // The other folder holds a single part that the repository does not have yet, so 36 parts
    // become 37.
    ASSERT_TRUE(writeBytes(QDir(other.path()).filePath(partfile::fileNameOf(*part)),
                           partfile::bytesOf(*part, QStringLiteral("2.4.2"))));
    // Earlier messages are dropped, because the whole list is compared below.
    host.messages.clear();
    editor->Actions().execute(QStringLiteral("actImportRepository"));
    EXPECT_EQ(host.messages,
              QStringList{QStringLiteral("One template was imported successfully.")});
    EXPECT_EQ(service->repository()->parts().size(), 37u);
    // The cursor was shown once, and a depth of 0 means that it was also taken away.
    EXPECT_EQ(host.waitCursorShown, 1);
    EXPECT_EQ(host.waitCursorDepth, 0);
    // The window is a local object and ends before the editor does, so the editor must let go of
    // it here.
    editor->Dialogs().connect<IRepositoryWindow>(nullptr);
}

TEST_F(RepositoryCommandsTest, DemoProjectOpensInTheInterfaceLanguage)
{
    startWithRepository();
    TDemoProjects demos(*editor, *files);
    connectDemoProjects(*editor, demos);
    for (const char* language : {"en", "ja"}) {
        // The language has to be set before opening, since it decides which demo file is chosen.
        editor->setLanguage(QLatin1String(language));
        // Missing files are unpacked again on demand.
        QDir(QDir(appData()).filePath(QStringLiteral("demo"))).removeRecursively();
        files->openDemoProject();
        EXPECT_TRUE(editor->Document().Filename().endsWith(
            QStringLiteral("demo_2.0.8_%1.kvd").arg(QLatin1String(language))))
            << language;
        EXPECT_TRUE(editor->Controls().chkHighlightActiveLayer);
        EXPECT_TRUE(editor->Controls().pnlOpenDemoAtStartupVisible);
        // The layer name comes from inside the file, so it proves that the content matches the
        // language and not just the file name.
        const QString layer = editor->PathList().LayerName(1);
        EXPECT_EQ(layer, QLatin1String(language) == QLatin1String("ja")
                             ? QStringLiteral("縫い穴")
                             : QStringLiteral("Stitching"));
        EXPECT_GT(editor->PathList().Count(), 40);
    }
}

} // namespace
