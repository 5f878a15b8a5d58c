#include "exchange/ui/BackdropPage.h"

#include "editor/Editor.h"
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

    btnAddBackdrop = new QPushButton(QStringLiteral("Add a trace"), this);
    btnAddBackdrop->setObjectName(QStringLiteral("btnAddBackdrop"));
    cmbBackdrop = new QComboBox(this);
    cmbBackdrop->setObjectName(QStringLiteral("cmbBackdrop"));
    btnDeleteBackdrop = new QPushButton(QStringLiteral("Delete"), this);
    btnDeleteBackdrop->setObjectName(QStringLiteral("btnDeleteBackdrop"));
    nbBackdropX = new TExpressionNumberBox(QStringLiteral("nbBackdropX"), -MaxPosition, MaxPosition,
                                           1, kDecimals, this);
    nbBackdropY = new TExpressionNumberBox(QStringLiteral("nbBackdropY"), -MaxPosition, MaxPosition,
                                           1, kDecimals, this);
    nbBackdropAngle = new TExpressionNumberBox(QStringLiteral("nbBackdropAngle"), -MaxAngle,
                                               MaxAngle, 1, kDecimals, this);
    nbBackdropDpi = new TExpressionNumberBox(QStringLiteral("nbBackdropDpi"), MinDpi, MaxDpi, 1,
                                             kDecimals, this);
    chkOpacity = new QCheckBox(QStringLiteral("Opacity:"), this);
    chkOpacity->setObjectName(QStringLiteral("chkOpacity"));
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

void TBackdropPage::guarded(const std::function<void()>& handler)
{
    if (FEditor && !FRefreshing)
        runGuarded(FEditor->Host(), handler);
}

void TBackdropPage::bind(TEditor& editor)
{
    FEditor = &editor;
    connect(btnAddBackdrop, &QPushButton::clicked, this, [this] {
        guarded([this] { FEditor->Actions().execute(QStringLiteral("actAddBackdrop")); });
    });
    connect(cmbBackdrop, &QComboBox::currentIndexChanged, this,
            [this](int index) { guarded([this, index] { FBackdrops.cmbBackdropChange(index); }); });
    connect(btnDeleteBackdrop, &QPushButton::clicked, this,
            [this] { guarded([this] { FBackdrops.btnDeleteBackdropClick(); }); });
    for (TExpressionNumberBox* box : {nbBackdropX, nbBackdropY, nbBackdropAngle, nbBackdropDpi}) {
        box->selectAllOnClick();
        connect(box, &QDoubleSpinBox::textChanged, this, [this] { boxChanged(); });
    }
    connect(chkOpacity, &QCheckBox::toggled, this, [this](bool checked) {
        guarded([this, checked] { FBackdrops.chkOpacityChange(checked); });
    });
    connect(tbOpacity, &QSlider::valueChanged, this,
            [this](int value) { guarded([this, value] { FBackdrops.tbOpacityChange(value); }); });
    refresh();
}

void TBackdropPage::boxChanged()
{
    guarded([this] {
        FBackdrops.nbBackdropXChangeTracking({nbBackdropX->cleanText(), nbBackdropY->cleanText(),
                                              nbBackdropAngle->cleanText(),
                                              nbBackdropDpi->cleanText()});
    });
}

void TBackdropPage::refresh()
{
    if (!FEditor)
        return;
    FRefreshing = true;
    QStringList items;
    for (const auto& backdrop : FBackdrops.Backdrops())
        items << TTracingBackdrops::itemText(*backdrop);
    QStringList shown;
    for (int i = 0; i < cmbBackdrop->count(); ++i)
        shown << cmbBackdrop->itemText(i);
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
    if (chosen) {
        nbBackdropX->setValue(chosen->LeftTop().x);
        nbBackdropY->setValue(chosen->LeftTop().y);
        nbBackdropAngle->setValue(chosen->Angle());
        nbBackdropDpi->setValue(chosen->Dpi());
    }
    chkOpacity->setChecked(FEditor->Controls().chkOpacity);
    tbOpacity->setValue(int(std::lround(FBackdrops.BackdropAlpha() * 100.0f)));
    FRefreshing = false;
}
