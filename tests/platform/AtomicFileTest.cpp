/*
 * Writes, replaces and reads real files in temporary folders, then checks both the content and
 * what else lies in the folder. Each test has its own QTemporaryDir, which removes everything when
 * the test ends, so the tests share no files. Failing calls must return false or an empty result
 * and name the path in the error text. For pipes, a watch is set up before the calls and asked
 * afterwards whether anything opened them.
 */
#include "platform/AtomicFile.h"
#include "common/NamedPipes.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::readFile;

TEST(AtomicFile, ReplacesTheContentAndLeavesNoOtherFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.kvd");
    QString error;
    ASSERT_TRUE(writeFileAtomically(path, "first version, longer", &error)) << error.toStdString();
    // The second text is shorter than the first, so writing over the old bytes in place would
    // leave a tail behind.
    ASSERT_TRUE(writeFileAtomically(path, "second", &error)) << error.toStdString();
    EXPECT_EQ(readFile(path), "second");
    // Hidden entries are listed too, or a leftover temporary file with a leading dot would go
    // unseen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"project.kvd"});
    // Empty content is a valid save: the file must exist with size 0, not be removed or keep the
    // old text.
    ASSERT_TRUE(writeFileAtomically(path, QByteArray(), &error));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(AtomicFile, ReportsAFolderThatCannotBeWrittenAndTouchesNothing)
{
    QTemporaryDir dir;
    QString error;
    const QString inMissingFolder = dir.filePath("no such folder/project.kvd");
    EXPECT_FALSE(writeFileAtomically(inMissingFolder, "x", &error));
    EXPECT_TRUE(error.contains(inMissingFolder)) << error.toStdString();

    // The target is a folder: it cannot be replaced, and stays as it is.
    ASSERT_TRUE(QDir(dir.path()).mkpath("taken/inner"));
    const QString folder = dir.filePath("taken");
    error.clear();
    EXPECT_FALSE(writeFileAtomically(folder, "x", &error));
    EXPECT_TRUE(error.contains(folder)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("taken/inner")).isDir());
    // Finding just "taken" also proves that the first failed write did not create the missing
    // folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"taken"});
}

TEST(AtomicFile, ReadsUpToALimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("catalog_shops.json");
    ASSERT_TRUE(writeFileAtomically(path, "0123456789", nullptr));
    QString error;
    // The limit is inclusive: ten bytes pass a limit of 10. With a limit of 9 the read fails as a
    // whole and does not return the first nine bytes.
    EXPECT_EQ(readFileLimited(path, 10, &error), QByteArray("0123456789"));
    EXPECT_FALSE(readFileLimited(path, 9, &error).has_value());
    EXPECT_TRUE(error.contains(path) && error.contains("too large")) << error.toStdString();

    const QString missing = dir.filePath("missing.json");
    EXPECT_FALSE(readFileLimited(missing, 100, &error).has_value());
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();
    EXPECT_FALSE(readFileLimited(dir.path(), 100, &error).has_value());
}

TEST(AtomicFile, ReadsOnlyRegularFilesAndNeverOpensAPipe)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe");
    ASSERT_TRUE(testsupport::makeNamedPipe(pipe));
    ASSERT_TRUE(QFile::link(pipe, dir.filePath("link to pipe")));
    // This device never reaches an end of file, so its kind has to be checked before reading.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("link to device")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // Opening a pipe to read can block until someone writes to it, so looking at its type after
    // opening would be too late.
    const testsupport::TPipeOpenWatch watch({pipe});
    for (const char* name : {"pipe", "link to pipe", "link to device", "folder"}) {
        const QString path = dir.filePath(name);
        EXPECT_FALSE(isRegularFile(path)) << name;
        QString error;
        EXPECT_FALSE(readFileLimited(path, 100, &error).has_value()) << name;
        // The message carries the path as it was asked for, so for a link it shows the link's name
        // and not its target.
        EXPECT_EQ(error, QStringLiteral("Cannot read \"%1\": it is not a file but a folder, a "
                                        "pipe or a device.")
                             .arg(path));
    }
    EXPECT_FALSE(watch.opened());

    // A link to a file is read as the file.
    ASSERT_TRUE(writeFileAtomically(dir.filePath("file"), "text", nullptr));
    ASSERT_TRUE(QFile::link(dir.filePath("file"), dir.filePath("link to file")));
    EXPECT_TRUE(isRegularFile(dir.filePath("link to file")));
    EXPECT_EQ(readFileLimited(dir.filePath("link to file"), 100, nullptr), QByteArray("text"));
}

// A save through a link replaces the linked file, but never a pipe, device or folder it links to.
TEST(AtomicFile, WritesThroughALinkOnlyToAFile)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe");
    ASSERT_TRUE(testsupport::makeNamedPipe(pipe));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const testsupport::TPipeOpenWatch watch({pipe});
    for (const char* target : {"pipe", "folder"}) {
        const QString link = dir.filePath(QStringLiteral("link to %1").arg(target));
        ASSERT_TRUE(QFile::link(dir.filePath(target), link));
        QString error;
        EXPECT_FALSE(writeFileAtomically(link, "x", &error)) << target;
        EXPECT_TRUE(error.contains(link)) << error.toStdString();
        // Moving a new file over the target would have turned the pipe into a regular file, which
        // this would notice.
        EXPECT_FALSE(QFileInfo(dir.filePath(target)).isFile()) << target;
    }
    EXPECT_FALSE(watch.opened());

    ASSERT_TRUE(writeFileAtomically(dir.filePath("file"), "old", nullptr));
    ASSERT_TRUE(QFile::link(dir.filePath("file"), dir.filePath("link to file")));
    ASSERT_TRUE(writeFileAtomically(dir.filePath("link to file"), "new", nullptr));
    // The link itself has to survive. If the new file had taken its place, "file" would still hold
    // the old text.
    EXPECT_TRUE(QFileInfo(dir.filePath("link to file")).isSymLink());
    EXPECT_EQ(readFile(dir.filePath("file")), "new");
}
