/*
 * Keeps a byte-for-byte copy of a file under the first free name beside it, or settles for an
 * earlier copy with equal bytes. The search for a name hands the copying to copyFileAtomically,
 * which streams the file in pieces into a TAtomicFileWriter, so memory use does not grow with the
 * file. Failures are worded as clauses that fit into a caller's sentence, and a null `error` just
 * drops them.
 */
#include "platform/DamagedCopy.h"

#include "platform/AtomicFileWriter.h"
#include "platform/NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstring>

namespace {

// Copies kept of one file at most; a folder holding this many has a problem no copy solves.
constexpr int kMaxCopies = 100;
constexpr qint64 kCopyPieceBytes = 64 * 1024;

void setCopyError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString tooLargeText(qint64 maxBytes)
{
    return QStringLiteral("it is larger than %1 bytes")
        .arg(numbertext::general15(double(maxBytes)));
}

// The writer's sentence as part of a longer one: "There is no space left on the disk." becomes
// "there is no space left on the disk".
QString reasonAsClause(QString reason)
{
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    return reason;
}

QString copyName(const QString& path, int n)
{
    return path + QStringLiteral(".damaged") + (n > 1 ? QString::number(n) : QString());
}

// The two regular files hold the same bytes.
bool sameBytes(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    // Unequal sizes settle it before any byte is read.
    if (!QFileInfo(b).isFile() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    std::array<char, kCopyPieceBytes> x{};
    std::array<char, kCopyPieceBytes> y{};
    for (;;) {
        const qint64 n = first.read(x.data(), kCopyPieceBytes);
        if (n < 0 || second.read(y.data(), n) != n)
            return false;
        // The first file has ended; the second must end here too, in case it grew after the sizes
        // were compared.
        if (n == 0)
            return second.atEnd();
        if (std::memcmp(x.data(), y.data(), size_t(n)) != 0)
            return false;
    }
}

} // namespace

bool copyFileAtomically(const QString& from, const QString& to, qint64 maxBytes, QString* error)
{
    if (!QFileInfo(from).isFile()) {
        setCopyError(error, QStringLiteral("it is not a file but a folder, a pipe or a device"));
        return false;
    }
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        setCopyError(error, QStringLiteral("it cannot be read: %1").arg(source.errorString()));
        return false;
    }
    const auto tooLarge = [&] {
        setCopyError(error, tooLargeText(maxBytes));
        return false;
    };
    // Spares the copying when the size is already over the limit; the loop counts again because
    // the file may grow meanwhile.
    if (source.size() > maxBytes)
        return tooLarge();
    TAtomicFileWriter target(to);
    // Reads the writer's reason only when called, so it must run after the step that failed.
    const auto cannotWrite = [&] {
        setCopyError(error, QStringLiteral("\"%1\" cannot be written: %2")
                                .arg(to, reasonAsClause(target.reason())));
        return false;
    };
    if (!target.open())
        return cannotWrite();
    std::array<char, kCopyPieceBytes> piece{};
    qint64 copied = 0;
    for (;;) {
        const qint64 n = source.read(piece.data(), kCopyPieceBytes);
        if (n < 0) {
            setCopyError(error, QStringLiteral("it cannot be read: %1").arg(source.errorString()));
            return false;
        }
        if (n == 0)
            break;
        copied += n;
        // Leaving without commit() lets the writer's destructor remove the temporary file, so `to`
        // stays as it was.
        if (copied > maxBytes)
            return tooLarge();
        if (!target.write(piece.data(), n))
            return cannotWrite();
    }
    // cannotWrite() runs only when the commit fails, and returns false.
    return target.commit() || cannotWrite();
}

std::optional<QString> keepDamagedCopy(const QString& path, qint64 maxBytes, QString* error)
{
    // A pipe, a device or a folder is never opened: reading it may wait for ever or never end.
    if (!QFileInfo(path).isFile()) {
        setCopyError(error, QFileInfo::exists(path) || QFileInfo(path).isSymLink()
                                ? QStringLiteral("it is not a file but a folder, a pipe or a device")
                                : QStringLiteral("it does not exist"));
        return std::nullopt;
    }
    if (QFileInfo(path).size() > maxBytes) {
        setCopyError(error, tooLargeText(maxBytes));
        return std::nullopt;
    }
    for (int n = 1; n <= kMaxCopies; ++n) {
        const QString candidate = copyName(path, n);
        const QFileInfo taken(candidate);
        // exists() is false for a link whose target is missing, yet that name is taken too: the
        // writer would follow the link and write elsewhere.
        if (taken.exists() || taken.isSymLink()) {
            // Reusing an equal copy keeps repeated calls on the same damaged file from using up
            // the names.
            if (sameBytes(path, candidate))
                return candidate;
            continue;
        }
        // A failed copy ends the search, and `error` already holds its reason.
        if (!copyFileAtomically(path, candidate, maxBytes, error))
            return std::nullopt;
        return candidate;
    }
    setCopyError(error, QStringLiteral("%1 earlier copies are there already").arg(kMaxCopies));
    return std::nullopt;
}
