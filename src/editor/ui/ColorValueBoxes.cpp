/*
 * Builds the labelled box that displays one colour channel; it takes no focus, so neither Tab nor
 * a click stops at a box that can't be edited.
 */
#include "editor/ui/ColorValueBoxes.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpinBox>

QSpinBox* addColorChannelBox(QBoxLayout* layout, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption);
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(0, 255);
    box->setReadOnly(true);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setFocusPolicy(Qt::NoFocus);
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box);
    return box;
}
