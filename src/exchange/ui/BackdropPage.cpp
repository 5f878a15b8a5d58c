/*
 * Builds the tracing panel and keeps its widgets in step with the tracing backdrops. The
 * constructor only creates and arranges the widgets; bind() connects them to an editor and then
 * calls refresh() to fill them. Input travels from a widget's signal through a guarded handler to
 * the backdrops or the editor's actions, and values come back through refresh(). FRefreshing keeps
 * the two directions apart: signals caused by refresh() itself are dropped by the handlers.
 */
#include "exchange/ui/BackdropPage.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"
#include "exchange/backdrops/TracingBackdrops.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kDecimals = 2;

} // namespace

TBackdropPage::TBackdropPage(TTracingBackdrops& backdrops, QWidget* parent)
    : TSidePanel(parent), FBackdrops(backdrops)
{
    setObjectName(QStringLiteral("tabTop_Backdrop"));
    setWindowTitle(QStringLiteral("Tracing"));
    using namespace backdroprange;

    btnAddBackdrop = newNamed<QPushButton>(QStringLiteral("btnAddBackdrop"),
                                           QStringLiteral("Add a trace"), this);
    cmbBackdrop = new QComboBox(this);
    cmbBackdrop->setObjectName(QStringLiteral("cmbBackdrop"));
    btnDeleteBackdrop =
        newNamed<QPushButton>(QStringLiteral("btnDeleteBackdrop"), QStringLiteral("Delete"), this);
    nbBackdropX = new TExpressionNumberBox(QStringLiteral("nbBackdropX"), -MaxPosition, MaxPosition,
                                           1, kDecimals, this);
    nbBackdropY = new TExpressionNumberBox(QStringLiteral("nbBackdropY"), -MaxPosition, MaxPosition,
                                           1, kDecimals, this);
    nbBackdropAngle = new TExpressionNumberBox(QStringLiteral("nbBackdropAngle"), -MaxAngle,
                                               MaxAngle, 1, kDecimals, this);
    nbBackdropDpi = new TExpressionNumberBox(QStringLiteral("nbBackdropDpi"), MinDpi, MaxDpi, 1,
                                             kDecimals, this);
    chkOpacity =
        newNamed<QCheckBox>(QStringLiteral("chkOpacity"), QStringLiteral("Opacity:"), this);
    tbOpacity = new QSlider(Qt::Horizontal, this);
    tbOpacity->setObjectName(QStringLiteral("tbOpacity"));
    tbOpacity->setRange(0, 100);

    auto* column = new QVBoxLayout(this);
    auto* list = new QHBoxLayout;
    list->addWidget(btnAddBackdrop);
    list->addWidget(cmbBackdrop, 1);
    list->addWidget(btnDeleteBackdrop);
    column->addLayout(list);
    auto* rows = new QGridLayout;
    // The labels are created without naming a parent; the page adopts them when this grid is added
    // to its main layout below.
    rows->addWidget(
        newNamed<QLabel>(QStringLiteral("lblTracePosX"), QStringLiteral("Position XY:")), 0, 0);
    rows->addWidget(nbBackdropX, 0, 1);
    rows->addWidget(nbBackdropY, 0, 2);
    rows->addWidget(
        newNamed<QLabel>(QStringLiteral("lblTraceRotation"), QStringLiteral("Rotation:")), 1, 0);
    rows->addWidget(nbBackdropAngle, 1, 1);
    rows->addWidget(newNamed<QLabel>(QStringLiteral("lblTraceDpi"), QStringLiteral("DPI:")), 1, 2);
    rows->addWidget(nbBackdropDpi, 1, 3);
    rows->addWidget(chkOpacity, 2, 0);
    rows->addWidget(tbOpacity, 2, 1, 1, 3);
    column->addLayout(rows);
    column->addStretch(1);
}

// Meant to run once for a page, since each call adds the connections again. FEditor is set first
// because the handlers and the closing refresh() use it.
void TBackdropPage::bind(TEditor& editor)
{
    FEditor = &editor;
    IEditorHost& host = editor.Host();
    // Every handler runs inside the guard, and none while the page shows the values.
    connectGuarded(btnAddBackdrop, &QPushButton::clicked, this, host, [this] {
        // Adding goes through the editor's action, unlike the other handlers, which call the
        // backdrops directly.
        if (!FRefreshing)
            FEditor->Actions().execute(QStringLiteral("actAddBackdrop"));
    });
    connectGuarded(cmbBackdrop, &QComboBox::currentIndexChanged, this, host, [this](int index) {
        if (!FRefreshing)
            FBackdrops.cmbBackdropChange(index);
    });
    connectGuarded(btnDeleteBackdrop, &QPushButton::clicked, this, host, [this] {
        if (!FRefreshing)
            FBackdrops.btnDeleteBackdropClick();
    });
    for (TExpressionNumberBox* box : {nbBackdropX, nbBackdropY, nbBackdropAngle, nbBackdropDpi}) {
        box->selectAllOnClick();
        // textChanged reports the text as it is typed, so the backdrops receive each edit and not
        // only a finished value.
        connectGuarded(box, &QDoubleSpinBox::textChanged, this, host, [this] { boxChanged(); });
    }
    connectGuarded(chkOpacity, &QCheckBox::toggled, this, host, [this](bool checked) {
        if (!FRefreshing)
            FBackdrops.chkOpacityChange(checked);
    });
    connectGuarded(tbOpacity, &QSlider::valueChanged, this, host, [this](int value) {
        if (!FRefreshing)
            FBackdrops.tbOpacityChange(value);
    });
    refresh();
}

// Sends the texts of all four boxes, whichever of them changed, without prefix or suffix; turning
// them into numbers is left to the backdrops.
void TBackdropPage::boxChanged()
{
    if (FRefreshing)
        return;
    FBackdrops.nbBackdropXChangeTracking({nbBackdropX->cleanText(), nbBackdropY->cleanText(),
                                          nbBackdropAngle->cleanText(),
                                          nbBackdropDpi->cleanText()});
}

void TBackdropPage::refresh()
{
    // Before bind() there is no editor to read the opacity switch from, so the call does nothing.
    if (!FEditor)
        return;
    // Has to cover all the widget writes below. Without it, setting X for a newly chosen backdrop
    // would call boxChanged() and send that backdrop the Y, angle and DPI still standing from the
    // previous one. A return added before the flag is cleared would leave the handlers mute.
    FRefreshing = true;
    QStringList items;
    for (const auto& backdrop : FBackdrops.Backdrops())
        items << TTracingBackdrops::itemText(*backdrop);
    QStringList shown;
    for (int i = 0; i < cmbBackdrop->count(); ++i)
        shown << cmbBackdrop->itemText(i);
    // The list is rebuilt only when its texts or their order differ; clear() and addItems() also
    // move the current index, which is why it is set afterwards in either case.
    if (shown != items) {
        cmbBackdrop->clear();
        cmbBackdrop->addItems(items);
    }
    cmbBackdrop->setCurrentIndex(FBackdrops.ItemIndex());
    const TBackdrop* chosen = FBackdrops.chosen();
    cmbBackdrop->setToolTip(chosen ? chosen->FullPath() : QString());
    btnDeleteBackdrop->setEnabled(FBackdrops.btnDeleteBackdropEnabled());
    for (TExpressionNumberBox* box : {nbBackdropX, nbBackdropY, nbBackdropAngle, nbBackdropDpi})
        box->setEnabled(chosen != nullptr);
    // With nothing chosen the boxes are disabled above and keep their last numbers.
    if (chosen) {
        nbBackdropX->setValue(chosen->LeftTop().x);
        nbBackdropY->setValue(chosen->LeftTop().y);
        nbBackdropAngle->setValue(chosen->Angle());
        nbBackdropDpi->setValue(chosen->Dpi());
    }
    chkOpacity->setChecked(FEditor->Controls().chkOpacity);
    // The slider counts whole percents, so the alpha is scaled and rounded: 0.256 shows as 26,
    // where a plain cast would give 25.
    tbOpacity->setValue(int(std::lround(FBackdrops.BackdropAlpha() * 100.0f)));
    FRefreshing = false;
}
