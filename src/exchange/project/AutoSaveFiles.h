#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

// The autosave files of the data folder ("autosave_<n>.tmp") and the lock beside each
// ("autosave_<n>.tmp.lock") that tells other running instances the file is live.

// Holds the lock of this run's autosave file while it lives. A lock left by a run that ended
// without releasing it (a crash) is stale and taken over.
class TAutoSaveLock {
  public:
    TAutoSaveLock();
    ~TAutoSaveLock();
    TAutoSaveLock(const TAutoSaveLock&) = delete;
    TAutoSaveLock& operator=(const TAutoSaveLock&) = delete;

    enum class TOutcome {
        Locked,
        // A running instance holds it.
        HeldElsewhere,
        // The lock file could not be made (a full or read-only disk, no access); `reason` says so.
        NotMade,
    };
    // Locks the file's lock, unless this object holds it already; releases a lock it held for
    // another file.
    TOutcome acquire(const QString& autoSavePath, QString* reason = nullptr);
    void release();
    bool holds(const QString& autoSavePath) const;

  private:
    std::unique_ptr<QLockFile> FLock;
    QString FPath;
};

// The autosave files directly in the folder ("autosave*.tmp"), by name.
QStringList listAutoSaveFiles(const QString& folder);
// The name a leftover file takes while it is brought back: every "autosave" of its file name
// becomes "delete_anytime" (autosave_4711.tmp -> delete_anytime_4711.tmp). A name that a file
// kept by an earlier recovery holds is not taken: a number is added (delete_anytime_4711-2.tmp).
QString recoveryNameOf(const QString& autoSavePath);
