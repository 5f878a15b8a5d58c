#pragma once

#include "editor/Editor.h"

#include <QString>

// A user folder under `dataLocation` for the program a bench starts: settings of this version, so
// that no release notes show, and no demo opened at start. Its "tandrel_app" folder.
QString prepareBenchUserFolder(const QString& dataLocation);

// What such a program starts with: that user folder, English, one installed font.
TEditorEnvironment benchEnvironment(const QString& dataLocation);
