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

// Whether the widget is a label, button (check box and radio button among them) or group box: a
// control that shows a caption.
bool isCaptionControl(const QWidget& widget);
// The text such a control shows (a group box's title); empty for any other widget.
QString captionOf(const QWidget& widget);

// A caption as the text of a widget that reads '&' as the mark of its access key (menu rows and
// titles, buttons, check boxes, tabs, group boxes): an '&' before a letter or digit stays that
// mark and "&&" stays as it is, every other '&' is doubled, so that "Hot Keys & Shortcut Keys"
// shows as written. Labels show their text as it stands and take the caption unchanged.
QString mnemonicCaption(const QString& caption);

// Marks a label, button or group box as showing a fixed caption: its present text is kept as the
// English caption of the key that is its object name. The form translation (translateControls)
// needs no mark; the main window's panels translate only marked captions (retranslateCaptions).
void markCaption(QWidget* widget);

// Marks a push button that runs an action: its caption is the action's, so the action's name is
// its translation key (its present text is kept as the English caption).
void markActionCaption(QAbstractButton* button, const QString& actionName);

// Marks a label or button whose text shows values (a count, a length, a name) rather than a
// caption: no translation changes it, even where its object name is a key with a phrase.
void markShowsValues(QWidget* widget);
bool showsValues(const QWidget& widget);

// Shows every marked caption in `root` and below it in the language of `translate`; a caption
// without a phrase shows its English text again. Buttons and group boxes show it through
// mnemonicCaption.
void retranslateCaptions(QWidget& root, const TTranslate& translate);

// The form translation of `root` and every control below it: each label, button, check box,
// radio button and group box with an object name whose key has a phrase shows that phrase
// (buttons and group boxes through mnemonicCaption); the key of a button that runs an action is
// the action's name. A control whose key has no phrase shows its English caption again when it
// has one (marked, or the text it had before a translation first changed it) and is left as it
// is otherwise. Controls that show values are left alone.
void translateControls(QWidget& root, const TTranslate& translate);

// Applies the language to a form right before it shows: the phrase of the form's object name, when
// there is one, becomes its title, and its controls show their phrases (translateControls).
// Dialogs derived from TTranslatedDialog get the controls' part at every show without a call; a
// dialog that keeps its own title (set per use) derives from it and leaves the title out. Any
// other window calls this right before it shows.
void translateForm(QWidget& form, const TTranslate& translate);
