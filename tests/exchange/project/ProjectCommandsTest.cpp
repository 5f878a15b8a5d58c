// The project commands: Save, Save As, New, Open and Clear all, as the user runs them.
#include "editor/document/Document.h"
#include "editor/status/StatusInfo.h"
#include "exchange/project/ProjectFixture.h"
#include "model/drawing/ShapeList.h"

namespace {

// Runs the project actions by name, as a menu would, and checks what they leave behind: the file,
// the project's name, the changed flag, the shapes and what the user is told. A test first sets
// host.fileNames and host.answers, which stand for the user's choices in file dialogs and
// questions, and then calls run(). Because run() waits for background saves, the checks that
// follow see the finished state. The fake host also records dialogs and messages, so a test can
// tell what was asked.
class ProjectCommands : public ProjectFixture {
  protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        start();
    }
    // Runs the action and lets a save it started be written and reported.
    bool run(const char* action)
    {
        // Tells whether the action ran, not whether a save succeeded: a cancelled file dialog
        // still gives true.
        const bool ran = editor->Actions().execute(QLatin1String(action));
        files->waitForSaves();
        return ran;
    }
    TDocument& document() { return editor->Document(); }
};

TEST_F(ProjectCommands, SaveAsksANameAddsTheSuffixAndSaysSaved)
{
    addLine({0, 0}, {10, 0});
    // Cancelled: still unnamed and changed.
    EXPECT_TRUE(run("actSaveProject"));
    // The dialog was shown once and counted as cancelled because host.fileNames was left empty.
    ASSERT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_EQ(host.fileDialogs[0].Filter, QStringLiteral("Tandrel (*.kvd *.KVD)"));
    EXPECT_EQ(host.fileDialogs[0].DefaultSuffix, QStringLiteral("kvd"));
    EXPECT_TRUE(document().Filename().isEmpty());
    EXPECT_TRUE(document().IsChanged());

    host.fileNames = {pathIn(QStringLiteral("wallet"))};
    EXPECT_TRUE(run("actSaveProject"));
    const QString saved = pathIn(QStringLiteral("wallet.kvd"));
    // The name chosen was "wallet" without a suffix, so the default one was appended.
    EXPECT_EQ(document().Filename(), saved);
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_FALSE(document().IsChanged());
    EXPECT_EQ(editor->Status().labels().lblStatus, QStringLiteral("Saved ") + saved);
    EXPECT_EQ(host.caption, QStringLiteral("wallet.kvd - Tandrel ver2.4.2"));

    // Save As starts at the project's file.
    host.fileNames = {pathIn(QStringLiteral("copy.KVD"))};
    EXPECT_TRUE(run("actSaveProjectAs"));
    EXPECT_EQ(host.fileDialogs.back().InitialPath, saved);
    // A suffix in capitals counts as present: the name stays copy.KVD and does not become
    // copy.KVD.kvd.
    EXPECT_EQ(document().Filename(), pathIn(QStringLiteral("copy.KVD")));
}

TEST_F(ProjectCommands, AFailedSaveSaysSoAndKeepsNameAndChanges)
{
    addLine({0, 0}, {10, 0});
    host.fileNames = {pathIn(QStringLiteral("no-such-folder/wallet.kvd"))};
    // Called directly instead of through run(), because its result reports the save itself and the
    // outcome can be checked at once, without waitForSaves().
    EXPECT_FALSE(files->saveProject());
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages.first().contains(QStringLiteral("wallet.kvd")));
    EXPECT_FALSE(editor->Status().labels().lblStatus.startsWith(QStringLiteral("Saved")));
    // The name picked in the dialog is taken over only once the file has been written.
    EXPECT_TRUE(document().Filename().isEmpty());
    EXPECT_TRUE(document().IsChanged());
}

TEST_F(ProjectCommands, SaveOpenRoundTripThroughTheCommands)
{
    addLine({0, 0}, {10, 0}, 0);
    // Layer 3 leaves a gap after layer 0, so the load has to restore the layer's id and not just
    // its position.
    TDocumentEdit(editor->Document()).addLayer(3, QStringLiteral("Stitches"), true);
    addLine({0, 5}, {10, 5}, 3);
    const QString path = pathIn(QStringLiteral("bag.kvd"));
    host.fileNames = {path};
    EXPECT_TRUE(run("actSaveProject"));

    // Empties the editor, so the shapes found after opening must come from the file. The save has
    // cleared the changed flag, so no answer is prepared.
    EXPECT_TRUE(run("actNewProject"));
    EXPECT_EQ(editor->PathList().Count(), 0);
    EXPECT_TRUE(document().Filename().isEmpty());

    host.fileNames = {path};
    EXPECT_TRUE(run("actLoadProject"));
    EXPECT_EQ(document().Filename(), path);
    ASSERT_EQ(editor->PathList().Count(), 2);
    EXPECT_EQ(editor->PathList().at(1)->LayerID(), 3);
    EXPECT_EQ(editor->PathList().LayerName(3), QStringLiteral("Stitches"));
    EXPECT_FALSE(document().IsChanged());
    // Opening is not an undo step; undo cannot lead back to the drawing before it.
    EXPECT_FALSE(document().canUndo());
}

TEST_F(ProjectCommands, NewProjectKeepsTheIdsGoing)
{
    addLine({0, 0}, {10, 0});
    while (document().LastID() < 120) // ids taken up to 120
        document().getNewID();
    host.answers = {TMsgDlgBtn::No};
    EXPECT_TRUE(run("actNewProject"));
    EXPECT_EQ(editor->PathList().Count(), 0);
    EXPECT_FALSE(document().IsChanged());
    // New does not restart the numbering: with 120 taken, the next id is 121 or higher, where a
    // restart would give a low id again.
    EXPECT_GE(addLine({0, 0}, {5, 0}).ID(), 121);
}

TEST_F(ProjectCommands, OpenAnsweredNoThenCancelledKeepsTheDrawing)
{
    addLine({0, 0}, {10, 0});
    const QString autoSave = editor->getAutoSaveFileName();
    // Only the file's existence matters here, so its content need not be a project.
    ASSERT_TRUE(writeBytes(autoSave, "x"));
    // No declines the save; with no file name prepared, the dialog that follows is cancelled.
    host.answers = {TMsgDlgBtn::No};
    EXPECT_TRUE(run("actLoadProject"));
    EXPECT_EQ(editor->PathList().Count(), 1);
    EXPECT_TRUE(document().IsChanged());
    // Declining the save already removes the autosave file, even though nothing is opened and the
    // changed drawing stays.
    EXPECT_FALSE(QFile::exists(autoSave));

    // Cancel in the question: no file dialog at all.
    host.answers = {TMsgDlgBtn::Cancel};
    // Forgets the dialog of the first round, so any entry found below would come from the second.
    host.fileDialogs.clear();
    EXPECT_TRUE(run("actLoadProject"));
    EXPECT_TRUE(host.fileDialogs.empty());
}

TEST_F(ProjectCommands, ClearAllCanBeUndone)
{
    addLine({0, 0}, {10, 0});
    addLine({0, 5}, {10, 5});
    // Gives the project a name, to show later that clearing the shapes keeps it, unlike New.
    document().setFilename(pathIn(QStringLiteral("kept.kvd")));

    host.answers = {TMsgDlgBtn::No};
    EXPECT_TRUE(run("actClearAll"));
    EXPECT_EQ(editor->PathList().Count(), 2);

    host.answers = {TMsgDlgBtn::Yes};
    EXPECT_TRUE(run("actClearAll"));
    EXPECT_EQ(host.messages.last(), QStringLiteral("Is it okay to delete all the shapes?"));
    EXPECT_EQ(editor->PathList().Count(), 0);
    // Intersections belong to the shapes and must not outlast them.
    EXPECT_EQ(document().Intersections().Count(), 0);
    EXPECT_TRUE(document().IsChanged());
    EXPECT_EQ(document().Filename(), pathIn(QStringLiteral("kept.kvd")));

    // One undo brings back both lines, so the clearing is a single step however many shapes it
    // removes.
    editor->actUndoExecute();
    EXPECT_EQ(editor->PathList().Count(), 2);
}

} // namespace

TEST_F(ProjectCommands, ATemporaryMarkIsNotSaved)
{
    addLine({0, 0}, {10, 0});
    auto mark = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
    mark->drawLinePath({0, 5}, {10, 5});
    // Added as transient, the mark is in the drawing but is not part of what a save writes.
    TDocumentEdit(document()).addTransient(std::move(mark), 0);
    host.fileNames = {pathIn(QStringLiteral("marked.kvd"))};
    ASSERT_TRUE(run("actSaveProject"));

    // Loads the file back, because the editor's own drawing could not show what was written.
    ASSERT_EQ(files->loadProject(pathIn(QStringLiteral("marked.kvd"))), TLoadOutcome::Complete);
    ASSERT_EQ(editor->PathList().Count(), 1);
    // The line lies at y = 0 and the mark at y = 5, so this tells which of the two was saved.
    EXPECT_EQ(editor->PathList().at(0)->StartPt().y, 0.0f);
}
