/*
 * Runs the modal print preview on a layout that the caller owns. execute() lends the layout to the
 * dialog and its surface, copies the options into the widgets, renders the drawing and takes
 * everything back when the dialog closes. In between, each changed option is written to the layout
 * at once, followed either by a full rendering through pbPreviewResize() or, when only the pages
 * change, by a plain repaint. FLayout is null outside execute(), and the handlers that use it
 * return early then.
 */
#include "exchange/ui/PrintPreviewDialog.h"

#include "editor/Editor.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"
#include "exchange/print/PrintLayout.h"
#include "exchange/print/PrintPagePainter.h"
#include "exchange/ui/PreviewSurface.h"
#include "platform/NumberText.h"
#include "platform/PainterCanvas.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

QPushButton* newButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so Enter pressed in a number box could otherwise
    // click one of them.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfrmPreview::TfrmPreview(TEditor& editor, QWidget* parent)
    : TTranslatedDialog(parent), FEditor(editor)
{
    setObjectName(QStringLiteral("frmPreview"));
    // The translation is set before the first text is requested through tr(), here and in the two
    // row builders.
    setTranslate(editorTranslate(editor));
    setWindowTitle(tr("Print Preview"));
    resize(1100, 800);
    auto* column = new QVBoxLayout(this);
    pbPreview = new TPreviewSurface(this);
    column->addWidget(buildUpperRow());
    column->addWidget(pbPreview, 1);
    column->addWidget(buildLowerRow());
    auto* status = new QHBoxLayout;
    lblDPI = newNamed<QLabel>(QStringLiteral("lblDPI"), QString(), this);
    lblActiveDPI = newNamed<QLabel>(QStringLiteral("lblActiveDPI"), QString(), this);
    status->addWidget(lblDPI);
    status->addWidget(lblActiveDPI, 1);
    column->addLayout(status);
    // The surface can also change size while no layout is shown; pbPreviewResize() then returns
    // without rendering.
    connectGuarded(pbPreview, &TPreviewSurface::resized, this, FEditor.Host(),
                   [this] { pbPreviewResize(); });
}

QWidget* TfrmPreview::buildUpperRow()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("pnlConsole"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    chkPrintStitchingHoleAsDot = newNamed<QCheckBox>(QStringLiteral("chkPrintStitchingHoleAsDot"),
                                                     tr("Print stitching holes as dots"), row);
    nbPrintLineThickFactor = new TExpressionNumberBox(
        QStringLiteral("nbPrintLineThickFactor"), TPrintPreviewOptions::kMinLineThickFactor,
        TPrintPreviewOptions::kMaxLineThickFactor, 0.1, 1, row);
    btnPageSetup = newButton(QStringLiteral("btnPageSetup"), tr("Page Settings"), row);
    chkShowNotForPrintLines = newNamed<QCheckBox>(QStringLiteral("chkShowNotForPrintLines"),
                                                  tr("Show shapes to be ignored at printing"), row);
    chkPrintIntoMergin = newNamed<QCheckBox>(QStringLiteral("chkPrintIntoMergin"),
                                             tr("Print shapes outside the print area"), row);
    chkPrintSelectedShapesOnly = newNamed<QCheckBox>(QStringLiteral("chkPrintSelectedShapesOnly"),
                                                     tr("Print selected shapes only"), row);
    layout->addWidget(chkPrintStitchingHoleAsDot);
    layout->addWidget(
        newNamed<QLabel>(QStringLiteral("lblPPV_LineThickness"), tr("Thickness: x"), row));
    layout->addWidget(nbPrintLineThickFactor);
    layout->addWidget(btnPageSetup);
    layout->addWidget(chkShowNotForPrintLines);
    layout->addWidget(chkPrintIntoMergin);
    layout->addWidget(chkPrintSelectedShapesOnly);
    layout->addStretch(1);

    // The boxes share one handler because optionChanged() reads all the options again and need not
    // know which one changed.
    for (QCheckBox* box : {chkPrintStitchingHoleAsDot, chkShowNotForPrintLines, chkPrintIntoMergin,
                           chkPrintSelectedShapesOnly})
        connectGuarded(box, &QCheckBox::toggled, this, FEditor.Host(), [this] { optionChanged(); });
    connectGuarded(nbPrintLineThickFactor, &QDoubleSpinBox::valueChanged, this, FEditor.Host(),
                   [this] { optionChanged(); });
    connectGuarded(btnPageSetup, &QPushButton::clicked, this, FEditor.Host(),
                   [this] { btnPageSetupClick(); });
    return row;
}

QWidget* TfrmPreview::buildLowerRow()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("pnlConsole2"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    btnAddPage = newButton(QStringLiteral("btnAddPage"), tr("Page +"), row);
    btnRemovePage = newButton(QStringLiteral("btnRemovePage"), tr("Page -"), row);
    chkTilePrint = newNamed<QCheckBox>(QStringLiteral("chkTilePrint"), tr("Tile Print"), row);
    nbPreview_TileX = new TExpressionNumberBox(QStringLiteral("nbPreview_TileX"),
                                               TPrintPreviewOptions::kMinTilesX,
                                               TPrintPreviewOptions::kMaxTilesX, 1, 0, row);
    nbTileOverlapLen = new TExpressionNumberBox(QStringLiteral("nbTileOverlapLen"),
                                                TPrintPreviewOptions::kMinOverlap,
                                                TPrintPreviewOptions::kMaxOverlap, 0.1, 1, row);
    chkPrintInColor =
        newNamed<QCheckBox>(QStringLiteral("chkPrintInColor"), tr("Color Print"), row);
    btnExecutePrint = newButton(QStringLiteral("btnExecutePrint"), tr("Print"), row);
    btnClosePrintPreview = newButton(QStringLiteral("btnClosePrintPreview"), tr("Close"), row);
    layout->addWidget(btnAddPage);
    layout->addWidget(btnRemovePage);
    layout->addWidget(chkTilePrint);
    layout->addWidget(
        newNamed<QLabel>(QStringLiteral("lblNumTilesX"), tr("# of horizontal tiles:"), row));
    layout->addWidget(nbPreview_TileX);
    layout->addWidget(
        newNamed<QLabel>(QStringLiteral("lblTilesOverlap"), tr("Overlap length (mm):"), row));
    layout->addWidget(nbTileOverlapLen);
    layout->addWidget(chkPrintInColor);
    layout->addStretch(1);
    layout->addWidget(btnExecutePrint);
    layout->addWidget(btnClosePrintPreview);

    connectGuarded(btnAddPage, &QPushButton::clicked, this, FEditor.Host(),
                   [this] { btnAddPageClick(); });
    connectGuarded(btnRemovePage, &QPushButton::clicked, this, FEditor.Host(),
                   [this] { btnRemovePageClick(); });
    connectGuarded(chkTilePrint, &QCheckBox::toggled, this, FEditor.Host(),
                   [this] { optionChanged(); });
    connectGuarded(chkPrintInColor, &QCheckBox::toggled, this, FEditor.Host(),
                   [this] { optionChanged(); });
    // The tile numbers have a handler of their own, since they move the pages and leave the
    // rendered drawing as it is.
    connectGuarded(nbPreview_TileX, &QDoubleSpinBox::valueChanged, this, FEditor.Host(),
                   [this] { tileChanged(); });
    connectGuarded(nbTileOverlapLen, &QDoubleSpinBox::valueChanged, this, FEditor.Host(),
                   [this] { tileChanged(); });
    // Both buttons only end exec(), with Accepted or Rejected; execute() turns that into its
    // result and the printing is left to the caller.
    connect(btnExecutePrint, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnClosePrintPreview, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

// Until a function is set here, or when an empty one is passed, "Page Settings" does nothing.
void TfrmPreview::setPageSetup(std::function<bool(TPaperSetup&)> pageSetup)
{
    FPageSetup = std::move(pageSetup);
}

void TfrmPreview::setPrinterInfo(const QString& text)
{
    lblActiveDPI->setText(text);
}

bool TfrmPreview::execute(TPrintLayout& layout)
{
    // Set first, because showOptions(), updateRemovePage() and pbPreviewResize() all work on
    // FLayout.
    FLayout = &layout;
    pbPreview->setPrintLayout(&layout);
    showOptions();
    updateRemovePage();
    pbPreviewResize();
    const bool print = exec() == QDialog::Accepted;
    // Runs after "Close" as well as after "Print", so the options are kept either way. It needs
    // FLayout and therefore comes before the reset.
    takeOptions();
    // The layout belongs to the caller and may be gone after the return, so the surface, its drag
    // helper and the dialog all let go of it. The picture is dropped too, which frees its memory
    // between previews.
    pbPreview->setPrintLayout(nullptr);
    pbPreview->setCache(QImage());
    FLayout = nullptr;
    return print;
}

void TfrmPreview::showOptions()
{
    const TPrintPreviewOptions& options = FLayout->Options();
    // Each setter below can emit a change signal. Without the flag the first one would reach
    // optionChanged(), and takeOptions() would overwrite the options not yet shown with the old
    // widget contents, as both work on the same object.
    FShowingOptions = true;
    chkPrintStitchingHoleAsDot->setChecked(options.chkPrintStitchingHoleAsDot);
    nbPrintLineThickFactor->setValue(options.nbPrintLineThickFactor);
    chkShowNotForPrintLines->setChecked(options.chkShowNotForPrintLines);
    chkPrintIntoMergin->setChecked(options.chkPrintIntoMergin);
    chkPrintSelectedShapesOnly->setChecked(options.chkPrintSelectedShapesOnly);
    chkTilePrint->setChecked(options.chkTilePrint);
    nbPreview_TileX->setValue(options.nbPreview_TileX);
    nbTileOverlapLen->setValue(options.nbTileOverlapLen);
    chkPrintInColor->setChecked(options.chkPrintInColor);
    // Repeats the rule of optionChanged() for options that arrive with tiling already on, since
    // that handler is muted here.
    chkPrintIntoMergin->setEnabled(!options.chkTilePrint);
    FShowingOptions = false;
}

// Copies every option, not just a changed one, and requires a layout: the handlers check for it
// and execute() has set it.
void TfrmPreview::takeOptions()
{
    TPrintPreviewOptions& options = FLayout->Options();
    options.chkPrintStitchingHoleAsDot = chkPrintStitchingHoleAsDot->isChecked();
    options.nbPrintLineThickFactor = nbPrintLineThickFactor->value();
    options.chkShowNotForPrintLines = chkShowNotForPrintLines->isChecked();
    options.chkPrintIntoMergin = chkPrintIntoMergin->isChecked();
    options.chkPrintSelectedShapesOnly = chkPrintSelectedShapesOnly->isChecked();
    options.chkTilePrint = chkTilePrint->isChecked();
    // The box holds a double even with no decimals, so it is rounded: 2.9999999 becomes 3, where a
    // cast would cut it to 2.
    options.nbPreview_TileX = int(std::lround(nbPreview_TileX->value()));
    options.nbTileOverlapLen = nbTileOverlapLen->value();
    options.chkPrintInColor = chkPrintInColor->isChecked();
}

void TfrmPreview::optionChanged()
{
    if (FShowingOptions || !FLayout)
        return;
    // Tiles are cut at the printable area, so their margins stay white.
    if (chkTilePrint->isChecked()) {
        // Unchecking the box emits toggled, which would enter this method again; the flag makes
        // that inner call return, so the options are taken and the drawing rendered once.
        FShowingOptions = true;
        chkPrintIntoMergin->setChecked(false);
        FShowingOptions = false;
    }
    chkPrintIntoMergin->setEnabled(!chkTilePrint->isChecked());
    // The options have to be in the layout before the rendering, which receives the layout and not
    // the widgets.
    takeOptions();
    pbPreviewResize();
}

void TfrmPreview::tileChanged()
{
    if (FShowingOptions || !FLayout)
        return;
    takeOptions();
    // The tiles are arranged anew from the numbers just stored, and a repaint shows them over the
    // picture already rendered.
    FLayout->resetTile();
    pbPreview->update();
}

void TfrmPreview::pbPreviewResize()
{
    // When the layout cannot be computed for this size, the previous picture and DPI text stay in
    // place.
    if (!FLayout || !FLayout->layout(pbPreview->width(), pbPreview->height()))
        return;
    lblDPI->setText(numbertext::fixed(FLayout->DPI(), 2));
    // The picture gets the size the pages were just laid out for, so the drawing and the pages
    // painted over it share one coordinate system.
    QImage cache(pbPreview->size(), QImage::Format_ARGB32_Premultiplied);
    cache.fill(Qt::white);
    {
        // The block ends the painter before the image is moved away below; a QPainter must not
        // outlive its access to the image it paints on.
        QPainter painter(&cache);
        TPainterCanvas canvas(painter);
        paintPreviewDrawing(FEditor, *FLayout, canvas);
    }
    pbPreview->setCache(std::move(cache));
}

void TfrmPreview::btnPageSetupClick()
{
    if (!FLayout || !FPageSetup)
        return;
    // The setup function edits a copy, so closing it without OK leaves the layout's paper as it
    // was. New paper needs both a new page layout and a new rendering.
    TPaperSetup paper = FLayout->Paper();
    if (!FPageSetup(paper))
        return;
    FLayout->setPaper(paper);
    pbPreviewResize();
}

void TfrmPreview::btnAddPageClick()
{
    if (!FLayout)
        return;
    FLayout->addPage();
    // Adding a second page makes removal possible again, so the button is updated with each change
    // made here. The drawing itself is unchanged and a repaint is enough.
    updateRemovePage();
    pbPreview->update();
}

void TfrmPreview::btnRemovePageClick()
{
    if (!FLayout)
        return;
    FLayout->removePage();
    updateRemovePage();
    pbPreview->update();
}

void TfrmPreview::updateRemovePage()
{
    // At least one page has to remain: with two pages the button works once, then the count is 1
    // and it is disabled. Without a layout it is disabled too.
    btnRemovePage->setEnabled(FLayout && FLayout->pageCount() > 1);
}
