// The ini file and the settings read from it at start and written at shut-down.
#include "FuzzSupport.h"

#include "editor/settings/SettingsFile.h"
#include "platform/IniFile.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The file is truncated and rewritten for each input, so what saveOptions left there last time
    // is gone.
    const QString path =
        fuzzsupport::writeScratchFile(data, size, QString::fromLatin1(kSettingsFileName));
    {
        // The block ends the life of ini before loadOptions and saveOptions use the same path.
        TIniFile ini(path);
        ini.ReadSection(QStringLiteral("Font"));
        ini.WriteString(QStringLiteral("Font"), QStringLiteral("family0"), QStringLiteral("A"));
        ini.EraseSection(QStringLiteral("LinePallet0"));
        ini.toBytes();
    }
    TKV_Options options;
    TSettingsControls controls;
    // Loading and saving share these 40 pallets, so what was read is what gets written.
    std::vector<TDrawPallet> pallets(40);
    loadOptions(path, options, controls, pallets);
    saveOptions(path, options, controls, pallets, QStringLiteral("en"), nullptr);
    return 0;
}
