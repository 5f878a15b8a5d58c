/*
 * Opens a fresh colour picker for each request, sets its translation before it runs, and returns
 * its optional result unchanged.
 */
#include "drafting/ui/ThreadColorPort.h"

#include "editor/ui/ColorPickerDialog.h"

TThreadColorPort::TThreadColorPort(QWidget* parent, TTranslate translate)
    : QObject(parent), FParent(parent), FTranslate(std::move(translate))
{
}

std::optional<TAlphaColor> TThreadColorPort::pickThreadColor(TAlphaColor start)
{
    TfrmColorPicker picker(FParent);
    picker.setTranslate(FTranslate);
    return picker.pickColor(start);
}
