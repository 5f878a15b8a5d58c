// The atomic writer when the disk fails it: a disk that really runs full, and failures injected
// into each step of the write.
#include "common/SmallDisk.h"
#include "common/TestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/DamagedCopy.h"
#include "platform/FileWriteFaults.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

using testsupport::readFile;
using testsupport::TSmallDisk;

namespace {

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot |
                                  QDir::Hidden);
}

const QByteArray& oldProject()
{
    static const QByteArray bytes = QByteArray(686, 'p');
    return bytes;
}

class FullDisk : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot().toStdString();
        ASSERT_TRUE(writeFileAtomically(project, oldProject(), nullptr));
        ASSERT_TRUE(disk.fill());
    }

    TSmallDisk disk{256};
    const QString project = disk.filePath("project.kvd");
};

// Sizes below and above what the system takes into its cache before the disk says it is full.
TEST_F(FullDisk, AFileThatDoesNotFitLeavesTheOldOneAndNothingElse)
{
    for (const int size : {1, 4788, 20000}) {
        QString error;
        EXPECT_FALSE(writeFileAtomically(project, QByteArray(size, 'n'), &error)) << size;
        EXPECT_EQ(readFile(project), oldProject()) << size;
        EXPECT_EQ(entriesOf(disk.path()), (QStringList{"filler", "project.kvd"})) << size;
        EXPECT_EQ(error, QStringLiteral("Cannot write the file \"%1\". There is no space left on "
                                        "the disk. The file was kept as it was.")
                             .arg(project));
    }
    // A new file is not made at all.
    const QString fresh = disk.filePath("fresh.kvd");
    QString error;
    EXPECT_FALSE(writeFileAtomically(fresh, "x", &error));
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(error, QStringLiteral("Cannot write the file \"%1\". There is no space left on the "
                                    "disk.")
                         .arg(fresh));
}

TEST_F(FullDisk, AFileThatFitsIsWrittenWhole)
{
    ASSERT_TRUE(QFile::remove(disk.filePath("filler")));
    QByteArray bytes;
    for (int i = 0; bytes.size() < 150000; ++i)
        bytes += QByteArray::number(i) + ',';
    QString error;
    ASSERT_TRUE(writeFileAtomically(project, bytes, &error)) << error.toStdString();
    EXPECT_EQ(readFile(project), bytes);
    EXPECT_EQ(entriesOf(disk.path()), QStringList{"project.kvd"});
}

// A copy kept of a damaged file that does not fit is not made: no half copy is taken for whole.
TEST_F(FullDisk, ADamagedCopyThatDoesNotFitIsNotMade)
{
    QString error;
    EXPECT_FALSE(keepDamagedCopy(project, kMaxDamagedCopyBytes, &error).has_value());
    EXPECT_EQ(entriesOf(disk.path()), (QStringList{"filler", "project.kvd"}));
    EXPECT_TRUE(error.contains(QLatin1String("there is no space left on the disk")))
        << error.toStdString();
}

struct InjectedFault {
    TFileWriteStep step;
    int errnoValue;
    const char* reason;
};

InjectedFault gFault{};

int failTheStep(TFileWriteStep step, std::size_t&)
{
    return step == gFault.step ? gFault.errnoValue : 0;
}

class FailingStep : public ::testing::TestWithParam<InjectedFault> {
  protected:
    void TearDown() override { setFileWriteFault(nullptr); }
    QTemporaryDir dir;
};

// Whichever step fails (the last flush and the close among them), the old file stays as it was,
// no temporary file is left, and the reason is said in plain words.
TEST_P(FailingStep, LeavesTheOldFileAndSaysWhy)
{
    const QString path = dir.filePath("kv_options.ini");
    ASSERT_TRUE(writeFileAtomically(path, oldProject(), nullptr));
    gFault = GetParam();
    setFileWriteFault(&failTheStep);
    QString error;
    EXPECT_FALSE(writeFileAtomically(path, QByteArray(5000, 'n'), &error));
    EXPECT_EQ(readFile(path), oldProject());
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"kv_options.ini"});
    EXPECT_EQ(error, QStringLiteral("Cannot write the file \"%1\". %2 The file was kept as it was.")
                         .arg(path, QLatin1String(GetParam().reason)));
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, FailingStep,
    ::testing::Values(
        InjectedFault{TFileWriteStep::Write, ENOSPC, "There is no space left on the disk."},
        InjectedFault{TFileWriteStep::Sync, ENOSPC, "There is no space left on the disk."},
        InjectedFault{TFileWriteStep::Close, ENOSPC, "There is no space left on the disk."},
        InjectedFault{TFileWriteStep::Write, EDQUOT, "Your disk quota is used up."},
        InjectedFault{TFileWriteStep::Sync, EIO,
                      "The disk reported an error while the file was written."},
        InjectedFault{TFileWriteStep::Write, EROFS, "The disk is read-only."}));

// The system may write fewer bytes than asked, or be interrupted by a signal: the writer goes on
// until every byte is written.
TEST(AtomicFileWriter, GoesOnAfterShortAndInterruptedWrites)
{
    static int calls = 0;
    calls = 0;
    setFileWriteFault([](TFileWriteStep step, std::size_t& length) {
        if (step == TFileWriteStep::Write)
            length = std::min<std::size_t>(length, 7);
        return ++calls % 3 == 0 ? EINTR : 0;
    });
    QTemporaryDir dir;
    const QString path = dir.filePath("prickingirons.kvdp");
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes += char('a' + i % 26);
    QString error;
    const bool written = writeFileAtomically(path, bytes, &error);
    setFileWriteFault(nullptr);
    ASSERT_TRUE(written) << error.toStdString();
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"prickingirons.kvdp"});
}

// A replaced file keeps its permissions; a new one gets those of any new file.
TEST(AtomicFileWriter, KeepsThePermissionsOfTheFileItReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("catalog_shops.json");
    ASSERT_TRUE(writeFileAtomically(path, "old", nullptr));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat made {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask);

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(path, "new", nullptr));
    struct stat replaced {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 0777, mode_t(0640));
    EXPECT_EQ(readFile(path), "new");
}

} // namespace
