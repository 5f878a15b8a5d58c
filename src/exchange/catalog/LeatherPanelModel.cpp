/*
 * Keeps the choice in the leather lists as three indexes and looks the objects up in the
 * dictionary whenever they are needed, so no pointer to a catalog object outlives a call. A
 * command that edits the lists reads the choice, asks the user where needed, changes the
 * dictionary, puts the indexes right and tells the listener through changed(). Edits that can
 * alter the look of the drawing also repaint the canvas. Giving a leather to shapes goes through a
 * document edit instead, and leaves the lists alone.
 */
#include "exchange/catalog/LeatherPanelModel.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "editor/status/StatusInfo.h"
#include "exchange/catalog/CatalogDialogs.h"
#include "exchange/catalog/LeatherCatalog.h"
#include "model/shape/KV_Path.h"
#include "platform/AtomicFile.h"
#include "platform/NumberText.h"
#include "platform/ProblemLines.h"
#include "platform/Version.h"


namespace {

// A name made only of spaces counts as empty, so a newly added entry still has something to show
// in its list.
QString nameOrNoName(const QString& typed)
{
    const QString name = typed.trimmed();
    return name.isEmpty() ? QStringLiteral("No name") : name;
}

// The list index after removing entry `removed` of `countBefore`: the same place, or the one
// before it when the last was removed.
int indexAfterRemoval(int removed, int countBefore)
{
    // Removing entry 1 of 3 keeps index 1, where the following entry now stands; removing entry 2
    // of 3 gives 1. Removing the only entry gives -1, which the callers for shops and brands pass
    // on as "nothing chosen".
    return removed < countBefore - 1 ? removed : removed - 1;
}

// Fills the item dialog's values for an edit; takeLeatherValues is the way back. The texture is
// passed in because it comes from the dictionary's texture store and not from a plain field of the
// leather.
TCatalogItemValues valuesOfLeather(const TKV_Catalog& leather, const QImage& texture)
{
    TCatalogItemValues v;
    v.Name = leather.FName;
    v.URL = leather.FURL;
    v.Memo = leather.FMemo;
    v.Category = leather.FCategory;
    v.UnitPrice = double(leather.FUnitPrice);
    v.Unit = leather.FUnitStr;
    v.Image = texture;
    return v;
}

} // namespace

TLeatherPanelModel::TLeatherPanelModel(TEditor& editor, TLeatherCatalog& catalog)
    : FEditor(editor), FCatalog(catalog)
{
}

// Null for -1 and for an index past the end. The other lookups build on this one, so they need no
// check of their own on the shop index.
TKV_CatalogShop* TLeatherPanelModel::selectedShop() const
{
    const auto& shops = FCatalog.Dict().shops();
    return FShop >= 0 && FShop < int(shops.size()) ? shops[size_t(FShop)].get() : nullptr;
}

// The brand index means something only within the chosen shop, so without a shop there is no
// brand, whatever FBrand holds.
TKV_CatalogGroup* TLeatherPanelModel::selectedBrand() const
{
    TKV_CatalogShop* shop = selectedShop();
    if (!shop || FBrand < 0 || FBrand >= int(shop->Items.size()))
        return nullptr;
    return shop->Items[size_t(FBrand)].get();
}

// The "-" entry counts even when no brand is chosen, so the result is at least 1. A brand with 4
// leathers gives 5 entries, numbered 0 to 4.
int TLeatherPanelModel::entryCount() const
{
    const TKV_CatalogGroup* brand = selectedBrand();
    return 1 + (brand ? int(brand->Items.size()) : 0);
}

// Entry 3 is Items[2], as "-" takes entry 0. Both "-" and an entry out of range give null, so a
// caller that must tell them apart checks the range first, as listItemLeatherClick does.
TKV_Catalog* TLeatherPanelModel::leatherOfEntry(int entry) const
{
    const TKV_CatalogGroup* brand = selectedBrand();
    if (!brand || entry < 1 || entry > int(brand->Items.size()))
        return nullptr;
    return brand->Items[size_t(entry - 1)].get();
}

TKV_Catalog* TLeatherPanelModel::selectedLeather() const
{
    return leatherOfEntry(FEntry);
}

void TLeatherPanelModel::changed() const
{
    // Calling an empty std::function throws, and the listener may not have been set yet.
    if (FChanged)
        FChanged();
}

// Shared by adding and editing. A null image does not clear the texture, and the text and price
// are kept even if storing the texture fails.
void TLeatherPanelModel::takeLeatherValues(TKV_Catalog& leather, const TCatalogItemValues& v)
{
    // The name is set before the texture because the error message below quotes it.
    leather.FName = nameOrNoName(v.Name);
    leather.FURL = v.URL.trimmed();
    leather.FMemo = v.Memo;
    leather.FUnitPrice = float(v.UnitPrice);
    leather.FUnitStr = v.Unit.trimmed();
    leather.FCategory = v.Category;
    // An edit that leaves the image as it was keeps the texture (and its stored form) untouched.
    if (v.Image.isNull() || v.Image == FCatalog.Dict().textures().image(leather))
        return;
    QString why;
    if (!leather.setTexture(v.Image, &why))
        FEditor.Host().messageDlg(
            FEditor
                .translate(QStringLiteral("CatalogTextureNotStored"),
                           QStringLiteral("The image chosen for leather \"%1\" could not be "
                                          "stored as its texture: %2"))
                .arg(leather.FName, why),
            TMsgDlgType::Error, TMsgDlgBtn::OK);
}

// Choosing a shop resets everything beneath it, since the old brand and entry belonged to another
// list. With 3 shops, index 7 becomes -1, which leaves no brand and only the "-" entry.
void TLeatherPanelModel::selectShop(int index)
{
    const int shops = int(FCatalog.Dict().shops().size());
    FShop = index >= 0 && index < shops ? index : -1;
    const TKV_CatalogShop* shop = selectedShop();
    FBrand = shop && !shop->Items.empty() ? 0 : -1;
    FEntry = 0;
    changed();
}

// An index outside the chosen shop's brands becomes -1. The deletion of a brand relies on this
// when it passes -1 after the last one is gone.
void TLeatherPanelModel::selectBrand(int index)
{
    const TKV_CatalogShop* shop = selectedShop();
    FBrand = shop && index >= 0 && index < int(shop->Items.size()) ? index : -1;
    FEntry = 0;
    changed();
}

// An entry out of range becomes -1, no entry at all, which differs from entry 0, the deliberate
// choice of no leather.
void TLeatherPanelModel::selectEntry(int entry)
{
    FEntry = entry >= 0 && entry < entryCount() ? entry : -1;
    changed();
}

// The old indexes could point at unrelated shops in the new list, so the choice starts afresh;
// with no shops it is cleared.
void TLeatherPanelModel::shopsReplaced()
{
    selectShop(FCatalog.Dict().shops().empty() ? -1 : 0);
}

TLeatherDetails TLeatherPanelModel::details() const
{
    TLeatherDetails d;
    const TKV_CatalogShop* shop = selectedShop();
    const TKV_CatalogGroup* brand = selectedBrand();
    const TKV_Catalog* leather = selectedLeather();
    // The details stay blank unless a whole chain of shop, brand and leather is chosen; for "-"
    // even the shop's address and hint are left out.
    if (!shop || !brand || !leather)
        return d;
    d.ShopURL = shop->FURL;
    d.ShopHint = shop->FMemo;
    d.BrandURL = brand->FURL;
    d.BrandHint = brand->FMemo;
    d.LeatherURL = leather->FURL;
    // A price of 12.5 is shown with a space and the unit after it. A price of zero or below counts
    // as no price.
    d.PriceText = leather->FUnitPrice > 0.0f
                      ? numbertext::general15(double(leather->FUnitPrice)) + u' ' +
                            leather->FUnitStr
                      : leather->FURL;
    // The nearest memo that is not empty wins: the leather's, then its brand's, then the shop's.
    d.Description = !leather->FMemo.isEmpty()  ? leather->FMemo
                    : !brand->FMemo.isEmpty() ? brand->FMemo
                                              : shop->FMemo;
    return d;
}

// The repaint is needed because TLeatherFill reads this switch as it paints, and changed() reaches
// only the listener.
void TLeatherPanelModel::chkFillOnChange(bool on)
{
    FFillOn = on;
    changed();
    FEditor.repaintCanvas();
}

void TLeatherPanelModel::chkSimulatorOnChange(bool on)
{
    FSimulatorOn = on;
    changed();
    FEditor.repaintCanvas();
}

// Works in two passes: the first finds the shapes that need the leather, the second changes them
// in one document edit. It leaves FEntry alone; selectEntry moves the choice.
void TLeatherPanelModel::listItemLeatherClick(int entry)
{
    if (entry < 0 || entry >= entryCount())
        return;
    const TKV_Catalog* leather = leatherOfEntry(entry);
    // The "-" entry gives a null GUID, which takes the leather away from the shapes, as the fill
    // treats a null GUID as no leather.
    const QUuid guid = leather ? leather->FGUID : QUuid();
    bool closedSelected = false;
    std::vector<int> ids;
    for (const TKV_Path* shape : FEditor.Selection().getSelectedShapes(true, true)) {
        if (shape->Kind() != TShapeKind::Other || !shape->fillPath())
            continue;
        closedSelected = true;
        // Only IDs are collected, because the selection gives read-only shapes; the edit supplies
        // the one that may be changed.
        if (shape->CatalogGUID() != guid)
            ids.push_back(shape->ID());
    }
    if (!closedSelected) {
        // Nothing would change; the user learns why rather than seeing nothing happen.
        FEditor.Status().setStatusText(FEditor.translate(
            QStringLiteral("LeatherNeedsClosedTemplate"),
            QStringLiteral("No closed template is selected: a leather fills closed templates "
                           "only.")));
        return;
    }
    // Every closed template already carries this leather, so no edit is opened and no empty undo
    // step arises.
    if (ids.empty())
        return;
    TDocumentEdit edit(FEditor.Document());
    for (int id : ids)
        if (TKV_Path* shape = edit.restyle(id))
            shape->setCatalogGUID(guid);
    edit.commit();
    FEditor.repaintCanvas();
}

// ---- shops ----

void TLeatherPanelModel::sbLeather_addShopClick()
{
    // Nothing is created until the dialog has been confirmed, so cancelling leaves the catalog as
    // it was.
    auto* dialog = FEditor.Dialogs().find<ICatalogEntryDialog>();
    TCatalogEntryValues values;
    if (!dialog || !dialog->execute(TCatalogEntryKind::Shop, true, values))
        return;
    auto shop = std::make_unique<TKV_CatalogShop>();
    shop->FName = nameOrNoName(values.Name);
    shop->FURL = values.URL.trimmed();
    shop->FMemo = values.Memo;
    FCatalog.Dict().addShop(std::move(shop));
    // Choosing the last index relies on addShop putting the new shop at the end of the list.
    selectShop(int(FCatalog.Dict().shops().size()) - 1);
}

// The shop is changed in place, so its position and the chosen brand and entry stay valid.
void TLeatherPanelModel::sbLeather_editShopClick()
{
    TKV_CatalogShop* shop = selectedShop();
    auto* dialog = FEditor.Dialogs().find<ICatalogEntryDialog>();
    if (!shop || !dialog)
        return;
    TCatalogEntryValues values{shop->FName, shop->FURL, shop->FMemo};
    if (!dialog->execute(TCatalogEntryKind::Shop, false, values))
        return;
    shop->FName = values.Name;
    shop->FURL = values.URL;
    shop->FMemo = values.Memo;
    changed();
}

void TLeatherPanelModel::sbLeather_deleteShopClick()
{
    const TKV_CatalogShop* shop = selectedShop();
    if (!shop)
        return;
    const QString question =
        FEditor.translate(QStringLiteral("deleteCatalog"),
                          QStringLiteral("Are you sure to delete the following catalog?(WARNING: "
                                         "All the items in this catalog are also deleted!!)")) +
        QStringLiteral("\r\n") + shop->FName;
    if (FEditor.Host().messageDlg(question, TMsgDlgType::Confirmation,
                                  TMsgDlgBtn::Yes | TMsgDlgBtn::No) != TMsgDlgBtn::Yes)
        return;
    const int countBefore = int(FCatalog.Dict().shops().size());
    const int removed = FShop;
    // Ownership comes back to this method, which keeps the shop alive while selectShop runs the
    // listener. The index to remove was noted beforehand, because the new choice is worked out
    // from it.
    std::unique_ptr<TKV_CatalogShop> gone = FCatalog.Dict().deleteShop(shop);
    // The lists let go of the shop before it is freed.
    selectShop(indexAfterRemoval(removed, countBefore));
    gone.reset();
    // Shapes on the canvas may carry leathers of the removed shop, and their fill has to be drawn
    // again.
    FEditor.repaintCanvas();
}

// ---- brands ----

void TLeatherPanelModel::sbLeather_addBrandClick()
{
    // A brand is owned by its shop, so one must be chosen. The new brand goes to the end of the
    // list and becomes the choice, with "-" as its entry.
    TKV_CatalogShop* shop = selectedShop();
    auto* dialog = FEditor.Dialogs().find<ICatalogEntryDialog>();
    TCatalogEntryValues values;
    if (!shop || !dialog || !dialog->execute(TCatalogEntryKind::Brand, true, values))
        return;
    auto brand = std::make_unique<TKV_CatalogGroup>();
    brand->FName = nameOrNoName(values.Name);
    brand->FURL = values.URL.trimmed();
    brand->FMemo = values.Memo;
    shop->Items.push_back(std::move(brand));
    selectBrand(int(shop->Items.size()) - 1);
}

void TLeatherPanelModel::sbLeather_editBrandClick()
{
    TKV_CatalogGroup* brand = selectedBrand();
    auto* dialog = FEditor.Dialogs().find<ICatalogEntryDialog>();
    if (!brand || !dialog)
        return;
    TCatalogEntryValues values{brand->FName, brand->FURL, brand->FMemo};
    if (!dialog->execute(TCatalogEntryKind::Brand, false, values))
        return;
    brand->FName = values.Name;
    brand->FURL = values.URL;
    brand->FMemo = values.Memo;
    changed();
}

void TLeatherPanelModel::sbLeather_deleteBrandClick()
{
    TKV_CatalogShop* shop = selectedShop();
    const TKV_CatalogGroup* brand = selectedBrand();
    if (!shop || !brand)
        return;
    const QString question =
        FEditor.translate(QStringLiteral("deleteCatalog"),
                          QStringLiteral("Are you sure to delete the following catalog?(WARNING: "
                                         "All the items in this catalog are also deleted!!)")) +
        QStringLiteral("\r\n") + brand->FName;
    if (FEditor.Host().messageDlg(question, TMsgDlgType::Confirmation,
                                  TMsgDlgBtn::Yes | TMsgDlgBtn::No) != TMsgDlgBtn::Yes)
        return;
    const int countBefore = int(shop->Items.size());
    const int removed = FBrand;
    // The dictionary is told while the shop still owns the brand. The pointer is then moved out of
    // its slot before the erase, which would otherwise free the brand before the listener has run.
    FCatalog.Dict().deleteGroup(brand);
    std::unique_ptr<TKV_CatalogGroup> gone = std::move(shop->Items[size_t(removed)]);
    shop->Items.erase(shop->Items.begin() + removed);
    selectBrand(indexAfterRemoval(removed, countBefore));
    gone.reset();
    FEditor.repaintCanvas();
}

// ---- leathers ----

void TLeatherPanelModel::sbLeather_addLeatherClick()
{
    TKV_CatalogShop* shop = selectedShop();
    TKV_CatalogGroup* brand = selectedBrand();
    auto* dialog = FEditor.Dialogs().find<ICatalogItemDialog>();
    if (!shop || !brand || !dialog)
        return;
    TCatalogItemValues values;
    if (!dialog->execute(true, values))
        return;
    // The leather gets its values before it joins the brand. The raw pointer stays valid after the
    // move, since moving a unique_ptr does not move the object, and it is what the dictionary
    // registers.
    auto leather = std::make_unique<TKV_Catalog>();
    takeLeatherValues(*leather, values);
    TKV_Catalog* added = leather.get();
    brand->Items.push_back(std::move(leather));
    FCatalog.Dict().registerItem(added);
    // entryCount() already includes the new leather, so this is its entry: the third leather of a
    // brand is entry 3.
    FEntry = entryCount() - 1;
    changed();
}

void TLeatherPanelModel::sbLeather_editLeatherClick()
{
    TKV_Catalog* leather = selectedLeather();
    auto* dialog = FEditor.Dialogs().find<ICatalogItemDialog>();
    if (!leather || !dialog)
        return;
    // The dialog starts with the image from the texture store, the same source takeLeatherValues
    // compares against, so an untouched image is recognised as unchanged.
    TCatalogItemValues values =
        valuesOfLeather(*leather, FCatalog.Dict().textures().image(*leather));
    if (!dialog->execute(false, values))
        return;
    takeLeatherValues(*leather, values);
    changed();
    FEditor.repaintCanvas();
}

void TLeatherPanelModel::sbLeather_deleteLeatherClick()
{
    TKV_CatalogGroup* brand = selectedBrand();
    const TKV_Catalog* leather = selectedLeather();
    if (!brand || !leather)
        return;
    const QString question =
        FEditor.translate(QStringLiteral("deleteLeather"),
                          QStringLiteral("Are you sure to delete the following leather?")) +
        QStringLiteral("\r\n") + leather->FName;
    if (FEditor.Host().messageDlg(question, TMsgDlgType::Confirmation,
                                  TMsgDlgBtn::Yes | TMsgDlgBtn::No) != TMsgDlgBtn::Yes)
        return;
    // List entries start with "-", so the leather's place in the brand is one less than its entry.
    const int position = FEntry - 1;
    FCatalog.Dict().deleteCatalog(leather);
    std::unique_ptr<TKV_Catalog> gone = std::move(brand->Items[size_t(position)]);
    brand->Items.erase(brand->Items.begin() + position);
    // This counts in entries, not leathers: the size after the erase plus 2 is the old entry
    // count. Deleting the last of 3 leathers calls indexAfterRemoval(3, 4) and chooses entry 2;
    // deleting the only one gives (1, 2) and falls back to "-".
    FEntry = indexAfterRemoval(position + 1, int(brand->Items.size()) + 2);
    changed();
    gone.reset();
    FEditor.repaintCanvas();
}

// Entry 3 is Items[2] and trades places with Items[1], then the choice follows it to entry 2.
// canMoveUp() demands an entry above 1, so the first leather never swaps with "-".
void TLeatherPanelModel::miLeather_MoveUpClick()
{
    TKV_CatalogGroup* brand = selectedBrand();
    if (!brand || !canMoveUp())
        return;
    std::swap(brand->Items[size_t(FEntry - 1)], brand->Items[size_t(FEntry - 2)]);
    --FEntry;
    changed();
}

void TLeatherPanelModel::miLeather_MoveDownClick()
{
    TKV_CatalogGroup* brand = selectedBrand();
    if (!brand || !canMoveDown())
        return;
    // Items[FEntry] is the next leather; canMoveDown() ensures that there is one.
    std::swap(brand->Items[size_t(FEntry - 1)], brand->Items[size_t(FEntry)]);
    ++FEntry;
    changed();
}

// ---- catalog files ----

void TLeatherPanelModel::actExportCatalogExecute()
{
    // The export covers the chosen shop with its contents, not the whole dictionary.
    const TKV_CatalogShop* shop = selectedShop();
    if (!shop) {
        FEditor.Host().messageDlg(QStringLiteral("Nothing to export."), TMsgDlgType::Information,
                                  TMsgDlgBtn::OK);
        return;
    }
    TFileDialogOptions options;
    options.Title = QStringLiteral("Tandrel Catalog Export");
    options.Filter = QStringLiteral("Tandrel Catalog Data (*.ctlg)");
    options.DefaultSuffix = QStringLiteral("ctlg");
    options.InitialPath = catalogExportFileName(*shop);
    const QString path = FEditor.Host().saveFileName(options);
    if (path.isEmpty())
        return;
    QString error;
    if (!writeFileAtomically(path,
                             TKV_CatalogDict::exchangeFileBytes(*shop,
                                                                QString::fromLatin1(kAppVersion)),
                             &error))
        FEditor.Host().messageDlg(error, TMsgDlgType::Error, TMsgDlgBtn::OK);
}

// Builds a line for each count above zero, then a blank line and the individual problem lines.
QString TLeatherPanelModel::importProblemsText(const TCatalogProblems& problems) const
{
    QStringList counts;
    if (problems.LeathersLeftOut > 0)
        counts << FEditor
                      .translate(QStringLiteral("CatalogImportLeftOut"),
                                 QStringLiteral("Leathers of the catalog file left out: %1."))
                      .arg(problems.LeathersLeftOut);
    if (problems.BrandsLeftOut > 0)
        counts << FEditor
                      .translate(QStringLiteral("CatalogImportBrandsLeftOut"),
                                 QStringLiteral("Brands of the catalog file left out: %1."))
                      .arg(problems.BrandsLeftOut);
    if (problems.TexturesNotShown > 0)
        counts << FEditor
                      .translate(QStringLiteral("CatalogImportTexturesNotShown"),
                                 QStringLiteral("Textures that cannot be shown: %1 (their "
                                                "leathers were imported and show no texture)."))
                      .arg(problems.TexturesNotShown);
    return counts.join(u'\n') + QStringLiteral("\n\n") + shownProblemLines(problems.Lines);
}

void TLeatherPanelModel::actImportCatalogExecute()
{
    TFileDialogOptions options;
    options.Title = QStringLiteral("Tandrel Catalog Import");
    options.Filter = QStringLiteral("Tandrel Catalog Data (*.ctlg)");
    options.DefaultSuffix = QStringLiteral("ctlg");
    const QString path = FEditor.Host().openFileName(options);
    if (path.isEmpty())
        return;
    QString error;
    // Reading stops at the dictionary's size limit. A failed read and a rejected catalog both
    // leave their reason in the same error text, and both reach the message at the end.
    const std::optional<QByteArray> bytes =
        readFileLimited(path, TKV_CatalogDict::kMaxFileBytes, &error);
    if (bytes) {
        // The import reads the encoding its byte-order mark selects.
        TCatalogProblems problems;
        // Every result but Invalid counts as imported; problems met on the way then show as a
        // warning, not as a failure.
        if (FCatalog.importCatalogShop(*bytes, &error, &problems) != TCatalogInstall::Invalid) {
            if (!problems.isEmpty())
                FEditor.Host().messageDlg(importProblemsText(problems), TMsgDlgType::Warning,
                                          TMsgDlgBtn::OK);
            return;
        }
    }
    FEditor.Host().messageDlg(
        FEditor
            .translate(QStringLiteral("CatalogNotImported"),
                       QStringLiteral("The catalog file could not be imported:\n%1"))
            .arg(error),
        TMsgDlgType::Error, TMsgDlgBtn::OK);
}
