#include "editor/ui/Captions.h"

#include "editor/Editor.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

namespace {

// The dynamic property that holds a marked widget's English caption.
constexpr char kEnglishCaption[] = "tandrelEnglishCaption";

QString captionOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    return QString();
}

void showCaption(QWidget& widget, const QString& text)
{
    if (captionOf(widget) == text)
        return;
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&widget))
        group->setTitle(text);
}

void retranslateOne(QWidget& widget, const TTranslate& translate)
{
    const QVariant english = widget.property(kEnglishCaption);
    if (english.isValid() && !widget.objectName().isEmpty())
        showCaption(widget, translate(widget.objectName(), english.toString()));
}

} // namespace

TTranslate editorTranslate(const TEditor& editor)
{
    return [&editor](const QString& key, const QString& english) {
        return editor.translate(key, english);
    };
}

void markCaption(QWidget* widget)
{
    widget->setProperty(kEnglishCaption, captionOf(*widget));
}

void retranslateCaptions(QWidget& root, const TTranslate& translate)
{
    retranslateOne(root, translate);
    for (QWidget* child : root.findChildren<QWidget*>())
        retranslateOne(*child, translate);
}
