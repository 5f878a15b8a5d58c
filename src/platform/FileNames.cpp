/*
 * Cuts after the last separator; with none, -1 + 1 keeps everything.
 */
#include "platform/FileNames.h"

#include <algorithm>

QString fileNameOfPath(const QString& path)
{
    const qsizetype folderEnd =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(folderEnd + 1);
}
