/*
 * Writes settings to an ini file in a temporary folder and reads them back, to fix the file's
 * layout and the way faulty, missing or foreign content is treated. A Settings object bundles the
 * options, controls and line palette that loadOptions and saveOptions work on, and the fixture's
 * load and save pass it on with the path. Some tests compare whole files byte by byte, others
 * write an ini text by hand and look at the loaded values. The font list has tests of its own,
 * since the file can also ask for it to be reset, which is reported through a callback.
 */
#include "editor/settings/SettingsFile.h"
#include "common/TestSupport.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using testsupport::dataPath;
using testsupport::readFile;

namespace {

// Palette entries run from 0 to 39; the tests use 39 as the last valid index and 40 as the first
// one outside.
constexpr int kPalletCount = 40;

// A new object holds the defaults, and its palette already has full length, so entries can be set
// by index before anything is loaded.
struct Settings {
    TKV_Options options;
    TSettingsControls controls;
    std::vector<TDrawPallet> pallets = std::vector<TDrawPallet>(kPalletCount);
};

// Every test has its own folder, which is removed afterwards. There is no settings file in it
// until a test writes or saves one.
class SettingsFileTest : public ::testing::Test {
  protected:
    QString iniPath() const { return m_dir.filePath("kv_options.ini"); }

    // The bytes are written as given, so callers supply the CR LF line ends. The file is closed
    // when this returns, before anything loads it.
    void writeIni(const QByteArray& text) const
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Loads the file into `s`; counts the calls asking for the installed fonts.
    void load(Settings& s, int* fontResets = nullptr) const
    {
        // The callback is always passed; the counter is optional, for tests that do not care about
        // font resets.
        loadOptions(iniPath(), s.options, s.controls, s.pallets, [fontResets] {
            if (fontResets)
                ++*fontResets;
        });
    }

    // The language is passed separately and is what gets stored; it does not come from FLangID in
    // the options.
    void save(const Settings& s, const QString& langId = "en") const
    {
        QString error;
        ASSERT_TRUE(saveOptions(iniPath(), s.options, s.controls, s.pallets, langId, &error))
            << error.toStdString();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SettingsFileTest, DefaultsAreWrittenInWriterOrderWithCrLf)
{
    save(Settings());
    // A comparison of bytes, so key order, number format and line ends all count. A changed
    // default or a new key needs the same change in the data file.
    EXPECT_EQ(readFile(iniPath()), readFile(dataPath("settings/defaults.ini")));
}

TEST_F(SettingsFileTest, NoFileChangesNothingAndCreatesNothing)
{
    Settings s;
    // Not a default, so it would show a load that went ahead without a file: a file lacking the
    // version key sets this to empty.
    s.options.FLastVersion = "1.0";
    s.controls.cmbFontNames = {"Mono"};
    int fontResets = 0;
    load(s, &fontResets);
    EXPECT_EQ(s.options.FLastVersion, "1.0");
    EXPECT_EQ(s.controls.cmbFontNames, QStringList{"Mono"});
    EXPECT_EQ(fontResets, 0);
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(SettingsFileTest, EverySavedValueReadsBack)
{
    Settings written;
    TKV_Options& o = written.options;
    o.FIsFixedPitchDefault = true;
    o.FUseAutoSave = true;
    o.FForceFitLastPrick = false;
    o.FIncrementalSelectionMode = true;
    o.FMentoriWithoutCtrl = false;
    o.FSVGDotRadius = 0.3f;
    o.FPrintCalibration = {99.5f, 101.25f};
    o.FBoxStitchDistance = 12.7f;
    o.FSVG_with_templates = true;
    o.FSVG_with_text_shapes = true;
    o.FSVG_as_dots = false;
    o.FAutoPitchStopGap = 0.07f;
    o.FAutoPitchSteps = 33;
    o.FAutoPitchPrecision = 0.003f;
    o.FLastLicenseVer = "20240908";
    o.FStitchThickness = 4.5f;
    o.FReverseMouseWheelZoomDirection = true;
    o.FReverseCursorKeyGridAreaMove = false;
    o.FDXFExportInvertY = false;
    o.FPrintInColor = true;
    TSettingsControls& c = written.controls;
    c.cmbDim_Pallet = 39;
    c.nbDim_Gap = 1.5;
    c.nbDMS_FontSize = 3.25;
    c.nbDMS_Precision = 2.5; // a whole number of decimals is stored, halves to even
    // The name outside Latin script checks that the text encoding survives. With index 1 it is
    // also the selected font, which comes back as FDefaultFont.
    c.cmbFontNames = {"Serif", QStringLiteral("游ゴシック"), "Sans Bold"};
    c.cmbFontNamesIndex = 1;
    c.nbFontSize = 12.5;
    c.chkPinSideBar = false;
    c.chkOpenDemoAtStartup = false;
    const TStrokeDash dashes[] = {TStrokeDash::Solid,      TStrokeDash::Dash,
                                  TStrokeDash::Dot,        TStrokeDash::DashDot,
                                  TStrokeDash::DashDotDot, TStrokeDash::Custom};
    // Neighbouring entries differ, so a mix-up of sections shows. Entry 2, for example, gets
    // thickness 0.3, black-mode colour 0xFF020406 and dash Dot. Both colours have their top bit
    // set, so they exceed a signed 32-bit integer and must be read as unsigned.
    for (int i = 0; i < kPalletCount; ++i) {
        TDrawPallet& p = written.pallets[i];
        p.setThickness(0.1f * float(i + 1));
        p.setColor_BlackMode(0xFF000000u | TAlphaColor(i * 0x010203));
        p.setColor_WhiteMode(0x80FFFFFFu - TAlphaColor(i));
        p.setDash(dashes[i % 6]);
        p.setIgnoreInPrinting(i % 3 == 0);
    }
    save(written, "ja");

    // A new object, so whatever differs from the defaults below can only have come from the file.
    Settings read;
    int fontResets = 0;
    load(read, &fontResets);
    const TKV_Options& r = read.options;
    // The written options left this empty; saving puts in the program's own version.
    EXPECT_EQ(r.FLastVersion, "2.4.2");
    EXPECT_TRUE(r.FIsFixedPitchDefault);
    // The test did not set this pair on the written side; loading derives it from
    // FIsFixedPitchDefault.
    EXPECT_TRUE(read.controls.rbFixedPitch);
    EXPECT_FALSE(read.controls.rbAutoPitchAdjust);
    EXPECT_TRUE(r.FUseAutoSave);
    EXPECT_FALSE(r.FForceFitLastPrick);
    EXPECT_TRUE(r.FIncrementalSelectionMode);
    EXPECT_FALSE(r.FMentoriWithoutCtrl);
    EXPECT_EQ(r.FSVGDotRadius, 0.3f);
    EXPECT_TRUE(r.FPrintCalibration.isExactly({99.5f, 101.25f}));
    EXPECT_EQ(r.FBoxStitchDistance, 12.7f);
    EXPECT_TRUE(r.FSVG_with_templates);
    EXPECT_TRUE(r.FSVG_with_text_shapes);
    EXPECT_FALSE(r.FSVG_as_dots);
    EXPECT_EQ(r.FAutoPitchStopGap, 0.07f);
    EXPECT_EQ(r.FAutoPitchSteps, 33);
    EXPECT_EQ(r.FAutoPitchPrecision, 0.003f);
    EXPECT_EQ(r.FLastLicenseVer, "20240908");
    EXPECT_EQ(r.FStitchThickness, 4.5f);
    EXPECT_TRUE(r.FReverseMouseWheelZoomDirection);
    EXPECT_FALSE(r.FReverseCursorKeyGridAreaMove);
    EXPECT_FALSE(r.FDXFExportInvertY);
    EXPECT_TRUE(r.FPrintInColor);
    EXPECT_EQ(r.FLangID, "ja");
    EXPECT_EQ(r.FDefaultFont, QStringLiteral("游ゴシック"));
    // Only the control was switched off before saving, so the file takes this value from the
    // controls, and loading sets both the option and the control.
    EXPECT_FALSE(r.FPinSideBar);
    EXPECT_FALSE(r.FLoadDemoProjectAtStartup);
    EXPECT_EQ(read.controls.cmbDim_Pallet, 39);
    EXPECT_EQ(read.controls.nbDim_Gap, 1.5);
    EXPECT_EQ(read.controls.nbDMS_FontSize, 3.25);
    EXPECT_EQ(read.controls.nbDMS_Precision, 2.0);
    EXPECT_EQ(read.controls.cmbFontNames, c.cmbFontNames);
    EXPECT_EQ(read.controls.nbFontSize, 12.5);
    EXPECT_FALSE(read.controls.chkPinSideBar);
    EXPECT_FALSE(read.controls.chkOpenDemoAtStartup);
    EXPECT_EQ(fontResets, 0);
    for (int i = 0; i < kPalletCount; ++i) {
        SCOPED_TRACE(i);
        const TDrawPallet& w = written.pallets[i];
        const TDrawPallet& p = read.pallets[i];
        // Compared exactly: the text must carry enough digits to give back the same float, even
        // for products such as 0.1f * 3.
        EXPECT_EQ(p.Thickness(), w.Thickness());
        EXPECT_EQ(p.Color_BlackMode(), w.Color_BlackMode());
        EXPECT_EQ(p.Color_WhiteMode(), w.Color_WhiteMode());
        EXPECT_EQ(p.Dash(), w.Dash());
        EXPECT_EQ(p.IgnoreInPrinting(), w.IgnoreInPrinting());
    }
}

TEST_F(SettingsFileTest, ValuesAreReadInTheirFormsAndFaultyOnesGiveTheDefault)
{
    using Check = std::function<void(const Settings&)>;
    // Each case is a small ini text and a check of what loading made of it. The texts use plain
    // line feeds, which the loop turns into CR LF.
    struct Case {
        const char* name;
        const char* ini;
        Check check;
    };
    const Case cases[] = {
        {"decimal comma", "[AutoPitch]\nAutoPitchStopGap=0,5\n[Dimension]\nGap=1,25\n",
         [](const Settings& s) {
             // A comma is accepted as the decimal sign, for floats in the options and doubles in
             // the controls alike.
             EXPECT_EQ(s.options.FAutoPitchStopGap, 0.5f);
             EXPECT_EQ(s.controls.nbDim_Gap, 1.25);
         }},
        {"any non-zero integer is true",
         "[AutoSave]\nUseAutoSave=2\n[Edit]\nMentoriWithoutCtrl=0\n",
         [](const Settings& s) {
             EXPECT_TRUE(s.options.FUseAutoSave);
             EXPECT_FALSE(s.options.FMentoriWithoutCtrl);
         }},
        {"bad numbers",
         "[AutoPitch]\nAutoPitchSteps2=5x\nAutoPitchPrecision2=abc\n[SVG]\nDotRadius=\n"
         "[AutoSave]\nUseAutoSave=yes\n[Stitch]\nThreadThickness=1e99\n"
         "[Dimension]\nGap=--1\nPrecision=1.5\n[Text]\nFontSize=ten\n"
         "[LinePallet2]\nThickness=x\nColor=red\nNotForPrint=?\n",
         [](const Settings& s) {
             // A number with anything after it is dropped whole: 5x gives the default 50, not 5.
             // The same goes for an empty value, for 1e99, which is too large for a float, and for
             // 1.5 where a whole number is needed.
             EXPECT_EQ(s.options.FAutoPitchSteps, 50);
             EXPECT_EQ(s.options.FAutoPitchPrecision, 0.001f);
             EXPECT_EQ(s.options.FSVGDotRadius, 0.5f);
             EXPECT_FALSE(s.options.FUseAutoSave);
             EXPECT_EQ(s.options.FStitchThickness, 3.0f);
             EXPECT_EQ(s.controls.nbDim_Gap, 0.5);
             EXPECT_EQ(s.controls.nbDMS_Precision, 1.0);
             EXPECT_EQ(s.controls.nbFontSize, 10.0);
             EXPECT_EQ(s.pallets[2].Thickness(), 2.0f);
             EXPECT_EQ(s.pallets[2].Color_BlackMode(), alphacolor::White);
             EXPECT_FALSE(s.pallets[2].IgnoreInPrinting());
         }},
        {"dash names",
         "[LinePallet0]\nDash=DashDot\n[LinePallet1]\nDash=Wavy\n[LinePallet2]\n"
         "Thickness=4\n",
         [](const Settings& s) {
             EXPECT_EQ(s.pallets[0].Dash(), TStrokeDash::DashDot);
             // An unknown name gives Solid.
             EXPECT_EQ(s.pallets[1].Dash(), TStrokeDash::Solid);
             EXPECT_EQ(s.pallets[2].Dash(), TStrokeDash::Solid) << "missing key";
             // The loop set this entry to Custom before loading. Without a section the entry keeps
             // its current dash, whereas a section without the key, as in entry 2, gives Solid.
             EXPECT_EQ(s.pallets[4].Dash(), TStrokeDash::Custom) << "no section";
         }},
        {"colour taken to 32 bits", "[LinePallet5]\nColor=8589934591\nColorW=4278255615\n",
         [](const Settings& s) {
             // 8589934591 is 2^33 - 1; its low 32 bits are all ones, so the higher bit is cut off
             // and the number is not treated as faulty.
             EXPECT_EQ(s.pallets[5].Color_BlackMode(), 0xFFFFFFFFu);
             EXPECT_EQ(s.pallets[5].Color_WhiteMode(), 0xFF00FFFFu);
         }},
        {"names in any case", "[autopricking]\nISFIXEDPITCHDEFAULT=1\n",
         [](const Settings& s) {
             // Section and key differ from the writer's spelling only in case, and the value still
             // reaches the option and both controls.
             EXPECT_TRUE(s.options.FIsFixedPitchDefault);
             EXPECT_TRUE(s.controls.rbFixedPitch);
             EXPECT_FALSE(s.controls.rbAutoPitchAdjust);
         }},
        {"dimension line type outside the palette", "[Dimension]\nLineType=40\n",
         [](const Settings& s) { EXPECT_EQ(s.controls.cmbDim_Pallet, 7); }},
        {"stitch pattern is never read", "[Stitch]\nShowStitchPattern=1\n",
         [](const Settings& s) {
             EXPECT_FALSE(s.options.FShowStitchPattern);
             EXPECT_FALSE(s.controls.chkShowStitchPattern);
         }},
        {"side bar and demo follow their settings",
         "[General]\nPinSidebar=0\n[Demo]\nLoadAtStartup=0\n",
         [](const Settings& s) {
             EXPECT_FALSE(s.options.FPinSideBar);
             EXPECT_FALSE(s.controls.chkPinSideBar);
             EXPECT_FALSE(s.options.FLoadDemoProjectAtStartup);
             EXPECT_FALSE(s.controls.chkOpenDemoAtStartup);
         }},
        {"missing version keys read empty", "[AutoSave]\nUseAutoSave=0\n",
         [](const Settings& s) {
             // The loop had set 0.9, so a missing version key clears the old value. Language and
             // font below behave differently and keep theirs.
             EXPECT_EQ(s.options.FLastVersion, "");
             EXPECT_EQ(s.options.FLastLicenseVer, "");
             EXPECT_EQ(s.options.FLangID, "de") << "the current value stays";
             EXPECT_EQ(s.options.FDefaultFont, "Serif") << "the current value stays";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(QByteArray(c.ini).replace("\n", "\r\n"));
        Settings s;
        // These presets differ from what a new object holds, so a check can tell a value that was
        // kept from one that was reset.
        s.pallets[4].setDash(TStrokeDash::Custom);
        s.options.FLangID = "de";
        s.options.FDefaultFont = "Serif";
        s.options.FLastVersion = "0.9";
        load(s);
        c.check(s);
    }
}

TEST_F(SettingsFileTest, MissingKeysLeaveEverythingAtItsDefault)
{
    // Unlike the test without a file, loading does run here and finds none of its keys.
    // RequireReset=0 keeps the font list from being reset.
    writeIni("[Unrelated]\r\nkey=1\r\n[Font]\r\nRequireReset=0\r\n");
    Settings s;
    load(s);
    // Saving keeps sections it does not know, so the file has to go first or [Unrelated] would
    // spoil the comparison.
    ASSERT_TRUE(QFile::remove(iniPath()));
    save(s);
    EXPECT_EQ(readFile(iniPath()), readFile(dataPath("settings/defaults.ini")));
}

TEST_F(SettingsFileTest, FontListIsReadOrResetAsTheFileAsks)
{
    // fonts is the list expected after loading, resets the number of times the callback is
    // expected to run.
    struct Case {
        const char* name;
        const char* fontSection;
        QStringList fonts;
        int resets;
    };
    // Names from the file are added after those already in the list, which is why Old stays first.
    // Gaps and empty names are skipped: with count 6, only numbers 0, 2 and 5 have a name.
    // Spellings such as family01 and family-1 do not count as family1, and a missing count reads
    // no names at all.
    const Case cases[] = {
        {"section missing", "", {"Old"}, 1},
        {"reset asked", "[Font]\nRequireReset=1\ncount=1\nfamily0=A\n", {"Old"}, 1},
        {"count larger than the names",
         "[Font]\nRequireReset=0\ncount=6\nfamily0=A\nfamily2=B\nfamily3=\nfamily5=C\n",
         {"Old", "A", "B", "C"},
         0},
        {"names at or beyond count are not read",
         "[Font]\nRequireReset=0\ncount=2\nfamily1=B\nfamily2=C\nfamily01=X\nfamily-1=Y\n",
         {"Old", "B"},
         0},
        {"no count", "[Font]\nRequireReset=0\nfamily0=A\n", {"Old"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(QByteArray(c.fontSection).replace("\n", "\r\n"));
        Settings s;
        // One name is present before loading, to show whether the file's names replace the list or
        // are added to it.
        s.controls.cmbFontNames = {"Old"};
        int resets = 0;
        load(s, &resets);
        EXPECT_EQ(s.controls.cmbFontNames, c.fonts);
        EXPECT_EQ(resets, c.resets);
    }
}

TEST_F(SettingsFileTest, HugeFontCountIsReadQuickly)
{
    // The count is the largest signed 32-bit integer but there is a single name. Trying each
    // number up to the count would take far too long, so the work has to depend on the keys that
    // are really there.
    writeIni("[Font]\r\nRequireReset=0\r\ncount=2147483647\r\nfamily7=A\r\n");
    Settings s;
    QElapsedTimer timer;
    timer.start();
    load(s);
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(s.controls.cmbFontNames, QStringList{"A"});
}

// A list as long as the file's size limit allows, read at start and written at shut-down. Each
// name is found through the key index: with a search of the section per name this took minutes.
TEST_F(SettingsFileTest, FontListAsLongAsTheFileAllowsReadsAndWritesBack)
{
    constexpr int kNames = 40000;
    QByteArray text = "[Font]\r\nRequireReset=0\r\ncount=" + QByteArray::number(kNames) + "\r\n";
    QStringList names;
    for (int i = 0; i < kNames; ++i) {
        // The number in each name equals its place in the list, so a lost or swapped name is easy
        // to spot in a failure.
        names.append(QStringLiteral("F") + QString::number(i));
        text += "family" + QByteArray::number(i) + "=" + names.last().toLatin1() + "\r\n";
    }
    writeIni(text);
    Settings s;
    load(s);
    ASSERT_EQ(s.controls.cmbFontNames, names);
    // The order is reversed before saving, so nearly every key changes its value. If the save did
    // nothing, the second load would give the old order and fail.
    std::reverse(s.controls.cmbFontNames.begin(), s.controls.cmbFontNames.end());
    save(s);
    Settings back;
    load(back);
    std::reverse(names.begin(), names.end());
    EXPECT_EQ(back.controls.cmbFontNames, names);
}

TEST_F(SettingsFileTest, FontFaceIsTheSelectedFontOrArial)
{
    struct Case {
        int index;
        const char* face;
    };
    // Index 1 picks B. Index -1 means nothing is selected, and 2 is one past the end of the two
    // names; both fall back to Arial.
    for (const Case c : {Case{1, "B"}, Case{-1, "Arial"}, Case{2, "Arial"}}) {
        SCOPED_TRACE(c.index);
        Settings s;
        s.controls.cmbFontNames = {"A", "B"};
        s.controls.cmbFontNamesIndex = c.index;
        save(s);
        // Read straight from the file rather than with load, so only the writing side is tested.
        EXPECT_EQ(TIniFile(iniPath()).ReadString("Text", "FontFace", ""), c.face);
    }
}

TEST_F(SettingsFileTest, FontNamesOfEarlierVersionsLoseTheirFoundryTag)
{
    // Both C059 entries lose the tag in brackets and then have the same name, so just one is kept.
    // The selected font is shortened in the same way and still matches the list.
    writeIni("[Text]\r\nFontFace=C059 [UKWN]\r\n[Font]\r\nRequireReset=0\r\ncount=3\r\n"
             "family0=C059 [UKWN]\r\nfamily1=C059 [URW]\r\nfamily2=Serif\r\n");
    Settings s;
    load(s);
    EXPECT_EQ(s.controls.cmbFontNames, (QStringList{"C059", "Serif"}));
    EXPECT_EQ(s.options.FDefaultFont, "C059");
}

TEST_F(SettingsFileTest, SaveKeepsUnknownKeysAndTheAcceptedTermsVersion)
{
    // The file holds a comment, an unknown key in a known section, an unknown section and three
    // fonts, each of which saving could lose or change.
    writeIni("; written by hand\r\n[Version]\r\nAppVersion=2.3.0\r\nLastLicVer=20240908\r\n"
             "[AutoPitch]\r\nExtra=keep me\r\nAutoPitchSteps2=20\r\n\r\n[Mine]\r\na=b\r\n"
             "[Font]\r\nRequireReset=0\r\ncount=3\r\nfamily0=A\r\nfamily1=B\r\nfamily2=C\r\n");
    Settings s;
    load(s);
    EXPECT_EQ(s.options.FLastVersion, "2.3.0");
    EXPECT_EQ(s.controls.cmbFontNames, (QStringList{"A", "B", "C"}));
    // Fewer names than the file has, so saving must lower the count and not only overwrite the
    // first name.
    s.controls.cmbFontNames = {"Z"};
    save(s);

    const TIniFile ini(iniPath());
    // The options held 2.3.0 from loading, yet the program's own version is written. The accepted
    // terms version on the next line is passed through unchanged.
    EXPECT_EQ(ini.ReadString("Version", "AppVersion", ""), "2.4.2");
    EXPECT_EQ(ini.ReadString("Version", "LastLicVer", ""), "20240908");
    EXPECT_EQ(ini.ReadString("AutoPitch", "Extra", ""), "keep me");
    // This key is known to the settings, so 20 survives by being loaded into the options and
    // written again, not by being left alone.
    EXPECT_EQ(ini.ReadInteger("AutoPitch", "AutoPitchSteps2", 0), 20);
    EXPECT_EQ(ini.ReadString("Mine", "a", ""), "b");
    EXPECT_TRUE(readFile(iniPath()).startsWith("; written by hand\r\n[Version]\r\n"));
    // The shorter list is read back as it is, though older names stay in the file.
    Settings back;
    // The saved count is 1, and names at or beyond the count are not read, so the old second and
    // third names have no effect.
    load(back);
    EXPECT_EQ(back.controls.cmbFontNames, QStringList{"Z"});
}

TEST_F(SettingsFileTest, UnreadableFileIsNeitherReadNorWrittenOver)
{
    // The path then exists but cannot be opened as a file, which is a different case from a
    // missing one.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("kv_options.ini")); // a folder where the file should be
    Settings s;
    int resets = 0;
    load(s, &resets);
    // A readable file without a font section would ask for a reset once; a file that cannot be
    // read must not.
    EXPECT_EQ(resets, 0);
    QString error;
    // Called directly because the save helper asserts success. The failure has to come with a
    // message for the user.
    EXPECT_FALSE(saveOptions(iniPath(), s.options, s.controls, s.pallets, "en", &error));
    EXPECT_FALSE(error.isEmpty());
}
