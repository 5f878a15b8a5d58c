/*
 * Runs the print preview over a started editor and checks that what is chosen in it ends up in the
 * TPrintLayout passed to execute, then that the main window offers printing and PDF export.
 * execute returns only after the dialog is closed, so the test queues a zero-delay timer
 * beforehand; its code runs in the dialog's event loop, finds widgets by object name, clicks them
 * and closes the dialog. Printing makes execute return true, closing makes it return false.
 */
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/ui/MainWindow.h"
#include "exchange/print/PrintLayout.h"
#include "exchange/print/Printing.h"
#include "exchange/ui/PreviewSurface.h"
#include "exchange/ui/PrintPreviewDialog.h"
#include "exchange/ui/PrintingHookup.h"
#include "model/drawing/ShapeList.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Widgets are found by object name, so renaming one shows up here at run time, not at compile
// time.
template <class T> T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(PrintPreviewDialog, LaysOutThePagesAndKeepsTheOptionsItWasClosedWith)
{
    TStartedEditor started;
    auto line = newTestShape();
    // The line covers 100 by 50; the boundary below leaves 5 on each side, hence 110 by 60
    // starting at -5, -5.
    line->drawLinePath({0, 0}, {100, 50});
    addThroughEdit(*started.editor, std::move(line));
    TDocumentEdit(started.editor->Document()).clearPrintPagesInfo();
    TPrintLayout layout;
    layout.setProject(&started.editor->Document());
    layout.setBoundary({-5, -5, 110, 60});

    TfrmPreview preview(*started.editor);
    // Without this flag the test would pass even if the timer's checks had never run.
    bool checked = false;
    QTimer::singleShot(0, &preview, [&] {
        checked = true;
        // The test itself never calls layout.layout(), so execute must have done it before the
        // dialog handles events.
        EXPECT_TRUE(layout.isLaidOut());
        EXPECT_FALSE(child<QLabel>(preview, "lblDPI")->text().isEmpty());
        auto* remove = child<QPushButton>(preview, "btnRemovePage");
        EXPECT_FALSE(remove->isEnabled());
        child<QPushButton>(preview, "btnAddPage")->click();
        EXPECT_EQ(layout.pageCount(), 2);
        EXPECT_TRUE(remove->isEnabled());
        // Tiles leave their margins white: "print outside" goes off with tiling.
        auto* intoMargin = child<QCheckBox>(preview, "chkPrintIntoMergin");
        child<QCheckBox>(preview, "chkTilePrint")->setChecked(true);
        EXPECT_FALSE(intoMargin->isChecked());
        EXPECT_FALSE(intoMargin->isEnabled());
        // The page rectangles are drawn over the picture of the drawing.
        const QImage shown = child<TPreviewSurface>(preview, "pbPreview")->grab().toImage();
        // Five pixels right of and above the corner is inside the page rectangle, clear of its
        // edge.
        const QPoint inPage = layout.pageRectOnPreview(0).bottomLeft().toPoint() + QPoint(5, -5);
        ASSERT_TRUE(shown.rect().contains(inPage));
        EXPECT_NE(shown.pixelColor(inPage), QColor(Qt::white));
        child<QPushButton>(preview, "btnExecutePrint")->click();
    });
    EXPECT_TRUE(preview.execute(layout));
    EXPECT_TRUE(checked);
    EXPECT_TRUE(layout.Options().chkTilePrint);
    EXPECT_FALSE(layout.Options().chkPrintIntoMergin);

    // The same dialog object is run a second time, so execute has to work again after an earlier
    // close.
    QTimer::singleShot(0, &preview,
                       [&] { child<QPushButton>(preview, "btnClosePrintPreview")->click(); });
    EXPECT_FALSE(preview.execute(layout));
}

TEST(PrintingHookup, TheWindowOffersPrintAndExportAsPdf)
{
    QTemporaryDir dir;
    TEditorEnvironment env;
    // A temporary data folder, a fixed language and a fixed font list make the start independent
    // of the machine and its user.
    env.dataLocation = dir.path();
    env.systemLangID = QStringLiteral("en");
    env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
    TfrmTandrel window(env);
    const TPrinting& printing = connectPrintingToWindow(window);
    window.start();
    // Both actions are enabled although there is no print area yet.
    EXPECT_FALSE(printing.IsPrintAreaAvailable());
    for (const char* name : {"actPrint", "actExportAsPDF"}) {
        QAction* action = window.action(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isEnabled()) << name;
    }
}

} // namespace
