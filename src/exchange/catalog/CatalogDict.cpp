/*
 * Keeps the shops in a list that owns them, and beside it a hash from leather GUID to plain
 * pointers into that list. Adding a shop registers its leathers, first come first kept; taking out
 * a leather, brand or shop drops its entries and hands each GUID to another leather that shares
 * it, if there is one. Since the hash owns nothing, entries have to be dropped before their
 * leathers are freed. Loading and importing both build a complete shop from JSON first and pass it
 * to addShop only once it was read.
 */
#include "exchange/catalog/CatalogDict.h"

#include "exchange/catalog/CatalogTexture.h"
#include "platform/AtomicFile.h"
#include "platform/Guid.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <algorithm>

// Compares addresses, not GUIDs, so two shop objects with the same GUID count as different shops.
// Null gives -1, because addShop lets no null into the list.
int TKV_CatalogDict::indexOfShop(const TKV_CatalogShop* shop) const
{
    for (size_t i = 0; i < FShops.size(); ++i)
        if (FShops[i].get() == shop)
            return int(i);
    return -1;
}

TKV_CatalogShop* TKV_CatalogDict::addShop(std::unique_ptr<TKV_CatalogShop> shop)
{
    // The plain pointer is taken first because the move below empties `shop`; the shop itself
    // stays at the same address.
    TKV_CatalogShop* added = shop.get();
    if (!added)
        return nullptr;
    if (indexOfShop(added) < 0)
        FShops.push_back(std::move(shop));
    for (const auto& group : added->Items)
        for (const auto& item : group->Items)
            registerItem(item.get());
    return added;
}

void TKV_CatalogDict::registerItem(TKV_Catalog* item)
{
    // An existing entry is never overwritten, so a second leather with a GUID already taken stays
    // in its brand but is not found until the first one is unregistered.
    if (item && !FDict.contains(item->FGUID))
        FDict.insert(item->FGUID, item);
}

TKV_Catalog* TKV_CatalogDict::findCatalogItem(const QUuid& guid) const
{
    return FDict.value(guid, nullptr);
}

// Searches in display order, so of several shops with one GUID the first in the list is returned.
// Loading does not merge such shops; only importing looks for an installed one.
TKV_CatalogShop* TKV_CatalogDict::findShopByGUID(const QUuid& guid) const
{
    for (const auto& shop : FShops)
        if (shop->FGUID == guid)
            return shop.get();
    return nullptr;
}

void TKV_CatalogDict::unregister(const TKV_Catalog* item)
{
    if (!item)
        return;
    // The entry goes only if it points to this very leather.
    const auto it = FDict.constFind(item->FGUID);
    // Another leather of the same GUID (in another shop) keeps its entry.
    if (it == FDict.constEnd() || it.value() != item)
        return;
    FDict.remove(item->FGUID);
    // A leather of that GUID elsewhere in the catalog is found from now on. The leather being
    // removed may still sit in its brand, so it is skipped.
    for (const auto& shop : FShops)
        for (const auto& group : shop->Items)
            for (const auto& other : group->Items)
                if (other.get() != item && other->FGUID == item->FGUID) {
                    // The first match in display order takes over and the search ends. If shops A,
                    // B and C each hold a leather of one GUID and A's is unregistered, B's is
                    // found from now on and C's stays hidden.
                    FDict.insert(other->FGUID, other.get());
                    return;
                }
}

// Call this while the leather still exists, since its GUID is read to find the entry.
void TKV_CatalogDict::deleteCatalog(const TKV_Catalog* item)
{
    unregister(item);
}

void TKV_CatalogDict::deleteGroup(const TKV_CatalogGroup* group)
{
    if (!group)
        return;
    // The brand may still be in its shop: its own leathers must not take the entries back.
    std::vector<const TKV_Catalog*> leaving;
    for (const auto& item : group->Items)
        leaving.push_back(item.get());
    for (const TKV_Catalog* item : leaving) {
        // A leather that shares its GUID with an earlier one may own no entry; then there is
        // nothing to drop or hand over.
        const auto it = FDict.constFind(item->FGUID);
        if (it == FDict.constEnd() || it.value() != item)
            continue;
        FDict.remove(item->FGUID);
        for (const auto& shop : FShops)
            for (const auto& otherGroup : shop->Items) {
                // Skips the whole brand, not just the one leather: with two leathers of the same
                // GUID in it, the second would otherwise inherit the entry although it is leaving
                // too.
                if (otherGroup.get() == group)
                    continue;
                for (const auto& other : otherGroup->Items)
                    if (other->FGUID == item->FGUID && !FDict.contains(other->FGUID))
                        FDict.insert(other->FGUID, other.get());
            }
    }
}

std::unique_ptr<TKV_CatalogShop> TKV_CatalogDict::deleteShop(const TKV_CatalogShop* shop)
{
    // Null or an unknown shop ends here, so importCatalogShop can pass on what findShopByGUID
    // returned without testing it.
    const int index = indexOfShop(shop);
    if (index < 0)
        return nullptr;
    std::unique_ptr<TKV_CatalogShop> taken = std::move(FShops[size_t(index)]);
    FShops.erase(FShops.begin() + index);
    // Out of the list first, so that no leather of this shop is registered again.
    for (const auto& group : taken->Items)
        deleteGroup(group.get());
    return taken;
}

// ---- files ----

QByteArray TKV_CatalogDict::shopsFileBytes(const QString& appVersion) const
{
    TJsonWriter json;
    json.beginObject();
    writeFileMeta(json, QStringLiteral("Tandrel_CatalogShops"), appVersion);
    json.key(u"Shops");
    json.beginArray();
    for (const auto& shop : FShops)
        shop->toJson(json);
    json.endArray();
    json.endObject();
    return json.finish(true);
}

bool TKV_CatalogDict::saveShops(const QString& filename, const QString& appVersion,
                                QString* error) const
{
    return writeFileAtomically(filename, shopsFileBytes(appVersion), error);
}

TCatalogLoadResult TKV_CatalogDict::loadShops(const QString& filename)
{
    QString error;
    // A file that cannot be read gives a damaged result with one problem line and leaves the
    // catalog as it was.
    const std::optional<QByteArray> bytes = readFileLimited(filename, kMaxFileBytes, &error);
    if (!bytes) {
        TCatalogLoadResult result;
        result.Damaged = true;
        result.Problems.append(error);
        return result;
    }
    return loadShopsFromBytes(*bytes);
}

// Adds to the shops already in the catalog and clears nothing first. One bad shop does not stop
// the loop; only a missing root object or shop list ends the loading early.
TCatalogLoadResult TKV_CatalogDict::loadShopsFromBytes(const QByteArray& bytes)
{
    TCatalogLoadResult result;
    QString error;
    const std::optional<QJsonDocument> document = parseJsonDocument(bytes, &error);
    if (!document || !document->isObject()) {
        result.Damaged = true;
        result.Problems.append(document ? QStringLiteral("The file is not a JSON object.")
                                        : error);
        return result;
    }
    const QJsonValue shops = document->object().value(QLatin1String("Shops"));
    if (!shops.isArray()) {
        result.Damaged = true;
        result.Problems.append(QStringLiteral("The file holds no list of shops."));
        return result;
    }
    for (const QJsonValue& value : shops.toArray()) {
        auto shop = std::make_unique<TKV_CatalogShop>();
        QString why;
        TCatalogProblems problems;
        const bool read = value.isObject() && shop->loadJson(value.toObject(), &why, &problems);
        result.Problems.append(problems.Lines);
        if (!read) {
            const QString name = value.toObject().value(QLatin1String("Name")).toString();
            // Both texts go into one arg call, which fills the places in a single pass, so a shop
            // name containing "%2" is not taken for a place holder.
            result.Problems.append(
                QStringLiteral("The shop \"%1\" was left out: %2")
                    .arg(name.left(60),
                         value.isObject() ? why : QStringLiteral("it is not an object.")));
            result.Damaged = true;
            continue;
        }
        // The shop loads, but something inside it was left out, so the catalog in memory now holds
        // less than the file.
        if (!problems.isEmpty())
            result.Damaged = true;
        addShop(std::move(shop));
        ++result.ShopsLoaded;
    }
    return result;
}

// Holds a single object under "shop", where the catalog file has an array under "Shops"; neither
// reader accepts the other's text.
QByteArray TKV_CatalogDict::exchangeFileBytes(const TKV_CatalogShop& shop,
                                              const QString& appVersion)
{
    TJsonWriter json;
    json.beginObject();
    writeFileMeta(json, QStringLiteral("Tandrel_Catalog_Data"), appVersion);
    json.key(u"shop");
    shop.toJson(json);
    json.endObject();
    return json.finish(true);
}

namespace {

// The leathers of `own` whose GUIDs `offered` does not hold.
int leathersLacking(const TKV_CatalogShop& own, const TKV_CatalogShop& offered)
{
    // With own leathers A, B, C and offered B, C, D the result is 1, for A. What only the offered
    // shop holds does not count.
    QSet<QUuid> kept;
    for (const auto& group : offered.Items)
        for (const auto& item : group->Items)
            kept.insert(item->FGUID);
    int lost = 0;
    for (const auto& group : own.Items)
        for (const auto& item : group->Items)
            if (!kept.contains(item->FGUID))
                ++lost;
    return lost;
}

// Names the textures of the shop that cannot be shown; their leathers keep them as stored.
void checkTextures(const TKV_CatalogShop& shop, TCatalogProblems& problems)
{
    for (const auto& group : shop.Items)
        for (const auto& item : group->Items) {
            QString why;
            // Only reports: the leather and its stored text stay unchanged, so the import goes on.
            if (item->hasTexture() && !catalogtexture::check(item->storedTexture(), &why)) {
                ++problems.TexturesNotShown;
                problems.Lines.append(
                    QStringLiteral("The texture of leather \"%1\" cannot be shown: %2")
                        .arg(item->FName.left(60), why));
            }
        }
}

} // namespace

TCatalogImport TKV_CatalogDict::importCatalogShop(const QByteArray& text,
                                                  const TConfirmReplaceOwnShop& confirm)
{
    // The result starts as Invalid, so the early returns below only need to set the error text.
    TCatalogImport result;
    QString why;
    const std::optional<QJsonDocument> document =
        parseJsonDocument(text, &why, TTextEncodings::ByByteOrderMark);
    if (!document || !document->isObject()) {
        result.Error = document ? QStringLiteral("The catalog data is not a JSON object.") : why;
        return result;
    }
    const QJsonValue shopValue = document->object().value(QLatin1String("shop"));
    if (!shopValue.isObject()) {
        result.Error = QStringLiteral("The catalog data holds no shop.");
        return result;
    }
    auto shop = std::make_unique<TKV_CatalogShop>();
    if (!shop->loadJson(shopValue.toObject(), &why, &result.Problems)) {
        result.Error = why;
        return result;
    }
    result.ShopName = shop->FName;
    TKV_CatalogShop* installed = findShopByGUID(shop->FGUID);
    // Installed version 3 against offered 3 or 2 stops here, while offered 4 goes on to replace
    // it. An installed version of 0 or less never stops here, whatever is offered.
    if (installed && installed->FVersion > 0 && installed->FVersion >= shop->FVersion) {
        result.Result = TCatalogInstall::AlreadyInstalled;
        return result;
    }
    // A shop the user made may hold leathers added since the file was written.
    if (installed && installed->FVersion <= 0 && confirm) {
        const int lost = leathersLacking(*installed, *shop);
        // Asks only when something would be lost. Up to this point the catalog is untouched, so a
        // refusal needs nothing undone.
        if (lost > 0 && !confirm(*installed, *shop, lost)) {
            result.Result = TCatalogInstall::KeptOwnShop;
            return result;
        }
    }
    checkTextures(*shop, result.Problems);
    // The old shop leaves before the new one is added, so its entries are free for the new
    // leathers of the same GUIDs. Ownership moves into the result, which keeps the old leathers
    // alive for whoever still shows them.
    result.Replaced = deleteShop(installed);
    addShop(std::move(shop));
    result.Result = TCatalogInstall::Installed;
    return result;
}

QString catalogExportFileName(const TKV_CatalogShop& shop)
{
    QString name = QStringLiteral("tandrel_app_catalog_") + guidtext::toText(shop.FGUID) +
                   QLatin1Char('_') + shop.FName + QStringLiteral(".ctlg");
    static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
    // Runs over the whole name, not just the shop's part. A shop called "Hides/Co: 1" ends up as
    // "Hides_Co_ 1"; control characters are replaced too.
    for (QChar& c : name)
        if (c.unicode() < 32 || c.unicode() == 127 || kForbidden.contains(c))
            c = u'_';
    return name;
}
