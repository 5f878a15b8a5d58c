#pragma once

#include "editor/ui/SidePanel.h"
#include "exchange/catalog/CatalogThumbnails.h"

#include <QPixmap>
#include <QStringList>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class TLeatherPanelModel;
class TKV_Catalog;
class TKV_CatalogShop;

// The "Leather" page of the right-hand tabs: the fill switches, the shop, brand and leather
// choice with their buttons, and the details of the chosen leather. It shows the panel model and
// passes every click to it; it comes to the front while the leather tool is pressed. The
// thumbnails of the rows in view are made on worker threads and appear as they are done.
class TLeatherPanel : public TSidePanel {
    Q_OBJECT
  public:
    explicit TLeatherPanel(TLeatherPanelModel& model, QWidget* parent = nullptr);

    TSidePanelPlace place() const override { return TSidePanelPlace::RightTabs; }
    void bind(TEditor& editor) override;
    void refresh() override;
    // Also the rows of the leather list's popup menu.
    void retranslate(const TTranslate& translate) override;

    // The swatch of the "-" entry: grey, crossed corner to corner.
    static QPixmap noLeatherSwatch();
    // Whether thumbnails asked for are still being made.
    bool makingThumbnails() const { return FThumbnails.busy(); }

  protected:
    // Rows come into view when the list is shown, resized or scrolled.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void showModel();
    QToolButton* button(const QString& name, const QString& text);
    // Asks for the thumbnails of the rows in view that are not made yet.
    void wantShownThumbnails();
    void showThumbnail(int row);

    // What the lists show, to fill them anew only when it changed.
    struct TShownEntry {
        const TKV_Catalog* Leather = nullptr;
        QString Name;
        quint64 Texture = 0;
        bool operator==(const TShownEntry&) const = default;
    };

    TLeatherPanelModel& FModel;
    QStringList FShownShops;
    QStringList FShownBrands;
    const TKV_CatalogShop* FShownShop = nullptr;
    std::vector<TShownEntry> FShownEntries;
    TEditor* FEditor = nullptr;
    bool FShowing = false;
    TCatalogThumbnails FThumbnails;

    QCheckBox* chkFillOn = nullptr;
    QCheckBox* chkSimulatorOn = nullptr;
    QComboBox* cmbLeatherShop = nullptr;
    QComboBox* cmbLeatherBrand = nullptr;
    QListWidget* lbLeatherItems = nullptr;
    QMenu* pmLeatherItems = nullptr;
    QToolButton* sbLeather_addShop = nullptr;
    QToolButton* sbLeather_deleteShop = nullptr;
    QToolButton* sbLeather_editShop = nullptr;
    QToolButton* sbLeather_addBrand = nullptr;
    QToolButton* sbLeather_deleteBrand = nullptr;
    QToolButton* sbLeather_editBrand = nullptr;
    QToolButton* sbLeather_addLeather = nullptr;
    QToolButton* sbLeather_deleteLeather = nullptr;
    QToolButton* sbLeather_editLeather = nullptr;
    QLabel* lblShopURL = nullptr;
    QLabel* lblBrandURL = nullptr;
    QLabel* lblLeatherPrice = nullptr;
    QPlainTextEdit* memoLeatherDescription = nullptr;
};
