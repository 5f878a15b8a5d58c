#pragma once

#include <QStringList>

// What the font-list dialog shows and gives back.
struct TFontListValues {
    // One family per line; the dialog's edits come back here.
    QStringList fontList;
    // The preview's sample text, used while the dialog's preview is empty.
    QStringList previewLines;
    // What the reset button puts into the list: the installed families.
    QStringList systemFonts;
};

// The font-list dialog ("Font List"). True on OK.
class IFontListDialog {
  public:
    virtual ~IFontListDialog() = default;
    virtual bool execute(TFontListValues& values) = 0;
};
