#pragma once

#include <QString>

// The file name of a path whose folders may be separated by '/' or '\' (paths stored in files
// written on Windows).
QString fileNameOfPath(const QString& path);
