/*
 * Describes the dialog that project opening and saving share, and completes a typed path with the
 * project suffix.
 */
#include "exchange/project/ProjectFileDialogs.h"

#include <QFileInfo>

TFileDialogOptions projectFileDialog(const QString& title, const QString& currentPath)
{
    TFileDialogOptions options;
    options.Title = title;
    options.Filter = QStringLiteral("Tandrel (*.kvd *.KVD)");
    options.DefaultSuffix = QStringLiteral("kvd");
    options.InitialPath = currentPath;
    return options;
}

QString withProjectSuffix(const QString& path)
{
    // An empty path stays empty, so callers can still recognise a cancelled dialog. "belt" becomes
    // "belt.kvd", while "belt.txt" is kept.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".kvd");
}
