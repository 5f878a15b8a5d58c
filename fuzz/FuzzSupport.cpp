#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

namespace fuzzsupport {

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// In memory where the system offers it: readers that write (settings, atomic saves) would
// otherwise spend the run waiting for the disk.
QTemporaryDir& scratchFolder()
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/tandrel-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/tandrel-fuzz-XXXXXX"));
    return folder;
}

} // namespace

void startQt()
{
    // Never destroyed: at exit Qt's own statics may already be gone.
    static QGuiApplication* app = nullptr;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessage);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
}

QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString writeScratchFile(const uint8_t* data, size_t size, const QString& name)
{
    const QString path = scratchFolder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

} // namespace fuzzsupport
