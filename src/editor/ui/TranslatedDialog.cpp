#include "editor/ui/TranslatedDialog.h"

#include "editor/ui/WindowFit.h"

void TTranslatedDialog::setVisible(bool visible)
{
    // Before the window shows, so that it opens at a size that holds its texts.
    if (visible && !isVisible()) {
        if (FTranslate) {
            if (!FEnglishTitle.isEmpty())
                setWindowTitle(FTranslate(objectName(), FEnglishTitle));
            translateControls(*this, FTranslate);
        }
        growToFitContents(*this);
    }
    QDialog::setVisible(visible);
}
