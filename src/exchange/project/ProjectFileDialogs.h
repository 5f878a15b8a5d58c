#pragma once

#include "editor/EditorHost.h"

#include <QString>

// The file dialogs of projects: "*.kvd" in either case, "kvd" added to a name typed without a
// suffix, starting at the project's own file or folder.
TFileDialogOptions projectFileDialog(const QString& title, const QString& currentPath);
// The path with ".kvd" appended when its file name has no suffix.
QString withProjectSuffix(const QString& path);
