#pragma once

#include "editor/settings/KV_Options.h"
#include "editor/settings/SettingsControls.h"

// The options dialog: shows the settings that users change by hand and, on OK, writes the edited
// values back into them. True on OK; Cancel changes nothing.
class IOptionsDialog {
  public:
    virtual ~IOptionsDialog() = default;
    virtual bool editOptions(TKV_Options& options, TSettingsControls& controls) = 0;
};
