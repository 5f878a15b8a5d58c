#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

// A small file system of its own (tmpfs) over a temporary folder while it lives, so that a test
// can really run the disk full. Mounting needs the right to mount (root); where it is missing,
// mounted() is false and whyNot() says why, for the test to skip. The mount is made in a mount
// namespace of the test process's own when the process may have one, so that it is gone with the
// process whatever happens.
class TSmallDisk {
  public:
    // Over a temporary folder of its own, or over `folder` (which must exist) when given.
    explicit TSmallDisk(int kilobytes, const QString& folder = QString())
        : FPath(folder.isEmpty() ? FFolder.path() : folder)
    {
        if (folder.isEmpty() && !FFolder.isValid()) {
            FWhyNot = QStringLiteral("no temporary folder");
            return;
        }
        ownMountNamespace();
        const QByteArray where = QFile::encodeName(FPath);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            FWhyNot = QStringLiteral("cannot mount a small tmpfs here (%1)")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        FMounted = true;
    }
    ~TSmallDisk()
    {
        if (FMounted)
            ::umount2(QFile::encodeName(FPath).constData(), MNT_DETACH);
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool mounted() const { return FMounted; }
    const QString& whyNot() const { return FWhyNot; }
    const QString& path() const { return FPath; }
    QString filePath(const QString& name) const { return QDir(path()).filePath(name); }

    // Fills what is left of the disk with the file `name`, so that no new file can take a byte.
    bool fill(const QString& name = QStringLiteral("filler")) const
    {
        const int fd = ::open(QFile::encodeName(filePath(name)).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        static const QByteArray block(4096, 'f');
        for (long size = block.size(); size > 0; size /= 2) {
            while (::write(fd, block.constData(), size_t(size)) == size) {
            }
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

  private:
    // Best effort: a process that runs threads cannot take a namespace of its own, and the mount
    // is then made where the process is (and unmounted by the destructor).
    static void ownMountNamespace()
    {
        static const bool own = ::unshare(CLONE_NEWNS) == 0 &&
                                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        (void)own;
    }

    QTemporaryDir FFolder;
    QString FPath;
    bool FMounted = false;
    QString FWhyNot;
};

} // namespace testsupport
