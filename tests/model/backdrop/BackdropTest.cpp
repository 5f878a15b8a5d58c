/*
 * Checks that a backdrop, an image with place, angle, resolution and size, survives the trip
 * through its JSON record and refuses input it cannot use. The helpers build images and records in
 * memory or load fixtures, and recordOf and archiveOf expose the written bytes and the zip archive
 * inside them. Writing a record encodes the image as PNG, zips it and keeps the Base64 text, which
 * later writes reuse until setBitmap drops it. Loading goes the other way but leaves the path
 * alone, so tests that compare whole records call setFullPath first. Sizes are in millimetres:
 * pixels / dpi * 25.4.
 */
#include "model/backdrop/Backdrop.h"

#include "common/TestSupport.h"
#include "platform/Base64Lines.h"
#include "platform/Clock.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"
#include "platform/ZipArchive.h"

#include <QBuffer>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <limits>

using testsupport::dataPath;
using testsupport::readFile;

namespace {

QByteArray fixture(const char* name)
{
    return readFile(dataPath(QStringLiteral("backdrops/") + QLatin1String(name)));
}

// Only EXPECT is possible here, since ASSERT needs a function returning void. Unreadable text
// therefore marks the test as failed and the caller goes on with an empty object.
QJsonObject parseObject(const QByteArray& json)
{
    QString error;
    const std::optional<QJsonDocument> document = parseJsonDocument(json, &error);
    EXPECT_TRUE(document && document->isObject()) << error.toStdString();
    return document ? document->object() : QJsonObject();
}

// The record as the project file writes it: one line and CR LF, no byte-order mark.
QByteArray recordOf(TBackdrop& backdrop)
{
    TJsonWriter writer;
    QString error;
    EXPECT_TRUE(backdrop.ToJson(writer, &error)) << error.toStdString();
    return writer.finish(false);
}

// The 3 x 2 image stored in the golden record, with one half-transparent pixel.
QImage smallImage()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 255, 0, 255));
    image.setPixel(2, 0, qRgba(0, 0, 255, 255));
    image.setPixel(0, 1, qRgba(255, 255, 255, 255));
    image.setPixel(1, 1, qRgba(0, 0, 0, 255));
    // Alpha 128 makes the comparison fail if transparency is lost on the way through the record.
    image.setPixel(2, 1, qRgba(16, 32, 48, 128));
    return image;
}

QImage filledImage(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// QImage's == also compares the pixel format, and a decoder may choose another one than the image
// was built with. Bringing both sides to ARGB32 leaves size, colour and alpha to decide.
bool samePixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// The archive inside a record's "zipbmp" text.
std::vector<TZipEntry> archiveOf(const QString& base64)
{
    QString error;
    const std::optional<QByteArray> zip = fromBase64Lines(base64, &error);
    EXPECT_TRUE(zip) << error.toStdString();
    std::optional<std::vector<TZipEntry>> entries =
        zip ? readZipEntries(*zip, 1 << 20, &error) : std::nullopt;
    EXPECT_TRUE(entries) << error.toStdString();
    // On failure the result is empty, so callers must check the size or use at() before they touch
    // the first entry.
    return entries ? std::move(*entries) : std::vector<TZipEntry>();
}

TEST(Backdrop, NewBackdropHas300DpiAndNoSizeUntilTheResolutionIsSet)
{
    TBackdrop backdrop;
    EXPECT_EQ(backdrop.Dpi(), 300.0f);
    EXPECT_EQ(backdrop.Width(), 0.0f);
    EXPECT_EQ(backdrop.Height(), 0.0f);
    EXPECT_TRUE(backdrop.Bitmap().isNull());
    EXPECT_TRUE(backdrop.FullPath().isEmpty());
    EXPECT_TRUE(backdrop.Base64ZippedBitmap().isEmpty());

    backdrop.setBitmap(filledImage(3000, 1500, qRgb(200, 180, 150)));
    // setBitmap alone does not compute a size; setDPI does. At 300 dpi, 3000 x 1500 pixels give
    // 3000 / 300 * 25.4 = 254 and 127; at 600 dpi, half of each.
    EXPECT_EQ(backdrop.Width(), 0.0f);
    ASSERT_TRUE(backdrop.setDPI(300.0f));
    EXPECT_EQ(backdrop.Width(), 254.0f);
    EXPECT_EQ(backdrop.Height(), 127.0f);
    ASSERT_TRUE(backdrop.setDPI(600.0f));
    EXPECT_EQ(backdrop.Dpi(), 600.0f);
    EXPECT_EQ(backdrop.Width(), 127.0f);
    EXPECT_EQ(backdrop.Height(), 63.5f);
}

TEST(Backdrop, SetDpiRefusesResolutionsThatGiveNoFiniteSize)
{
    const float inf = std::numeric_limits<float>::infinity();
    // Each value slips past a different simple check: -0.0 is not less than zero, NaN makes every
    // ordered comparison false, and the smallest denormal is above zero, yet 3000 divided by it
    // overflows a float.
    const float refused[] = {0.0f,
                             -0.0f,
                             -300.0f,
                             std::numeric_limits<float>::quiet_NaN(),
                             inf,
                             -inf,
                             std::numeric_limits<float>::denorm_min()};
    for (const float dpi : refused) {
        TBackdrop backdrop;
        backdrop.setBitmap(filledImage(3000, 1500, qRgb(0, 0, 0)));
        ASSERT_TRUE(backdrop.setDPI(300.0f));
        EXPECT_FALSE(backdrop.setDPI(dpi)) << dpi;
        // A refused resolution must leave the old one and the size derived from it standing
        // together.
        EXPECT_EQ(backdrop.Dpi(), 300.0f) << dpi;
        EXPECT_EQ(backdrop.Width(), 254.0f) << dpi;
        EXPECT_EQ(backdrop.Height(), 127.0f) << dpi;
    }
}

// A record read from a project is written back byte for byte: keys in order, numbers in the
// file form, and the stored archive reused as it stands (rebuilding it would change its date).
TEST(Backdrop, RecordReadFromAProjectIsWrittenBackUnchanged)
{
    const QByteArray golden = fixture("small.json");
    const QJsonObject jo = parseObject(golden);
    TBackdrop backdrop;
    QString error;
    ASSERT_TRUE(backdrop.loadJson(jo, &error)) << error.toStdString();

    EXPECT_TRUE(backdrop.FullPath().isEmpty()) << "the project reader sets the path itself";
    EXPECT_TRUE(backdrop.LeftTop().isExactly(TPointF(12.5f, -3.25f)));
    EXPECT_EQ(backdrop.Angle(), 0.3f);
    EXPECT_EQ(backdrop.Dpi(), 150.0f);
    EXPECT_EQ(backdrop.Width(), 0.508f);
    EXPECT_TRUE(samePixels(backdrop.Bitmap(), smallImage()));

    // loadJson left the path empty, so without this step the record would be written with an empty
    // "fullpath" and differ from the golden bytes.
    backdrop.setFullPath(jo.value(QLatin1String("fullpath")).toString());
    EXPECT_EQ(recordOf(backdrop), golden);
}

TEST(Backdrop, NewRecordStoresThePixelsAsPngInOneZipEntry)
{
    TManualClock clock;
    TBackdrop backdrop;
    backdrop.setBitmap(smallImage());
    ASSERT_TRUE(backdrop.setDPI(150.0f));
    backdrop.setLeftTop(TPointF(10.0f, 0.5f));
    backdrop.setAngle(-90.0f);
    backdrop.setFullPath(QStringLiteral("/home/maker/scans/wallet.png"));

    const QByteArray record = recordOf(backdrop);
    // The corner is written as bare numbers, the other numbers as quoted text, and slashes are
    // escaped. The width is 3 / 150 * 25.4 = 0.508, held as a float and printed with 17
    // significant digits, which shows the float's rounding.
    const QByteArray head = "{\"fullpath\":\"\\/home\\/maker\\/scans\\/wallet.png\",\"topleft\":"
                            "[10.0,0.5],\"angle\":\"-90.0\",\"dpi\":\"150.0\","
                            "\"w\":\"0.50800001621246338\",\"h\":\"0.33866667747497559\","
                            "\"zipbmp\":\"";
    EXPECT_EQ(record.left(head.size()), head);
    EXPECT_TRUE(record.endsWith("\"}\r\n"));

    const QString text = parseObject(record).value(QLatin1String("zipbmp")).toString();
    EXPECT_EQ(text, backdrop.Base64ZippedBitmap());
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // With a single line the loop below would check nothing, so the image must be large enough to
    // need a break. Lines before the last hold exactly 76 characters; the last takes the
    // remainder.
    ASSERT_GT(lines.size(), 1);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 76);
    EXPECT_LE(lines.back().size(), 76);

    const std::vector<TZipEntry> entries = archiveOf(text);
    ASSERT_EQ(entries.size(), 1u);
    // The entry is named .bmp although its bytes are PNG, as the signature on the next line shows.
    // The name is part of the file form and says nothing about the encoding.
    EXPECT_EQ(entries[0].name, QStringLiteral("trace_image.bmp"));
    EXPECT_TRUE(entries[0].bytes.startsWith("\x89PNG\r\n\x1a\n"));

    TBackdrop reread;
    QString error;
    ASSERT_TRUE(reread.loadJson(parseObject(record), &error)) << error.toStdString();
    EXPECT_TRUE(samePixels(reread.Bitmap(), smallImage()));
    EXPECT_TRUE(reread.LeftTop().isExactly(backdrop.LeftTop()));
    EXPECT_EQ(reread.Angle(), -90.0f);
    EXPECT_EQ(reread.Width(), backdrop.Width());
    EXPECT_EQ(reread.Height(), backdrop.Height());
    reread.setFullPath(backdrop.FullPath());
    // The bytes can match because the reread backdrop writes the archive text it was loaded with,
    // and because the printed digits read back to the same floats.
    EXPECT_EQ(recordOf(reread), record);
}

// The archive carries the time it was built, so a second encoding later would differ.
TEST(Backdrop, StoredImageIsReusedUntilTheImageIsReplaced)
{
    TManualClock clock;
    TBackdrop backdrop;
    backdrop.setBitmap(filledImage(40, 30, qRgb(10, 20, 30)));
    ASSERT_TRUE(backdrop.setDPI(300.0f));
    const QByteArray first = recordOf(backdrop);
    const QString stored = backdrop.Base64ZippedBitmap();
    ASSERT_FALSE(stored.isEmpty());

    // A zip entry's time has steps of two seconds, so a full minute ensures that a rebuilt archive
    // would differ from the first one.
    clock.advanceMs(60 * 1000);
    EXPECT_EQ(recordOf(backdrop), first);

    backdrop.setBitmap(filledImage(40, 30, qRgb(250, 240, 230)));
    // If the old text stayed after the replacement, the next record would still carry the previous
    // image.
    EXPECT_TRUE(backdrop.Base64ZippedBitmap().isEmpty());
    const QByteArray second = recordOf(backdrop);
    EXPECT_NE(second, first);
    TBackdrop reread;
    ASSERT_TRUE(reread.loadJson(parseObject(second)));
    EXPECT_TRUE(samePixels(reread.Bitmap(), filledImage(40, 30, qRgb(250, 240, 230))));
}

TEST(Backdrop, NonFiniteNumbersAreWrittenAsZeroAndReported)
{
    TBackdrop backdrop;
    backdrop.setAngle(std::numeric_limits<float>::quiet_NaN());
    backdrop.setLeftTop(TPointF(std::numeric_limits<float>::infinity(), 1.0f));
    TJsonWriter writer;
    QStringList reported;
    // The key arrives as a view, so it is copied into a string that lasts beyond the call.
    writer.setNonFiniteHandler([&](QStringView key) { reported << key.toString(); });
    ASSERT_TRUE(backdrop.ToJson(writer));
    EXPECT_EQ(writer.finish(false), "{\"fullpath\":\"\",\"topleft\":[0.0,1.0],\"angle\":\"0.0\","
                                    "\"dpi\":\"300.0\",\"w\":\"0.0\",\"h\":\"0.0\",\"zipbmp\":\"\"}"
                                    "\r\n");
    // A bad number inside an array is reported under the array's key. ToJson still succeeds, so
    // this handler is how a caller learns of the replaced values.
    EXPECT_EQ(reported, QStringList({QStringLiteral("topleft"), QStringLiteral("angle")}));
}

// The project reader's path for a record without an embedded image: the image came from its
// file, the record gives place, angle, resolution and size.
TEST(Backdrop, RecordWithoutStoredImageKeepsTheImageFromTheFile)
{
    TBackdrop backdrop;
    backdrop.setBitmap(filledImage(30, 20, qRgb(1, 2, 3)));
    ASSERT_TRUE(backdrop.setDPI(300.0f));
    // Numbers are accepted bare or as text: "angle" is 45 here and "dpi" is "72".
    const QJsonObject jo = parseObject(
        R"({"fullpath":"a.png","topleft":[1,2],"angle":45,"dpi":"72","w":"3.5","h":"4.5"})");
    QString error;
    ASSERT_TRUE(backdrop.loadJson(jo, &error)) << error.toStdString();
    EXPECT_TRUE(samePixels(backdrop.Bitmap(), filledImage(30, 20, qRgb(1, 2, 3))));
    EXPECT_TRUE(backdrop.LeftTop().isExactly(TPointF(1.0f, 2.0f)));
    EXPECT_EQ(backdrop.Angle(), 45.0f);
    EXPECT_EQ(backdrop.Dpi(), 72.0f);
    // The size comes from the record and is not computed again: 30 pixels at 72 dpi would give
    // about 10.58, not 3.5.
    EXPECT_EQ(backdrop.Width(), 3.5f);
    EXPECT_EQ(backdrop.Height(), 4.5f);
}

// One faulty record. The expected text is only a fragment of the message, enough to show which
// check refused the record.
struct BadRecord {
    const char* what;
    QByteArray json;
    const char* expectedInError;
};

QByteArray recordWithText(const QString& text)
{
    // JSON strings may not hold raw control characters, so the line breaks of the Base64 text are
    // turned into their escaped form first.
    return R"({"topleft":[0,0],"angle":"0","dpi":"300","w":"1","h":"1","zipbmp":")" +
           text.toLatin1().replace("\r\n", "\\r\\n") + "\"}";
}

QByteArray recordWithZip(const char* zipFixture)
{
    return recordWithText(toBase64Lines(fixture(zipFixture)));
}

// A record whose one archive entry holds `bytes`.
QByteArray recordWithEntry(const QByteArray& bytes)
{
    // The regular entry name is used, so that a refusal can only be due to the bytes.
    const std::optional<QByteArray> zip =
        zipSingleEntry(TBackdrop::ImageEntryName, bytes, TClock::now(), nullptr);
    EXPECT_TRUE(zip);
    return recordWithText(toBase64Lines(zip.value_or(QByteArray())));
}

QByteArray bmpOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to derive a format from, so it is given explicitly.
    EXPECT_TRUE(image.save(&buffer, "bmp"));
    return bytes;
}

// Every fault is reported in words and leaves the backdrop exactly as it was, so that the
// project reader can skip the record and go on.
TEST(Backdrop, FaultyRecordIsRefusedAndChangesNothing)
{
    // The cases follow the stages of loading: fields, Base64, archive, entry count, image. "1E39"
    // fits a double but exceeds the largest float, about 3.4E38, so it is refused as a number, not
    // as a value of zero or less. The "*" lies outside the Base64 alphabet.
    const std::vector<BadRecord> cases = {
        {"no topleft", R"({"angle":"0","dpi":"300","w":"1","h":"1"})", "\"topleft\""},
        {"short topleft", R"({"topleft":[1],"angle":"0","dpi":"300","w":"1","h":"1"})",
         "\"topleft\""},
        {"no angle", R"({"topleft":[0,0],"dpi":"300","w":"1","h":"1"})", "\"angle\""},
        {"angle not a number", R"({"topleft":[0,0],"angle":"x","dpi":"300","w":"1","h":"1"})",
         "\"angle\""},
        {"no h", R"({"topleft":[0,0],"angle":"0","dpi":"300","w":"1"})", "\"h\""},
        {"dpi zero", R"({"topleft":[0,0],"angle":"0","dpi":"0","w":"1","h":"1"})", "above 0"},
        {"dpi negative", R"({"topleft":[0,0],"angle":"0","dpi":"-300","w":"1","h":"1"})",
         "above 0"},
        {"dpi beyond float", R"({"topleft":[0,0],"angle":"0","dpi":"1E39","w":"1","h":"1"})",
         "\"dpi\""},
        {"zipbmp not text",
         R"({"topleft":[0,0],"angle":"0","dpi":"300","w":"1","h":"1",)"
         R"("zipbmp":5})",
         "\"zipbmp\""},
        {"zipbmp not Base64",
         R"({"topleft":[0,0],"angle":"0","dpi":"300","w":"1","h":"1",)"
         R"("zipbmp":"UEsD*BBQ"})",
         "Base64"},
        {"zipbmp not a zip",
         R"({"topleft":[0,0],"angle":"0","dpi":"300","w":"1","h":"1",)"
         R"("zipbmp":"VGhpcyBpcyBub3QgYSB6aXAu"})",
         "zip archive"},
        {"archive without entry", recordWithZip("no_entry.zip"), "holds 0 files instead of one"},
        {"archive with two entries", recordWithZip("two_entries.zip"),
         "holds 2 files instead of one"},
        {"entry not an image", recordWithZip("not_an_image.zip"), "cannot be read"},
        {"image too large to allocate", recordWithZip("huge_dimensions.zip"), "100000 x 100000"},
        {"entry not PNG", recordWithEntry(bmpOf(smallImage())), "\"bmp\" are not read"},
        {"entry an SVG drawing",
         recordWithEntry(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9000" height="9000">)"
                         R"(<circle cx="1" cy="1" r="1"/></svg>)"),
         "cannot be read"},
    };
    for (const BadRecord& bad : cases) {
        TBackdrop backdrop;
        backdrop.setBitmap(smallImage());
        ASSERT_TRUE(backdrop.setDPI(150.0f));
        // Corner, resolution and image differ from what the records hold, so a field assigned
        // before the fault was noticed would show up below.
        backdrop.setLeftTop(TPointF(7.0f, 8.0f));
        QString error;
        EXPECT_FALSE(backdrop.loadJson(parseObject(bad.json), &error)) << bad.what;
        EXPECT_TRUE(error.contains(QLatin1String(bad.expectedInError)))
            << bad.what << ": " << error.toStdString();
        EXPECT_TRUE(samePixels(backdrop.Bitmap(), smallImage())) << bad.what;
        EXPECT_TRUE(backdrop.LeftTop().isExactly(TPointF(7.0f, 8.0f))) << bad.what;
        EXPECT_EQ(backdrop.Dpi(), 150.0f) << bad.what;
        // Text kept from a refused record would be written out by the next ToJson in place of the
        // backdrop's own image.
        EXPECT_TRUE(backdrop.Base64ZippedBitmap().isEmpty()) << bad.what;
    }
}

TEST(Backdrop, StoredImageBeyondTheInflateLimitIsRefused)
{
    TBackdrop source;
    source.setBitmap(filledImage(200, 200, qRgb(90, 60, 30)));
    ASSERT_TRUE(source.convertBitmapToBase64Zip());
    // The limit counts the entry's inflated bytes, not the archive's size, so it is measured on
    // the unpacked PNG. at() throws if the archive could not be read.
    const qint64 pngSize = archiveOf(source.Base64ZippedBitmap()).at(0).bytes.size();

    TBackdrop backdrop;
    const QJsonObject jo = parseObject(recordOf(source));
    ASSERT_TRUE(backdrop.loadJson(jo));
    QString error;
    EXPECT_FALSE(backdrop.decodeZippedBitmap(&error, pngSize - 1));
    EXPECT_TRUE(error.contains(QLatin1String("inflate"))) << error.toStdString();
    // The limit is inclusive: exactly pngSize bytes pass and one less is refused. The refusal
    // keeps the stored text, so the same backdrop can be decoded again.
    EXPECT_TRUE(backdrop.decodeZippedBitmap(&error, pngSize));
}

} // namespace
