#include "drafting/ui/PrickingPage.h"

#include "drafting/Drafting.h"
#include "drafting/stitchchains/StitchChains.h"
#include "editor/Editor.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

TPrickingPage::TPrickingPage(TDrafting& drafting, QWidget* parent)
    : TSidePanel(parent), FDrafting(drafting)
{
    setObjectName(QStringLiteral("tabTop_Pricking"));
    setWindowTitle(tr("Pricking"));
    auto* rows = new QFormLayout(this);

    rbFixedPitch = new QRadioButton(tr("Fixed Pitch:"), this);
    rbFixedPitch->setObjectName(QStringLiteral("rbFixedPitch"));
    rbAutoPitchAdjust = new QRadioButton(tr("Auto Pitch"), this);
    rbAutoPitchAdjust->setObjectName(QStringLiteral("rbAutoPitchAdjust"));

    nbFixedPitchLen = new QDoubleSpinBox(this);
    nbFixedPitchLen->setObjectName(QStringLiteral("nbFixedPitchLen"));
    nbFixedPitchLen->setRange(0.1, 100.0);
    nbFixedPitchLen->setDecimals(2);
    nbFixedPitchLen->setSingleStep(0.05);
    nbFixedPitchLen->setSuffix(QStringLiteral(" mm"));
    rows->addRow(rbFixedPitch, nbFixedPitchLen);
    rows->addRow(rbAutoPitchAdjust);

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

    lblNumOfStitches = new QLabel(this);
    lblNumOfStitches->setObjectName(QStringLiteral("lblNumOfStitches"));
    lblLength = new QLabel(this);
    lblLength->setObjectName(QStringLiteral("lblLength"));
    auto* status = new QHBoxLayout;
    status->addWidget(lblNumOfStitches);
    status->addWidget(lblLength);
    status->addStretch();
    rows->addRow(status);
}

void TPrickingPage::bind(TEditor& editor)
{
    FEditor = &editor;
    // rbFixedPitchChange: the pitch box is editable exactly while a fixed pitch is chosen.
    connect(rbFixedPitch, &QRadioButton::toggled, this, [this](bool checked) {
        nbFixedPitchLen->setEnabled(checked);
        if (FRefreshing)
            return;
        FEditor->Controls().rbFixedPitch = checked;
        FEditor->Controls().rbAutoPitchAdjust = !checked;
    });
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
    lblNumOfStitches->setText(controls.lblNumOfStitches);
    lblLength->setText(controls.lblLength);
    if (FEditor) {
        const TEditorControls& shown = FEditor->Controls();
        rbFixedPitch->setChecked(shown.rbFixedPitch);
        rbAutoPitchAdjust->setChecked(!shown.rbFixedPitch);
        nbFixedPitchLen->setEnabled(shown.rbFixedPitch);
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
