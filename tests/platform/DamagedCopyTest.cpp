#include "platform/DamagedCopy.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using testsupport::readFile;

namespace {

bool writeCopySource(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList copyFolderEntries(const QTemporaryDir& dir)
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Each copy is the file's bytes; an earlier copy of other bytes is never written over, and one of
// the same bytes is taken again rather than copied twice.
TEST(DamagedCopy, CopiesTheBytesAndNeverWritesOverAnEarlierCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("file.json");
    // Not UTF-8, not JSON, with a NUL: copied as it is.
    const QByteArray first("{\"a\":\xFF\x00 [", 10);
    ASSERT_TRUE(writeCopySource(path, first));
    QString error;
    EXPECT_EQ(keepDamagedCopy(path, 100, &error), path + ".damaged") << error.toStdString();
    EXPECT_EQ(readFile(path + ".damaged"), first);
    EXPECT_EQ(keepDamagedCopy(path, 100, &error), path + ".damaged");

    ASSERT_TRUE(writeCopySource(path, "other"));
    EXPECT_EQ(keepDamagedCopy(path, 100, &error), path + ".damaged2");
    EXPECT_EQ(readFile(path + ".damaged"), first);
    EXPECT_EQ(readFile(path + ".damaged2"), "other");
    EXPECT_EQ(copyFolderEntries(dir),
              (QStringList{"file.json", "file.json.damaged", "file.json.damaged2"}));
}

// What cannot be copied is said, leaves no copy behind, and is never opened when it is no regular
// file (a pipe would wait for ever, a device never end).
TEST(DamagedCopy, RefusesWhatCannotBeCopiedWholeAndMakesNoFile)
{
    QTemporaryDir dir;
    const QString big = dir.filePath("big");
    ASSERT_TRUE(writeCopySource(big, QByteArray(101, 'x')));
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = dir.filePath("zero");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString linkToPipe = dir.filePath("link to pipe");
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));

    struct TCase {
        QString path;
        const char* says;
    };
    const TCase cases[] = {
        {big, "larger than 100 bytes"},
        {pipe, "not a file but a folder, a pipe or a device"},
        {zero, "not a file but a folder, a pipe or a device"},
        {linkToPipe, "not a file but a folder, a pipe or a device"},
        {dir.filePath("folder"), "not a file but a folder, a pipe or a device"},
        {dir.filePath("missing"), "does not exist"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString error;
        EXPECT_FALSE(keepDamagedCopy(c.path, 100, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << error.toStdString();
    }
    EXPECT_EQ(copyFolderEntries(dir),
              (QStringList{"big", "folder", "link to pipe", "pipe", "zero"}));
}

} // namespace
