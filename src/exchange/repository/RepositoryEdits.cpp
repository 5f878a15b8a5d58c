/*
 * Carries out the user's changes to the tree of template parts: renaming, sorting, reordering,
 * adding, removing and moving. A node stands for a part or a folder, and most operations begin by
 * finding the folder that holds it. Folders are owned by their parent's list, so taking one out
 * hands over its ownership, while parts are listed as plain pointers and moving one only shifts a
 * pointer.
 */
#include "exchange/repository/RepositoryEdits.h"

#include "exchange/repository/TemplateRepository.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

namespace {

// Taking the address of the dereferenced element works for plain and owning pointers alike, so one
// search serves both the parts and the subfolders. Gives -1 when the item is not in the list.
template <class List, class Item> int positionIn(const List& list, const Item* item)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (&*list[i] == item)
            return int(i);
    }
    return -1;
}

} // namespace

// For a folder this is its parent, not the folder itself; a node with neither part nor folder has
// no holder.
TRepositoryTreeItem* TRepositoryEdits::holderOf(const TRepositoryNode& node) const
{
    TRepositoryTreeItem& root = FRepository.root();
    if (node.part)
        return root.findTreeItemByShape(node.part);
    if (node.folder)
        return root.findParentTreeItem(node.folder);
    return nullptr;
}

// Only renaming a part can fail, as it goes through the repository; a folder just takes the new
// text.
bool TRepositoryEdits::rename(const TRepositoryNode& node, const QString& text, QString* error)
{
    if (node.part)
        return FRepository.renamePart(*node.part, text, error);
    if (node.folder)
        node.folder->FName = text;
    return true;
}

void TRepositoryEdits::sort(const TRepositoryNode& node)
{
    TRepositoryTreeItem* folder = holderOf(node);
    if (!folder)
        return;
    // A stable sort keeps parts of the same name in their present order. QString compares by code
    // unit, so "Z" comes before "a". Subfolders keep their places.
    std::stable_sort(folder->FShapes.begin(), folder->FShapes.end(),
                     [](const TKV_Path* a, const TKV_Path* b) { return a->Name() < b->Name(); });
    FIndexChanged = true;
}

bool TRepositoryEdits::canMoveUp(const TRepositoryNode& node) const
{
    const TRepositoryTreeItem* holder = holderOf(node);
    if (!holder)
        return false;
    // Folders count as standing above the parts of the same holder, so even the first part has
    // something above it when there are subfolders.
    if (node.part)
        return !holder->FTreeItems.empty() || positionIn(holder->FShapes, node.part) > 0;
    return positionIn(holder->FTreeItems, node.folder) > 0;
}

bool TRepositoryEdits::canMoveDown(const TRepositoryNode& node) const
{
    const TRepositoryTreeItem* holder = holderOf(node);
    if (!holder)
        return false;
    if (node.part)
        return positionIn(holder->FShapes, node.part) + 1 < int(holder->FShapes.size());
    // The counterpart of the rule for parts: the last folder still has something below it when the
    // holder has parts.
    return positionIn(holder->FTreeItems, node.folder) + 1 < int(holder->FTreeItems.size()) ||
           !holder->FShapes.empty();
}

bool TRepositoryEdits::moveUp(const TRepositoryNode& node)
{
    TRepositoryTreeItem* holder = holderOf(node);
    if (!holder || !canMoveUp(node))
        return false;
    FIndexChanged = true;
    if (node.part) {
        const int i = positionIn(holder->FShapes, node.part);
        // Needed although canMoveUp agreed: beside subfolders it is true for the part at index 0
        // too, and the swap would reach index -1.
        if (i <= 0)
            return false;
        std::swap(holder->FShapes[i], holder->FShapes[i - 1]);
        return true;
    }
    const int i = positionIn(holder->FTreeItems, node.folder);
    // Here canMoveUp has already made sure that i is above 0.
    std::swap(holder->FTreeItems[i], holder->FTreeItems[i - 1]);
    return true;
}

bool TRepositoryEdits::moveDown(const TRepositoryNode& node)
{
    TRepositoryTreeItem* holder = holderOf(node);
    if (!holder)
        return false;
    FIndexChanged = true;
    if (node.part) {
        const int i = positionIn(holder->FShapes, node.part);
        if (i + 1 >= int(holder->FShapes.size()))
            return false;
        std::swap(holder->FShapes[i], holder->FShapes[i + 1]);
        return true;
    }
    const int i = positionIn(holder->FTreeItems, node.folder);
    // canMoveDown is also true for the last folder when parts follow, but folders swap only among
    // themselves, so the bound is tested here.
    if (i + 1 >= int(holder->FTreeItems.size()))
        return false;
    std::swap(holder->FTreeItems[i], holder->FTreeItems[i + 1]);
    return true;
}

TRepositoryTreeItem* TRepositoryEdits::newFolder(const TRepositoryNode& current)
{
    TRepositoryTreeItem& root = FRepository.root();
    // The new folder goes into the current folder, else beside the current part, else into the
    // root.
    TRepositoryTreeItem* parent = current.folder ? current.folder : holderOf(current);
    if (!parent)
        parent = &root;
    // The search covers the tree from the root, not just the parent. With "New Folder1" and "New
    // Folder3" present, n stops at 2.
    int n = 1;
    while (root.findTreeItemByName(QStringLiteral("New Folder%1").arg(n)))
        ++n;
    auto folder = std::make_unique<TRepositoryTreeItem>(&FRepository.parts());
    folder->FName = QStringLiteral("New Folder%1").arg(n);
    parent->FTreeItems.push_back(std::move(folder));
    if (current.folder)
        current.folder->FIsExpanded = true;
    // `folder` is empty after the move, so the pointer is taken from the list. It stays valid when
    // the list grows, because the list holds owning pointers.
    return parent->FTreeItems.back().get();
}

// A failure is noted instead of ending the work, so the remaining parts are still tried.
void TRepositoryEdits::removePart(TKV_Path* part, QStringList& problems)
{
    QString error;
    if (FRepository.deletePart(part, &error))
        FIndexChanged = true;
    else
        problems << error;
}

bool TRepositoryEdits::removeFolderContents(TRepositoryTreeItem& folder, QStringList& problems)
{
    // Works from the deepest level up: a subfolder is freed only if everything in it went. One
    // part that cannot be deleted therefore keeps every folder above it, up to the selected one.
    std::erase_if(folder.FTreeItems, [this, &problems](const auto& sub) {
        return removeFolderContents(*sub, problems);
    });
    // The loop runs over a copy because deleting a part alters the folder's own list.
    const std::vector<TKV_Path*> parts = folder.FShapes;
    for (TKV_Path* part : parts)
        removePart(part, problems);
    return folder.FTreeItems.empty() && folder.FShapes.empty();
}

QStringList TRepositoryEdits::remove(const std::vector<TRepositoryNode>& selection)
{
    TRepositoryTreeItem& root = FRepository.root();
    std::vector<TRepositoryTreeItem*> folders;
    for (const TRepositoryNode& node : selection) {
        // The root cannot be removed, and selecting it does not count as selecting what lies under
        // it.
        if (node.folder && node.folder != &root)
            folders.push_back(node.folder);
    }
    // A node inside a selected folder goes with that folder, so nothing is freed twice.
    auto insideSelectedFolder = [&folders](const TRepositoryTreeItem* holder,
                                           const TRepositoryTreeItem* self) {
        // `self` is passed over so that a folder does not count as lying inside itself; parts pass
        // null and are tested against every selected folder. With folder A, its subfolder B and a
        // part in B selected, only A remains to be removed.
        return std::any_of(folders.begin(), folders.end(), [&](const TRepositoryTreeItem* f) {
            return f != self && holder && f->contains(holder);
        });
    };
    // Both lists are completed before the first deletion, since the checks follow pointers that a
    // deletion may free.
    std::vector<TKV_Path*> parts;
    std::vector<TRepositoryTreeItem*> topFolders;
    for (const TRepositoryNode& node : selection) {
        if (node.part) {
            TRepositoryTreeItem* holder = root.findTreeItemByShape(node.part);
            if (holder && !insideSelectedFolder(holder, nullptr) &&
                std::find(parts.begin(), parts.end(), node.part) == parts.end())
                parts.push_back(node.part);
        }
    }
    for (TRepositoryTreeItem* folder : folders) {
        if (!insideSelectedFolder(folder, folder) &&
            std::find(topFolders.begin(), topFolders.end(), folder) == topFolders.end())
            topFolders.push_back(folder);
    }
    QStringList problems;
    for (TKV_Path* part : parts)
        removePart(part, problems);
    for (TRepositoryTreeItem* folder : topFolders) {
        if (removeFolderContents(*folder, problems))
            root.takeTreeItem(folder); // freed here
    }
    return problems;
}

// A part stands for the folder it lies in. The result is null for an empty node, which move
// refuses.
TRepositoryTreeItem* TRepositoryEdits::destinationOf(const TRepositoryNode& clicked) const
{
    if (clicked.folder)
        return clicked.folder;
    return holderOf(clicked);
}

bool TRepositoryEdits::checkNoLoop(const std::vector<TRepositoryNode>& moved,
                                   const TRepositoryTreeItem* destination) const
{
    // A folder put below itself would be cut off from the root together with its contents.
    return std::none_of(moved.begin(), moved.end(), [destination](const TRepositoryNode& node) {
        return node.folder && node.folder->contains(destination);
    });
}

bool TRepositoryEdits::move(const std::vector<TRepositoryNode>& moved,
                            TRepositoryTreeItem* destination)
{
    // The whole selection is checked before the first node is touched, so a refused move changes
    // nothing.
    if (!destination || !checkNoLoop(moved, destination))
        return false;
    TRepositoryTreeItem& root = FRepository.root();
    for (const TRepositoryNode& node : moved) {
        if (node.part) {
            // Removing comes before appending, so the part is not listed twice, and one already in
            // the destination goes to its end.
            if (root.removeShape(node.part))
                destination->FShapes.push_back(node.part);
        } else if (node.folder && node.folder != destination && node.folder != &root) {
            // `taken` owns the folder between the two lists; a folder not found in the tree is
            // passed over.
            if (auto taken = root.takeTreeItem(node.folder))
                destination->FTreeItems.push_back(std::move(taken));
        }
    }
    destination->FIsExpanded = true;
    return true;
}
