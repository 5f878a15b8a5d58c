#pragma once

#include "editor/settings/KV_Options.h"
#include "editor/settings/SettingsControls.h"
#include "model/shape/DrawPallet.h"
#include "platform/Version.h"

#include <QString>
#include <functional>
#include <vector>

class TIniFile;

// The settings file in the per-user folder: settings, line-type palettes, the font list and the
// values of some main-window controls, read once at start and written once at shut-down.
inline constexpr char kSettingsFileName[] = "kv_options.ini";

// Writes every setting into the file, creating it when needed: the settings, the control
// values, one "LinePallet<i>" section per palette entry, the font list and `langId`, the
// language in use. Keys and sections the program does not write stay as they were. False, with
// the reason in `error`, when the file could not be written (or an existing one not read).
bool saveOptions(const QString& iniPath, const TKV_Options& options,
                 const TSettingsControls& controls, const std::vector<TDrawPallet>& pallets,
                 const QString& langId, QString* error);

// Reads the file when it exists; without it everything stays as it is. A missing key, or one
// whose value does not read as its type, leaves its target unchanged, except where the file's
// own default applies: [Version] keys read as "", a palette entry's dash as "Solid". A missing
// palette section leaves its entry as it is. Font names are appended to the combo's items; when
// the file asks for a fresh font list ([Font] RequireReset, also when missing) `fillFontNames`
// is called instead. The caller shows the right-hand panels as chkPinSideBar says.
void loadOptions(const QString& iniPath, TKV_Options& options, TSettingsControls& controls,
                 std::vector<TDrawPallet>& pallets,
                 const std::function<void()>& fillFontNames = {});

// A float setting, read with '.' or ',' as the decimal separator; `defaultValue` when the key is
// missing or its value is not a number.
float readIniFloat(const TIniFile& ini, const QString& section, const QString& key,
                   float defaultValue);
