#include "platform/AtomicFileWriter.h"

#include "platform/FileErrorText.h"
#include "platform/FileWriteFaults.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<TFileWriteFault> gFileWriteFault{nullptr};

// The error number a test injects into the step, 0 for none.
int injectedFault(TFileWriteStep step, std::size_t& length)
{
    const TFileWriteFault fault = gFileWriteFault.load();
    return fault ? fault(step, length) : 0;
}

// Tries this many names before giving up: each clash means another file took the name first (or
// a signal came).
constexpr int kTemporaryNameTries = 100;

QByteArray temporaryNameFor(const QByteArray& target)
{
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target + '.';
    for (int i = 0; i < 6; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))];
    return name;
}

// Makes the rename itself last through a power cut; a folder that cannot be synced changes
// nothing about the file, which is complete already.
void syncFolderOf(const QByteArray& file)
{
    const int slash = file.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? file.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void setFileWriteFault(TFileWriteFault fault)
{
    gFileWriteFault.store(fault);
}

TAtomicFileWriter::TAtomicFileWriter(const QString& path) : FPath(path) {}

TAtomicFileWriter::~TAtomicFileWriter()
{
    discard();
}

bool TAtomicFileWriter::open()
{
    if (FFailed || FFd >= 0)
        return false;
    // The file a link points at is the one replaced, in its own folder.
    const QFileInfo info(FPath);
    QString target = info.absoluteFilePath();
    if (info.isSymLink())
        target = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    FTarget = QFile::encodeName(target);

    struct stat existing {};
    if (::stat(FTarget.constData(), &existing) == 0) {
        // A pipe would wait for a reader, a device never end; a folder is never replaced.
        if (!S_ISREG(existing.st_mode))
            return refuse(info.isSymLink()
                              ? QStringLiteral("it links to what is not a file but a folder, a "
                                               "pipe or a device.")
                              : QStringLiteral("it is not a file but a folder, a pipe or a "
                                               "device."));
        FTargetExisted = true;
        // A file the user made read-only is not replaced behind its back.
        if (::access(FTarget.constData(), W_OK) != 0)
            return fail(errno);
    } else if (errno != ENOENT) {
        return fail(errno);
    }

    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const QByteArray name = temporaryNameFor(FTarget);
        // 0666 less the user's umask, as for any new file.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            FFd = fd;
            FTemporary = name;
            if (FTargetExisted)
                ::fchmod(FFd, existing.st_mode & 0777);
            return true;
        }
        if (errno != EEXIST && errno != EINTR)
            return fail(errno);
    }
    return fail(EEXIST);
}

bool TAtomicFileWriter::write(const char* data, qint64 size)
{
    if (FFailed || FFd < 0)
        return fail(EBADF);
    // Writes to a regular file may be short (a signal, a disk running full): the rest is written
    // again until everything is written or the system says why it cannot be.
    constexpr std::size_t kMostPerCall = std::size_t(1) << 30;
    qint64 done = 0;
    while (done < size) {
        std::size_t length = std::min<std::size_t>(std::size_t(size - done), kMostPerCall);
        ssize_t n = -1;
        if (const int injected = injectedFault(TFileWriteStep::Write, length))
            errno = injected;
        else
            n = ::write(FFd, data + done, length);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (n == 0)
            return fail(ENOSPC);
        done += n;
    }
    return true;
}

bool TAtomicFileWriter::commit()
{
    if (FFailed || FFd < 0)
        return fail(EBADF);
    // The disk may only now find that it has no room for what it took into its cache.
    std::size_t none = 0;
    for (;;) {
        const int injected = injectedFault(TFileWriteStep::Sync, none);
        if (injected)
            errno = injected;
        if (!injected && ::fsync(FFd) == 0)
            break;
        if (errno != EINTR)
            return fail(errno);
    }

    int closeError = injectedFault(TFileWriteStep::Close, none);
    if (::close(FFd) != 0 && closeError == 0)
        closeError = errno;
    FFd = -1;
    // After EINTR the descriptor is gone on this system, and the data was synced above.
    if (closeError != 0 && closeError != EINTR)
        return fail(closeError);

    if (::rename(FTemporary.constData(), FTarget.constData()) != 0)
        return fail(errno);
    FTemporary.clear();
    syncFolderOf(FTarget);
    return true;
}

QString TAtomicFileWriter::failureText() const
{
    QString text = QStringLiteral("Cannot write the file \"%1\"").arg(FPath);
    if (FRefused)
        return text + QStringLiteral(": ") + FReason;
    text += QStringLiteral(". ") + FReason;
    if (FTargetExisted)
        text += QStringLiteral(" The file was kept as it was.");
    return text;
}

bool TAtomicFileWriter::fail(int errnoValue)
{
    // The first failure is the reason; later steps only fail.
    if (!FFailed)
        FReason = plainFileError(errnoValue);
    FFailed = true;
    discard();
    return false;
}

bool TAtomicFileWriter::refuse(const QString& reason)
{
    FReason = reason;
    FRefused = true;
    FFailed = true;
    return false;
}

void TAtomicFileWriter::discard()
{
    if (FFd >= 0) {
        ::close(FFd);
        FFd = -1;
    }
    if (!FTemporary.isEmpty()) {
        ::unlink(FTemporary.constData());
        FTemporary.clear();
    }
}
