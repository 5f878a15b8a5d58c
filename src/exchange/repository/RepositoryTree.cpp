/*
 * Holds the folder tree of the repository, searches and changes it, and converts it to and from
 * JSON; it also reads the ids of the index. A folder owns its sub-folders but only points at its
 * parts, which belong to the parts list. While loading, one TTreeLoad is handed down through the
 * whole recursion, so repeated folder ids and parts are noticed across all folders. Ids of parts
 * that could not be read are kept with the id they followed, and withKeptIds puts them back in
 * place on writing.
 */
#include "exchange/repository/RepositoryTree.h"

#include "model/shape/KV_Path.h"
#include "platform/Guid.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"

#include <QJsonArray>
#include <algorithm>

namespace {

// Deeper folder objects are left out: no user files folders this deep, and the reader's stack
// stays bounded whatever the file holds.
constexpr int kMaxTreeDepth = 64;

} // namespace

// A new folder gets a fresh ID at once; loadJson replaces it by the stored one. The parts list is
// not owned and may be null.
TRepositoryTreeItem::TRepositoryTreeItem(const TParts* partsList)
    : FID(guidtext::newGuidText()), FPartsList(partsList)
{
}

TRepositoryTreeItem::~TRepositoryTreeItem() = default;

// Searches depth first below this folder and returns the first match; the folder it is called on
// is not tested itself.
TRepositoryTreeItem* TRepositoryTreeItem::findTreeItemByID(const QString& id) const
{
    for (const auto& item : FTreeItems) {
        if (item->FID == id)
            return item.get();
        if (TRepositoryTreeItem* found = item->findTreeItemByID(id))
            return found;
    }
    return nullptr;
}

TRepositoryTreeItem* TRepositoryTreeItem::findTreeItemByName(const QString& name) const
{
    for (const auto& item : FTreeItems) {
        if (item->FName == name)
            return item.get();
        if (TRepositoryTreeItem* found = item->findTreeItemByName(name))
            return found;
    }
    return nullptr;
}

// Unlike the searches by ID and name, this one starts with the folder's own parts, so the result
// can be the folder it is called on.
TRepositoryTreeItem* TRepositoryTreeItem::findTreeItemByShape(const TKV_Path* shape) const
{
    if (std::find(FShapes.begin(), FShapes.end(), shape) != FShapes.end())
        return const_cast<TRepositoryTreeItem*>(this);
    for (const auto& item : FTreeItems) {
        if (TRepositoryTreeItem* found = item->findTreeItemByShape(shape))
            return found;
    }
    return nullptr;
}

// Gives null for the folder it is called on, as well as for one that is not below it; takeTreeItem
// therefore cannot take the root out of its own tree.
TRepositoryTreeItem* TRepositoryTreeItem::findParentTreeItem(const TRepositoryTreeItem* item) const
{
    for (const auto& child : FTreeItems) {
        if (child.get() == item)
            return const_cast<TRepositoryTreeItem*>(this);
        if (TRepositoryTreeItem* found = child->findParentTreeItem(item))
            return found;
    }
    return nullptr;
}

TKV_Path* TRepositoryTreeItem::findShapeFromPartsList(const QString& guidText) const
{
    if (!FPartsList)
        return nullptr;
    for (const auto& part : *FPartsList) {
        if (guidtext::toText(part->GUID()) == guidText)
            return part.get();
    }
    return nullptr;
}

// Takes the part out of the folder that holds it, at whatever depth. Only the pointer goes; the
// part itself lives on in its owner.
bool TRepositoryTreeItem::removeShape(const TKV_Path* shape)
{
    TRepositoryTreeItem* holder = findTreeItemByShape(shape);
    if (!holder)
        return false;
    auto& shapes = holder->FShapes;
    shapes.erase(std::find(shapes.begin(), shapes.end(), shape));
    return true;
}

std::unique_ptr<TRepositoryTreeItem>
TRepositoryTreeItem::takeTreeItem(const TRepositoryTreeItem* item)
{
    TRepositoryTreeItem* parent = findParentTreeItem(item);
    if (!parent)
        return nullptr;
    auto& items = parent->FTreeItems;
    auto it = std::find_if(items.begin(), items.end(),
                           [item](const auto& child) { return child.get() == item; });
    // The pointer is moved out before the erase, which would otherwise destroy the folder with
    // everything below it. The caller now owns the whole branch.
    std::unique_ptr<TRepositoryTreeItem> taken = std::move(*it);
    items.erase(it);
    return taken;
}

// A folder counts as containing itself, so one call covers both "is it" and "is it below".
bool TRepositoryTreeItem::contains(const TRepositoryTreeItem* item) const
{
    return item == this || findParentTreeItem(item) != nullptr;
}

void TRepositoryTreeItem::toJson(TJsonWriter& out) const
{
    out.beginObject();
    out.key(u"name");
    out.string(FName);
    out.key(u"id");
    out.string(FID);
    out.key(u"exp");
    out.boolean(FIsExpanded);
    out.key(u"shapes");
    out.beginArray();
    QStringList shapes;
    for (const TKV_Path* part : FShapes)
        shapes << guidtext::toText(part->GUID());
    // Writes the ids of unread parts too; otherwise saving the tree would lose their place in the
    // folder.
    for (const QString& id : withKeptIds(shapes, FUnreadParts))
        out.string(id);
    out.endArray();
    out.key(u"subTreeItems");
    out.beginArray();
    for (const auto& item : FTreeItems)
        item->toJson(out);
    out.endArray();
    out.endObject();
}

namespace {

// The "exp" key is not required: without a boolean there, the folder keeps its default state.
bool isFolderObject(const QJsonObject& jo)
{
    return jo.value(QLatin1String("name")).isString() && jo.value(QLatin1String("id")).isString() &&
           jo.value(QLatin1String("shapes")).isArray() &&
           jo.value(QLatin1String("subTreeItems")).isArray();
}

} // namespace

bool TRepositoryTreeItem::loadJson(const QJsonObject& jo, TTreeLoad& load, int depth)
{
    // Checked before anything is changed, so a false result leaves both this folder and the shared
    // load state as they were.
    if (!isFolderObject(jo))
        return false;
    FName = jo.value(QLatin1String("name")).toString();
    FID = jo.value(QLatin1String("id")).toString();
    // The first folder read with an ID keeps it and a later one gets a new ID, because searches by
    // ID would only reach the first.
    if (load.folderIds.contains(FID)) {
        FID = guidtext::newGuidText();
        ++load.repeatedFolderIds;
    }
    load.folderIds.insert(FID);
    const QJsonValue exp = jo.value(QLatin1String("exp"));
    if (exp.isBool())
        FIsExpanded = exp.toBool();
    // The last id kept from this list, used as the anchor for an unread one. For A, X, B with X
    // unread, X is stored as following A, and toJson writes A, X, B again. An unread id at the
    // start has an empty anchor.
    QString previous;
    for (const QJsonValue& value : jo.value(QLatin1String("shapes")).toArray()) {
        const QString id = value.toString();
        if (TKV_Path* part = load.byGuid.value(id, nullptr)) {
            // The set spans the whole tree, so a part is filed in one folder only: the first that
            // lists it, a folder's own list being read before its sub-folders.
            if (load.filed.insert(part).second) {
                FShapes.push_back(part);
                previous = id;
            } else {
                ++load.repeatedParts;
            }
            continue;
        }
        const QString key = id.toUpper();
        // An id that is neither a loaded part nor a known unread one is dropped here and is not
        // written back.
        if (!load.unread.contains(key))
            continue;
        if (load.filedUnread.contains(key)) {
            ++load.repeatedParts;
            continue;
        }
        load.filedUnread.insert(key);
        FUnreadParts.push_back({id, previous});
        previous = id;
    }
    for (const QJsonValue& sub : jo.value(QLatin1String("subTreeItems")).toArray()) {
        auto item = std::make_unique<TRepositoryTreeItem>(FPartsList);
        // A folder too deep or malformed is dropped with everything below it and adds one to the
        // count. If the root is at depth 0, folders down to depth 63 are read.
        if (depth + 1 < kMaxTreeDepth && sub.isObject() &&
            item->loadJson(sub.toObject(), load, depth + 1))
            FTreeItems.push_back(std::move(item));
        else
            ++load.skipped;
    }
    return true;
}

// On failure the root is unchanged, since the JSON and its outermost object are checked before any
// field is set. The error pointer may be null.
bool readRepositoryTree(const QByteArray& bytes, TRepositoryTreeItem& root, TTreeLoad& load,
                        QString* error)
{
    const std::optional<QJsonDocument> document = parseJsonDocument(bytes, error);
    if (!document)
        return false;
    if (!document->isObject() || !root.loadJson(document->object(), load)) {
        if (error)
            *error = QStringLiteral("it is not a folder tree");
        return false;
    }
    return true;
}

// Turns down empty ids and those with a slash, a backslash or two dots in a row, so "A..B" fails
// as well.
bool isSafeRepositoryId(const QString& id)
{
    return !id.isEmpty() && !id.contains(u'/') && !id.contains(u'\\') &&
           !id.contains(QLatin1String(".."));
}

QStringList repositoryIndexIds(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    // A byte order mark still in the text would stick to the first id, as trimming removes only
    // white space. The trimming below also takes off the "\r" of Windows line ends.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList ids;
    for (QStringView line : QStringView(text).split(u'\n')) {
        const QString id = line.trimmed().toString();
        if (isSafeRepositoryId(id))
            ids << id;
    }
    return ids;
}

// Weaves the kept ids back in behind their anchors. With ids A, B and kept X after A, Y after X
// and Z after a missing Q, the result is A, X, Y, B, Z.
QStringList withKeptIds(const QStringList& ids, const std::vector<TKeptPartId>& kept)
{
    if (kept.empty())
        return ids;
    QHash<QString, std::vector<size_t>> followers;
    for (size_t i = 0; i < kept.size(); ++i)
        followers[kept[i].after].push_back(i);
    std::vector<bool> placed(kept.size(), false);
    QStringList out;
    // Depth first, without recursion: an id, then what follows it, then what follows that.
    std::vector<QString> stack;
    const auto pushFollowers = [&](const QString& id) {
        const auto it = followers.constFind(id);
        if (it == followers.cend())
            return;
        // Pushed in reverse so that they come off the stack in their stored order. Marking them as
        // placed on pushing ensures that each entry is written once, even if anchors form a
        // circle.
        for (auto i = it->crbegin(); i != it->crend(); ++i) {
            if (!placed[*i]) {
                placed[*i] = true;
                stack.push_back(kept[*i].id);
            }
        }
    };
    const auto putFollowers = [&](const QString& id) {
        pushFollowers(id);
        while (!stack.empty()) {
            const QString next = stack.back();
            stack.pop_back();
            out << next;
            pushFollowers(next);
        }
    };
    // Entries with an empty anchor stood first in their list, so they go out before all the
    // others.
    putFollowers(QString());
    for (const QString& id : ids) {
        out << id;
        putFollowers(id);
    }
    // What is left has an anchor that was never written, for instance a part since removed, or
    // belongs to a circle such as X after Y and Y after X. It goes to the end, followed by its own
    // followers, so no kept id is lost.
    for (size_t i = 0; i < kept.size(); ++i) {
        if (!placed[i]) {
            placed[i] = true;
            out << kept[i].id;
            putFollowers(kept[i].id);
        }
    }
    return out;
}
