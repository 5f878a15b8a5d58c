/*
 * Creates the shape size and the move-or-copy dialog with the window as parent and registers each
 * under its interface, both sharing one translation function.
 */
#include "drafting/ui/MeasureDialogsHookup.h"

#include "drafting/ui/ChangeShapeSizeDialog.h"
#include "drafting/ui/MoveOrCopyDialog.h"
#include "editor/ui/Captions.h"
#include "editor/ui/MainWindow.h"

void connectMeasureDialogsToWindow(TfrmTandrel& window)
{
    TEditor& editor = window.editor();
    const TTranslate translate = editorTranslate(editor);
    editor.Dialogs().connect<IShapeSizeDialog>(new TfrmChangeShapeSize(translate, &window));
    editor.Dialogs().connect<IMoveCopyDialog>(new TfrmMoveOrCopy(translate, &window));
}
