#include "generators/letterstamps/LetterStampCommand.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/dragging/Dragging.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/settings/AppDataFolders.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "generators/GeneratedShape.h"
#include "model/shape/KV_Path.h"

void TLetterStampCommand::actLetterStampSimulatorExecute(TEditor& editor)
{
    auto* dialog = editor.Dialogs().find<ILetterStampDialog>();
    if (!dialog)
        return;
    FPlanner.clearFontSets();
    FPlanner.setAppDataPath(editor.Folders().FAppDataPath);
    FPlanner.loadAllFontSets(FPlanner.filename());
    FPlanner.setFrameCreate(false);
    dialog->execute(FPlanner);
    const float w = FPlanner.FrameWidth();
    const float h = FPlanner.FrameHeight();
    if (!FPlanner.FrameCreate() || !(w > 0) || !(h > 0))
        return;

    editor.Selection().deselectAll();
    const int group = editor.getNewID();
    const TPointF m = editor.View().screenToReal(editor.Mouse().LastMousePos(), false);
    const TPointF corners[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    std::vector<std::unique_ptr<TKV_Path>> sides;
    for (size_t i = 0; i < 4; ++i) {
        std::unique_ptr<TKV_Path> side = newGeneratedShape(editor);
        side->drawLinePath(m + corners[i], m + corners[(i + 1) % 4]);
        side->SetSelected(true);
        side->setGroupID(group);
        sides.push_back(std::move(side));
    }
    {
        TDocumentEdit edit(editor.Document());
        edit.addInOrder(std::move(sides), editor.Layers().ActiveLayer());
        edit.commit();
    }
    editor.Display().setShow_intersections(true);
    beginPasteDrag(editor);
}
