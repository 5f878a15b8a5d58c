/*
 * Loads the template parts of one folder, keeps them in memory with the folder tree over them, and
 * writes parts, index and tree back. The parts come first, which fills the part list, the GUID
 * lookup and the record of unreadable files; the tree is read after that, since its folders are
 * resolved against those two lookups. Parts that no folder took are then put at the root. The list
 * owns the parts, while the lookup, the folders and the source-file table hold plain pointers to
 * them, so adding or deleting a part has to keep all of these in step. Problems with the files
 * gather in FProblems until the caller takes them.
 */
#include "exchange/repository/TemplateRepository.h"

#include "exchange/repository/PartFile.h"
#include "model/shape/KV_Path.h"
#include "platform/AtomicFile.h"
#include "platform/DamagedCopy.h"
#include "platform/Guid.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"
#include "platform/Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <unordered_set>

namespace {

constexpr qint64 kMaxIndexBytes = 4 * 1024 * 1024;
constexpr qint64 kMaxTreeBytes = 32 * 1024 * 1024;
const QString kPartExtension = QStringLiteral(".kvdr");

} // namespace

// The root folder is given the address of FPartRepository, not a copy of it, so the list has to
// stay where it is for as long as the folders live.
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

namespace {

// The files directly in the folder. `regularOnly` leaves out pipes, devices and links to them
// (and to nothing), which a copy would wait on for ever; otherwise they are listed too, since the
// shared reader refuses them unopened and says so, and a part that cannot be read keeps its place.
QStringList fileNamesIn(const QString& folder, bool regularOnly,
                        QDir::SortFlags sort = QDir::NoSort)
{
    QStringList names;
    // QDir::System adds pipes, devices and broken links, which QDir::Files alone would leave out.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::Hidden, sort);
    for (const QFileInfo& entry : entries) {
        if (!regularOnly || entry.isFile())
            names << entry.fileName();
    }
    return names;
}

// The name must be longer than the extension: a file called just ".kvdr" would give an empty id.
bool isPartFileName(const QString& name)
{
    return name.size() > kPartExtension.size() &&
           name.endsWith(kPartExtension, Qt::CaseInsensitive);
}

// Cuts by length alone, so the caller must know that the name ends in the extension. "{AB}.KVDR"
// has 9 characters, 5 of them the extension, which leaves "{AB}" whatever the letter case.
QString partIdOf(const QString& fileName)
{
    return fileName.left(fileName.size() - kPartExtension.size());
}

} // namespace

QHash<QString, QString> TTemplateRepository::listFolder() const
{
    QHash<QString, QString> listing;
    for (const QString& name : fileNamesIn(FRepositoryPath, false))
        listing.insert(name.toLower(), name);
    return listing;
}

QStringList TTemplateRepository::listPartFileIds() const
{
    QStringList ids;
    // QDir::Unsorted keeps the order the file system gives. NoSort, the default of fileNamesIn,
    // would fall back to the sorting of QDir itself, which is by name.
    for (const QString& name : fileNamesIn(FRepositoryPath, false, QDir::Unsorted)) {
        if (isPartFileName(name))
            ids << partIdOf(name);
    }
    return ids;
}

// A missing index is no problem and gives no ids; one that cannot be read gives none either but is
// noted. In both cases loadRepository still finds the parts through the folder listing.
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

// Loads the parts in the order of the ids and notes where unreadable ones stood. With A readable
// and B and C not, the ids A, B, C keep B after A and C after B, so that the next saved index has
// the same order.
void TTemplateRepository::loadIds(const QStringList& ids)
{
    // One listing serves the whole run; loadPartFile would otherwise read the folder again for
    // each id.
    FListing = listFolder();
    QSet<QString> seen;
    // The last id the index will list: a part file that cannot be read is kept right after it.
    QString previous;
    for (const QString& id : ids) {
        if (seen.contains(id.toLower()))
            continue;
        seen.insert(id.toLower());
        if (loadPartFile(id)) {
            // The saved index holds GUIDs, not file names, so the anchor is the GUID of the part
            // just appended, which can differ from the id its file was found by.
            previous = guidtext::toText(FPartRepository.back()->GUID());
            continue;
        }
        const QString key = id.toUpper();
        // The part was loaded earlier, so its id will be in the index and can serve as an anchor
        // for what follows.
        if (FByGuid.contains(key)) {
            previous = key;
            continue;
        }
        const auto unread = FUnreadFiles.constFind(key);
        // Neither a loaded part nor an unreadable file goes by this id, so the index will not list
        // it and the anchor stays at the id before it.
        if (unread == FUnreadFiles.cend())
            continue;
        // An import loads again in the same run and meets the same unreadable files; the place
        // noted first is kept and no second entry is made.
        const bool listed =
            std::any_of(FUnreadInIndex.begin(), FUnreadInIndex.end(),
                        [&key](const TKeptPartId& kept) { return kept.id.toUpper() == key; });
        if (!listed)
            FUnreadInIndex.push_back({*unread, previous});
        previous = *unread;
    }
    // The listing must not outlive the run: a later loadPartFile would look in it and miss files
    // written since.
    FListing.clear();
}

// The index ids go first because they set the order; ids that the folder listing repeats are
// dropped in loadIds. This may run again later, as the import does: held parts are passed over,
// and files that failed before are tried once more.
void TTemplateRepository::loadRepository()
{
    QStringList ids = readIndexIds();
    ids << listPartFileIds();
    loadIds(ids);
}

bool TTemplateRepository::loadPartFile(const QString& id)
{
    // The id becomes part of a file name below, so it is checked before the folder is touched. The
    // GUID lookup is keyed in upper case, hence the conversion.
    if (!isSafeRepositoryId(id) || FByGuid.contains(id.toUpper()))
        return false;
    const QHash<QString, QString> listing = FListing.isEmpty() ? listFolder() : FListing;
    const QString fileName = listing.value((id + kPartExtension).toLower());
    if (fileName.isEmpty())
        return false;
    return loadPartFileFrom(fileName);
}

// Reads one file into a fresh part and enters it in the list and the lookups. On failure the fresh
// part is dropped and the file stays on disk.
bool TTemplateRepository::loadPartFileFrom(const QString& fileName)
{
    // A part read from this file is held already (a file without "guid" reads as a new part
    // each time).
    if (FHeldFiles.contains(fileName.toLower()))
        return false;
    const QString id = partIdOf(fileName);
    QString error;
    const std::optional<QByteArray> bytes =
        readFileLimited(filePath(fileName), partfile::kMaxPartFileBytes, &error);
    std::unique_ptr<TKV_Path> part = FDefaults.newShape();
    if (!bytes || !partfile::readInto(*part, *bytes, FIrons, &error)) {
        FProblems << QStringLiteral("%1: %2").arg(fileName, error);
        // Keyed in upper case for lookups, while the value keeps the letter case of the file's
        // name for writing it back to the index.
        FUnreadFiles.insert(id.toUpper(), id);
        return false;
    }
    const QString guid = guidtext::toText(part->GUID());
    // Another file brought this GUID first and its part stays. The file name is noted with the
    // GUID, so that an import can tell which template a copied file repeats.
    if (FByGuid.contains(guid)) {
        FFilesOfHeldParts.insert(fileName.toLower(), guid);
        return false;
    }
    // A palette index that is still negative after reading is looked up from the part itself; one
    // that the file set is left alone.
    if (part->PalletIndex() < 0 && FDefaults.palletOf)
        part->setPalletIndex(FDefaults.palletOf(*part));
    holdSourceFile(*part, fileName);
    FByGuid.insert(guid, part.get());
    FPartRepository.push_back(std::move(part));
    // A hit means that this file failed earlier in the run, so its id may still hold a place in a
    // folder.
    if (FUnreadFiles.remove(id.toUpper()) > 0)
        fileRecoveredPart(FPartRepository.back().get(), id.toUpper());
    return true;
}

// Puts a part into the folder that kept its id. When no folder did, the part stays unfiled here
// and addUnfiledPartsToRoot has to pick it up.
void TTemplateRepository::fileRecoveredPart(TKV_Path* part, const QString& key)
{
    // The part is in the list now and the index takes its id from there; a kept entry left behind
    // would list it a second time.
    std::erase_if(FUnreadInIndex,
                  [&key](const TKeptPartId& kept) { return kept.id.toUpper() == key; });
    std::vector<TRepositoryTreeItem*> stack{FRoot.get()};
    while (!stack.empty()) {
        TRepositoryTreeItem* folder = stack.back();
        stack.pop_back();
        auto& kept = folder->FUnreadParts;
        const auto it = std::find_if(kept.begin(), kept.end(), [&key](const TKeptPartId& entry) {
            return entry.id.toUpper() == key;
        });
        if (it != kept.end()) {
            const QString after = it->after;
            kept.erase(it);
            auto& shapes = folder->FShapes;
            const auto anchor = std::find_if(shapes.begin(), shapes.end(), [&after](TKV_Path* p) {
                return guidtext::toText(p->GUID()) == after;
            });
            // With A and C in the folder and B kept after A, the anchor is A at 0 and B goes in at
            // 1, before C. An id kept without a predecessor goes to the front, and one whose
            // predecessor is no longer here goes to the end.
            shapes.insert(anchor == shapes.end() ? (after.isEmpty() ? shapes.begin() : shapes.end())
                                                 : anchor + 1,
                          part);
            return;
        }
        for (const auto& sub : folder->FTreeItems)
            stack.push_back(sub.get());
    }
}

// Needs the parts loaded first, as the folders are filled from FByGuid and FUnreadFiles.
void TTemplateRepository::loadRepositoryTree()
{
    const QString path = filePath(QLatin1String(kTreeFileName));
    if (QFileInfo::exists(path)) {
        QString error;
        const std::optional<QByteArray> bytes = readFileLimited(path, kMaxTreeBytes, &error);
        TTreeLoad load(FByGuid, FUnreadFiles);
        // Parts already at the root count as filed, so the tree cannot file them a second time.
        load.filed.insert(FRoot->FShapes.begin(), FRoot->FShapes.end());
        const bool read = bytes && readRepositoryTree(*bytes, *FRoot, load, &error);
        QStringList damage;
        if (load.skipped > 0)
            damage << QStringLiteral("%1 folder(s) could not be read and were left out")
                          .arg(load.skipped);
        if (load.repeatedParts > 0)
            damage << QStringLiteral("%1 template(s) were filed more than once and are kept "
                                     "only where they are filed first")
                          .arg(load.repeatedParts);
        if (load.repeatedFolderIds > 0)
            damage << QStringLiteral("%1 folder(s) had the id of another folder and were given "
                                     "a new one")
                          .arg(load.repeatedFolderIds);
        // A failed read leaves the root as it was, so the call at the end puts the unfiled parts
        // at the top level, as the message says. Without a tree file the same call does all the
        // filing.
        if (!read)
            keepDamagedTree(QStringLiteral("The folder tree of the template repository could not "
                                           "be read (%1); the parts are shown at the top level.")
                                .arg(error));
        else if (!damage.isEmpty())
            keepDamagedTree(QStringLiteral("The folder tree of the template repository is "
                                           "damaged: %1.")
                                .arg(damage.join(QStringLiteral("; "))));
    }
    addUnfiledPartsToRoot();
}

void TTemplateRepository::keepDamagedTree(const QString& problem)
{
    QString error;
    const std::optional<QString> copy =
        keepDamagedCopy(filePath(QLatin1String(kTreeFileName)), kMaxDamagedCopyBytes, &error);
    // Saving is blocked exactly when no copy exists, because the next save would then overwrite
    // the last record of the old folders.
    FTreeSaveBlocked = !copy;
    if (copy)
        FProblems << problem + QStringLiteral(" A copy of the file is kept as %1.")
                                   .arg(QFileInfo(*copy).fileName());
    else
        FProblems << problem + QStringLiteral(" No copy of the file could be made (%1), so it "
                                              "will not be written over when the program ends.")
                                   .arg(error);
}

// Collects the parts held by all folders first and appends the rest afterwards, so calling it
// again adds nothing.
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

// A part whose file was never written or read has no entry; the name its file would get stands in
// for it.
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
    const QString source = FSourceFiles.value(&part);
    if (!source.isEmpty() && source != fileName)
        QFile::remove(filePath(source));
    // Reached only after a successful write. After a failed one the tables still name the earlier
    // file, which is the one deletePart has to remove.
    holdSourceFile(part, fileName);
    return true;
}

void TTemplateRepository::holdSourceFile(const TKV_Path& part, const QString& fileName)
{
    // The old name has to leave FHeldFiles first: inserting over the entry in FSourceFiles would
    // lose that name and leave it marked as held.
    releaseSourceFile(part);
    FSourceFiles.insert(&part, fileName);
    FHeldFiles.insert(fileName.toLower());
}

void TTemplateRepository::releaseSourceFile(const TKV_Path& part)
{
    if (const auto it = FSourceFiles.constFind(&part); it != FSourceFiles.constEnd()) {
        FHeldFiles.remove(it->toLower());
        FSourceFiles.erase(it);
    }
}

bool TTemplateRepository::saveRepositoryIndex(QString* error)
{
    if (FPartRepository.empty())
        return true;
    QStringList ids;
    for (const auto& part : FPartRepository)
        ids << guidtext::toText(part->GUID());
    QByteArray bytes;
    // With A and C loaded and B kept after A, the lines written are A, B, C.
    for (const QString& id : withKeptIds(ids, FUnreadInIndex)) {
        bytes += id.toUtf8();
        bytes += "\r\n";
    }
    return writeFileAtomically(filePath(QLatin1String(kIndexFileName)), bytes, error);
}

bool TTemplateRepository::saveRepositoryTree(QString* error)
{
    // The user was told at the start: the folders in that file are not replaced by these.
    if (FTreeSaveBlocked)
        return true;
    TJsonWriter out;
    FRoot->toJson(out);
    return writeFileAtomically(filePath(QLatin1String(kTreeFileName)), out.finish(false), error);
}

// The part is added and returned even when a write fails, so the caller learns of a failure from
// the error text alone. The part must not be null and its GUID must be new here, since the insert
// would turn the lookup away from an older part with the same one.
TKV_Path* TTemplateRepository::registerPart(std::unique_ptr<TKV_Path> part, QString* error)
{
    TKV_Path* added = part.get();
    FByGuid.insert(guidtext::toText(added->GUID()), added);
    FPartRepository.push_back(std::move(part));
    FRoot->FShapes.push_back(added);
    QString indexError;
    const bool saved = savePartFile(*added, error);
    // The first failure is the one told: an index error does not replace that of the part file.
    if (!saveRepositoryIndex(&indexError) && saved && error)
        *error = indexError;
    return added;
}

bool TTemplateRepository::deletePart(const TKV_Path* part, QString* error)
{
    const QString source = sourceFileOf(*part);
    QFile file(filePath(source));
    // exists() follows links and is false for a broken one, so the link itself is checked for as
    // well. Nothing in memory has changed yet, and a failed removal leaves the part fully in
    // place.
    if ((file.exists() || QFileInfo(file).isSymLink()) && !file.remove()) {
        if (error)
            *error = QStringLiteral("The file \"%1\" of the template \"%2\" could not be "
                                    "deleted (%3), so the template is kept.")
                         .arg(QDir::toNativeSeparators(file.fileName()), part->Name(),
                              file.errorString());
        return false;
    }
    // The folders, the source table and the GUID lookup are cleared while the part still exists,
    // because erasing it from the list frees it. The index is not rewritten here; an id left in it
    // finds no file at the next load and is passed over.
    FRoot->removeShape(part);
    releaseSourceFile(*part);
    FByGuid.remove(guidtext::toText(part->GUID()));
    for (auto it = FPartRepository.begin(); it != FPartRepository.end(); ++it) {
        if (it->get() == part) {
            FPartRepository.erase(it);
            break;
        }
    }
    return true;
}

bool TTemplateRepository::renamePart(TKV_Path& part, const QString& name, QString* error)
{
    // The name changes in memory before the write and stays changed when the write fails.
    part.setName(name);
    return savePartFile(part, error);
}

// Copies first, then loads the whole repository again, and at last sorts the copied files into
// new, unreadable and already held.
int TTemplateRepository::importRepositoryFolder(const QString& source, QString* error,
                                                TImportSkips* skips)
{
    const QDir from(source);
    const QString index = QLatin1String(kIndexFileName);
    QStringList copied;
    bool copyFailed = false;
    auto copyIn = [&](const QString& name) {
        if (QFile::copy(from.filePath(name), filePath(name)))
            copied << name;
        else
            copyFailed = true;
    };
    // A pipe or a device would hold the copy for ever: only regular files are taken.
    if (QFileInfo(from.filePath(index)).isFile() && !QFileInfo::exists(filePath(index)))
        copyIn(index);
    const QStringList entries = from.exists() ? fileNamesIn(source, false) : QStringList();
    if (entries.isEmpty())
        return copied.isEmpty() ? -1 : int(copied.size());
    for (const QString& name : entries) {
        if (!QFileInfo(from.filePath(name)).isFile()) {
            if (skips)
                skips->notFiles << name;
        } else if (!QFileInfo::exists(filePath(name))) {
            copyIn(name);
        }
    }
    QStringList notRemoved;
    loadRepository();
    addUnfiledPartsToRoot();
    int shown = 0;
    // Copying "notes.txt", a new part and a file "b2.kvdr" with the GUID of a held part gives 2:
    // the first two count, the third is removed again and named in the skips.
    for (const QString& name : copied) {
        const QString key = name.toLower();
        if (!isPartFileName(name) || FHeldFiles.contains(key)) {
            ++shown;
            continue;
        }
        // The copy stays on disk but shows nothing, so it is not counted; the load has already
        // noted the problem.
        if (FUnreadFiles.contains(partIdOf(name).toUpper()))
            continue;
        // Its id, or the GUID in it, is that of a part the repository holds: the file would only
        // bring that part back after the user deletes it.
        const TKV_Path* held = FByGuid.value(partIdOf(name).toUpper(), nullptr);
        if (!held)
            held = FByGuid.value(FFilesOfHeldParts.value(key), nullptr);
        if (!held) {
            ++shown;
            continue;
        }
        FFilesOfHeldParts.remove(key);
        if (!QFile::remove(filePath(name)))
            notRemoved << name;
        if (skips)
            skips->alreadyHeld.emplace_back(name, held->Name());
    }
    // Failures here do not change the returned count, so a caller has to look at the error text as
    // well; it is left untouched when there is nothing to tell.
    if (error) {
        QStringList reasons;
        if (copyFailed)
            reasons
                << QStringLiteral("Some files could not be copied into %1.").arg(FRepositoryPath);
        if (!notRemoved.isEmpty())
            reasons << QStringLiteral("The copies of %1 could not be taken out of %2 again.")
                           .arg(notRemoved.join(QStringLiteral(", ")), FRepositoryPath);
        if (!reasons.isEmpty())
            *error = reasons.join(u'\n');
    }
    return shown;
}

QStringList TTemplateRepository::takeProblems()
{
    QStringList problems;
    problems.swap(FProblems);
    return problems;
}
