#pragma once

#include <QString>
#include <utility>
#include <vector>

// The widths in pixels that the main window's command buttons take in a language, by object name:
// the Japanese captions need wider symmetry, delete and view buttons; every other language gives
// the undo and redo buttons their fixed width, which Japanese leaves as it is.
std::vector<std::pair<QString, int>> languageButtonWidths(const QString& langId);
