#include "editor/ui/TranslatedDialog.h"

void TTranslatedDialog::setVisible(bool visible)
{
    // Before the window shows, so that it lays itself out for its translated texts.
    if (visible && !isVisible() && FTranslate)
        translateControls(*this, FTranslate);
    QDialog::setVisible(visible);
}
