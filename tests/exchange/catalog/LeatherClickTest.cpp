/*
 * Checks what a click on a leather in the panel does to the shapes on the canvas. Both tests first
 * add one leather, which becomes entry 1 of the panel's list, then select shapes and click that
 * entry. The first sends each built-in part through placing, selecting and filling; the second
 * varies the selection and watches the status line and the undo count.
 */
#include "editor/selection/Selection.h"
#include "editor/status/StatusInfo.h"
#include "exchange/archives/ArchiveExtraction.h"
#include "exchange/archives/EmbeddedArchives.h"
#include "exchange/catalog/LeatherPanelFixture.h"
#include "exchange/repository/PartPlacement.h"
#include "exchange/repository/TemplateRepository.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using LeatherClickTest = LeatherPanelFixture;

// Every built-in part, placed on the canvas and selected, is a closed template that takes the
// leather clicked in the panel.
TEST_F(LeatherClickTest, EveryBuiltInPartPlacesAsAClosedTemplateThatTakesALeather)
{
    const TKV_Catalog* leather = addShopBrandLeather();
    QTemporaryDir dir;
    ASSERT_TRUE(extractZipArchive(embeddedarchives::repositoryArchive(), dir.path()).ok);
    TTemplateRepository repository(
        QDir(dir.path()).filePath(QStringLiteral("repository")), nullptr,
        {[] { return std::make_unique<TKV_Path>(-1, 0xFF000000u, 0.1f, TStrokeDash::Solid, -1); },
         {}});
    repository.loadRepository();
    // The exact count keeps the loop below from passing on an empty or partly loaded repository.
    ASSERT_EQ(repository.parts().size(), 36u);
    float x = 0;
    for (const auto& part : repository.parts()) {
        SCOPED_TRACE(part->Name().toStdString());
        const float width = part->getBoundary(false).width();
        // Side by side, so that no part lies over another.
        const TKV_Path* placed = addPartToCanvas(editor, *part, {x + width / 2, 0}, {1, 0});
        // Leaves a gap of 10: widths of 20 and 30 put the centres at 10 and 45.
        x += width + 10;
        ASSERT_NE(placed, nullptr);
        const int id = placed->ID();
        // The click works on the selected shapes, so the part just placed has to be the only one.
        editor.Selection().deselectAll();
        TDocumentEdit edit(editor.Document());
        edit.mark(id)->SetSelected(true);
        edit.commit();

        panel.listItemLeatherClick(1);
        const TKV_Path* filled = editor.Document().findShapeByID(id);
        ASSERT_NE(filled, nullptr);
        EXPECT_TRUE(filled->fillPath());
        EXPECT_EQ(filled->CatalogGUID(), leather->FGUID);
    }
}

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
        // Templates and status text outlast a round, so both the selection and the text are
        // cleared before the click.
        editor.Status().setStatusText(QString());
        // Counted after the templates are added, so that the difference is the click's own step.
        const int steps = editor.Document().undoCount();

        panel.listItemLeatherClick(1);
        EXPECT_EQ(editor.Status().labels().lblStatus == told, c.tells);
        EXPECT_EQ(editor.Document().undoCount(), steps + (c.tells ? 0 : 1));
        EXPECT_TRUE(open.CatalogGUID().isNull());
        EXPECT_EQ(closed.CatalogGUID().isNull(), !c.closedSelected);
    }
}

} // namespace
