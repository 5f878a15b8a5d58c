#include "editor/ui/Captions.h"

#include "editor/Editor.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

namespace {

// The dynamic property that holds a marked widget's English caption.
constexpr char kEnglishCaption[] = "tandrelEnglishCaption";
// The dynamic property that holds the translation key of a button that runs an action.
constexpr char kActionKey[] = "tandrelActionKey";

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
    if (!english.isValid())
        return;
    const QVariant actionKey = widget.property(kActionKey);
    const QString key = actionKey.isValid() ? actionKey.toString() : widget.objectName();
    if (!key.isEmpty())
        showCaption(widget, translate(key, english.toString()));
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

void markActionCaption(QAbstractButton* button, const QString& actionName)
{
    button->setProperty(kActionKey, actionName);
    markCaption(button);
}

void retranslateCaptions(QWidget& root, const TTranslate& translate)
{
    retranslateOne(root, translate);
    for (QWidget* child : root.findChildren<QWidget*>())
        retranslateOne(*child, translate);
}

void translateForm(QWidget& form, const TTranslate& translate)
{
    if (!form.objectName().isEmpty()) {
        const QString title = translate(form.objectName(), QString());
        if (!title.isEmpty())
            form.setWindowTitle(title);
    }
    retranslateCaptions(form, translate);
}
