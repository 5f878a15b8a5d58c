#pragma once

#include "editor/ui/Captions.h"

#include <QLayout>
#include <QString>
#include <QWidget>

// A labelled widget (label, check box, radio button, push button) with the object name that
// tests and translations find it by. Its text is the English caption of that key (markCaption);
// one made without text shows values instead and is never translated (markShowsValues).
template <class TWidget>
TWidget* newNamed(const QString& name, const QString& text, QWidget* parent = nullptr)
{
    auto* widget = new TWidget(text, parent);
    widget->setObjectName(name);
    if (text.isEmpty())
        markShowsValues(widget);
    else
        markCaption(widget);
    return widget;
}

// The same, added to a layout.
template <class TWidget>
TWidget* addNamed(QLayout* layout, const QString& name, const QString& text)
{
    TWidget* widget = newNamed<TWidget>(name, text);
    layout->addWidget(widget);
    return widget;
}
