/*
 * Checks that debug logs leave the files in their directory unchanged, and how a point is written
 * as text.
 */
#include "model/log/DebugLog.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DebugLog, NeverTouchesTheFileSystem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("debugout.txt"));
    {
        // This block's end closes the file, flushing its bytes before a log gets the path.
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    const QString absent = dir.filePath(QStringLiteral("VtexNetwork_debugout.txt"));

    TKV_Debug log(existing);
    TKV_Debug other(absent);
    log.init1Debug();
    log.debugOut(QStringLiteral("message"));
    other.print(QStringLiteral("message"));

    EXPECT_EQ(testsupport::readFile(existing), QByteArray("kept"));
    EXPECT_FALSE(QFile::exists(absent));
    // Also catches a file created under some third name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(DebugLog, PrintPtWritesBothCoordinatesInShortestForm)
{
    EXPECT_EQ(TKV_Debug::printPt({1.5f, -2.0f}), QStringLiteral("(1.5, -2)"));
    // 0.1f is not exactly 0.1: with double's digits it would read 0.10000000149.
    EXPECT_EQ(TKV_Debug::printPt({0.1f, 100.0f}), QStringLiteral("(0.1, 100)"));
}

} // namespace
