// Start-up with leftover autosave files and with a project on the command line.
#include "common/SmallDisk.h"
#include "editor/document/Document.h"
#include "exchange/project/ProjectFixture.h"
#include "model/drawing/ShapeList.h"
#include "platform/Clock.h"

#include <QLockFile>
#include <functional>

namespace {

// A test puts its files into the application folder first and calls start() afterwards, because
// the leftovers are looked for during start-up. The layer name inside each file shows which one
// was opened.
class Recovery : public ProjectFixture {
  protected:
    void SetUp() override
    {
        // The base fixture is set up first. The folder has to exist before start(), since the
        // tests write leftovers into it while no editor is running yet.
        ProjectFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(folderApp()));
    }
    QString folderApp() const { return pathIn(QStringLiteral("tandrel_app")); }
    QString inApp(const QString& name) const { return QDir(folderApp()).filePath(name); }
    // A project file whose one layer has the given name.
    static QByteArray projectNamed(const QString& layerName)
    {
        // The name goes into the JSON without escaping, so it must not contain a quote or a
        // backslash.
        return QStringLiteral(R"({"meta":{"file_type":"Tandrel","version":"2.4.2"},"layers":[)"
                              R"({"id":0,"chk":"-1","nam":"%1","indp":"0"}],"shapes":[]})")
            .arg(layerName)
            .toUtf8();
    }
    // Needs a drawing with at least one layer, as front() on an empty list is undefined.
    QString firstLayerName() const { return editor->PathList().Layers().front().Name; }

    // Set only by the test that drives the autosave timer. It is made before start() and reset
    // after TearDown(), so one clock lasts for the whole run.
    std::unique_ptr<TManualClock> clock;
};

TEST_F(Recovery, TheFirstLeftoverComesBackUnnamedAndChangedTheOtherWaits)
{
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_12.tmp")), projectNamed("twelve")));
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_345.tmp")), projectNamed("three")));
    start();
    EXPECT_EQ(firstLayerName(), QStringLiteral("twelve"));
    // The drawing must not take the temporary file's path as its own name, and it must count as
    // changed, because the work in it has not been saved as a project yet.
    EXPECT_TRUE(editor->Document().Filename().isEmpty());
    EXPECT_TRUE(editor->Document().IsChanged());
    // The file is renamed with its number kept: autosave_12.tmp becomes delete_anytime_12.tmp.
    // Under the new name the next start does not take it again and goes on to autosave_345.tmp.
    EXPECT_FALSE(QFile::exists(inApp(QStringLiteral("autosave_12.tmp"))));
    EXPECT_TRUE(QFile::exists(inApp(QStringLiteral("delete_anytime_12.tmp"))));
    EXPECT_TRUE(QFile::exists(inApp(QStringLiteral("autosave_345.tmp"))));

    // The next start brings back the other one.
    TearDown();
    // Answers scripted for the first run must not reach questions asked in the second.
    host.answers.clear();
    start();
    EXPECT_EQ(firstLayerName(), QStringLiteral("three"));
    EXPECT_TRUE(listAutoSaveFiles(folderApp()).isEmpty());
}

// Each case recovers the same leftover, ends the work in a different way and then looks for the
// renamed copy. The copy may go only once the drawing is on disk elsewhere or the user has
// declined to save it.
TEST_F(Recovery, TheFileBroughtBackStaysUntilTheDrawingIsWrittenOrGivenUp)
{
    const QString kept = inApp(QStringLiteral("delete_anytime_12.tmp"));
    const struct {
        const char* what;
        std::function<void()> act;
        // Expected both right after the act and again after the shutdown.
        bool stays;
    } cases[] = {
        // The run ends without a word (killed, or the drawing makes it fail).
        {"a crash", [] {}, true},
        {"the autosave",
         [this] {
             // The timer is fired by hand after each step of 1000 ms, three seconds in all.
             // Waiting for the save in each turn makes sure that the file is complete before it is
             // checked.
             for (int second = 0; second < 3; ++second) {
                 clock->advanceMs(1000);
                 editor->TimerAutoSaveTimer();
                 files->waitForSaves();
             }
             // The new autosave has to exist here, since it is what replaces the recovered copy.
             EXPECT_TRUE(QFile::exists(editor->getAutoSaveFileName()));
         },
         false},
        {"Save As",
         [this] {
             host.fileNames = {pathIn(QStringLiteral("saved.kvd"))};
             EXPECT_TRUE(editor->Actions().execute(QStringLiteral("actSaveProjectAs")));
             files->waitForSaves();
         },
         false},
        {"a Save As that fails",
         [this] {
             // The folder in this path does not exist, so the write fails. The command itself
             // still counts as executed, and only the kept file shows the difference.
             host.fileNames = {pathIn(QStringLiteral("no folder/saved.kvd"))};
             EXPECT_TRUE(editor->Actions().execute(QStringLiteral("actSaveProjectAs")));
             files->waitForSaves();
         },
         true},
        {"No to the save question",
         [this] {
             // No gives the drawing up: closing may go on, and the copy is no longer needed.
             host.answers = {TMsgDlgBtn::No};
             EXPECT_TRUE(editor->FormCloseQuery());
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that keeps the file leaves it for the next one. Recovery would then choose
        // delete_anytime_12-2.tmp, and the checks would look at the old copy.
        QFile::remove(kept);
        ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_12.tmp")), projectNamed("work")));
        clock = std::make_unique<TManualClock>();
        start();
        ASSERT_EQ(firstLayerName(), QStringLiteral("work"));
        EXPECT_EQ(testsupport::readFile(kept), projectNamed("work"));
        c.act();
        EXPECT_EQ(QFile::exists(kept), c.stays);
        // The fixture is torn down once more after the last case, so TearDown() has to bear a call
        // with no editor started since the previous one.
        TearDown();
        clock.reset();
        EXPECT_EQ(QFile::exists(kept), c.stays);
    }
}

TEST_F(Recovery, AFileKeptByAnEarlierRecoveryIsNotWrittenOver)
{
    // The content need not be a project, as it is only compared. With delete_anytime_12.tmp taken,
    // the new copy gets the suffix -2 before the extension.
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("delete_anytime_12.tmp")), "earlier work"));
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_12.tmp")), projectNamed("later")));
    start();
    EXPECT_EQ(firstLayerName(), QStringLiteral("later"));
    EXPECT_EQ(testsupport::readFile(inApp(QStringLiteral("delete_anytime_12.tmp"))),
              QByteArray("earlier work"));
    EXPECT_EQ(testsupport::readFile(inApp(QStringLiteral("delete_anytime_12-2.tmp"))),
              projectNamed("later"));
}

TEST_F(Recovery, AFileThatARunningInstanceHoldsIsLeftAlone)
{
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_12.tmp")), projectNamed("live")));
    // The test plays the other instance by holding the lock, whose name is the autosave name plus
    // ".lock". The object must live past start(), because its destructor releases the lock.
    QLockFile liveLock(inApp(QStringLiteral("autosave_12.tmp.lock")));
    ASSERT_TRUE(liveLock.tryLock(0));
    start();
    EXPECT_NE(firstLayerName(), QStringLiteral("live"));
    EXPECT_FALSE(editor->Document().IsChanged());
    EXPECT_TRUE(QFile::exists(inApp(QStringLiteral("autosave_12.tmp"))));
}

TEST_F(Recovery, AFileThatDoesNotLoadIsKept)
{
    // The JSON breaks off inside the first layer, as after an interrupted write.
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_7.tmp")), "{\"layers\":[{\"id\":"));
    start();
    EXPECT_EQ(editor->PathList().Count(), 0);
    // Even an unreadable file is renamed, so that it is not tried again at each start, and its
    // content stays available.
    EXPECT_TRUE(QFile::exists(inApp(QStringLiteral("delete_anytime_7.tmp"))));
    // The loading error comes first, then the message that names the kept copy.
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_EQ(host.messages[0], QStringLiteral("Not a Tandrel file or the file is corrupted."));
    EXPECT_TRUE(host.messages[1].contains(inApp(QStringLiteral("delete_anytime_7.tmp"))));
}

// On a full disk the lock that keeps two starts from taking the same file cannot be made: the
// file is not taken, and the user is told that it waits for the next start.
TEST_F(Recovery, WithoutItsLockTheFileIsKeptForTheNextStartAndTheUserIsTold)
{
    const testsupport::TSmallDisk disk(256, folderApp());
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString leftover = inApp(QStringLiteral("autosave_12.tmp"));
    // The leftover must be written before the disk is filled, as there is no room for it
    // afterwards.
    ASSERT_TRUE(writeBytes(leftover, projectNamed("work")));
    ASSERT_TRUE(disk.fill());
    start();
    EXPECT_EQ(testsupport::readFile(leftover), projectNamed("work"));
    EXPECT_FALSE(editor->Document().IsChanged());
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0],
              QStringLiteral("The autosave file %1 was not brought back: its lock file could not "
                             "be made. There is no space left on the disk.\nThe autosave file is "
                             "kept for the next start.")
                  .arg(leftover));
    TearDown();
    // Hidden files are listed too, so a lock file left behind would show up. The names come back
    // sorted, which fixes the order of the expected list.
    EXPECT_EQ(QDir(folderApp()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"autosave_12.tmp", "filler"}));
}

TEST_F(Recovery, AProjectOnTheCommandLineComesFirst)
{
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_12.tmp")), projectNamed("leftover")));
    const QString project = pathIn(QStringLiteral("asked.kvd"));
    ASSERT_TRUE(writeBytes(project, projectNamed("asked")));
    start({project});
    EXPECT_EQ(firstLayerName(), QStringLiteral("asked"));
    // Unlike a recovered file, a requested project keeps its path and starts unchanged.
    EXPECT_EQ(editor->Document().Filename(), project);
    EXPECT_FALSE(editor->Document().IsChanged());
    EXPECT_TRUE(QFile::exists(inApp(QStringLiteral("autosave_12.tmp"))));

    // Also a rejected command-line file leaves the leftover for later.
    TearDown();
    ASSERT_TRUE(writeBytes(project, "not a project"));
    start({project});
    EXPECT_EQ(editor->PathList().Count(), 0);
    EXPECT_TRUE(editor->Document().Filename().isEmpty());
    EXPECT_TRUE(QFile::exists(inApp(QStringLiteral("autosave_12.tmp"))));
}

} // namespace
