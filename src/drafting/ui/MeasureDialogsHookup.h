#pragma once

class TfrmTandrel;

// Makes the "Edit shape size" and "Move or copy to a set distance" dialogs, owned by the window,
// and connects them to the editor's dialog ports.
void connectMeasureDialogsToWindow(TfrmTandrel& window);
