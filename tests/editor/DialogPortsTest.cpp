#include "editor/StartedEditor.h"
#include "editor/pallets/EditPalletDialogPort.h"
#include "editor/pallets/Pallets.h"
#include "editor/settings/KV_Options.h"
#include "editor/settings/OptionsDialogPort.h"

#include <gtest/gtest.h>

namespace {

// Dialogs with scripted answers, connected as the program connects the real ones.
class TScriptedOptions : public IOptionsDialog {
  public:
    bool answer = true;
    int shown = 0;
    bool editOptions(TKV_Options& options, TSettingsControls&) override
    {
        ++shown;
        if (answer)
            options.FUseAutoSave = true;
        return answer;
    }
};

class TScriptedPalletEditor : public IEditPalletDialog {
  public:
    TEditPalletResult answer = TEditPalletResult::Ok;
    TEditPalletResult editPallets(TPalletList& pallets) override
    {
        if (answer == TEditPalletResult::Ok)
            pallets.at(0)->setColor_BlackMode(0xFF112233u);
        return answer;
    }
};

TEST(DialogPorts, CommandsUseTheConnectedDialogAndActAsCancelledWithoutOne)
{
    TStartedEditor started;
    TEditor& editor = *started.editor;
    TFakeEditorHost& host = started.host;

    int refreshes = host.controlRefreshes;
    editor.actOpenOptionsExecute();
    editor.btnEditPaletteClick();
    EXPECT_EQ(host.controlRefreshes, refreshes);
    EXPECT_FALSE(editor.Options().FUseAutoSave);

    TScriptedOptions options;
    editor.Dialogs().connect<IOptionsDialog>(&options);
    options.answer = false;
    editor.actOpenOptionsExecute();
    EXPECT_EQ(host.controlRefreshes, refreshes);
    options.answer = true;
    editor.actOpenOptionsExecute();
    EXPECT_EQ(options.shown, 2);
    EXPECT_TRUE(editor.Options().FUseAutoSave);
    EXPECT_EQ(host.controlRefreshes, refreshes + 1);

    TScriptedPalletEditor pallets;
    editor.Dialogs().connect<IEditPalletDialog>(&pallets);
    pallets.answer = TEditPalletResult::Cancel;
    editor.btnEditPaletteClick();
    EXPECT_NE(editor.Pallets().pen().Color, 0xFF112233u);
    pallets.answer = TEditPalletResult::Ok;
    const int panelRepaints = host.palletPanelRepaints;
    editor.btnEditPaletteClick();
    EXPECT_EQ(editor.Pallets().pen().Color, 0xFF112233u) << "the pen is taken again";
    EXPECT_EQ(host.palletPanelRepaints, panelRepaints + 1);

    editor.Dialogs().connect<IOptionsDialog>(nullptr);
    EXPECT_EQ(editor.Dialogs().find<IOptionsDialog>(), nullptr);
    EXPECT_EQ(editor.Dialogs().find<IEditPalletDialog>(), &pallets);
}

} // namespace
