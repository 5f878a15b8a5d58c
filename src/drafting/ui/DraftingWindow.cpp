/*
 * Joins the drafting area to the main window in one pass: the drafting object is connected to the
 * window's editor, five side panels are added, and the dialogs are then registered at the editor's
 * dialog ports by interface type, so that commands can ask for a dialog without knowing its class.
 */
#include "drafting/ui/DraftingWindow.h"

#include "drafting/Drafting.h"
#include "drafting/ui/CornerPage.h"
#include "drafting/ui/DimensionPage.h"
#include "drafting/ui/LengthAdjustDialog.h"
#include "drafting/ui/MeasureDialogsHookup.h"
#include "drafting/ui/OffsetPage.h"
#include "drafting/ui/PrickingIronToolbox.h"
#include "drafting/ui/PrickingIronTree.h"
#include "drafting/ui/PrickingPage.h"
#include "drafting/ui/ThreadColorPort.h"
#include "editor/ui/MainWindow.h"

void connectDraftingToWindow(TfrmTandrel& window, TDrafting& drafting)
{
    drafting.connect(window.editor());
    window.addSidePanel(new TPrickingPage(drafting));
    window.addSidePanel(new TPrickingIronTree(drafting.PrickingIrons()));
    // The page takes a reference, so DimensionTool() must not be null by this point.
    window.addSidePanel(new TDimensionPage(*drafting.DimensionTool()));
    window.addSidePanel(new TCornerPage);
    window.addSidePanel(new TOffsetPage);
    connectMeasureDialogsToWindow(window);
    TDialogPorts& ports = window.editor().Dialogs();
    ports.connect<IPrickingIronToolbox>(new TPrickingIronToolboxPort(window.editor(), &window));
    ports.connect<IThreadColorDialog>(
        new TThreadColorPort(&window, editorTranslate(window.editor())));
    ports.connect<ILengthAdjustDialog>(new TfrmLengthAdjustDialog(window.editor(), &window));
}
