#include "editor/ui/TranslatedDialog.h"

void TTranslatedDialog::showEvent(QShowEvent* event)
{
    if (FTranslate)
        retranslateCaptions(*this, FTranslate);
    QDialog::showEvent(event);
}
