#pragma once

#include "exchange/catalog/CatalogDict.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class TEditor;

// The program's leather catalog: read from "catalog_shops.json" in the data folder at start-up,
// written there at shut-down, and shared by the leather panel, the leather fill, the catalog
// import and export and the update check.
class TLeatherCatalog {
  public:
    explicit TLeatherCatalog(TEditor& editor) : FEditor(editor) {}
    TLeatherCatalog(const TLeatherCatalog&) = delete;
    TLeatherCatalog& operator=(const TLeatherCatalog&) = delete;

    TKV_CatalogDict& Dict() { return FDict; }
    const TKV_CatalogDict& Dict() const { return FDict; }
    QString filePath() const;

    // Start-up. A file that cannot be read whole keeps a copy beside it
    // ("catalog_shops.json.damaged", or numbered "catalog_shops.json.damaged2" and on when an
    // earlier copy holds other bytes), the readable shops load, and the user is told once.
    void loadCatalogShops();
    // Shut-down: the catalog file, written atomically. When the damaged file could not be kept
    // as a copy, the file stays as it was, so nothing the user had is lost.
    void saveCatalogShops();

    // Installs a shop catalog from exchange text. An installed shop that is as new or newer
    // stays, and the user is told so; before the user's own shop is replaced by one that lacks
    // some of its leathers, the user is asked. A replaced shop is freed only after the listeners
    // have shown the new list. `error` tells why invalid text installed nothing; `problems`
    // what of an installed shop was left out or cannot be shown.
    TCatalogInstall importCatalogShop(const QByteArray& text, QString* error = nullptr,
                                      TCatalogProblems* problems = nullptr);

    // Runs after shops were added or replaced from outside the panel (import, update check):
    // lists that show shops are filled again.
    void addShopsListener(std::function<void()> listener)
    {
        FShopsListeners.push_back(std::move(listener));
    }
    void shopsChanged() const;

  private:
    TEditor& FEditor;
    TKV_CatalogDict FDict;
    bool FSaveBlocked = false;
    std::vector<std::function<void()>> FShopsListeners;
};
