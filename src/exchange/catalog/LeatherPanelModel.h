#pragma once

#include <QString>
#include <functional>

class TEditor;
class TKV_Catalog;
class TKV_CatalogGroup;
class TKV_CatalogShop;
class TLeatherCatalog;
struct TCatalogItemValues;
struct TCatalogProblems;

// What the details area of the leather panel shows for the chosen leather.
struct TLeatherDetails {
    QString ShopURL, ShopHint;
    QString BrandURL, BrandHint;
    // The price and unit, or the leather's web page when it has no price.
    QString PriceText;
    QString LeatherURL;
    QString Description;
};

// The leather panel without its widgets: the chosen shop, brand and list entry, the two fill
// switches, and the commands of the panel's buttons and popup menu. Entry 0 of the list is always
// "-" (no leather); entry i > 0 is leather i - 1 of the chosen brand. The panel's widgets show
// this state and are told after every change; objects that leave the catalog are freed only
// after the widgets have let go of them.
class TLeatherPanelModel {
  public:
    TLeatherPanelModel(TEditor& editor, TLeatherCatalog& catalog);
    TLeatherPanelModel(const TLeatherPanelModel&) = delete;
    TLeatherPanelModel& operator=(const TLeatherPanelModel&) = delete;

    // Runs after every change of the lists, the choice or the switches. One listener.
    void setChangedListener(std::function<void()> listener) { FChanged = std::move(listener); }

    const TLeatherCatalog& Catalog() const { return FCatalog; }

    // ---- the choice ----
    int ShopIndex() const { return FShop; }
    int BrandIndex() const { return FBrand; }
    int EntryIndex() const { return FEntry; }
    TKV_CatalogShop* selectedShop() const;
    TKV_CatalogGroup* selectedBrand() const;
    // The leather of the chosen entry; null for "-" or none.
    TKV_Catalog* selectedLeather() const;
    // The list's entries: "-" and the chosen brand's leathers.
    int entryCount() const;
    TKV_Catalog* leatherOfEntry(int entry) const;

    // cmbLeatherShopChange: the shop's first brand and entry "-" are chosen.
    void selectShop(int index);
    // cmbLeatherBrandChange: entry "-" is chosen.
    void selectBrand(int index);
    // lbLeatherItemsChange.
    void selectEntry(int entry);
    TLeatherDetails details() const;
    // The shops were replaced from outside (start-up, import, update): the first shop is chosen.
    void shopsReplaced();

    // ---- switches ----
    bool FillOn() const { return FFillOn; }
    bool SimulatorOn() const { return FSimulatorOn; }
    bool simulatorEnabled() const { return FFillOn; }
    void chkFillOnChange(bool on);
    void chkSimulatorOnChange(bool on);

    // ---- commands ----
    // A click on an entry: its leather (none for "-") goes to the selected closed templates that
    // do not carry it yet; one undo step when any changed.
    void listItemLeatherClick(int entry);
    bool canEditShop() const { return selectedShop() != nullptr; }
    bool canAddBrand() const { return selectedShop() != nullptr; }
    bool canEditBrand() const { return selectedBrand() != nullptr; }
    // A leather goes into a brand: adding needs one chosen.
    bool canAddLeather() const { return selectedBrand() != nullptr; }
    bool canEditLeather() const { return selectedLeather() != nullptr; }
    bool canMoveUp() const { return FEntry > 1; }
    bool canMoveDown() const { return FEntry > 0 && FEntry < entryCount() - 1; }

    void sbLeather_addShopClick();
    void sbLeather_editShopClick();
    void sbLeather_deleteShopClick();
    void sbLeather_addBrandClick();
    void sbLeather_editBrandClick();
    void sbLeather_deleteBrandClick();
    void sbLeather_addLeatherClick();
    void sbLeather_editLeatherClick();
    void sbLeather_deleteLeatherClick();
    void miLeather_MoveUpClick();
    void miLeather_MoveDownClick();

    // actExportCatalog / actImportCatalog.
    void actExportCatalogExecute();
    void actImportCatalogExecute();

  private:
    void changed() const;
    // What an import left out and why, for the user.
    QString importProblemsText(const TCatalogProblems& problems) const;
    // Takes what the item dialog returned into the leather; a texture that could not be stored
    // is reported, and the leather keeps the one it had.
    void takeLeatherValues(TKV_Catalog& leather, const TCatalogItemValues& values);

    TEditor& FEditor;
    TLeatherCatalog& FCatalog;
    std::function<void()> FChanged;
    int FShop = -1;
    int FBrand = -1;
    int FEntry = -1;
    bool FFillOn = true;
    bool FSimulatorOn = true;
};
