#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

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

} // namespace testsupport

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
