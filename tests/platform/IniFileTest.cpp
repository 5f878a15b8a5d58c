/*
 * Loads, changes and saves INI files through TIniFile in a temporary folder, and judges the
 * outcome by whole files as well as by single values. The constructor reads the file, the typed
 * writes change or add entries, and UpdateFile puts the result on disk. Comparing bytes makes line
 * endings, entry order, key spelling and untouched lines count as much as the values. A file that
 * fails to load sets loadError, and UpdateFile must then refuse, or the few values written since
 * would replace everything the file held.
 */
#include "platform/IniFile.h"
#include "common/NamedPipes.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::dataPath;
using testsupport::readFile;

namespace {

// The last line gets a CR LF too, so an empty last item stands for a blank line: {"[Text]", ""}
// gives "[Text]\r\n\r\n".
QByteArray crlfLines(const QStringList& lines)
{
    return (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

// Replaces what the file held. A failed ASSERT_TRUE leaves only this helper, so the calling test
// records the failure and runs on. The file is closed on return, before a TIniFile reads it.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each test gets its own folder, deleted with the fixture, so file names may repeat between tests.
class IniFileTest : public ::testing::Test {
  protected:
    QString pathOf(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(IniFileTest, NewFileIsWrittenInWriteOrderWithCrLf)
{
    const QString path = pathOf("kv_options.ini");
    TIniFile ini(path);
    EXPECT_TRUE(ini.loadError().isEmpty());
    EXPECT_FALSE(ini.SectionExists("Version"));
    ini.WriteString("Version", "AppVersion", "2.4.2");
    ini.WriteBool("AutoSave", "UseAutoSave", false);
    ini.WriteBool("AutoPitch", "ForceFitLastPrick", true);
    ini.WriteInteger("AutoPitch", "AutoPitchSteps2", 50);
    ini.WriteFloat("AutoPitch", "AutoPitchPrecision2", 0.001f);
    ini.WriteFloat("SVG", "DotRadius", 0.5f);
    ini.WriteFloat("Print", "CalibrationX", 100.0f);
    ini.WriteBool("SVG", "AsDots", true); // joins the section written before
    ini.WriteColor("LinePallet0", "Color", 0xFF00FFFFu);
    ini.WriteString("LinePallet0", "Dash", "Solid");
    ini.WriteString("Font", "family0", QStringLiteral("游ゴシック"));
    QString error;
    ASSERT_TRUE(ini.UpdateFile(&error)) << error.toStdString();
    // Sections stand in the order of their first write, so the later SVG value must sit with
    // DotRadius and not open a second section.
    EXPECT_EQ(readFile(path), readFile(dataPath("settings_golden.ini")));

    const TIniFile back(path);
    // Exact equality is meant: the decimal text must hold enough digits to come back as the same
    // float.
    EXPECT_EQ(back.ReadFloat("AutoPitch", "AutoPitchPrecision2", 0.0f), 0.001f);
    EXPECT_EQ(back.ReadColor("LinePallet0", "Color", 0), 0xFF00FFFFu);
    EXPECT_EQ(back.ReadString("Font", "family0", ""), QStringLiteral("游ゴシック"));
    // Saving must leave no helper file beside the settings.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"kv_options.ini"});
}

TEST_F(IniFileTest, UpdatesAnExistingFileInPlaceKeepingWhatItDoesNotKnow)
{
    const QString path = pathOf("kv_options.ini");
    // Works on a copy, since UpdateFile rewrites the file and the test data must stay as it is.
    ASSERT_TRUE(QFile::copy(dataPath("settings_legacy.ini"), path));
    TIniFile ini(path);
    ASSERT_TRUE(ini.loadError().isEmpty());

    // Reading: byte-order mark, any case, blanks around '=', decimal commas, junk numbers.
    EXPECT_EQ(ini.ReadString("Version", "AppVersion", ""), "2.4.1");
    EXPECT_EQ(ini.ReadFloat("AUTOPITCH", "AutoPitchPrecision2", 0.001f), 0.5f);
    EXPECT_EQ(ini.ReadInteger("AutoPitch", "AutoPitchSteps2", 50), 50);
    EXPECT_TRUE(ini.ReadBool("AutoPitch", "ForceFitLastPrick", false));
    EXPECT_EQ(ini.ReadFloat("LinePallet3", "Thickness", 0.0f), 1.25f);
    // The file holds Color=-1; as an unsigned 32-bit value that is 0xFFFFFFFF.
    EXPECT_EQ(ini.ReadColor("LinePallet3", "Color", 0), 0xFFFFFFFFu);
    EXPECT_EQ(ini.ReadSection("autopitch"), (QStringList{"AutoPitchPrecision2", "AutoPitchSteps2",
                                                         "ForceFitLastPrick", "Unknown Key"}));

    // These writes spell names in another case than the file does. The existing line is changed
    // and keeps the file's spelling, so "lastlicver" ends up under LastLicVer.
    ini.WriteString("Version", "AppVersion", "2.4.2");
    ini.WriteString("VERSION", "lastlicver", "20240908");
    ini.WriteInteger("AutoPitch", "AutoPitchSteps2", 50);
    ini.WriteBool("AutoPitch", "forcefitlastprick", false);
    // A new key goes after the section's last entry, before the blank line. 0.1f is not exactly
    // 0.1, and its value to 15 digits is the 0.100000001490116 expected below.
    ini.WriteFloat("AutoPitch", "AutoPitchStopGap", 0.1f);
    ini.WriteBool("Demo", "LoadAtStartup", true);
    QString error;
    ASSERT_TRUE(ini.UpdateFile(&error)) << error.toStdString();

    // Entries that were not written keep their text, decimal commas included ("0,5", "1,25"), and
    // so do comments and junk lines. The byte-order mark is gone, and the new section follows a
    // blank line at the end.
    EXPECT_EQ(readFile(path), crlfLines({
                                  "; settings written by hand",
                                  "[version]",
                                  "appversion=2.4.2",
                                  "LastLicVer=20240908",
                                  "[AutoPitch]",
                                  "AutoPitchPrecision2=0,5",
                                  "AutoPitchSteps2=50",
                                  "ForceFitLastPrick=0",
                                  "; tuned by hand",
                                  "Unknown Key=keep me",
                                  "AutoPitchStopGap=0.100000001490116",
                                  "",
                                  "[Plugin]",
                                  "Something=else",
                                  "this line is junk",
                                  "",
                                  "[LinePallet3]",
                                  "Thickness=1,25",
                                  "Color=-1",
                                  "",
                                  "[Demo]",
                                  "LoadAtStartup=1",
                              }));
}

TEST_F(IniFileTest, ValuesThatDoNotConvertGiveTheDefault)
{
    const QString path = pathOf("values.ini");
    writeBytes(path, "[V]\nblank=\nword=abc\ntwo=2\nzero=0\nminus=-1\nhuge=1e999\n"
                     "tooBigForFloat=1e300\ntooBigForInt=3000000000\nfraction=1.5\n"
                     "spaced=  7  \nexp=1,5E-3\n");
    const TIniFile ini(path);
    // The default -9 occurs nowhere in the file, so getting it proves that the conversion failed.
    // The limits differ by type: 1e300 fits a double but no float, and 3000000000 fits a float but
    // no 32-bit integer.
    const struct {
        const char* key;
        float asFloat;
        int asInteger;
        bool asBool;
    } cases[] = {
        // key, ReadFloat(-9), ReadInteger(-9), ReadBool(true)
        {"blank", -9.0f, -9, true},
        {"word", -9.0f, -9, true},
        {"two", 2.0f, 2, true},
        {"zero", 0.0f, 0, false},
        {"minus", -1.0f, -1, true},
        {"huge", -9.0f, -9, true},
        {"tooBigForFloat", -9.0f, -9, true},
        {"tooBigForInt", 3e9f, -9, true},
        {"fraction", 1.5f, -9, true},
        {"spaced", 7.0f, 7, true},
        {"exp", 0.0015f, -9, true},
        {"missing", -9.0f, -9, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.ReadFloat("v", c.key, -9.0f), c.asFloat) << c.key;
        EXPECT_EQ(ini.ReadInteger("v", c.key, -9), c.asInteger) << c.key;
        EXPECT_EQ(ini.ReadBool("v", c.key, true), c.asBool) << c.key;
    }
    // With the default true above, an unreadable word and a true value look alike; the default
    // false tells them apart.
    EXPECT_FALSE(ini.ReadBool("V", "word", false));
    EXPECT_EQ(ini.ReadInt64("V", "tooBigForInt", 0), 3000000000);
    EXPECT_EQ(ini.ReadString("V", "missing", "dflt"), "dflt");
    // A key with nothing after '=' exists, so its text is the empty string, although the number
    // and boolean readers give their default for it.
    EXPECT_EQ(ini.ReadString("V", "blank", "dflt"), "");
}

TEST_F(IniFileTest, SectionsAndKeysAreFoundInAnyCase)
{
    TIniFile ini(pathOf("absent.ini"));
    ini.WriteString("Text", "FontFace", "Arial");
    ini.WriteString("Font", "family0", "A");
    ini.WriteString("Font", "family1", "B");
    EXPECT_TRUE(ini.SectionExists("TEXT"));
    EXPECT_TRUE(ini.ValueExists("text", "fontface"));
    EXPECT_FALSE(ini.ValueExists("Text", "FontSize"));
    // A key is looked for in the named section only: FontFace exists, but under Text.
    EXPECT_FALSE(ini.ValueExists("Font", "FontFace"));
    EXPECT_EQ(ini.ReadSection("font"), (QStringList{"family0", "family1"}));

    ini.EraseSection("FONT");
    EXPECT_FALSE(ini.SectionExists("Font"));
    EXPECT_TRUE(ini.ReadSection("Font").isEmpty());
    EXPECT_EQ(ini.ReadString("Font", "family0", "gone"), "gone");
    // The blank line that set [Font] apart belongs to [Text], so it outlives the erased section.
    EXPECT_EQ(ini.toBytes(), crlfLines({"[Text]", "FontFace=Arial", ""}));
}

TEST_F(IniFileTest, LineBreaksInAValueCannotForgeLines)
{
    const QString path = pathOf("evil.ini");
    TIniFile ini(path);
    ini.WriteString("General", "LangID", "en\r\n[Evil]\nkey=1");
    ASSERT_TRUE(ini.UpdateFile(nullptr));
    const TIniFile back(path);
    EXPECT_FALSE(back.SectionExists("Evil"));
    // Each CR and each LF becomes one space, hence two spaces after "en" and one before "key".
    EXPECT_EQ(back.ReadString("General", "LangID", ""), "en  [Evil] key=1");
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNotWrittenOver)
{
    // What stands where the file should be exists but cannot be read as a file; a pipe is not
    // even opened, since that would wait for a writer.
    const QString folder = pathOf("folder.ini");
    const QString pipe = pathOf("pipe.ini");
    const QString link = pathOf("link.ini");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.ini"));
    ASSERT_TRUE(testsupport::makeNamedPipe(pipe));
    ASSERT_TRUE(QFile::link(pipe, link));
    // Set up before the first TIniFile, so that an open by the constructor is noticed as well as
    // one by UpdateFile.
    const testsupport::TPipeOpenWatch watch({pipe});
    for (const QString& path : {folder, pipe, link}) {
        SCOPED_TRACE(path.toStdString());
        TIniFile ini(path);
        EXPECT_FALSE(ini.loadError().isEmpty());
        ini.WriteBool("Demo", "LoadAtStartup", true);
        QString error;
        EXPECT_FALSE(ini.UpdateFile(&error));
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        // Holds for the link too, since isFile follows it: putting a new regular file in its place
        // would show here.
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
    EXPECT_FALSE(watch.opened());
}

TEST_F(IniFileTest, EveryByteOrderMarkAtTheStartIsDropped)
{
    const QByteArray mark("\xEF\xBB\xBF");
    // Three marks are nine bytes. If one were left, the first line would not start with '[' and
    // the section would not be found.
    for (const int marks : {0, 1, 3}) {
        SCOPED_TRACE(marks);
        const QString path = pathOf("marks.ini");
        writeBytes(path, mark.repeated(marks) + "[Font]\r\ncount=1\r\n");
        TIniFile ini(path);
        EXPECT_TRUE(ini.SectionExists("Font"));
        EXPECT_EQ(ini.ReadInteger("Font", "count", 0), 1);
        // Nothing was changed, yet the file is written again, now without its marks.
        ASSERT_TRUE(ini.UpdateFile(nullptr));
        EXPECT_EQ(readFile(path), crlfLines({"[Font]", "count=1"}));
    }
}

TEST_F(IniFileTest, FileAboveOneMegabyteIsRefusedAndNotWrittenOver)
{
    struct Case {
        qsizetype bytes;
        bool read;
    };
    // The limit itself is still allowed: 1048576 bytes are read, 1048577 are refused.
    for (const Case c : {Case{1024 * 1024, true}, Case{1024 * 1024 + 1, false}}) {
        SCOPED_TRACE(c.bytes);
        const QString path = pathOf("large.ini");
        // Comment lines of 1 KB, each ending in a line feed, then line feeds up to the size.
        const QByteArray line = ';' + QByteArray(1022, 'x') + '\n';
        // 1048576 / 1024 gives 1024 whole lines and no rest; the larger case gets one more line
        // feed.
        QByteArray text = line.repeated(c.bytes / line.size());
        text += QByteArray(c.bytes - text.size(), '\n');
        writeBytes(path, text);
        TIniFile ini(path);
        EXPECT_EQ(ini.loadError().isEmpty(), c.read) << ini.loadError().toStdString();
        // With a CR added to each of its 1024 lines the accepted file would be 1049600 bytes,
        // above the limit, and saving must still succeed.
        EXPECT_EQ(ini.UpdateFile(nullptr), c.read);
        if (!c.read) {
            EXPECT_EQ(readFile(path), text);
        }
    }
}

// Written with CR LF, a file of line feeds just under the limit would double and be refused at
// the next start; it keeps its sections and entries instead.
TEST_F(IniFileTest, AFileThatWouldGrowPastTheLimitIsWrittenReadably)
{
    const QString path = pathOf("feeds.ini");
    QByteArray text = "[Font]\ncount=1\n; a comment\n";
    // The three lines take 27 bytes, so 1048549 line feeds bring the text to exactly 1048576
    // bytes. With CR LF throughout it would be 2097128.
    text += QByteArray(1024 * 1024 - text.size(), '\n');
    writeBytes(path, text);
    TIniFile ini(path);
    ASSERT_TRUE(ini.loadError().isEmpty());
    ini.WriteInteger("Font", "size", 12);
    ASSERT_TRUE(ini.UpdateFile(nullptr));
    // The comment and the blank lines are given up to make room; the entries stay, including the
    // one just added.
    EXPECT_EQ(readFile(path), crlfLines({"[Font]", "count=1", "size=12"}));
    EXPECT_TRUE(TIniFile(path).loadError().isEmpty());
}

// Of equal names the first is read and written; erasing a section erases all of that name.
TEST_F(IniFileTest, RepeatedNamesAreFoundAsTheFirstOne)
{
    const QString path = pathOf("repeated.ini");
    writeBytes(path, crlfLines({"[A]", "k=1", "K=2", "", "[b]", "x=1", "[a]", "k=3"}));
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("a", "K", ""), "1");
    ini.WriteString("A", "K", "9");
    ini.WriteString("A", "new", "4"); // before the blank line that ends the section
    EXPECT_EQ(ini.ReadString("A", "k", ""), "9");
    EXPECT_EQ(ini.ReadString("A", "NEW", ""), "4");
    // The second "K" and the second section "[a]" are untouched, since reads and writes stop at
    // the first match.
    EXPECT_EQ(ini.toBytes(),
              crlfLines({"[A]", "k=9", "K=2", "new=4", "", "[b]", "x=1", "[a]", "k=3"}));

    ini.EraseSection("a");
    EXPECT_FALSE(ini.SectionExists("A"));
    // Erasing moves [b] to the front, so a lookup that still used the old positions would fail
    // here.
    EXPECT_EQ(ini.ReadString("B", "x", ""), "1");
    ini.WriteString("B", "y", "2");
    ini.WriteString("A", "k", "5");
    // Both sections named A went, the first with its blank line. Writing to A again makes a new
    // section at the end, with a blank line put before it.
    EXPECT_EQ(ini.toBytes(), crlfLines({"[b]", "x=1", "y=2", "", "[A]", "k=5"}));
}
