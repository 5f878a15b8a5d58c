#include "drafting/ui/MeasureDialogsHookup.h"

#include "drafting/ui/ChangeShapeSizeDialog.h"
#include "drafting/ui/MoveOrCopyDialog.h"
#include "editor/ui/MainWindow.h"

void connectMeasureDialogsToWindow(TfrmTandrel& window)
{
    TEditor& editor = window.editor();
    const auto translate = [&editor](const QString& key, const QString& english) {
        return editor.translate(key, english);
    };
    editor.Dialogs().connect<IShapeSizeDialog>(new TfrmChangeShapeSize(translate, &window));
    editor.Dialogs().connect<IMoveCopyDialog>(new TfrmMoveOrCopy(translate, &window));
}
