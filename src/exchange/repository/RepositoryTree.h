#pragma once

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_set>
#include <vector>

class TKV_Path;
class TJsonWriter;

// The id of a part whose file is there but could not be read, kept where a file listed it: right
// after the id `after` (empty: first). Written back in that place, it brings the part back where
// it was once its file reads again.
struct TKeptPartId {
    QString id;
    QString after;
    bool operator==(const TKeptPartId&) const = default;
};

// The ids with the kept ones put back in place: each right after the id it followed (a kept id
// may follow another kept id); those whose id is gone come last, in order.
QStringList withKeptIds(const QStringList& ids, const std::vector<TKeptPartId>& kept);

// What the folders of a tree file are filled from, and what filling them found.
struct TTreeLoad {
    TTreeLoad(const QHash<QString, TKV_Path*>& byGuid, const QHash<QString, QString>& unread)
        : byGuid(byGuid), unread(unread)
    {
    }

    // The loaded parts by GUID text, and the part files that could not be read (upper-case id ->
    // id as listed).
    const QHash<QString, TKV_Path*>& byGuid;
    const QHash<QString, QString>& unread;
    // Parts and unread ids filed so far: each is filed once, the first place wins.
    std::unordered_set<const TKV_Path*> filed;
    QSet<QString> filedUnread;
    // Sub-folder objects left out because they lack a required member or nest too deep.
    int skipped = 0;
    // Part ids the tree lists again after their first place (left out there), and folders whose
    // id an earlier folder has (given a fresh one), with the folder ids seen so far.
    int repeatedParts = 0;
    int repeatedFolderIds = 0;
    QSet<QString> folderIds;
};

// One folder of the template repository: its sub-folders (owned) and the parts filed in it
// (borrowed from the repository's part list), in display order. The root folder has no name and
// holds the top-level folders and the parts no other folder holds. Every part of the repository is
// held by exactly one folder, once.
class TRepositoryTreeItem {
  public:
    using TParts = std::vector<std::unique_ptr<TKV_Path>>;

    // An empty, collapsed folder with a fresh id over the repository's part list.
    explicit TRepositoryTreeItem(const TParts* partsList);
    ~TRepositoryTreeItem();
    TRepositoryTreeItem(const TRepositoryTreeItem&) = delete;
    TRepositoryTreeItem& operator=(const TRepositoryTreeItem&) = delete;

    std::vector<std::unique_ptr<TRepositoryTreeItem>> FTreeItems;
    std::vector<TKV_Path*> FShapes;
    QString FName;
    QString FID;
    bool FIsExpanded = false;
    // Parts of this folder whose file could not be read: not shown, but written back in place.
    std::vector<TKeptPartId> FUnreadParts;

    // Depth-first over the descendants (not this folder): the first whose id / name equals the
    // text exactly; null when none.
    TRepositoryTreeItem* findTreeItemByID(const QString& id) const;
    TRepositoryTreeItem* findTreeItemByName(const QString& name) const;
    // This folder when it holds the part, else the first descendant that does; null when none.
    TRepositoryTreeItem* findTreeItemByShape(const TKV_Path* shape) const;
    // The folder whose sub-folders hold `item`, searched from here; null when none.
    TRepositoryTreeItem* findParentTreeItem(const TRepositoryTreeItem* item) const;
    // The first part of the list whose GUID text equals the text exactly; null when none.
    TKV_Path* findShapeFromPartsList(const QString& guidText) const;

    // Takes the part out of this folder or the descendant that holds it; false when none does.
    bool removeShape(const TKV_Path* shape);
    // Takes the sub-folder out of its parent below this folder and hands it over; null when
    // it is not below this folder.
    std::unique_ptr<TRepositoryTreeItem> takeTreeItem(const TRepositoryTreeItem* item);
    // This folder or a descendant is `item`.
    bool contains(const TRepositoryTreeItem* item) const;

    // The folder object of the tree file: "name", "id", "exp", "shapes", "subTreeItems".
    void toJson(TJsonWriter& out) const;
    // Fills this folder from a folder object. Ids of no loaded part are dropped, except those of
    // part files that could not be read, which are kept in place; a part (or id) filed already is
    // dropped too and counted, and so is a folder id that an earlier folder has (the folder gets
    // a fresh one, so that an id names one folder). A sub-folder object that lacks a required
    // member or has one of the wrong type is left out with its contents and counted; the rest of
    // the tree loads. False when `jo` itself is not a folder object (nothing is changed then).
    bool loadJson(const QJsonObject& jo, TTreeLoad& load, int depth = 0);

  private:
    const TParts* FPartsList;
};

// Fills `root` from the bytes of a tree file (a UTF-8 byte-order mark is skipped), as loadJson
// does. False, with the reason, when the bytes are no folder object (root unchanged).
bool readRepositoryTree(const QByteArray& bytes, TRepositoryTreeItem& root, TTreeLoad& load,
                        QString* error);

// The part ids of an index file's bytes, in order: one per line, blanks around them dropped,
// lines that could name a file outside the folder ('/', '\', "..") and empty lines left out.
QStringList repositoryIndexIds(const QByteArray& bytes);
bool isSafeRepositoryId(const QString& id);
