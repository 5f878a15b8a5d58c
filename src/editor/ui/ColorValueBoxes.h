#pragma once

#include <QString>

class QBoxLayout;
class QSpinBox;

// A read-only 0..255 box that shows one channel of a colour, labelled with `caption`,
// appended to `layout`.
QSpinBox* addColorChannelBox(QBoxLayout* layout, const QString& name, const QString& caption);
