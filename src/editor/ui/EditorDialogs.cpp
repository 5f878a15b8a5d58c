/*
 * Creates the options, line settings and font list dialogs as children of the window, which
 * deletes them, and registers each under its interface, so that the editor reaches it without
 * knowing the widget class.
 */
#include "editor/ui/EditorDialogs.h"

#include "editor/ui/Captions.h"
#include "editor/ui/EditPalletDialog.h"
#include "editor/ui/FontListDialog.h"
#include "editor/ui/MainWindow.h"
#include "editor/ui/OptionsDialog.h"

void connectEditorDialogs(TfrmTandrel& window)
{
    TDialogPorts& ports = window.editor().Dialogs();
    const TTranslate translate = editorTranslate(window.editor());
    auto* options = new TfrmOptions(&window);
    // Set before connecting, so a dialog has its translation by the time the editor can open it.
    options->setTranslate(translate);
    ports.connect<IOptionsDialog>(options);
    auto* pallets = new TfrmEditPallet(&window);
    pallets->setTranslate(translate);
    ports.connect<IEditPalletDialog>(pallets);
    auto* fonts = new TfrmFontList(&window);
    fonts->setTranslate(translate);
    ports.connect<IFontListDialog>(fonts);
}
