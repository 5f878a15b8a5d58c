#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TKV_Path;
class TRepositoryTreeItem;
class TTemplateRepository;

// One item of the repository tree as the window shows it: a folder or a part.
struct TRepositoryNode {
    TRepositoryTreeItem* folder = nullptr;
    TKV_Path* part = nullptr;

    bool isPart() const { return part != nullptr; }
    bool isValid() const { return folder || part; }
    bool operator==(const TRepositoryNode&) const = default;
};

// The commands of the repository window on the repository itself, without widgets: rename, sort,
// up and down, new folder, delete, move. Each folder shows its sub-folders first, then its parts.
// Part files are written and deleted at once; the index is marked for rewriting (indexChanged)
// when the part list's order or content changed.
class TRepositoryEdits {
  public:
    explicit TRepositoryEdits(TTemplateRepository& repository) : FRepository(repository) {}

    // The folder that shows the node: the folder holding a part, the parent of a folder (the root
    // for top-level items); null for the root itself or an unknown node.
    TRepositoryTreeItem* holderOf(const TRepositoryNode& node) const;

    // A folder takes the text as its name; a part also has its file rewritten. False (with the
    // reason) when the file could not be written.
    bool rename(const TRepositoryNode& node, const QString& text, QString* error);

    // Sorts the parts of the folder that shows the node by name, in the order of their UTF-16
    // code units; equal names keep their order.
    void sort(const TRepositoryNode& node);

    // Not the first / last item that its folder shows.
    bool canMoveUp(const TRepositoryNode& node) const;
    bool canMoveDown(const TRepositoryNode& node) const;
    // Swap with the neighbour in the folder's list of folders or of parts; false when the node is
    // first / last in that list (a part below the folders does not pass above them).
    bool moveUp(const TRepositoryNode& node);
    bool moveDown(const TRepositoryNode& node);

    // A new collapsed folder "New Folder<n>" (the smallest n >= 1 no folder of the tree has) in
    // the node's folder, or in the node itself when it is a folder (the root for no node).
    TRepositoryTreeItem* newFolder(const TRepositoryNode& current);

    // Deletes the parts and folders of the selection, everything inside the folders included,
    // each once: a node inside another selected folder goes with that folder. A part whose file
    // could not be removed stays, and so does every folder holding it; what could not be deleted
    // is returned in plain words.
    QStringList remove(const std::vector<TRepositoryNode>& selection);

    // The destination folder for a click on the node in move mode: the folder itself, or the
    // folder showing the part.
    TRepositoryTreeItem* destinationOf(const TRepositoryNode& clicked) const;
    // No moved folder is the destination or holds it.
    bool checkNoLoop(const std::vector<TRepositoryNode>& moved,
                     const TRepositoryTreeItem* destination) const;
    // Appends the nodes, in order, to the destination's folders and parts; false (nothing moved)
    // when a folder would move into itself or below itself.
    bool move(const std::vector<TRepositoryNode>& moved, TRepositoryTreeItem* destination);

    bool indexChanged() const { return FIndexChanged; }
    void clearIndexChanged() { FIndexChanged = false; }

  private:
    // Deletes the folder's contents; true when nothing is left in it.
    bool removeFolderContents(TRepositoryTreeItem& folder, QStringList& problems);
    void removePart(TKV_Path* part, QStringList& problems);

    TTemplateRepository& FRepository;
    bool FIndexChanged = false;
};
