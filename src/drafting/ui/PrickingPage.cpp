#include "drafting/ui/PrickingPage.h"

#include "drafting/Drafting.h"
#include "drafting/stitchchains/StitchChains.h"
#include "editor/Editor.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

TPrickingPage::TPrickingPage(TDrafting& drafting, QWidget* parent)
    : TSidePanel(parent), FDrafting(drafting)
{
    setObjectName(QStringLiteral("tabTop_Pricking"));
    setWindowTitle(tr("Pricking"));
    auto* rows = new QFormLayout(this);

    nbFixedPitchLen = new QDoubleSpinBox(this);
    nbFixedPitchLen->setObjectName(QStringLiteral("nbFixedPitchLen"));
    nbFixedPitchLen->setRange(0.1, 100.0);
    nbFixedPitchLen->setDecimals(2);
    nbFixedPitchLen->setSingleStep(0.05);
    nbFixedPitchLen->setSuffix(QStringLiteral(" mm"));
    rows->addRow(new QLabel(tr("Pitch:"), this), nbFixedPitchLen);

    chkReduceOneBlade = new QCheckBox(tr("Reduce 1 Blade"), this);
    chkReduceOneBlade->setObjectName(QStringLiteral("chkReduceOneBlade"));
    rows->addRow(chkReduceOneBlade);
    chkInverted = new QCheckBox(tr("Reverse"), this);
    chkInverted->setObjectName(QStringLiteral("chkInverted"));
    rows->addRow(chkInverted);

    chkShowStitchPattern = new QCheckBox(tr("Show Stitches"), this);
    chkShowStitchPattern->setObjectName(QStringLiteral("chkShowStitchPattern"));
    chkShowEvenStitches = new QCheckBox(tr("Even"), this);
    chkShowEvenStitches->setObjectName(QStringLiteral("chkShowEvenStitches"));
    chkShowOddStitches = new QCheckBox(tr("Odd"), this);
    chkShowOddStitches->setObjectName(QStringLiteral("chkShowOddStitches"));
    auto* pattern = new QHBoxLayout;
    pattern->addWidget(chkShowStitchPattern);
    pattern->addWidget(chkShowEvenStitches);
    pattern->addWidget(chkShowOddStitches);
    pattern->addStretch();
    rows->addRow(pattern);
}

void TPrickingPage::bind(TEditor& editor)
{
    FEditor = &editor;
    for (QCheckBox* box : {chkShowStitchPattern, chkShowEvenStitches, chkShowOddStitches})
        connect(box, &QCheckBox::toggled, this, [this] { stitchPatternBoxChanged(); });
    connect(nbFixedPitchLen, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (!FRefreshing)
            FDrafting.Controls().nbFixedPitchLen = value;
    });
    connect(chkReduceOneBlade, &QCheckBox::toggled, this, [this](bool checked) {
        if (!FRefreshing)
            FDrafting.chkReduceOneBladeChange(checked);
    });
    connect(chkInverted, &QCheckBox::toggled, this, [this](bool checked) {
        if (!FRefreshing)
            FDrafting.chkInvertedChange(checked);
    });
    refresh();
}

void TPrickingPage::refresh()
{
    FRefreshing = true;
    const TStitchControls& controls = FDrafting.Controls();
    nbFixedPitchLen->setValue(controls.nbFixedPitchLen);
    chkReduceOneBlade->setChecked(controls.chkReduceOneBlade);
    chkInverted->setChecked(controls.chkInverted);
    if (FEditor) {
        const TEditorControls& shown = FEditor->Controls();
        chkShowStitchPattern->setChecked(shown.chkShowStitchPattern);
        chkShowEvenStitches->setChecked(shown.chkShowEvenStitches);
        chkShowOddStitches->setChecked(shown.chkShowOddStitches);
    }
    FRefreshing = false;
}

void TPrickingPage::stitchPatternBoxChanged()
{
    if (FRefreshing || !FEditor)
        return;
    TEditorControls& controls = FEditor->Controls();
    controls.chkShowStitchPattern = chkShowStitchPattern->isChecked();
    controls.chkShowEvenStitches = chkShowEvenStitches->isChecked();
    controls.chkShowOddStitches = chkShowOddStitches->isChecked();
    if (TStitchChains* chains = FDrafting.StitchChains())
        chains->Pattern().chkShowStitchPatternChange();
}
