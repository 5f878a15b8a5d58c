#pragma once

class QKeyEvent;
class QWidget;
class TEditor;

// The editor's key rules for a Qt key press (key code, typed character, modifiers). True when a
// rule applied.
bool sendKeyToEditor(TEditor& editor, const QKeyEvent& event);
// The editor's rules for the release of that key.
void sendKeyUpToEditor(TEditor& editor, const QKeyEvent& event);

// Passes the key presses of `widget` (a tree of a side panel) to the editor's key rules, so that
// the editor's keys work while it has the focus. A key that a rule used goes no further.
void forwardKeysToEditor(QWidget* widget, TEditor& editor);

// A control that takes typed text (a text box, a number box, an editable combo box): its keys
// never run the canvas's rules.
bool takesTypedText(const QWidget* widget);
