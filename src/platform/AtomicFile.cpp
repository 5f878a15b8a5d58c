#include "platform/AtomicFile.h"

#include "platform/AtomicFileWriter.h"
#include "platform/NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    TAtomicFileWriter file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    setError(error, file.failureText());
    return false;
}

bool isRegularFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

std::optional<QByteArray> readFileLimited(const QString& path, qint64 maxBytes, QString* error)
{
    // What does not exist is left to the open below, which says so.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        setError(error, QStringLiteral("Cannot read \"%1\": it is not a file but a folder, a "
                                       "pipe or a device.")
                            .arg(path));
        return std::nullopt;
    }
    QFile file(path);
    // Read straight into the result: a large project would otherwise be copied twice more.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        setError(error,
                 QStringLiteral("Cannot read the file \"%1\": %2.").arg(path, file.errorString()));
        return std::nullopt;
    }
    const auto tooLarge = [&] {
        setError(error, QStringLiteral("The file \"%1\" is too large (more than %2 bytes).")
                            .arg(path, numbertext::general15(double(maxBytes))));
        return std::nullopt;
    };
    // The size is checked first so a huge file is never loaded; counting while reading also
    // catches files whose size is not known in advance, or that grow while they are read.
    if (file.size() > maxBytes)
        return tooLarge();
    constexpr qint64 kChunk = 16384;
    // A byte more than the file holds, so that the read that finds its end needs no larger buffer.
    QByteArray bytes(qsizetype(std::min(std::max(file.size() + 1, kChunk), maxBytes + 1)),
                     Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == qint64(bytes.size()))
            bytes.resize(qsizetype(std::min(filled + kChunk, maxBytes + 1)));
        const qint64 n = file.read(bytes.data() + filled, qint64(bytes.size()) - filled);
        if (n < 0) {
            setError(
                error,
                QStringLiteral("Cannot read the file \"%1\": %2.").arg(path, file.errorString()));
            return std::nullopt;
        }
        if (n == 0)
            break;
        filled += n;
        if (filled > maxBytes)
            return tooLarge();
    }
    bytes.truncate(qsizetype(filled));
    return bytes;
}
