/*
 * Moves settings, control values, line palettes and the font list between memory and an INI file.
 * Saving fills a TIniFile key by key and then calls UpdateFile once; loading mostly offers each
 * target's current value as the default, so most defaults live in the structs and not here.
 * Section and key names link the two directions and have to match. Some values exist both as an
 * option and as a control: loading sets the option first and copies it to the control, while
 * saving stores just one of the two.
 */
#include "editor/settings/SettingsFile.h"

#include "platform/FontFamilyName.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "platform/StrokeDash.h"

#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kFont = QStringLiteral("Font");
const QString kFamily = QStringLiteral("family");

// The index starts at 0, so the first entry is LinePallet0. Writer and reader both build the name
// here, which ties a section to a position in the vector: reordering the palettes would give
// stored values to other entries.
QString palletSection(std::size_t index)
{
    return QStringLiteral("LinePallet") + numbertext::general15(double(index));
}

// Whole number of a number box, halves to even; values beyond an int keep to its range.
int roundToInt(double value)
{
    // NaN and infinities become 0 instead of being clamped, since NaN would pass through
    // std::clamp and casting it to int is undefined.
    if (!std::isfinite(value))
        return 0;
    const double rounded = std::nearbyint(value);
    return int(std::clamp(rounded, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

// Sets `target` only from a value that is present and reads as a number.
void readFloatInto(const TIniFile& ini, const QString& section, const QString& key, double& target)
{
    // NaN marks a missing or unreadable key. Passing the target as the default would narrow it to
    // float, turning an untouched 0.1 into about 0.10000000149.
    const float value = readIniFloat(ini, section, key, std::numeric_limits<float>::quiet_NaN());
    if (!std::isnan(value))
        target = double(value);
}

void readFloatInto(const TIniFile& ini, const QString& section, const QString& key, float& target)
{
    target = readIniFloat(ini, section, key, target);
}

void readBoolInto(const TIniFile& ini, const QString& section, const QString& key, bool& target)
{
    target = ini.ReadBool(section, key, target);
}

void writePallets(TIniFile& ini, const std::vector<TDrawPallet>& pallets)
{
    for (std::size_t i = 0; i < pallets.size(); ++i) {
        const QString section = palletSection(i);
        const TDrawPallet& pallet = pallets[i];
        ini.WriteFloat(section, QStringLiteral("Thickness"), pallet.Thickness());
        ini.WriteColor(section, QStringLiteral("Color"), pallet.Color_BlackMode());
        ini.WriteColor(section, QStringLiteral("ColorW"), pallet.Color_WhiteMode());
        ini.WriteString(section, QStringLiteral("Dash"), strokeDashName(pallet.Dash()));
        ini.WriteBool(section, QStringLiteral("NotForPrint"), pallet.IgnoreInPrinting());
    }
}

void writeFontNames(TIniFile& ini, const QStringList& names)
{
    // Withdraws the request for a fresh list, so the next load reads the names written here.
    ini.WriteBool(kFont, QStringLiteral("RequireReset"), false);
    // The count decides which names are valid on loading. Nothing here deletes keys, so after the
    // list shrinks from five names to three, family3 and family4 can remain in the file and are
    // ignored because their index is not below 3.
    ini.WriteInteger(kFont, QStringLiteral("count"), int(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        ini.WriteString(kFont, kFamily + numbertext::general15(double(i)), names[i]);
}

void readPallets(const TIniFile& ini, std::vector<TDrawPallet>& pallets)
{
    // The vector's length decides how many sections are read; the file can change entries but not
    // add or remove them.
    for (std::size_t i = 0; i < pallets.size(); ++i) {
        const QString section = palletSection(i);
        if (!ini.SectionExists(section))
            continue;
        TDrawPallet& pallet = pallets[i];
        pallet.setThickness(
            readIniFloat(ini, section, QStringLiteral("Thickness"), pallet.Thickness()));
        pallet.setColor_BlackMode(
            ini.ReadColor(section, QStringLiteral("Color"), pallet.Color_BlackMode()));
        pallet.setColor_WhiteMode(
            ini.ReadColor(section, QStringLiteral("ColorW"), pallet.Color_WhiteMode()));
        pallet.setIgnoreInPrinting(
            ini.ReadBool(section, QStringLiteral("NotForPrint"), pallet.IgnoreInPrinting()));
        const QString dash = ini.ReadString(section, QStringLiteral("Dash"), QString());
        // Unlike the values above, a name that strokeDashFromName does not know replaces the
        // entry's dash with Solid instead of keeping it.
        pallet.setDash(strokeDashFromName(dash).value_or(TStrokeDash::Solid));
    }
}

// Appends the non-empty "family<i>" names for i from 0 to count - 1. Only the keys present are
// visited, so a count far larger than the list costs nothing.
void readFontNames(const TIniFile& ini, QStringList& names)
{
    const int count = ini.ReadInteger(kFont, QStringLiteral("count"), 0);
    std::vector<int> indexes;
    for (const QString& key : ini.ReadSection(kFont)) {
        if (!key.startsWith(kFamily, Qt::CaseInsensitive))
            continue;
        const QStringView digits = QStringView(key).mid(kFamily.size());
        const std::optional<qint64> index = numbertext::parseInteger(digits);
        // The digits must have the form the writer produces: family07 parses as 7 but is rejected,
        // because 7 is written without the zero. The range is tested on the 64-bit value, so the
        // cast to int loses nothing. A count of zero or less accepts no index.
        if (index && *index >= 0 && *index < count &&
            digits == numbertext::general15(double(*index)))
            indexes.push_back(int(*index));
    }
    // Sorting by number puts family2 before family10, whatever order the section returned. Keys
    // that differ only in letter case give the same index, and std::unique needs equal neighbours
    // to drop the repeat.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (const int index : indexes) {
        const QString name =
            ini.ReadString(kFont, kFamily + numbertext::general15(double(index)), QString());
        // Earlier versions kept the font database's foundry tag ("C059 [UKWN]").
        if (!name.isEmpty())
            names.append(plainFontFamily(name));
    }
    // Runs last because stripping the tag can make two names equal. It covers the whole list,
    // including items that were there before, and keeps the first of each.
    names.removeDuplicates();
}

} // namespace

float readIniFloat(const TIniFile& ini, const QString& section, const QString& key,
                   float defaultValue)
{
    return ini.ReadFloat(section, key, defaultValue);
}

bool saveOptions(const QString& iniPath, const TKV_Options& options,
                 const TSettingsControls& controls, const std::vector<TDrawPallet>& pallets,
                 const QString& langId, QString* error)
{
    TIniFile ini(iniPath);
    // A different stored version marks the first run of this one.
    ini.WriteString("Version", "AppVersion", QString::fromLatin1(kAppVersion));
    ini.WriteBool("AutoSave", "UseAutoSave", options.FUseAutoSave);
    ini.WriteBool("AutoPricking", "IsFixedPitchDefault", options.FIsFixedPitchDefault);
    ini.WriteBool("AutoPitch", "ForceFitLastPrick", options.FForceFitLastPrick);
    ini.WriteInteger("AutoPitch", "AutoPitchSteps2", options.FAutoPitchSteps);
    ini.WriteFloat("AutoPitch", "AutoPitchPrecision2", options.FAutoPitchPrecision);
    ini.WriteFloat("AutoPitch", "AutoPitchStopGap", options.FAutoPitchStopGap);
    ini.WriteBool("Edit", "IncrementalSelectionMode", options.FIncrementalSelectionMode);
    ini.WriteBool("Edit", "MentoriWithoutCtrl", options.FMentoriWithoutCtrl);
    ini.WriteFloat("SVG", "DotRadius", options.FSVGDotRadius);
    ini.WriteFloat("Print", "CalibrationX", options.FPrintCalibration.x);
    ini.WriteFloat("Print", "CalibrationY", options.FPrintCalibration.y);
    ini.WriteFloat("BoxStitch", "Distance", options.FBoxStitchDistance);
    ini.WriteBool("SVG", "AsDots", options.FSVG_as_dots);
    ini.WriteBool("SVG", "WithTemplates", options.FSVG_with_templates);
    ini.WriteBool("SVG", "WithTextShapes", options.FSVG_with_text_shapes);
    ini.WriteBool("DXF", "InvertYOnDXFExport", options.FDXFExportInvertY);
    ini.WriteString("Version", "LastLicVer", options.FLastLicenseVer);
    ini.WriteInteger("Dimension", "LineType", controls.cmbDim_Pallet);
    ini.WriteFloat("Dimension", "Gap", controls.nbDim_Gap);
    ini.WriteFloat("Dimension", "FontSize", controls.nbDMS_FontSize);
    ini.WriteInteger("Dimension", "Precision", roundToInt(controls.nbDMS_Precision));
    const QStringList& fonts = controls.cmbFontNames;
    const int selected = controls.cmbFontNamesIndex;
    // The name is stored and not the index, since an index would point elsewhere once the font
    // list changes. An index of -1 or one past the list stores Arial.
    ini.WriteString("Text", "FontFace",
                    selected >= 0 && selected < fonts.size() ? fonts[selected]
                                                             : QStringLiteral("Arial"));
    ini.WriteFloat("Text", "FontSize", controls.nbFontSize);
    ini.WriteBool("Stitch", "ShowStitchPattern", options.FShowStitchPattern);
    ini.WriteBool("ZoomScroll", "ReverseMouseWheelZoomDirection",
                  options.FReverseMouseWheelZoomDirection);
    ini.WriteBool("ZoomScroll", "ReverseCursorKeyGridAreaMove",
                  options.FReverseCursorKeyGridAreaMove);
    ini.WriteString("General", "LangID", langId);
    // This value and the demo choice below are taken from the check boxes, so a change made only
    // to FPinSideBar or FLoadDemoProjectAtStartup would not be saved.
    ini.WriteBool("General", "PinSidebar", controls.chkPinSideBar);
    ini.WriteBool("Demo", "LoadAtStartup", controls.chkOpenDemoAtStartup);
    ini.WriteBool("Print", "PrintInColor", options.FPrintInColor);
    ini.WriteFloat("Stitch", "ThreadThickness", options.FStitchThickness);
    writePallets(ini, pallets);
    writeFontNames(ini, fonts);
    return ini.UpdateFile(error);
}

void loadOptions(const QString& iniPath, TKV_Options& options, TSettingsControls& controls,
                 std::vector<TDrawPallet>& pallets, const std::function<void()>& fillFontNames)
{
    // Both early returns leave every target alone and skip fillFontNames too, so without a
    // readable file the font combo is not filled from here.
    if (!QFileInfo::exists(iniPath))
        return;
    const TIniFile ini(iniPath);
    if (!ini.loadError().isEmpty()) {
        qWarning().noquote() << "Settings not read:" << ini.loadError();
        return;
    }

    readBoolInto(ini, "AutoSave", "UseAutoSave", options.FUseAutoSave);
    readBoolInto(ini, "AutoPricking", "IsFixedPitchDefault", options.FIsFixedPitchDefault);
    controls.rbFixedPitch = options.FIsFixedPitchDefault;
    controls.rbAutoPitchAdjust = !options.FIsFixedPitchDefault;
    readBoolInto(ini, "AutoPitch", "ForceFitLastPrick", options.FForceFitLastPrick);
    readFloatInto(ini, "AutoPitch", "AutoPitchPrecision2", options.FAutoPitchPrecision);
    readFloatInto(ini, "AutoPitch", "AutoPitchStopGap", options.FAutoPitchStopGap);
    options.FAutoPitchSteps =
        ini.ReadInteger("AutoPitch", "AutoPitchSteps2", options.FAutoPitchSteps);
    readBoolInto(ini, "Edit", "IncrementalSelectionMode", options.FIncrementalSelectionMode);
    readBoolInto(ini, "Edit", "MentoriWithoutCtrl", options.FMentoriWithoutCtrl);
    readFloatInto(ini, "SVG", "DotRadius", options.FSVGDotRadius);
    readFloatInto(ini, "Print", "CalibrationX", options.FPrintCalibration.x);
    readFloatInto(ini, "Print", "CalibrationY", options.FPrintCalibration.y);
    readFloatInto(ini, "BoxStitch", "Distance", options.FBoxStitchDistance);
    options.FLastVersion = ini.ReadString("Version", "AppVersion", QString());
    options.FLastLicenseVer = ini.ReadString("Version", "LastLicVer", QString());

    // The dimension line type names a palette entry; any other index is not taken.
    const int lineType = ini.ReadInteger("Dimension", "LineType", controls.cmbDim_Pallet);
    // The sign is tested first because a negative int would turn into a huge size_t. With eight
    // entries, 7 is accepted and 8 leaves the control as it was.
    if (lineType >= 0 && std::size_t(lineType) < pallets.size())
        controls.cmbDim_Pallet = lineType;
    readFloatInto(ini, "Dimension", "Gap", controls.nbDim_Gap);
    readFloatInto(ini, "Dimension", "FontSize", controls.nbDMS_FontSize);
    // ReadInteger needs a whole default, so a missing key also leaves the box rounded: 1.5 would
    // become 2.
    controls.nbDMS_Precision =
        ini.ReadInteger("Dimension", "Precision", roundToInt(controls.nbDMS_Precision));
    options.FDefaultFont =
        plainFontFamily(ini.ReadString("Text", "FontFace", options.FDefaultFont));
    readFloatInto(ini, "Text", "FontSize", controls.nbFontSize);

    readBoolInto(ini, "SVG", "AsDots", options.FSVG_as_dots);
    readBoolInto(ini, "SVG", "WithTemplates", options.FSVG_with_templates);
    readBoolInto(ini, "SVG", "WithTextShapes", options.FSVG_with_text_shapes);
    readBoolInto(ini, "DXF", "InvertYOnDXFExport", options.FDXFExportInvertY);
    // The stitch pattern is written but never read: it is off at every start.
    controls.chkShowStitchPattern = options.FShowStitchPattern;
    readBoolInto(ini, "ZoomScroll", "ReverseMouseWheelZoomDirection",
                 options.FReverseMouseWheelZoomDirection);
    readBoolInto(ini, "ZoomScroll", "ReverseCursorKeyGridAreaMove",
                 options.FReverseCursorKeyGridAreaMove);
    readBoolInto(ini, "Print", "PrintInColor", options.FPrintInColor);
    readFloatInto(ini, "Stitch", "ThreadThickness", options.FStitchThickness);

    readPallets(ini, pallets);
    // A missing key counts as a request, so a file without a saved font list gets a fresh one.
    if (ini.ReadBool(kFont, QStringLiteral("RequireReset"), true)) {
        // The callback defaults to an empty std::function, and calling that would throw.
        if (fillFontNames)
            fillFontNames();
    } else {
        readFontNames(ini, controls.cmbFontNames);
    }

    options.FLangID = ini.ReadString("General", "LangID", options.FLangID);
    readBoolInto(ini, "General", "PinSidebar", options.FPinSideBar);
    // Copied after the read, because saveOptions stores the control and would otherwise write back
    // a value that was not the loaded one.
    controls.chkPinSideBar = options.FPinSideBar;
    readBoolInto(ini, "Demo", "LoadAtStartup", options.FLoadDemoProjectAtStartup);
    controls.chkOpenDemoAtStartup = options.FLoadDemoProjectAtStartup;
}
