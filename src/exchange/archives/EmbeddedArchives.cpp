/*
 * Reads the two zip archives from the Qt resources built into the program; one that cannot be
 * opened comes back as an empty byte array.
 */
#include "exchange/archives/EmbeddedArchives.h"

#include <QFile>

namespace {

QByteArray embeddedResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

namespace embeddedarchives {

QByteArray repositoryArchive()
{
    return embeddedResource(QStringLiteral(":/archives/repository.zip"));
}

QByteArray demoArchive()
{
    return embeddedResource(QStringLiteral(":/archives/demo.zip"));
}

} // namespace embeddedarchives
