/*
 * Drives the leather panel through its click handlers and checks the panel's state, the catalog
 * behind it and the document's undo steps. No dialog opens: the fixture's scripted dialogs and the
 * started editor's host give answers that a test has to queue before the click that asks for them.
 * In the entry list, index 0 is the "-" entry and the leathers of the chosen brand follow from 1,
 * so entry 1 is the brand's Items[0].
 */
#include "exchange/catalog/LeatherPanelFixture.h"

#include "editor/document/Document.h"
#include "editor/tools/Tool.h"

TEST_F(LeatherPanelFixture, CommandsAreEnabledOnlyWithWhatTheyWorkOn)
{
    struct State {
        bool editShop, addBrand, editBrand, addLeather, editLeather, moveUp, moveDown;
    };
    const auto expectState = [this](const State& s, const char* when) {
        EXPECT_EQ(panel.canEditShop(), s.editShop) << when;
        EXPECT_EQ(panel.canAddBrand(), s.addBrand) << when;
        EXPECT_EQ(panel.canEditBrand(), s.editBrand) << when;
        EXPECT_EQ(panel.canAddLeather(), s.addLeather) << when;
        EXPECT_EQ(panel.canEditLeather(), s.editLeather) << when;
        EXPECT_EQ(panel.canMoveUp(), s.moveUp) << when;
        EXPECT_EQ(panel.canMoveDown(), s.moveDown) << when;
    };
    expectState({false, false, false, false, false, false, false}, "empty catalog");
    // A name of blanks only is accepted, but the shop is then called "No name".
    entryDialog.answers = {TCatalogEntryValues{QStringLiteral("  "), {}, {}}};
    panel.sbLeather_addShopClick();
    ASSERT_TRUE(panel.selectedShop());
    EXPECT_EQ(panel.selectedShop()->FName, QStringLiteral("No name"));
    // A shop without brands: a leather has nowhere to go.
    expectState({true, true, false, false, false, false, false}, "shop without brand");
    panel.sbLeather_addLeatherClick();
    EXPECT_TRUE(itemDialog.answers.empty());

    TKV_Catalog* first = addShopBrandLeather();
    ASSERT_TRUE(first);
    // The shop "No name" has index 0, so the fixture's shop comes second and is the one chosen.
    EXPECT_EQ(panel.ShopIndex(), 1);
    EXPECT_EQ(first->FName, QStringLiteral("Leather"));
    // The fixture types the URL with a blank at either end; it is stored trimmed.
    EXPECT_EQ(first->FURL, QStringLiteral("https://leather"));
    EXPECT_EQ(simulator.Catalog().Dict().findCatalogItem(first->FGUID), first);
    expectState({true, true, true, true, true, false, false}, "one leather chosen");

    TCatalogItemValues second;
    second.Name = QStringLiteral("Second");
    second.Image = catalogfixture::texture(Qt::blue);
    itemDialog.answers = {second};
    panel.sbLeather_addLeatherClick();
    // The new leather is chosen at once: "-" is 0, the first leather 1, this one 2.
    EXPECT_EQ(panel.EntryIndex(), 2);
    expectState({true, true, true, true, true, true, false}, "last of two leathers");
    panel.miLeather_MoveUpClick();
    EXPECT_EQ(panel.selectedBrand()->Items[0]->FName, QStringLiteral("Second"));
    // The choice moves along with the leather: now at the top, it can only go down.
    expectState({true, true, true, true, true, false, true}, "first of two leathers");
    panel.selectEntry(0);
    // Without a leather chosen there is nothing to edit or move, but the brand can still take a
    // new one.
    expectState({true, true, true, true, false, false, false}, "the \"-\" entry");
}

TEST_F(LeatherPanelFixture, DeletingAsksFirstAndLetsGoOfWhatItRemoves)
{
    TKV_Catalog* leather = addShopBrandLeather();
    // Copied now, because the leather is gone by the time the catalog is searched for it.
    const QUuid guid = leather->FGUID;
    int shown = 0;
    // The panel shows the lists again before anything is freed; it reads them each time.
    panel.setChangedListener([this, &shown] {
        ++shown;
        // Reading the name touches the memory of each leather listed, so this relies on none of
        // them being freed yet.
        for (int entry = 0; entry < panel.entryCount(); ++entry)
            if (const TKV_Catalog* item = panel.leatherOfEntry(entry))
                (void)item->FName.size();
    });
    started.host.answers = {TMsgDlgBtn::No};
    panel.sbLeather_deleteLeatherClick();
    // After No both entries remain, "-" and the leather.
    EXPECT_EQ(panel.entryCount(), 2);
    EXPECT_EQ(started.host.messages.value(0),
              QStringLiteral("Are you sure to delete the following leather?\r\nLeather"));

    started.host.answers = {TMsgDlgBtn::Yes};
    panel.sbLeather_deleteLeatherClick();
    EXPECT_EQ(panel.entryCount(), 1);
    // With its leather gone, the choice falls back to the "-" entry.
    EXPECT_EQ(panel.EntryIndex(), 0);
    EXPECT_EQ(simulator.Catalog().Dict().findCatalogItem(guid), nullptr);

    // One Yes for the brand and one for the shop, used up in that order.
    started.host.answers = {TMsgDlgBtn::Yes, TMsgDlgBtn::Yes};
    panel.sbLeather_deleteBrandClick();
    EXPECT_EQ(panel.selectedShop()->Items.size(), 0u);
    panel.sbLeather_deleteShopClick();
    EXPECT_TRUE(simulator.Catalog().Dict().shops().empty());
    EXPECT_EQ(panel.ShopIndex(), -1);
    // Three deletions were confirmed, of leather, brand and shop, and each has to show the lists
    // again; further calls are allowed.
    EXPECT_GE(shown, 3);
}

TEST_F(LeatherPanelFixture, DetailsShowThePriceOrTheLeathersPage)
{
    addShopBrandLeather(12.3f);
    // The price is a float: 12.3f is really 12.30000019073486..., which gives this text at 15
    // significant digits.
    EXPECT_EQ(panel.details().PriceText, QStringLiteral("12.3000001907349 JPY"));
    panel.selectedLeather()->FUnitPrice = 0;
    // A price of 0 counts as no price, so the page takes its place.
    EXPECT_EQ(panel.details().PriceText, QStringLiteral("https://leather"));
    panel.selectedLeather()->FMemo.clear();
    panel.selectedBrand()->FMemo = QStringLiteral("brand memo");
    // A leather without a memo of its own shows its brand's.
    EXPECT_EQ(panel.details().Description, QStringLiteral("brand memo"));
}

TEST_F(LeatherPanelFixture, ClickingAnEntryGivesItsLeatherToSelectedClosedTemplates)
{
    TKV_Catalog* leather = addShopBrandLeather();
    TKV_Path& closed = addTemplate(0, 0, 10, true);
    TKV_Path& open = addTemplate(20, 0, 10, false);
    TKV_Path& unselected = addTemplate(40, 0, 10, true, false);
    // Taken after the templates are added, so that the counts below hold only what the clicks add.
    const int steps = editor.Document().undoCount();

    panel.listItemLeatherClick(1);
    EXPECT_EQ(closed.CatalogGUID(), leather->FGUID);
    EXPECT_TRUE(open.CatalogGUID().isNull());
    EXPECT_TRUE(unselected.CatalogGUID().isNull());
    // One click is one undo step.
    EXPECT_EQ(editor.Document().undoCount(), steps + 1);
    // The leather they carry already: nothing changes, no step.
    panel.listItemLeatherClick(1);
    EXPECT_EQ(editor.Document().undoCount(), steps + 1);
    // "-" takes it away again.
    panel.listItemLeatherClick(0);
    EXPECT_TRUE(closed.CatalogGUID().isNull());
    // Two steps for three clicks, as the second changed nothing.
    EXPECT_EQ(editor.Document().undoCount(), steps + 2);
}

TEST_F(LeatherPanelFixture, TheToolShowsThePanelAndEnablesTheExport)
{
    addShopBrandLeather();
    const TEditorAction* exportAction = editor.Actions().find(QStringLiteral("actExportCatalog"));
    ASSERT_TRUE(exportAction);
    // A shop is already chosen here, yet the export stays disabled until the tool is.
    EXPECT_FALSE(exportAction->isEnabled());
    ITool* tool = editor.Tools().findByHotkey(u'u');
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->name(), QStringLiteral("sbLeatherSimulator"));
    editor.sbToolsClick(tool->name());
    EXPECT_TRUE(exportAction->isEnabled());

    // Export proposes a cleaned name; the file imports again, replacing the shop (version 0).
    const QString path = started.folder.filePath(QStringLiteral("shop.ctlg"));
    started.host.fileNames = {path};
    exportAction->execute();
    // The host notes each file dialog; the last one is the export's.
    EXPECT_EQ(started.host.fileDialogs.back().InitialPath,
              catalogExportFileName(*panel.selectedShop()));
    started.host.fileNames = {path};
    editor.Actions().find(QStringLiteral("actImportCatalog"))->execute();
    // Still one shop: the import took the place of the exported shop instead of adding a second.
    ASSERT_EQ(simulator.Catalog().Dict().shops().size(), 1u);
    EXPECT_EQ(panel.ShopIndex(), 0);
    // Reads the leather through the panel again, since the import replaced the shop, and decodes
    // its texture to show that the image survived the file.
    EXPECT_EQ(simulator.Catalog()
                  .Dict()
                  .textures()
                  .image(*panel.selectedBrand()->Items[0])
                  .pixelColor(3, 3),
              QColor(Qt::red));
    EXPECT_TRUE(started.host.messages.isEmpty());
}

TEST_F(LeatherPanelFixture, ATextureThatCannotBeStoredIsReportedAndNothingStoredIsLost)
{
    // 1,000,001 pixels wide: more than a texture may be, and more than PNG can encode.
    QImage tooWide(1000001, 1, QImage::Format_ARGB32);
    tooWide.fill(Qt::blue);
    struct Case {
        const char* what;
        bool adding;
        QImage image;
        bool reported;
        QColor saved; // invalid: saved without texture
    };
    const Case cases[] = {
        {"edit with an image too wide", false, tooWide, true, QColor(Qt::red)},
        {"edit with a new image", false, catalogfixture::texture(Qt::blue, {8, 8}), false,
         QColor(Qt::blue)},
        {"add with an image too wide", true, tooWide, true, QColor()},
    };
    // Each round adds another shop and leaves the earlier ones, which is why the saved catalog is
    // read from its last shop.
    for (const Case& c : cases) {
        // A leather with a red texture, chosen in the panel.
        addShopBrandLeather();
        // Messages of the round before would otherwise be counted in this one.
        started.host.messages.clear();
        TCatalogItemValues values;
        values.Name = QStringLiteral("Changed");
        values.Image = c.image;
        itemDialog.answers = {values};
        if (c.adding)
            panel.sbLeather_addLeatherClick();
        else
            panel.sbLeather_editLeatherClick();
        // Stops the test on a wrong count, because messages[0] is read next.
        ASSERT_EQ(started.host.messages.size(), c.reported ? 1 : 0) << c.what;
        if (c.reported) {
            EXPECT_TRUE(started.host.messages[0].startsWith(
                QStringLiteral("The image chosen for leather \"Changed\" could not be stored as "
                               "its texture: The image of 1000001 x 1 pixels is larger")))
                << started.host.messages[0].toStdString();
        }

        // What the catalog file keeps of the leather.
        TKV_CatalogDict saved;
        // Writing the catalog and loading it into a fresh one checks what is stored, not what the
        // panel holds in memory.
        saved.loadShopsFromBytes(
            simulator.Catalog().Dict().shopsFileBytes(QStringLiteral("2.4.2")));
        // The last leather is the edited one, or the new one that an add puts after the red one.
        const TKV_Catalog& leather = *saved.shops().back()->Items[0]->Items.back();
        // A refused image does not hold back the other values: the name is saved in all three
        // cases.
        EXPECT_EQ(leather.FName, QStringLiteral("Changed")) << c.what;
        // A refused image leaves an edited leather its red texture and a new leather none.
        EXPECT_EQ(leather.hasTexture(), c.saved.isValid()) << c.what;
        if (c.saved.isValid()) {
            EXPECT_EQ(saved.textures().image(leather).pixelColor(3, 3), c.saved) << c.what;
        }
    }
}
