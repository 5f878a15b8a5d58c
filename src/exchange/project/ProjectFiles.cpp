/*
 * Moves the drawing and its backdrops to and from disk. A save copies them into a snapshot, a
 * worker writes that, and a report then updates the editor. The saving methods build on each
 * other: startWrite does the plain write, startProjectSave adds the changed flag and the messages,
 * and startSaveAs adds the change of name. saveProject and saveProjectAs start the same saves but
 * wait for them, so that they can return the result. Loading waits for running saves first,
 * because their reports act on whatever drawing is then open.
 */
#include "exchange/project/ProjectFiles.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/WaitCursor.h"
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
    // This body runs before the members are destroyed, so the editor has dropped its pointer
    // before FSaves finishes its last writes.
    FEditor.setProjectFiles(nullptr);
}

bool TProjectFiles::loadFileFromCommandLine(const QStringList& arguments)
{
    // Just the first argument is opened; further ones are ignored.
    if (arguments.isEmpty())
        return false;
    // Also a rejected file counts as opened: a leftover autosave file then waits for a later
    // start instead of replacing what the user asked for.
    loadProject(arguments.first());
    return true;
}

TLoadOutcome TProjectFiles::loadProject(const QString& path)
{
    // A save still being written reports to the drawing it was taken from.
    waitForSaves();
    const QScopedValueRollback working(FWorking, true);
    const TLoadOutcome outcome = FLoader.loadProject(path);
    // The listeners run for a rejected file too, because the loader has by then emptied the
    // drawing and the backdrops.
    if (FDrawingReplaced)
        FDrawingReplaced();
    if (FBackdropsReplaced)
        FBackdropsReplaced();
    return outcome;
}

void TProjectFiles::waitForSaves()
{
    // Returning early keeps the wait cursor from flashing when nothing is being written.
    if (!FSaves.isBusy())
        return;
    const TWaitCursor wait(FEditor.Host());
    FSaves.waitForAll();
}

void TProjectFiles::startWrite(const QString& path,
                               std::function<void(const TSaveOutcome&, qint64)> report)
{
    // The snapshot is taken here, on the UI thread; the worker reads nothing else.
    const TDocument& document = FEditor.Document();
    const auto temporary = [&document](const TKV_Path& shape) {
        return document.isTransient(shape);
    };
    // The snapshot is shared because the worker reads it and the report needs it again after the
    // write.
    auto snapshot = std::make_shared<TProjectSnapshot>(
        projectSnapshot(document.PathList(), FBackdrops, temporary));
    // The time is read with the snapshot and not when the write ends, so changes made during a
    // slow write count as later than the save.
    const qint64 takenAt = TClock::monotonicMs();
    FSaves.start(
        [snapshot, path] {
            TSaveOutcome outcome;
            QByteArray bytes;
            // The file is touched only if the bytes could be built; both steps share one Error for
            // the reason.
            outcome.Saved = projectFileBytes(*snapshot, bytes, &outcome.Error) &&
                            writeFileAtomically(path, bytes, &outcome.Error);
            return outcome;
        },
        [this, snapshot, takenAt, report = std::move(report)](const TSaveOutcome& outcome) {
            if (outcome.Saved) {
                keepStoredImages(*snapshot, FBackdrops);
                TDocumentEdit(FEditor.Document()).setLastSavedTime(snapshot->TakenAt);
                dropRecoveredFile();
            }
            report(outcome, takenAt);
        });
}

void TProjectFiles::startProjectSave(const QString& path, std::function<void(bool saved)> finished)
{
    TDocument& document = FEditor.Document();
    // This must be read now: the flag is cleared at the end of this method, before a failed write
    // can ask for it.
    const bool wasChanged = document.IsChanged();
    startWrite(path, [this, path, wasChanged,
                      finished = std::move(finished)](const TSaveOutcome& outcome, qint64 takenAt) {
        TDocument& document = FEditor.Document();
        if (outcome.Saved) {
            FEditor.updateCaption(document.Filename());
            FEditor.Status().setStatusText(QStringLiteral("Saved ") + path);
            FAutoSaveClock.noteSaved(takenAt);
        } else {
            // Not written: the drawing is as changed as it was (or has become since).
            if (wasChanged)
                TDocumentEdit(document).flagChanged();
            FEditor.Host().messageDlg(outcome.Error, TMsgDlgType::Error, TMsgDlgBtn::OK);
        }
        if (finished)
            finished(outcome.Saved);
    });
    // What changes from now on is not in the file and marks the drawing changed again.
    FEditor.setChanged(false);
}

QString TProjectFiles::askSaveAsPath()
{
    const QScopedValueRollback working(FWorking, true);
    // The empty path of a cancelled dialog passes through unchanged, so both callers test for it.
    return withProjectSuffix(FEditor.Host().saveFileName(projectFileDialog(
        FEditor.translate(QStringLiteral("actSaveProjectAs"), QStringLiteral("Save Project As...")),
        FEditor.Document().Filename())));
}

void TProjectFiles::startSaveAs(const QString& path, std::function<void(bool saved)> finished)
{
    TDocument& document = FEditor.Document();
    const QString previous = document.Filename();
    // The name changes before the write starts, since the report of a good save takes the caption
    // from the document.
    document.setFilename(path);
    startProjectSave(path, [this, path, previous, finished = std::move(finished)](bool saved) {
        // Not written: the project keeps the name of a file that exists.
        TDocument& document = FEditor.Document();
        // The old name returns only if the document still has this one; a later change of name
        // during the write is left alone.
        if (!saved && document.Filename() == path)
            document.setFilename(previous);
        if (finished)
            finished(saved);
    });
}

bool TProjectFiles::saveProject()
{
    const TDocument& document = FEditor.Document();
    if (document.Filename().isEmpty())
        return saveProjectAs();
    const QScopedValueRollback working(FWorking, true);
    // It starts as false, so anything but a reported success counts as not saved. The callback
    // shares ownership and does not depend on this stack frame.
    auto saved = std::make_shared<bool>(false);
    startProjectSave(document.Filename(), [saved](bool ok) { *saved = ok; });
    waitForSaves();
    return *saved;
}

bool TProjectFiles::saveProjectAs()
{
    const QString path = askSaveAsPath();
    if (path.isEmpty())
        return false;
    // askSaveAsPath has already restored the flag after its dialog, so it is set again for the
    // wait.
    const QScopedValueRollback working(FWorking, true);
    auto saved = std::make_shared<bool>(false);
    startSaveAs(path, [saved](bool ok) { *saved = ok; });
    waitForSaves();
    return *saved;
}
