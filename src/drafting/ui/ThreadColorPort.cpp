#include "drafting/ui/ThreadColorPort.h"

#include "editor/ui/ColorPickerDialog.h"

TThreadColorPort::TThreadColorPort(QWidget* parent) : QObject(parent), FParent(parent) {}

std::optional<TAlphaColor> TThreadColorPort::pickThreadColor(TAlphaColor start)
{
    TfrmColorPicker picker(FParent);
    return picker.pickColor(start);
}
