#pragma once

#include <QLayout>
#include <QString>
#include <QWidget>

// A labelled widget (label, check box, radio button, push button) with the object name that
// tests and translations find it by.
template <class TWidget>
TWidget* newNamed(const QString& name, const QString& text, QWidget* parent = nullptr)
{
    auto* widget = new TWidget(text, parent);
    widget->setObjectName(name);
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
