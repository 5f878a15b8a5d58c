#pragma once

class TfrmTandrel;

// Puts the language menu, the Help menu's commands, the documents dialog and the about box into the
// main window before its start. Once the window has started it builds the language items (each
// keeps its code in QAction::data()), checks the current language after every switch, sets the
// command buttons' widths for the language, and builds the items again after every import
// that replaced the phrases. Lives as long as the window.
void connectLocalizationToWindow(TfrmTandrel& window);
