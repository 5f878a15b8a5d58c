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

TRepositoryTreeItem::TRepositoryTreeItem(const TParts* partsList)
    : FID(guidtext::newGuidText()), FPartsList(partsList)
{
}

TRepositoryTreeItem::~TRepositoryTreeItem() = default;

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
    std::unique_ptr<TRepositoryTreeItem> taken = std::move(*it);
    items.erase(it);
    return taken;
}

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
    for (const TKV_Path* part : FShapes)
        out.string(guidtext::toText(part->GUID()));
    out.endArray();
    out.key(u"subTreeItems");
    out.beginArray();
    for (const auto& item : FTreeItems)
        item->toJson(out);
    out.endArray();
    out.endObject();
}

namespace {

bool isFolderObject(const QJsonObject& jo)
{
    return jo.value(QLatin1String("name")).isString() && jo.value(QLatin1String("id")).isString() &&
           jo.value(QLatin1String("shapes")).isArray() &&
           jo.value(QLatin1String("subTreeItems")).isArray();
}

} // namespace

bool TRepositoryTreeItem::loadJson(const QJsonObject& jo, const QHash<QString, TKV_Path*>& byGuid,
                                   std::unordered_set<const TKV_Path*>& filed, int& skipped,
                                   int depth)
{
    if (!isFolderObject(jo))
        return false;
    FName = jo.value(QLatin1String("name")).toString();
    FID = jo.value(QLatin1String("id")).toString();
    const QJsonValue exp = jo.value(QLatin1String("exp"));
    if (exp.isBool())
        FIsExpanded = exp.toBool();
    for (const QJsonValue& id : jo.value(QLatin1String("shapes")).toArray()) {
        TKV_Path* part = byGuid.value(id.toString(), nullptr);
        if (part && filed.insert(part).second)
            FShapes.push_back(part);
    }
    for (const QJsonValue& sub : jo.value(QLatin1String("subTreeItems")).toArray()) {
        auto item = std::make_unique<TRepositoryTreeItem>(FPartsList);
        if (depth + 1 < kMaxTreeDepth && sub.isObject() &&
            item->loadJson(sub.toObject(), byGuid, filed, skipped, depth + 1))
            FTreeItems.push_back(std::move(item));
        else
            ++skipped;
    }
    return true;
}

bool readRepositoryTree(const QByteArray& bytes, TRepositoryTreeItem& root,
                        const QHash<QString, TKV_Path*>& byGuid,
                        std::unordered_set<const TKV_Path*>& filed, int& skipped, QString* error)
{
    const std::optional<QJsonDocument> document = parseJsonDocument(bytes, error);
    if (!document)
        return false;
    if (!document->isObject() || !root.loadJson(document->object(), byGuid, filed, skipped)) {
        if (error)
            *error = QStringLiteral("it is not a folder tree");
        return false;
    }
    return true;
}

bool isSafeRepositoryId(const QString& id)
{
    return !id.isEmpty() && !id.contains(u'/') && !id.contains(u'\\') &&
           !id.contains(QLatin1String(".."));
}

QStringList repositoryIndexIds(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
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
