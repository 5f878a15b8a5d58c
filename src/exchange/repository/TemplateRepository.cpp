#include "exchange/repository/TemplateRepository.h"

#include "exchange/repository/PartFile.h"
#include "model/shape/KV_Path.h"
#include "platform/AtomicFile.h"
#include "platform/Guid.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"
#include "platform/Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <unordered_set>

namespace {

constexpr qint64 kMaxIndexBytes = 4 * 1024 * 1024;
constexpr qint64 kMaxTreeBytes = 32 * 1024 * 1024;
const QString kPartExtension = QStringLiteral(".kvdr");

} // namespace

TTemplateRepository::TTemplateRepository(QString folder, TPrickingIronLibrary* irons,
                                         TShapeDefaults defaults)
    : FRepositoryPath(std::move(folder)), FIrons(irons), FDefaults(std::move(defaults)),
      FRoot(std::make_unique<TRepositoryTreeItem>(&FPartRepository))
{
}

TTemplateRepository::~TTemplateRepository() = default;

QString TTemplateRepository::filePath(const QString& name) const
{
    return QDir(FRepositoryPath).filePath(name);
}

QHash<QString, QString> TTemplateRepository::listFolder() const
{
    QHash<QString, QString> listing;
    const QStringList names = QDir(FRepositoryPath).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        listing.insert(name.toLower(), name);
    return listing;
}

QStringList TTemplateRepository::listPartFileIds() const
{
    QStringList ids;
    const QStringList names =
        QDir(FRepositoryPath).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& name : names) {
        if (name.size() > kPartExtension.size() &&
            name.endsWith(kPartExtension, Qt::CaseInsensitive))
            ids << name.left(name.size() - kPartExtension.size());
    }
    return ids;
}

QStringList TTemplateRepository::readIndexIds()
{
    const QString path = filePath(QLatin1String(kIndexFileName));
    if (!QFileInfo::exists(path))
        return {};
    QString error;
    const std::optional<QByteArray> bytes = readFileLimited(path, kMaxIndexBytes, &error);
    if (!bytes) {
        FProblems << error;
        return {};
    }
    return repositoryIndexIds(*bytes);
}

void TTemplateRepository::loadIds(const QStringList& ids)
{
    FListing = listFolder();
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (seen.contains(id.toLower()))
            continue;
        seen.insert(id.toLower());
        loadPartFile(id);
    }
    FListing.clear();
}

void TTemplateRepository::loadRepository()
{
    QStringList ids = readIndexIds();
    ids << listPartFileIds();
    loadIds(ids);
}

bool TTemplateRepository::loadPartFile(const QString& id)
{
    if (!isSafeRepositoryId(id) || FByGuid.contains(id.toUpper()))
        return false;
    const QHash<QString, QString> listing = FListing.isEmpty() ? listFolder() : FListing;
    const QString fileName = listing.value((id + kPartExtension).toLower());
    if (fileName.isEmpty())
        return false;
    return loadPartFileFrom(fileName);
}

bool TTemplateRepository::loadPartFileFrom(const QString& fileName)
{
    QString error;
    const std::optional<QByteArray> bytes =
        readFileLimited(filePath(fileName), partfile::kMaxPartFileBytes, &error);
    std::unique_ptr<TKV_Path> part = FDefaults.newShape();
    if (!bytes || !partfile::readInto(*part, *bytes, FIrons, &error)) {
        FProblems << QStringLiteral("%1: %2").arg(fileName, error);
        return false;
    }
    const QString guid = guidtext::toText(part->GUID());
    if (FByGuid.contains(guid))
        return false;
    if (part->PalletIndex() < 0 && FDefaults.palletOf)
        part->setPalletIndex(FDefaults.palletOf(*part));
    if (fileName != guid + kPartExtension)
        FSourceFiles.insert(part.get(), fileName);
    FByGuid.insert(guid, part.get());
    FPartRepository.push_back(std::move(part));
    return true;
}

void TTemplateRepository::loadRepositoryTree()
{
    const QString path = filePath(QLatin1String(kTreeFileName));
    if (QFileInfo::exists(path)) {
        QString error;
        const std::optional<QByteArray> bytes = readFileLimited(path, kMaxTreeBytes, &error);
        std::unordered_set<const TKV_Path*> filed;
        for (const TKV_Path* part : FRoot->FShapes)
            filed.insert(part);
        int skipped = 0;
        const bool read =
            bytes && readRepositoryTree(*bytes, *FRoot, FByGuid, filed, skipped, &error);
        if (!read || skipped > 0) {
            FTreeDamaged = true;
            QString problem =
                read ? QStringLiteral("The folder tree of the template repository is damaged: "
                                      "%1 folder(s) could not be read and were left out.")
                           .arg(skipped)
                     : QStringLiteral("The folder tree of the template repository could not be "
                                      "read (%1); the parts are shown at the top level.")
                           .arg(error);
            FProblems << problem + QStringLiteral(" A copy of the file is kept as %1.damaged.")
                                       .arg(QLatin1String(kTreeFileName));
        }
    }
    addUnfiledPartsToRoot();
}

void TTemplateRepository::addUnfiledPartsToRoot()
{
    std::unordered_set<const TKV_Path*> filed;
    std::vector<const TRepositoryTreeItem*> stack{FRoot.get()};
    while (!stack.empty()) {
        const TRepositoryTreeItem* item = stack.back();
        stack.pop_back();
        filed.insert(item->FShapes.begin(), item->FShapes.end());
        for (const auto& sub : item->FTreeItems)
            stack.push_back(sub.get());
    }
    for (const auto& part : FPartRepository) {
        if (!filed.count(part.get()))
            FRoot->FShapes.push_back(part.get());
    }
}

QString TTemplateRepository::sourceFileOf(const TKV_Path& part) const
{
    return FSourceFiles.value(&part, partfile::fileNameOf(part));
}

bool TTemplateRepository::savePartFile(const TKV_Path& part, QString* error)
{
    const QString fileName = partfile::fileNameOf(part);
    if (!writeFileAtomically(filePath(fileName),
                             partfile::bytesOf(part, QString::fromLatin1(kAppVersion)), error))
        return false;
    const QString source = FSourceFiles.take(&part);
    if (!source.isEmpty() && source != fileName)
        QFile::remove(filePath(source));
    return true;
}

bool TTemplateRepository::saveRepositoryIndex(QString* error)
{
    if (FPartRepository.empty())
        return true;
    QByteArray bytes;
    for (const auto& part : FPartRepository) {
        bytes += guidtext::toText(part->GUID()).toLatin1();
        bytes += "\r\n";
    }
    return writeFileAtomically(filePath(QLatin1String(kIndexFileName)), bytes, error);
}

bool TTemplateRepository::saveRepositoryTree(QString* error)
{
    const QString path = filePath(QLatin1String(kTreeFileName));
    if (FTreeDamaged) {
        const std::optional<QByteArray> old = readFileLimited(path, kMaxTreeBytes, nullptr);
        if (old && !writeFileAtomically(path + QStringLiteral(".damaged"), *old, error))
            return false;
        FTreeDamaged = false;
    }
    TJsonWriter out;
    FRoot->toJson(out);
    return writeFileAtomically(path, out.finish(false), error);
}

TKV_Path* TTemplateRepository::registerPart(std::unique_ptr<TKV_Path> part, QString* error)
{
    TKV_Path* added = part.get();
    FByGuid.insert(guidtext::toText(added->GUID()), added);
    FPartRepository.push_back(std::move(part));
    FRoot->FShapes.push_back(added);
    QString indexError;
    const bool saved = savePartFile(*added, error);
    if (!saveRepositoryIndex(&indexError) && saved && error)
        *error = indexError;
    return added;
}

void TTemplateRepository::deletePart(const TKV_Path* part)
{
    QFile::remove(filePath(sourceFileOf(*part)));
    FRoot->removeShape(part);
    FSourceFiles.remove(part);
    FByGuid.remove(guidtext::toText(part->GUID()));
    for (auto it = FPartRepository.begin(); it != FPartRepository.end(); ++it) {
        if (it->get() == part) {
            FPartRepository.erase(it);
            break;
        }
    }
}

bool TTemplateRepository::renamePart(TKV_Path& part, const QString& name, QString* error)
{
    part.setName(name);
    return savePartFile(part, error);
}

int TTemplateRepository::importRepositoryFolder(const QString& source, QString* error)
{
    const QDir from(source);
    const QString index = QLatin1String(kIndexFileName);
    int copied = 0;
    bool copyFailed = false;
    auto copyIn = [&](const QString& name) {
        // A pipe or a device would hold the copy for ever: only files are taken.
        if (!isRegularFile(from.filePath(name)))
            return;
        if (QFile::copy(from.filePath(name), filePath(name)))
            ++copied;
        else
            copyFailed = true;
    };
    if (from.exists(index) && !QFileInfo::exists(filePath(index)))
        copyIn(index);
    const QStringList names = from.exists() ? from.entryList(QDir::Files) : QStringList();
    if (names.isEmpty())
        return copied > 0 ? copied : -1;
    for (const QString& name : names) {
        if (!QFileInfo::exists(filePath(name)))
            copyIn(name);
    }
    if (copyFailed && error)
        *error = QStringLiteral("Some files could not be copied into %1.").arg(FRepositoryPath);
    loadRepository();
    addUnfiledPartsToRoot();
    return copied;
}

QStringList TTemplateRepository::takeProblems()
{
    QStringList problems;
    problems.swap(FProblems);
    return problems;
}
