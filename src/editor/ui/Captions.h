#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;
class TEditor;

// The phrase of a key in the program's language, `english` when there is none.
using TTranslate = std::function<QString(const QString& key, const QString& english)>;

// The editor's lookup (TEditor::translate) as a TTranslate; the editor must outlive it.
TTranslate editorTranslate(const TEditor& editor);

// A caption as the text of a widget that reads '&' as the mark of its access key (menu rows and
// titles, buttons, check boxes, tabs, group boxes): an '&' before a letter or digit stays that
// mark and "&&" stays as it is, every other '&' is doubled, so that "Hot Keys & Shortcut Keys"
// shows as written. Labels show their text as it stands and take the caption unchanged.
QString mnemonicCaption(const QString& caption);

// Marks a label, button or group box as showing a fixed caption: its present text is kept as the
// English caption of the key that is its object name. Widgets that show values (a count, a
// length) are not marked, so a change of language leaves them alone.
void markCaption(QWidget* widget);

// Marks a push button that runs an action: its caption is the action's, so the action's name is
// its translation key (its present text is kept as the English caption).
void markActionCaption(QAbstractButton* button, const QString& actionName);

// Shows every marked caption in `root` and below it in the language of `translate`; a caption
// without a phrase shows its English text again. Buttons and group boxes show it through
// mnemonicCaption.
void retranslateCaptions(QWidget& root, const TTranslate& translate);

// Applies the language to a form right before it shows: the phrase of the form's object name, when
// there is one, becomes its title, and every marked caption in it shows its phrase
// (retranslateCaptions). Dialogs derived from TTranslatedDialog get this at every show without a
// call; a dialog that keeps its own title (set per use) derives from it and leaves the title out.
// Any other window calls this right before it shows.
void translateForm(QWidget& form, const TTranslate& translate);
