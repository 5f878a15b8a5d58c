/*
 * Builds zip archives in memory, extracts them below a temporary directory, and compares the
 * returned counts and the files on disk with what was put in. Existing files are planted with ages
 * relative to one shared entry time, so the replacement rule can be tested without waiting for the
 * clock. Names that would lead out of the target and a limit on the inflated size are covered too.
 */
#include "exchange/archives/ArchiveExtraction.h"
#include "common/TestSupport.h"
#include "exchange/archives/ZipBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The seconds are zero because zip's classic time field counts in two-second steps; an odd second
// might not come back exactly, as the lastModified comparison needs.
const QDateTime kEntryTime(QDate(2026, 12, 1), QTime(9, 0, 0));

// A failed build is reported with EXPECT, since gtest's ASSERT cannot be used in a function that
// returns a value; the test then goes on with empty bytes.
QByteArray archiveOf(const std::vector<TZipBuildEntry>& entries)
{
    QString error;
    const auto bytes = buildZipArchive(entries, &error);
    EXPECT_TRUE(bytes) << error.toStdString();
    return bytes.value_or(QByteArray());
}

class ArchiveExtractionTest : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    void writeWithTime(const QString& name, const QByteArray& bytes, const QDateTime& time)
    {
        QDir(dir.path()).mkpath(QFileInfo(name).path());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The bytes must reach the file before its time is set: a buffered write at close would
        // set the modification time to now.
        file.flush();
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    QByteArray read(const QString& name) const { return testsupport::readFile(path(name)); }
    QTemporaryDir dir;
};

TEST_F(ArchiveExtractionTest, FirstRunWritesEverythingWithTheEntryTimesAndTheSecondNothing)
{
    const QByteArray zip = archiveOf({{QStringLiteral("repository/"), {}, kEntryTime},
                                      {QStringLiteral("repository/a.kvdr"), "part", kEntryTime},
                                      {QStringLiteral("repository/sub/b.txt"), "b", kEntryTime}});
    TExtractResult first = extractZipArchive(zip, dir.path());
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    // Two of three entries count as written: the folder entry is left out of the number.
    EXPECT_EQ(first.written, 2);
    EXPECT_EQ(read(QStringLiteral("repository/a.kvdr")), QByteArray("part"));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("repository/sub/b.txt"))).lastModified(), kEntryTime);
    // The files now carry the entry time itself, and an equal time does not count as older.
    EXPECT_EQ(extractZipArchive(zip, dir.path()).written, 0);
}

// Which existing file the archive's entry replaces.
TEST_F(ArchiveExtractionTest, OverwriteRule)
{
    struct Case {
        const char* name;
        int fileAgeSeconds; // the file's time relative to the entry's
        bool replaced;
    };
    // Only a file older than its entry is replaced, and equal age keeps the user's. The index and
    // tree files are an hour older as well and still stay, so for them the name decides.
    const Case cases[] = {
        {"older.kvdr", -3600, true},
        {"same.kvdr", 0, false},
        {"newer.kvdr", 3600, false},
        {"repository_index.txt", -3600, false},
        {"repository_tree.json", -3600, false},
    };
    std::vector<TZipBuildEntry> entries;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("repository/") + QLatin1String(c.name);
        writeWithTime(name, "user", kEntryTime.addSecs(c.fileAgeSeconds));
        entries.push_back({name, "built-in", kEntryTime});
    }
    ASSERT_TRUE(extractZipArchive(archiveOf(entries), dir.path()).ok);
    for (const Case& c : cases) {
        EXPECT_EQ(read(QStringLiteral("repository/") + QLatin1String(c.name)),
                  QByteArray(c.replaced ? "built-in" : "user"))
            << c.name;
    }
}

TEST_F(ArchiveExtractionTest, UnsafeNamesAreRefusedAndNothingLandsOutside)
{
    const char* unsafe[] = {"../escape.txt", "a/../../escape.txt", "/abs.txt", "a\\b.txt",
                            "c:/x.txt",      "a//b.txt",           "./x.txt"};
    std::vector<TZipBuildEntry> entries{{QStringLiteral("ok/fine.txt"), "fine", kEntryTime}};
    for (const char* name : unsafe) {
        EXPECT_FALSE(isSafeEntryName(QLatin1String(name))) << name;
        entries.push_back({QLatin1String(name), "bad", kEntryTime});
    }
    // Extraction goes one level down, so that "../escape.txt" would land in the temporary
    // directory itself, where the check below looks for it.
    QDir(dir.path()).mkpath(QStringLiteral("inner"));
    const TExtractResult result =
        extractZipArchive(archiveOf(entries), path(QStringLiteral("inner")));
    // Refused names do not fail the run: the good entry is still written and the seven others are
    // listed.
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(result.refused.size(), int(std::size(unsafe)));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("escape.txt"))));
    EXPECT_EQ(
        QDir(path(QStringLiteral("inner"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("ok")});
}

TEST_F(ArchiveExtractionTest, InflationBeyondTheCapRefusesTheWholeArchive)
{
    const QByteArray zip =
        archiveOf({{QStringLiteral("a.bin"), QByteArray(1000, 'a'), kEntryTime},
                   {QStringLiteral("b.bin"), QByteArray(1000, 'b'), kEntryTime}});
    // Either entry of 1000 bytes fits under 1500 alone, but their sum of 2000 does not. The first
    // must not be left on disk either.
    const TExtractResult result = extractZipArchive(zip, dir.path(), 1500);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("a.bin"))));
}

} // namespace
