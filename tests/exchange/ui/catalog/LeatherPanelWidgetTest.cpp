/*
 * Checks that the leather panel's widgets and the model behind them follow each other in both
 * directions. A catalog change made through the fixture must reach the combo box, the list and the
 * buttons without a refresh call, and a row picked in the list must reach the model's EntryIndex.
 */
#include "exchange/catalog/LeatherPanelFixture.h"
#include "exchange/ui/catalog/LeatherPanel.h"

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

class LeatherPanelWidgetTest : public LeatherPanelFixture {};

TEST_F(LeatherPanelWidgetTest, TheWidgetsFollowTheCatalogAndItsChoice)
{
    TLeatherPanel widget(panel);
    widget.bind(editor);
    const auto button = [&widget](const char* name) {
        return widget.findChild<QToolButton*>(QLatin1String(name));
    };
    auto* shops = widget.findChild<QComboBox*>(QStringLiteral("cmbLeatherShop"));
    auto* list = widget.findChild<QListWidget*>(QStringLiteral("lbLeatherItems"));
    ASSERT_TRUE(shops && list);
    // Even without a shop the list has its "-" row, so the first real leather is row 1.
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(button("sbLeather_addLeather")->isEnabled());
    EXPECT_TRUE(button("sbLeather_addShop")->isEnabled());

    addShopBrandLeather();
    EXPECT_EQ(shops->count(), 1);
    EXPECT_EQ(shops->currentText(), QStringLiteral("Shop"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Leather"));
    EXPECT_TRUE(button("sbLeather_addLeather")->isEnabled());
    EXPECT_TRUE(button("sbLeather_deleteLeather")->isEnabled());

    // Choosing "-" in the list reaches the model; edit and delete are then off.
    list->setCurrentRow(0);
    EXPECT_EQ(panel.EntryIndex(), 0);
    EXPECT_FALSE(button("sbLeather_editLeather")->isEnabled());

    // The "-" swatch: grey, crossed in black from corner to corner.
    const QImage swatch = TLeatherPanel::noLeatherSwatch().toImage();
    EXPECT_EQ(swatch.size(), QSize(50, 50));
    // The point (25, 5) is away from both diagonals, which pass near x = 5 and x = 44 in that row;
    // (25, 25) is where they cross.
    EXPECT_EQ(swatch.pixel(25, 5), 0xFF808080u);
    EXPECT_EQ(QColor(swatch.pixel(25, 25)).lightness(), 0);
}
