#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

// Makes a named pipe at `path`.
inline bool makeNamedPipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Watches named pipes for a reader. A reader that opens a pipe waits there until a writer comes;
// the watch comes as that writer and leaves at once, so the reader reads an empty pipe and the
// test goes on, and the watch remembers that the pipe was opened. Opening a pipe for writing
// without waiting succeeds only while a reader has it open.
class TPipeOpenWatch {
  public:
    explicit TPipeOpenWatch(QStringList pipes) : FPipes(std::move(pipes))
    {
        FThread = std::thread([this] {
            while (!FStop) {
                for (const QString& pipe : FPipes) {
                    const int fd =
                        ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                    if (fd < 0)
                        continue;
                    // A file written over the pipe since (a save that replaced it) is no reader.
                    struct stat status {};
                    if (::fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode))
                        FOpened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~TPipeOpenWatch()
    {
        FStop = true;
        FThread.join();
    }
    TPipeOpenWatch(const TPipeOpenWatch&) = delete;
    TPipeOpenWatch& operator=(const TPipeOpenWatch&) = delete;

    // Whether a reader opened one of the pipes so far.
    bool opened() const { return FOpened; }

  private:
    QStringList FPipes;
    std::atomic<bool> FStop{false};
    std::atomic<bool> FOpened{false};
    std::thread FThread;
};

} // namespace testsupport
