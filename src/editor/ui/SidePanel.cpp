#include "editor/ui/SidePanel.h"

void TSidePanel::retranslate(const TTranslate& translate)
{
    // The title as the panel was made is its English caption.
    if (!FTitleKept) {
        FEnglishTitle = windowTitle();
        FTitleKept = true;
    }
    if (!objectName().isEmpty())
        setWindowTitle(translate(objectName(), FEnglishTitle));
    retranslateCaptions(*this, translate);
}
