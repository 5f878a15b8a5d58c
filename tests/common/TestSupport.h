#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QTimer>

// Small helpers shared by the test binaries. Header-only so that each binary sees its own data folder.
namespace testsupport {

// Path of a fixture below the calling binary's data folder.
inline QString dataPath(const QString& relative)
{
#ifdef TANDREL_TEST_DATA_DIR
    return QStringLiteral(TANDREL_TEST_DATA_DIR "/") + relative;
#else
    return relative;
#endif
}

// Whole content of a file, or an empty array when it cannot be read.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The text in UTF-16 of the given byte order, after its byte-order mark.
inline QByteArray utf16WithMark(const QString& text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

// Runs the event loop while `busy` holds, for at most `timeoutMs`: for results that worker threads
// post back. False when the time ran out.
template <class Busy> bool waitWhile(Busy busy, int timeoutMs = 20000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (busy()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace testsupport

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
