#include "drafting/ui/DraftingWindow.h"

#include "drafting/Drafting.h"
#include "drafting/ui/MeasureDialogsHookup.h"
#include "drafting/ui/PrickingIronTree.h"
#include "drafting/ui/PrickingPage.h"
#include "editor/ui/MainWindow.h"

void connectDraftingToWindow(TfrmTandrel& window, TDrafting& drafting)
{
    drafting.connect(window.editor());
    window.addSidePanel(new TPrickingPage(drafting));
    window.addSidePanel(new TPrickingIronTree(drafting.PrickingIrons()));
    connectMeasureDialogsToWindow(window);
}
