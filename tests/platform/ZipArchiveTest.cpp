/*
 * Checks writing and reading zip archives in memory, and the Base64 text that can carry them. Most
 * archives are made by zipSingleEntry and handed to readZipEntries with a limit on the inflated
 * size; one comes from a data file. Damaged or misleading input must give an empty result and a
 * message in the error string. The last test runs the whole path: bytes to zip to text lines and
 * back.
 */
#include "platform/ZipArchive.h"
#include "common/TestSupport.h"
#include "platform/Base64Lines.h"

#include <QRegularExpression>
#include <QtEndian>
#include <gtest/gtest.h>

using testsupport::dataPath;
using testsupport::readFile;

namespace {

// One GiB, for tests where the limit must not be the reason for a refusal.
constexpr qint64 kNoRealLimit = qint64(1) << 30;

// Compressible but not trivial: a repeating text with a counter.
QByteArray sampleBytes(int lines)
{
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += "line " + QByteArray::number(i % 97) + " of a sample image\n";
    return bytes;
}

QByteArray zipped(const QByteArray& content)
{
    QString error;
    const auto zip = zipSingleEntry("trace_image.bmp", content,
                                    QDateTime(QDate(2024, 5, 6), QTime(7, 8, 10)), &error);
    EXPECT_TRUE(zip.has_value()) << error.toStdString();
    // EXPECT does not stop the test, so a failed zip yields empty bytes here instead of reading an
    // empty optional.
    return zip.value_or(QByteArray());
}

} // namespace

TEST(ZipArchive, SingleEntryRoundTrip)
{
    const QByteArray content = sampleBytes(2000);
    QString error;
    // An odd second is stored as the even second before it, as DOS times are.
    const auto zip = zipSingleEntry(QStringLiteral("repository/部品.kvdr"), content,
                                    QDateTime(QDate(2024, 5, 6), QTime(7, 8, 11)), &error);
    ASSERT_TRUE(zip.has_value()) << error.toStdString();
    EXPECT_TRUE(zip->startsWith("PK\x03\x04"));
    // Offset 8 of a local file header holds the compression method.
    EXPECT_EQ(qFromLittleEndian<quint16>(zip->constData() + 8), 8) << "deflate";
    EXPECT_LT(zip->size(), content.size() / 4);

    // The limit equals the content size exactly, so it is inclusive. The empty entry further down
    // passes with a limit of 0 for the same reason.
    const auto entries = readZipEntries(*zip, content.size(), &error);
    ASSERT_TRUE(entries.has_value()) << error.toStdString();
    ASSERT_EQ(entries->size(), 1u);
    const TZipEntry& entry = entries->front();
    EXPECT_EQ(entry.name, QStringLiteral("repository/部品.kvdr"));
    EXPECT_EQ(entry.bytes, content);
    EXPECT_EQ(entry.modified, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 10)));
    EXPECT_FALSE(entry.isFolder());

    const auto empty = readZipEntries(zipped(QByteArray()), 0, &error);
    ASSERT_TRUE(empty.has_value()) << error.toStdString();
    ASSERT_EQ(empty->size(), 1u);
    EXPECT_TRUE(empty->front().bytes.isEmpty());
}

TEST(ZipArchive, ReadsEveryEntryOfAnArchiveMadeElsewhere)
{
    QString error;
    // The two files inflate to 260 and 9 bytes, well below the limit of 1000.
    const auto entries = readZipEntries(readFile(dataPath("demo_entries.zip")), 1000, &error);
    ASSERT_TRUE(entries.has_value()) << error.toStdString();
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].name, "demo/");
    EXPECT_TRUE((*entries)[0].isFolder());
    EXPECT_EQ((*entries)[0].modified, QDateTime(QDate(2021, 3, 4), QTime(5, 6, 8)));
    EXPECT_EQ((*entries)[1].name, "demo/demo_en.kvd");
    EXPECT_EQ((*entries)[1].bytes, QByteArray("{\"meta\":{}}\r\n").repeated(20));
    EXPECT_EQ((*entries)[2].name, QStringLiteral("demo/部品.kvdr"));
    EXPECT_EQ((*entries)[2].bytes, QStringLiteral("データ").toUtf8());
    EXPECT_EQ((*entries)[2].modified, QDateTime(QDate(2022, 12, 31), QTime(23, 59, 58)));
}

TEST(ZipArchive, DamagedArchivesGiveAnError)
{
    const QByteArray good = zipped(sampleBytes(500));
    QByteArray badData = good;
    badData[100] = char(badData[100] ^ 0x5A); // inside the compressed data
    QByteArray badDirectory = good;
    // The archive closes with an end record of at least 22 bytes, so this cut leaves the record
    // incomplete while the entry's data stays whole.
    badDirectory.chop(10);

    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("not a zip archive at all"), good.left(good.size() / 2), badData,
          badDirectory, QByteArray(200, '\0')}) {
        // Declared inside the loop so that a message from one input cannot satisfy the check for
        // the next.
        QString error;
        EXPECT_FALSE(readZipEntries(bytes, kNoRealLimit, &error).has_value()) << bytes.size();
        EXPECT_TRUE(error.contains("zip archive")) << error.toStdString();
    }
}

TEST(ZipArchive, RefusesToInflateBeyondTheLimit)
{
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray bomb = zipped(zeros);
    ASSERT_LT(bomb.size(), 5000);

    QString error;
    // One byte below the real size is refused, and the exact size is accepted two lines down.
    EXPECT_FALSE(readZipEntries(bomb, zeros.size() - 1, &error).has_value());
    EXPECT_TRUE(error.contains("more than")) << error.toStdString();
    EXPECT_TRUE(readZipEntries(bomb, zeros.size(), &error).has_value());

    // An archive that understates the inflated size is not trusted beyond what it states.
    QByteArray liar = bomb;
    // Writes 16 as a four-byte little-endian size. Calling data() detaches the copy, so the
    // archive it was copied from keeps its true size.
    const auto stateSize = [&liar](qsizetype at) {
        qToLittleEndian<quint32>(16, liar.data() + at);
    };
    stateSize(22); // local header
    const qsizetype central = liar.indexOf("PK\x01\x02");
    // A failed search gives -1, and the write below would then land at offset 23, inside the local
    // header.
    ASSERT_GT(central, 0);
    // The central directory repeats the size, at offset 24 of its entry. Both places now state 16,
    // so the refusal cannot come from a disagreement between them.
    stateSize(central + 24);
    EXPECT_FALSE(readZipEntries(liar, kNoRealLimit, &error).has_value());
    EXPECT_TRUE(error.contains("zip archive")) << error.toStdString();
}

TEST(Base64Lines, BreaksInto76CharacterLinesWithCrLf)
{
    EXPECT_EQ(toBase64Lines(QByteArray()), "");
    EXPECT_EQ(toBase64Lines("ABC"), "QUJD");
    // Base64 turns 3 bytes into 4 characters, so 57 bytes give 76. No line break follows a full
    // last line.
    EXPECT_EQ(toBase64Lines(QByteArray(57, 'x')).size(), 76); // exactly one full line
    EXPECT_FALSE(toBase64Lines(QByteArray(57, 'x')).contains(u'\r'));

    const QByteArray bytes = sampleBytes(40);
    const QString text = toBase64Lines(bytes);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 2);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 76) << i;
    EXPECT_GT(lines.last().size(), 0);
    EXPECT_LE(lines.last().size(), 76);
    EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n")));
    // Without the breaks the text is plain Base64, so breaking it neither drops nor adds
    // characters.
    EXPECT_EQ(lines.join(QString()), QString::fromLatin1(bytes.toBase64()));
}

TEST(Base64Lines, DecodesAnyLineBreaksAndRefusesOtherCharacters)
{
    const QByteArray bytes = sampleBytes(40);
    const QString text = toBase64Lines(bytes);
    QString error;
    for (const QString& variant : {text, QString(text).replace("\r\n", "\n"),
                                   QString(text).replace("\r\n", " \t "), text + "\r\n"}) {
        EXPECT_EQ(fromBase64Lines(variant, &error), bytes) << error.toStdString();
    }
    // In order: a character outside the alphabet, padding before the end, the URL-safe characters
    // on a second line, and a character beyond Latin-1.
    for (const QString& bad : {QStringLiteral("QUJ*"), QStringLiteral("QU=J"),
                               QStringLiteral("QUJD\r\n-_"), QStringLiteral("QUJ日")}) {
        // Cleared on each pass, or an earlier message would satisfy the last check.
        error.clear();
        EXPECT_FALSE(fromBase64Lines(bad, &error).has_value()) << bad.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(Base64Lines, ZippedImageTextRoundTrip)
{
    const QByteArray image = sampleBytes(300);
    const QString text = toBase64Lines(zipped(image));
    QString error;
    const auto zip = fromBase64Lines(text, &error);
    ASSERT_TRUE(zip.has_value()) << error.toStdString();
    const auto entries = readZipEntries(*zip, kNoRealLimit, &error);
    ASSERT_TRUE(entries.has_value()) << error.toStdString();
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(entries->front().name, "trace_image.bmp");
    EXPECT_EQ(entries->front().bytes, image);
}
