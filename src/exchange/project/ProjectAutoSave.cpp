// The autosave of TProjectFiles and the recovery of a file that an earlier run left behind.
#include "exchange/project/ProjectFiles.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/settings/AppDataFolders.h"
#include "editor/settings/KV_Options.h"
#include "editor/status/StatusInfo.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>

void TProjectFiles::autoSaveTimer()
{
    if (FWorking || !FEditor.IsCreated())
        return;
    // While a save is being written the tick waits: its outcome decides what is due.
    if (FAutoSaveClock.isDue(&FEditor.Document(), FEditor.Host().isBusy() || FSaves.isBusy()))
        autoSave();
}

void TProjectFiles::autoSave()
{
    TDocument& document = FEditor.Document();
    const bool intoOwnFile = FEditor.Options().FUseAutoSave && !document.Filename().isEmpty();
    const QString target = intoOwnFile ? document.Filename() : FEditor.getAutoSaveFileName();

    // Reported in the status line only: a message box would come back every second.
    const auto failed = [this](const QString& error, qint64 takenAt) {
        FAutoSaveClock.noteFailed(takenAt);
        FEditor.Status().setStatusText(QStringLiteral("Autosave failed: ") + error);
    };
    if (!intoOwnFile) {
        QString reason;
        const TAutoSaveLock::TOutcome lock = FAutoSaveLock.acquire(target, &reason);
        if (lock != TAutoSaveLock::TOutcome::Locked) {
            failed(lock == TAutoSaveLock::TOutcome::HeldElsewhere
                       ? QStringLiteral("%1 is in use by another running instance.").arg(target)
                       : QStringLiteral("The lock file of %1 could not be made. %2")
                             .arg(target, reason),
                   TClock::monotonicMs());
            return;
        }
    }
    startWrite(target, [this, target, failed](const TSaveOutcome& outcome, qint64 takenAt) {
        if (!outcome.Saved) {
            failed(outcome.Error, takenAt);
            return;
        }
        // The drawing stays changed, so that closing, New and Open still ask whether to save it.
        FAutoSaveClock.noteSaved(takenAt);
        FEditor.Status().setStatusText(QStringLiteral("Saved ") + target);
        FEditor.updateCaption(FEditor.Document().Filename());
    });
}

bool TProjectFiles::recoverAutoSaveFile()
{
    const QString own = FEditor.getAutoSaveFileName();
    for (const QString& path : listAutoSaveFiles(FEditor.Folders().FAppDataPath)) {
        if (path == own)
            continue;
        // A file whose lock a running instance holds is that instance's live autosave file.
        TAutoSaveLock claim;
        QString reason;
        const TAutoSaveLock::TOutcome lock = claim.acquire(path, &reason);
        if (lock == TAutoSaveLock::TOutcome::NotMade) {
            // Without its lock the file could be taken by another start at the same time.
            FEditor.Host().messageDlg(
                QStringLiteral("The autosave file %1 was not brought back: its lock file could "
                               "not be made. %2\nThe autosave file is kept for the next start.")
                    .arg(QDir::toNativeSeparators(path), reason),
                TMsgDlgType::Warning, TMsgDlgBtn::OK);
            return false;
        }
        if (lock == TAutoSaveLock::TOutcome::HeldElsewhere || !QFile::exists(path))
            continue;
        // Under its new name the file is not taken up again by a later start, so a drawing that
        // makes the program fail cannot do so at every start.
        const QString recovering = recoveryNameOf(path);
        if (!QFile::rename(path, recovering))
            continue;

        const TLoadOutcome outcome = loadProject(recovering);
        if (outcome == TLoadOutcome::Complete)
            FRecoveredFile = recovering;
        else
            FEditor.Host().messageDlg(
                QStringLiteral("The autosave file was not brought back whole and is kept as:\n%1")
                    .arg(recovering),
                TMsgDlgType::Warning, TMsgDlgBtn::OK);
        FEditor.Document().setFilename(QString());
        FEditor.updateCaption(QString());
        FEditor.setChanged(true);
        return true;
    }
    return false;
}

void TProjectFiles::dropRecoveredFile()
{
    if (FRecoveredFile.isEmpty())
        return;
    QFile::remove(FRecoveredFile);
    FRecoveredFile.clear();
}
