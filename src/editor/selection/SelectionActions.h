#pragma once

class TEditor;

// Gives the selection, clipboard, group, order and alignment actions their commands and enabled
// tests, adds the actions the editor's list lacks, and puts them into the Edit menu and the
// selection's popup menu ("Order" and "Alignment" submenus).
void registerSelectionActions(TEditor& editor);
