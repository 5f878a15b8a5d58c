#pragma once

#include <QString>
#include <functional>

class QWidget;
class TEditor;

// The phrase of a key in the program's language, `english` when there is none.
using TTranslate = std::function<QString(const QString& key, const QString& english)>;

// The editor's lookup (TEditor::translate) as a TTranslate; the editor must outlive it.
TTranslate editorTranslate(const TEditor& editor);

// Marks a label, button or group box as showing a fixed caption: its present text is kept as the
// English caption of the key that is its object name. Widgets that show values (a count, a
// length) are not marked, so a change of language leaves them alone.
void markCaption(QWidget* widget);

// Shows every marked caption in `root` and below it in the language of `translate`; a caption
// without a phrase shows its English text again.
void retranslateCaptions(QWidget& root, const TTranslate& translate);
