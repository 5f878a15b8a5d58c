/*
 * Turns Qt key events into the key code, character and shift state the editor's key methods take,
 * and makes those calls inside runGuarded. A widget given to forwardKeysToEditor gets an event
 * filter that offers each key press to the editor first and lets the widget have it only if no
 * rule used it.
 */
#include "editor/ui/KeyForwarding.h"

#include "editor/Editor.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/QtEventValues.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

class TKeyForwarder : public QObject {
  public:
    // Owned by the widget, so the filter goes when the widget does.
    TKeyForwarder(QWidget* widget, TEditor& editor) : QObject(widget), FEditor(editor) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress &&
            sendKeyToEditor(FEditor, static_cast<const QKeyEvent&>(*event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

  private:
    TEditor& FEditor;
};

// The character the key typed, if any.
QChar typedChar(const QKeyEvent& event)
{
    const QString text = event.text();
    // Keys such as Shift or the arrows type nothing and give a null character.
    return text.isEmpty() ? QChar() : text.front();
}

} // namespace

bool sendKeyToEditor(TEditor& editor, const QKeyEvent& event)
{
    const QChar ch = typedChar(event);
    // Stays false if FormKeyDown throws, so the key counts as unused and still reaches the widget.
    bool handled = false;
    runGuarded(editor.Host(), [&] {
        handled = editor.FormKeyDown(event.key(), ch, shiftStateOf(event.modifiers()));
    });
    return handled;
}

void sendKeyUpToEditor(TEditor& editor, const QKeyEvent& event)
{
    runGuarded(editor.Host(), [&] {
        editor.FormKeyUp(event.key(), typedChar(event), shiftStateOf(event.modifiers()));
    });
}

void forwardKeysToEditor(QWidget* widget, TEditor& editor)
{
    widget->installEventFilter(new TKeyForwarder(widget, editor));
}

bool takesTypedText(const QWidget* widget)
{
    if (!widget)
        return false;
    // A combo box that only offers choices does not count as taking text.
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}
