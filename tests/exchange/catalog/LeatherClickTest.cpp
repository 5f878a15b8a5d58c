#include "editor/selection/Selection.h"
#include "editor/status/StatusInfo.h"
#include "exchange/catalog/LeatherPanelFixture.h"

namespace {

using LeatherClickTest = LeatherPanelFixture;

// A leather click that finds no closed template among the selected shapes says so in the status
// line, and changes nothing.
TEST_F(LeatherClickTest, NoClosedTemplateSelectedIsToldInTheStatusLine)
{
    const QString told =
        QStringLiteral("No closed template is selected: a leather fills closed templates only.");
    addShopBrandLeather();
    const struct {
        const char* selection;
        bool openSelected;
        bool closedSelected;
        bool tells;
    } cases[] = {
        {"nothing", false, false, true},
        {"an open template", true, false, true},
        {"an open and a closed template", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        editor.Selection().deselectAll();
        TKV_Path& open = addTemplate(0, 0, 10, false, c.openSelected);
        TKV_Path& closed = addTemplate(20, 0, 10, true, c.closedSelected);
        editor.Status().setStatusText(QString());
        const int steps = editor.Document().undoCount();

        panel.listItemLeatherClick(1);
        EXPECT_EQ(editor.Status().labels().lblStatus == told, c.tells);
        EXPECT_EQ(editor.Document().undoCount(), steps + (c.tells ? 0 : 1));
        EXPECT_TRUE(open.CatalogGUID().isNull());
        EXPECT_EQ(closed.CatalogGUID().isNull(), !c.closedSelected);
    }
}

} // namespace
