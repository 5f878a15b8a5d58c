#include "editor/ui/EditorDialogs.h"

#include "editor/ui/EditPalletDialog.h"
#include "editor/ui/FontListDialog.h"
#include "editor/ui/MainWindow.h"
#include "editor/ui/OptionsDialog.h"

void connectEditorDialogs(TfrmTandrel& window)
{
    TDialogPorts& ports = window.editor().Dialogs();
    ports.connect<IOptionsDialog>(new TfrmOptions(&window));
    ports.connect<IEditPalletDialog>(new TfrmEditPallet(&window));
    ports.connect<IFontListDialog>(new TfrmFontList(&window));
}
