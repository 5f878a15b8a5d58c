#include "exchange/project/ProjectFiles.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/status/StatusInfo.h"
#include "exchange/project/ProjectFileDialogs.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"

#include <QScopedValueRollback>

TProjectFiles::TProjectFiles(TEditor& editor, TPrickingIronLibrary* irons)
    : FEditor(editor), FLoader(editor, irons, FBackdrops)
{
}

TProjectFiles::~TProjectFiles()
{
    FEditor.setProjectFiles(nullptr);
}

bool TProjectFiles::loadFileFromCommandLine(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return false;
    // Also a rejected file counts as opened: a leftover autosave file then waits for a later
    // start instead of replacing what the user asked for.
    loadProject(arguments.first());
    return true;
}

TLoadOutcome TProjectFiles::loadProject(const QString& path)
{
    const QScopedValueRollback working(FWorking, true);
    const TLoadOutcome outcome = FLoader.loadProject(path);
    if (FDrawingReplaced)
        FDrawingReplaced();
    if (FBackdropsReplaced)
        FBackdropsReplaced();
    return outcome;
}

bool TProjectFiles::writeProject(const QString& path, QString* error)
{
    // Written from a snapshot of the drawing, which later edits leave as it is.
    const TDocument& document = FEditor.Document();
    const auto temporary = [&document](const TKV_Path& shape) {
        return document.isTransient(shape);
    };
    const TProjectSnapshot snapshot = projectSnapshot(document.PathList(), temporary);
    QByteArray bytes;
    return projectFileBytes(snapshot, FBackdrops, bytes, error) &&
           writeFileAtomically(path, bytes, error);
}

bool TProjectFiles::saveProject()
{
    TDocument& document = FEditor.Document();
    if (document.Filename().isEmpty())
        return saveProjectAs();
    const QScopedValueRollback working(FWorking, true);
    QString error;
    if (!writeProject(document.Filename(), &error)) {
        FEditor.Host().messageDlg(error, TMsgDlgType::Error, TMsgDlgBtn::OK);
        return false;
    }
    FEditor.updateCaption(document.Filename());
    FEditor.setChanged(false);
    FEditor.Status().setStatusText(QStringLiteral("Saved ") + document.Filename());
    TDocumentEdit(document).setLastSavedTime(TClock::now());
    FAutoSaveClock.noteSaved();
    return true;
}

bool TProjectFiles::saveProjectAs()
{
    TDocument& document = FEditor.Document();
    QString path;
    {
        const QScopedValueRollback working(FWorking, true);
        path = withProjectSuffix(FEditor.Host().saveFileName(
            projectFileDialog(FEditor.translate(QStringLiteral("actSaveProjectAs"),
                                                QStringLiteral("Save Project As...")),
                              document.Filename())));
    }
    if (path.isEmpty())
        return false;
    const QString previous = document.Filename();
    document.setFilename(path);
    if (saveProject())
        return true;
    // The file was not written: the project keeps the name of a file that exists.
    document.setFilename(previous);
    return false;
}
