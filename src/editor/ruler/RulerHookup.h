#pragma once

class TEditor;

// Connects the measuring ruler: it is painted in the overlay pass while shown, and the action
// "actFixRuler" (the F key) fixes its start at the snap point, else at the drawing point under
// the mouse. "actShowHideScale" (the S key) shows and hides it.
void connectRuler(TEditor& editor);
