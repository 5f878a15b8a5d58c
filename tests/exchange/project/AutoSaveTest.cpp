// The autosave: when it saves, where it writes, and what a failure does.
#include "common/SmallDisk.h"
#include "editor/document/Document.h"
#include "editor/settings/KV_Options.h"
#include "editor/status/StatusInfo.h"
#include "exchange/project/AutoSaveDecision.h"
#include "exchange/project/ProjectFixture.h"
#include "platform/Clock.h"

namespace {

TEST(AutoSaveDecision, SavesOnlyAChangeLeftAloneForThreeSeconds)
{
    struct Case {
        const char* what;
        TAutoSaveFacts facts;
        bool save;
    };
    const auto facts = [](qint64 now, std::optional<qint64> change, std::optional<qint64> operation,
                          std::optional<qint64> save = {}, std::optional<qint64> failure = {}) {
        TAutoSaveFacts f;
        f.HasDocument = true;
        f.Changed = true;
        f.Now = now;
        f.LastChange = change;
        f.LastOperation = operation;
        f.LastSave = save;
        f.LastFailure = failure;
        return f;
    };
    TAutoSaveFacts unchanged = facts(10000, 1000, 1000);
    unchanged.Changed = false;
    TAutoSaveFacts busy = facts(10000, 1000, 1000);
    busy.Busy = true;
    TAutoSaveFacts noDocument = facts(10000, 1000, 1000);
    noDocument.HasDocument = false;
    const Case cases[] = {
        {"idle for 3 s", facts(4000, 1000, 1000), true},
        {"idle for 2.999 s", facts(3999, 1000, 1000), false},
        {"a later operation", facts(4000, 1000, 2000), false},
        {"saved 2 s ago, changed before", facts(5000, 1000, 1000, 3000), false},
        {"changed after a save 2 s ago", facts(5000, 3500, 1000, 3000), false},
        {"changed after a save 3 s ago", facts(8000, 4000, 4000, 3000), true},
        {"failed, no change since", facts(9000, 1000, 1000, {}, 2000), false},
        {"failed, changed since", facts(9000, 3000, 3000, {}, 2000), true},
        {"no change time", facts(9000, {}, 1000), false},
        {"unchanged", unchanged, false},
        {"a dialog is open", busy, false},
        {"no drawing", noDocument, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shouldAutoSave(c.facts), c.save) << c.what;
    }
}

TEST(AutoSaveClock, AStampIsPlacedOnTheMonotonicClockWithinTheLastTick)
{
    const QDateTime wall(QDate(2026, 1, 1), QTime(12, 0));
    TMonotonicStamp stamp;
    stamp.follow(wall.addMSecs(-300), wall, 5000, 4000);
    EXPECT_EQ(stamp.value(), 4700);
    // The wall clock jumped: a stamp an hour old (or in the future) still falls into the tick.
    stamp.follow(wall.addSecs(-3600), wall, 6000, 5000);
    EXPECT_EQ(stamp.value(), 5000);
    stamp.follow(wall.addSecs(3600), wall, 7000, 6000);
    EXPECT_EQ(stamp.value(), 7000);
    stamp.follow(QDateTime(), wall, 8000, 7000);
    EXPECT_FALSE(stamp.value().has_value());
}

class AutoSave : public ProjectFixture {
  protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        clock = std::make_unique<TManualClock>();
        start();
    }
    void TearDown() override
    {
        ProjectFixture::TearDown();
        clock.reset();
    }
    // Lets the time pass in ticks of the one-second timer; an autosave a tick starts is written
    // and reported before the next tick.
    void idle(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock->advanceMs(1000);
            editor->TimerAutoSaveTimer();
            files->waitForSaves();
        }
    }
    QString autoSaveFile() const { return editor->getAutoSaveFileName(); }

    std::unique_ptr<TManualClock> clock;
};

TEST_F(AutoSave, WritesTheAutoSaveFileAfterThreeIdleSeconds)
{
    addLine({0, 0}, {10, 0});
    idle(2);
    EXPECT_FALSE(QFile::exists(autoSaveFile()));
    idle(1);
    ASSERT_TRUE(QFile::exists(autoSaveFile()));
    EXPECT_EQ(editor->Status().labels().lblStatus, QStringLiteral("Saved ") + autoSaveFile());
    // The project stays unnamed and changed, and nothing more is written until the next change.
    EXPECT_TRUE(editor->Document().Filename().isEmpty());
    EXPECT_TRUE(editor->Document().IsChanged());
    QFile::remove(autoSaveFile());
    idle(10);
    EXPECT_FALSE(QFile::exists(autoSaveFile()));

    // Working on at intervals below 3 seconds: no autosave.
    for (int i = 0; i < 5; ++i) {
        addLine({0, float(i)}, {10, float(i)});
        idle(2);
    }
    EXPECT_FALSE(QFile::exists(autoSaveFile()));
    idle(1);
    EXPECT_TRUE(QFile::exists(autoSaveFile()));

    // Save, or No in the save question, deletes it.
    host.fileNames = {pathIn(QStringLiteral("saved.kvd"))};
    EXPECT_TRUE(editor->Actions().execute(QStringLiteral("actSaveProject")));
    files->waitForSaves();
    EXPECT_FALSE(QFile::exists(autoSaveFile()));
    addLine({0, 20}, {10, 20});
    idle(3);
    host.answers = {TMsgDlgBtn::No};
    EXPECT_TRUE(editor->FormCloseQuery());
    EXPECT_FALSE(QFile::exists(autoSaveFile()));
}

TEST_F(AutoSave, OwnFileOrAutoSaveFile)
{
    const QString own = pathIn(QStringLiteral("own.kvd"));
    host.fileNames = {own};
    addLine({0, 0}, {10, 0});
    ASSERT_TRUE(files->saveProject());
    const QByteArray savedBytes = testsupport::readFile(own);

    // Off: the project's own file is untouched.
    editor->Options().FUseAutoSave = false;
    idle(1);
    addLine({0, 5}, {10, 5});
    idle(3);
    EXPECT_EQ(testsupport::readFile(own), savedBytes);
    EXPECT_TRUE(QFile::exists(autoSaveFile()));

    // On: the own file is written, and the project stays changed and named.
    QFile::remove(autoSaveFile());
    editor->Options().FUseAutoSave = true;
    idle(1);
    addLine({0, 10}, {10, 10});
    idle(3);
    EXPECT_NE(testsupport::readFile(own), savedBytes);
    EXPECT_FALSE(QFile::exists(autoSaveFile()));
    EXPECT_TRUE(editor->Document().IsChanged());
    EXPECT_EQ(editor->Document().Filename(), own);
    EXPECT_EQ(host.caption, QStringLiteral("own.kvd - Tandrel ver2.4.2"));
}

TEST_F(AutoSave, AFailureIsToldOnceAndTriedAgainAfterTheNextChange)
{
    // A folder where the file should be: it cannot be written.
    ASSERT_TRUE(QDir().mkpath(autoSaveFile()));
    addLine({0, 0}, {10, 0});
    idle(3);
    EXPECT_TRUE(
        editor->Status().labels().lblStatus.startsWith(QStringLiteral("Autosave failed: ")));
    EXPECT_TRUE(host.messages.isEmpty());
    editor->Status().setStatusText(QString());
    idle(10);
    EXPECT_TRUE(editor->Status().labels().lblStatus.isEmpty());

    ASSERT_TRUE(QDir().rmdir(autoSaveFile()));
    addLine({0, 5}, {10, 5});
    idle(3);
    EXPECT_EQ(editor->Status().labels().lblStatus, QStringLiteral("Saved ") + autoSaveFile());
}

// On a full disk not even the lock of the autosave file can be made: the status line says why,
// and once there is room again the next change is saved.
TEST_F(AutoSave, AFullDiskIsToldAsSuchAndTheNextChangeIsSaved)
{
    const testsupport::TSmallDisk disk(256, appData());
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    ASSERT_TRUE(disk.fill());
    addLine({0, 0}, {10, 0});
    idle(3);
    EXPECT_EQ(editor->Status().labels().lblStatus,
              QStringLiteral("Autosave failed: The lock file of %1 could not be made. There is no "
                             "space left on the disk.")
                  .arg(autoSaveFile()));
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(QDir(appData()).entryList(QDir::Files | QDir::Hidden), QStringList{"filler"});

    ASSERT_TRUE(QFile::remove(disk.filePath(QStringLiteral("filler"))));
    addLine({0, 5}, {10, 5});
    idle(3);
    EXPECT_EQ(editor->Status().labels().lblStatus, QStringLiteral("Saved ") + autoSaveFile());
    files.reset(); // the lock goes before the disk
}

TEST_F(AutoSave, AChangeWhileItIsWrittenIsSavedByTheNextOne)
{
    addLine({0, 0}, {10, 0});
    idle(2);
    clock->advanceMs(1000);
    editor->TimerAutoSaveTimer(); // started, not yet reported
    addLine({0, 5}, {10, 5});
    files->waitForSaves();
    ASSERT_TRUE(QFile::exists(autoSaveFile()));
    EXPECT_EQ(testsupport::readFile(autoSaveFile()).count(R"("type":"LINE")"), 1);
    idle(3);
    EXPECT_EQ(testsupport::readFile(autoSaveFile()).count(R"("type":"LINE")"), 2);
}

TEST_F(AutoSave, NoInTheCloseQuestionRemovesTheFileOfARunningAutosave)
{
    addLine({0, 0}, {10, 0});
    idle(2);
    clock->advanceMs(1000);
    editor->TimerAutoSaveTimer();
    host.answers = {TMsgDlgBtn::No};
    EXPECT_TRUE(editor->FormCloseQuery());
    files->waitForSaves();
    EXPECT_FALSE(QFile::exists(autoSaveFile()));
}

TEST_F(AutoSave, WaitsWhileADialogIsOpen)
{
    addLine({0, 0}, {10, 0});
    host.busy = true;
    idle(5);
    EXPECT_FALSE(QFile::exists(autoSaveFile()));
    host.busy = false;
    idle(1);
    EXPECT_TRUE(QFile::exists(autoSaveFile()));
}

} // namespace
