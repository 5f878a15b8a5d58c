/*
 * Keeps the pricking controls on the page in step with two stores: the drafting's stitch controls,
 * and the editor's controls for pitch mode and stitch pattern. User changes travel from the
 * widgets through the handlers connected in bind; refresh carries the stored values the other way.
 * FRefreshing is set during that return trip so that the signals it raises are not taken for user
 * input. Until bind has supplied the editor, only the drafting's values can be shown.
 */
#include "drafting/ui/PrickingPage.h"

#include "drafting/Drafting.h"
#include "drafting/stitchchains/StitchChains.h"
#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"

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

    // Both radio buttons have the page as parent, so Qt makes them exclude each other and one
    // toggled handler is enough for the pair.
    rbFixedPitch = newNamed<QRadioButton>(QStringLiteral("rbFixedPitch"), tr("Fixed Pitch:"), this);
    rbAutoPitchAdjust =
        newNamed<QRadioButton>(QStringLiteral("rbAutoPitchAdjust"), tr("Auto Pitch"), this);

    nbFixedPitchLen = new QDoubleSpinBox(this);
    nbFixedPitchLen->setObjectName(QStringLiteral("nbFixedPitchLen"));
    nbFixedPitchLen->setRange(0.1, 100.0);
    nbFixedPitchLen->setDecimals(2);
    nbFixedPitchLen->setSingleStep(0.05);
    nbFixedPitchLen->setSuffix(QStringLiteral(" mm"));
    rows->addRow(rbFixedPitch, nbFixedPitchLen);
    rows->addRow(rbAutoPitchAdjust);

    chkReduceOneBlade =
        newNamed<QCheckBox>(QStringLiteral("chkReduceOneBlade"), tr("Reduce 1 Blade"), this);
    rows->addRow(chkReduceOneBlade);
    chkInverted = newNamed<QCheckBox>(QStringLiteral("chkInverted"), tr("Reverse"), this);
    rows->addRow(chkInverted);

    chkShowStitchPattern =
        newNamed<QCheckBox>(QStringLiteral("chkShowStitchPattern"), tr("Show Stitches"), this);
    chkShowEvenStitches =
        newNamed<QCheckBox>(QStringLiteral("chkShowEvenStitches"), tr("Even"), this);
    chkShowOddStitches = newNamed<QCheckBox>(QStringLiteral("chkShowOddStitches"), tr("Odd"), this);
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
    IEditorHost& host = editor.Host();
    // rbFixedPitchChange: the pitch box is editable exactly while a fixed pitch is chosen.
    connectGuarded(rbFixedPitch, &QRadioButton::toggled, this, host, [this](bool checked) {
        // Runs before the FRefreshing test, so the box follows the radio button during a refresh
        // too; only the writes below are held back.
        nbFixedPitchLen->setEnabled(checked);
        if (FRefreshing)
            return;
        // The two flags are stored as opposites, and refresh reads only rbFixedPitch.
        FEditor->Controls().rbFixedPitch = checked;
        FEditor->Controls().rbAutoPitchAdjust = !checked;
    });
    for (QCheckBox* box : {chkShowStitchPattern, chkShowEvenStitches, chkShowOddStitches})
        connectGuarded(box, &QCheckBox::toggled, this, host, [this] { stitchPatternBoxChanged(); });
    connectGuarded(nbFixedPitchLen, &QDoubleSpinBox::valueChanged, this, host,
                   [this](double value) {
                       if (!FRefreshing)
                           FDrafting.Controls().nbFixedPitchLen = value;
                   });
    // This box and the next go through the drafting's change handlers instead of writing the value
    // directly, so an unguarded refresh would run those handlers again.
    connectGuarded(chkReduceOneBlade, &QCheckBox::toggled, this, host, [this](bool checked) {
        if (!FRefreshing)
            FDrafting.chkReduceOneBladeChange(checked);
    });
    connectGuarded(chkInverted, &QCheckBox::toggled, this, host, [this](bool checked) {
        if (!FRefreshing)
            FDrafting.chkInvertedChange(checked);
    });
    // Comes last, with FEditor set, so the editor's values are shown from the start.
    refresh();
}

void TPrickingPage::refresh()
{
    FRefreshing = true;
    const TStitchControls& controls = FDrafting.Controls();
    // The spin box rounds to two decimals and clamps to 0.1 to 100: a stored 3.857 shows as 3.86.
    // As FRefreshing is set, the rounded value is not written back and the stored one stays exact.
    nbFixedPitchLen->setValue(controls.nbFixedPitchLen);
    chkReduceOneBlade->setChecked(controls.chkReduceOneBlade);
    chkInverted->setChecked(controls.chkInverted);
    lblNumOfStitches->setText(controls.lblNumOfStitches);
    lblLength->setText(controls.lblLength);
    if (FEditor) {
        const TEditorControls& shown = FEditor->Controls();
        // Both calls are needed. Qt refuses to uncheck the checked button of an exclusive pair, so
        // going from fixed to automatic, this call does nothing and checking the other button
        // makes the switch.
        rbFixedPitch->setChecked(shown.rbFixedPitch);
        rbAutoPitchAdjust->setChecked(!shown.rbFixedPitch);
        // toggled fires only on a change: if the button was already unchecked, its handler did not
        // run and the box would still be enabled without this line.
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
    // All three boxes are stored whichever one changed, and before the pattern is told, so it
    // finds a complete set.
    TEditorControls& controls = FEditor->Controls();
    controls.chkShowStitchPattern = chkShowStitchPattern->isChecked();
    controls.chkShowEvenStitches = chkShowEvenStitches->isChecked();
    controls.chkShowOddStitches = chkShowOddStitches->isChecked();
    // Without stitch chains the values are still stored; there is just no pattern to notify.
    if (TStitchChains* chains = FDrafting.StitchChains())
        chains->Pattern().chkShowStitchPatternChange();
}
