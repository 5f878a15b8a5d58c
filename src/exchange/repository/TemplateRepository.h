#pragma once

#include "exchange/repository/RepositoryTree.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TKV_Path;
class TPrickingIronLibrary;

// The template repository: every part (owned, in load order), the folder tree over them, and the
// files of the repository folder: one "{GUID}.kvdr" per part, "repository_index.txt" (the part
// ids in order, one per line) and "repository_tree.json" (the folders).
//
// The files are the user's data and are read defensively: only regular files are read, each read
// is bounded; an id listed twice, two files of one GUID, or a file whose part is held already,
// load once; a part file that is there but cannot be read is skipped, left on disk and keeps its
// place in the index and the tree; a damaged tree file loses no folder that can still be read,
// and a copy of its bytes is kept ("repository_tree.json.damaged") when it is found, or, when none
// could be made, the tree file is not written over. What was wrong is collected in
// takeProblems() for the caller to tell once.
class TTemplateRepository {
  public:
    using TParts = TRepositoryTreeItem::TParts;
    // A new part in the current pen with palette index -1 and id -1; and the palette entry that
    // matches a part's stroke (-1 for none).
    struct TShapeDefaults {
        std::function<std::unique_ptr<TKV_Path>()> newShape;
        std::function<int(const TKV_Path&)> palletOf;
    };

    static constexpr const char* kIndexFileName = "repository_index.txt";
    static constexpr const char* kTreeFileName = "repository_tree.json";

    // The library may be null: parts then keep no iron.
    TTemplateRepository(QString folder, TPrickingIronLibrary* irons, TShapeDefaults defaults);
    ~TTemplateRepository();
    TTemplateRepository(const TTemplateRepository&) = delete;
    TTemplateRepository& operator=(const TTemplateRepository&) = delete;

    const QString& folder() const { return FRepositoryPath; }
    const TParts& parts() const { return FPartRepository; }
    TRepositoryTreeItem& root() { return *FRoot; }
    const TRepositoryTreeItem& root() const { return *FRoot; }

    // ---- loading (start-up: loadRepository, then loadRepositoryTree) ----
    // The ids of the index file, then those of part files the index lacks (compared without
    // regard to letter case), each loaded once.
    void loadRepository();
    // Loads the part file of the id (its name found without regard to letter case); false when
    // there is no such file, it is damaged, or its part (or the file) is loaded already.
    bool loadPartFile(const QString& id);
    // The ids of the part files directly in the folder, in the listing's order (regular files
    // only, or links to them).
    QStringList listPartFileIds() const;
    void loadRepositoryTree();
    // Files every part no folder holds at the root, in list order.
    void addUnfiledPartsToRoot();

    // ---- saving ----
    // Writes the part's file "{GUID}.kvdr" atomically; a part read from a file of another name
    // then has that file removed.
    bool savePartFile(const TKV_Path& part, QString* error);
    // Writes the index; an empty repository writes nothing and leaves the old index.
    bool saveRepositoryIndex(QString* error);
    // Writes the tree; nothing when a damaged tree file could not be kept as a copy.
    bool saveRepositoryTree(QString* error);

    // ---- changes ----
    // Appends the part to the repository and the root folder and writes its file and the index.
    TKV_Path* registerPart(std::unique_ptr<TKV_Path> part, QString* error);
    // Deletes the part's file (or the file it was read from), takes it out of its folder and the
    // list and frees it. A missing file is no failure; a file that could not be removed keeps the
    // part as it is (false, with the reason), as it would come back at the next start.
    bool deletePart(const TKV_Path* part, QString* error);
    // Renames the part and rewrites its file.
    bool renamePart(TKV_Path& part, const QString& name, QString* error);

    // What an import passed over, for the user to be told.
    struct TImportSkips {
        // Part files whose template the repository holds already (by file name or GUID): the
        // file's name and the template's name. Their copies are taken out again.
        std::vector<std::pair<QString, QString>> alreadyHeld;
        // Entries of the folder that are no regular files: pipes, devices, links to them or to
        // nothing. They are not opened.
        QStringList notFiles;
    };
    // Copies every regular file of `source` the repository folder lacks (a "repository_index.txt"
    // only when the repository has none) and loads the new parts at the root. -1 when the folder
    // does not exist or holds nothing; else the number of copied files the user can see: the new
    // parts, and files that are no part files. A copied part file that cannot be read stays, as
    // any part file, and is told among the problems; one whose template is held already is
    // removed again and named in `skips`.
    int importRepositoryFolder(const QString& source, QString* error,
                               TImportSkips* skips = nullptr);

    // What was wrong with the files since the last call, in plain words; emptied by the call.
    QStringList takeProblems();

  private:
    QString filePath(const QString& name) const;
    // Lower-case file name -> file name, of the regular files directly in the folder.
    QHash<QString, QString> listFolder() const;
    bool loadPartFileFrom(const QString& fileName);
    void loadIds(const QStringList& ids);
    QStringList readIndexIds();
    QString sourceFileOf(const TKV_Path& part) const;
    // Tells what is wrong with the tree file and keeps a copy of it, or else keeps it unwritten.
    void keepDamagedTree(const QString& problem);
    // A part read in this run whose file could not be read before goes back to its place.
    void fileRecoveredPart(TKV_Path* part, const QString& key);
    // Notes the file the part was read from or written to, in both lists below, or forgets it.
    void holdSourceFile(const TKV_Path& part, const QString& fileName);
    void releaseSourceFile(const TKV_Path& part);

    QString FRepositoryPath;
    TPrickingIronLibrary* FIrons;
    TShapeDefaults FDefaults;
    TParts FPartRepository;
    std::unique_ptr<TRepositoryTreeItem> FRoot;
    // Upper-case GUID texts of the loaded parts.
    QHash<QString, TKV_Path*> FByGuid;
    // The file each part was read from or last written to, and those names in lower case.
    QHash<const TKV_Path*, QString> FSourceFiles;
    QSet<QString> FHeldFiles;
    // Part files that are there but could not be read (upper-case id -> id as listed), and where
    // the index listed them.
    QHash<QString, QString> FUnreadFiles;
    // Part files read in this run whose part was held already: lower-case file name -> the GUID.
    QHash<QString, QString> FFilesOfHeldParts;
    std::vector<TKeptPartId> FUnreadInIndex;
    // The folder listing while a load runs.
    QHash<QString, QString> FListing;
    bool FTreeSaveBlocked = false;
    QStringList FProblems;
};
