/*
 * Keeps the text of labels, buttons and group boxes in the current language, with dynamic
 * properties on the widgets themselves as the only state. Marking stores a control's English text,
 * or the action name that serves as its key; a later walk over a widget tree looks up each phrase
 * and writes it back. The two tree-wide entry points share one walk and differ only in whether it
 * touches unmarked controls. A caption has to be marked while it still shows English, because the
 * mark copies whatever text is present at that moment.
 */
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
// The dynamic property set on a control whose text shows values.
constexpr char kShowsValues[] = "tandrelShowsValues";

void showCaption(QWidget& widget, const QString& caption)
{
    const QString text = qobject_cast<QLabel*>(&widget) ? caption : mnemonicCaption(caption);
    // The comparison uses the escaped text, the form the widget holds, so an unchanged caption
    // sets nothing.
    if (captionOf(widget) == text)
        return;
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&widget))
        group->setTitle(text);
}

// Shows the phrase of the control's key, or its English caption where the key has none.
// `markedOnly` leaves controls without an English caption alone; otherwise such a control's
// present text is its English caption, kept before a phrase first replaces it.
void translateOne(QWidget& widget, const TTranslate& translate, bool markedOnly)
{
    const QVariant marked = widget.property(kEnglishCaption);
    if (markedOnly && !marked.isValid())
        return;
    if (!isCaptionControl(widget) || showsValues(widget))
        return;
    const QVariant actionKey = widget.property(kActionKey);
    const QString key = actionKey.isValid() ? actionKey.toString() : widget.objectName();
    if (key.isEmpty())
        return;
    // An unmarked control is taken to show English still, which holds because the first
    // replacement below always leaves a mark.
    const QString english = marked.isValid() ? marked.toString() : captionOf(widget);
    const QString caption = translate(key, english);
    // The mark has to come before showCaption: afterwards captionOf would return the translated
    // phrase, and the English text would be lost for later language changes.
    if (!marked.isValid() && caption != english)
        markCaption(&widget);
    showCaption(widget, caption);
}

void translateTree(QWidget& root, const TTranslate& translate, bool markedOnly)
{
    translateOne(root, translate, markedOnly);
    for (QWidget* child : root.findChildren<QWidget*>())
        translateOne(*child, translate, markedOnly);
}

} // namespace

bool isCaptionControl(const QWidget& widget)
{
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QGroupBox*>(&widget);
}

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

// Running a result through again changes nothing: "A & B" becomes "A && B", and the second pass
// copies that pair as it is. Captions read back from buttons and stored as English rely on this.
QString mnemonicCaption(const QString& caption)
{
    QString text;
    text.reserve(caption.size() + 2);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        text += c;
        if (c != u'&')
            continue;
        // At the end of the text the null character stands in; it is neither '&' nor a letter or
        // digit, so a trailing '&' is doubled.
        const QChar next = i + 1 < caption.size() ? caption.at(i + 1) : QChar();
        if (next == u'&') {
            text += next;
            // Steps over the second '&' of a pair, which would otherwise be examined as a mark of
            // its own.
            ++i;
        } else if (!next.isLetterOrNumber()) {
            text += c;
        }
    }
    return text;
}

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

void markShowsValues(QWidget* widget)
{
    widget->setProperty(kShowsValues, true);
}

bool showsValues(const QWidget& widget)
{
    return widget.property(kShowsValues).toBool();
}

void retranslateCaptions(QWidget& root, const TTranslate& translate)
{
    translateTree(root, translate, true);
}

void translateControls(QWidget& root, const TTranslate& translate)
{
    translateTree(root, translate, false);
}

void translateForm(QWidget& form, const TTranslate& translate)
{
    if (!form.objectName().isEmpty()) {
        // With empty English text, an empty result means that the key has no phrase, and the
        // window keeps its present title.
        const QString title = translate(form.objectName(), QString());
        if (!title.isEmpty())
            form.setWindowTitle(title);
    }
    translateControls(form, translate);
}
