#pragma once

#include "exchange/catalog/CatalogItems.h"
#include "exchange/catalog/CatalogTextures.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <vector>

// What reading the catalog file found.
struct TCatalogLoadResult {
    int ShopsLoaded = 0;
    // The file held something that was left out or could not be read; the other shops loaded.
    bool Damaged = false;
    // One line per fault, in plain words.
    QStringList Problems;
};

// What installing a shop catalog from exchange text did.
enum class TCatalogInstall {
    Installed,        // the shop was added, replacing an older one of the same GUID
    AlreadyInstalled, // an installed shop of that GUID is as new or newer; nothing changed
    KeptOwnShop,      // the user kept their own shop of that GUID; nothing changed
    Invalid           // the text holds no readable shop; nothing changed
};

// What installing a shop catalog found and did.
struct TCatalogImport {
    TCatalogInstall Result = TCatalogInstall::Invalid;
    QString ShopName;
    // Why nothing could be read (Invalid).
    QString Error;
    // What of the shop was left out or cannot be shown.
    TCatalogProblems Problems;
    // The shop that was replaced, for the caller to free once nothing shows it.
    std::unique_ptr<TKV_CatalogShop> Replaced;
};

// Asked before a shop the user made (version 0) is replaced by one that lacks some of its
// leathers: true replaces it. `lost` is the number of its leathers the new shop lacks.
using TConfirmReplaceOwnShop =
    std::function<bool(const TKV_CatalogShop& own, const TKV_CatalogShop& offered, int lost)>;

// The whole leather catalog: the shops in display order, which own their brands and leathers,
// and a dictionary from leather GUID to leather. Every leather of every shop is found by its
// GUID; when two leathers share one, the one registered first is found.
class TKV_CatalogDict {
  public:
    // The name of the catalog file in the data folder.
    static QString fileName() { return QStringLiteral("catalog_shops.json"); }
    // The largest catalog file or exchange text read.
    static constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;

    const std::vector<std::unique_ptr<TKV_CatalogShop>>& shops() const { return FShops; }
    int indexOfShop(const TKV_CatalogShop* shop) const;

    // Appends the shop unless it is there already, and registers its leathers whose GUIDs are
    // not registered yet.
    TKV_CatalogShop* addShop(std::unique_ptr<TKV_CatalogShop> shop);
    // Registers the leather of a shop of the catalog (after it was added to a brand).
    void registerItem(TKV_Catalog* item);

    TKV_Catalog* findCatalogItem(const QUuid& guid) const;
    TKV_CatalogShop* findShopByGUID(const QUuid& guid) const;

    // Unregisters the leather (another shop's leather of that GUID is found in its place). The
    // leather stays in its brand: removing and freeing it is the caller's.
    void deleteCatalog(const TKV_Catalog* item);
    // Unregisters the brand's leathers; frees nothing.
    void deleteGroup(const TKV_CatalogGroup* group);
    // Unregisters the shop's leathers and takes the shop out of the list; the caller holds it
    // until nothing shows it any more. Null when the shop is not in the catalog.
    std::unique_ptr<TKV_CatalogShop> deleteShop(const TKV_CatalogShop* shop);

    // ---- files ----
    // The catalog file: {"meta": {...}, "Shops": [...]}.
    QByteArray shopsFileBytes(const QString& appVersion) const;
    bool saveShops(const QString& filename, const QString& appVersion, QString* error) const;
    // Reads a catalog file and adds its shops. Shops, brands and leathers that cannot be read are
    // left out and listed; the others load.
    TCatalogLoadResult loadShops(const QString& filename);
    TCatalogLoadResult loadShopsFromBytes(const QByteArray& bytes);

    // The exchange form of one shop: {"meta": {...}, "shop": {...}}.
    static QByteArray exchangeFileBytes(const TKV_CatalogShop& shop, const QString& appVersion);
    // Installs the shop of exchange text: an installed shop of the same GUID whose version is
    // above 0 and not below the new one stays; so does a shop the user made when it holds
    // leathers the new one lacks and `confirm` (when given) says no. Otherwise the installed
    // one is taken out and the new shop is added at the end. Leathers and brands that cannot be
    // read are left out, and textures that cannot be shown are named, in the result's problems.
    TCatalogImport importCatalogShop(const QByteArray& text,
                                     const TConfirmReplaceOwnShop& confirm = {});

    // The decoded textures of the catalog's leathers.
    const TCatalogTextures& textures() const { return FTextures; }

  private:
    void unregister(const TKV_Catalog* item);

    std::vector<std::unique_ptr<TKV_CatalogShop>> FShops;
    QHash<QUuid, TKV_Catalog*> FDict;
    TCatalogTextures FTextures;
};

// The file name proposed for exporting the shop: "tandrel_app_catalog_{GUID}_name.ctlg", with
// every character that cannot stand in a file name replaced by '_'.
QString catalogExportFileName(const TKV_CatalogShop& shop);
