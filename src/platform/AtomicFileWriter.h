#pragma once

#include <QByteArray>
#include <QString>

// Writes one file so that it is either replaced whole or left exactly as it was.
//
// open() makes a new temporary file beside the target (in the folder of the file a link points
// at); write() appends to it, however many pieces it takes; commit() makes sure every byte
// reached the disk (flushed and synced) before the temporary file takes the target's name. Any
// failure, and an object that goes without commit(), removes the temporary file, so nothing
// half-written is left. A new file gets the usual permissions; a replaced one keeps its own.
//
// A link is followed and its target replaced. A target that is not a regular file (a pipe, a
// device, a folder, or a link to one) is never opened or written, and neither is an existing file
// the user may not write. Steps after a failure do nothing and fail.
class TAtomicFileWriter {
  public:
    explicit TAtomicFileWriter(const QString& path);
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    bool open();
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    bool commit();

    // Why the write failed, one plain sentence ("There is no space left on the disk.").
    const QString& reason() const { return FReason; }
    // The full report for the user: the file's path, the reason, and that the old file, when
    // there was one, was kept as it was.
    QString failureText() const;

  private:
    bool fail(int errnoValue);
    // Not written, and nothing tried: `reason` says what the target is instead of a file.
    bool refuse(const QString& reason);
    void discard();

    QString FPath;
    QByteArray FTarget;    // the file replaced, links resolved (local encoding)
    QByteArray FTemporary; // the temporary file while it exists
    int FFd = -1;
    bool FFailed = false;
    bool FTargetExisted = false;
    bool FRefused = false; // the target is no file to write
    QString FReason;
};
