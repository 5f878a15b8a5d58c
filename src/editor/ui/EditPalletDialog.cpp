/*
 * Edits a private copy of the pen list and passes it back only when the dialog ends with OK.
 * Choosing a line type loads its copy into the controls; changing a control writes the controls
 * into that copy and repaints the sample. Since filling the controls raises the same signals as
 * the user's changes, FUpdating is set while the code fills them, and handlers that find it set
 * return at once. The index in the combo box is also the index into FPalletList, so both are
 * refilled together in setPalletList before a type is chosen.
 */
#include "editor/ui/EditPalletDialog.h"

#include "editor/paint/ColorHex.h"
#include "editor/pallets/PalletList.h"
#include "editor/pallets/PalletPainting.h"
#include "editor/ui/ColorChooser.h"
#include "editor/ui/ColorValueBoxes.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/NamedWidgets.h"
#include "platform/NumberText.h"
#include "platform/PainterCanvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>

namespace {

// The sample: paints through a callback so that it always shows the chosen copy.
class TPalletSampleView : public QWidget {
  public:
    TPalletSampleView(std::function<const TDrawPallet*()> pallet, QWidget* parent)
        : QWidget(parent), m_pallet(std::move(pallet))
    {
        setObjectName(QStringLiteral("pbExample"));
        setFixedSize(300, 220);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        const TDrawPallet* pallet = m_pallet();
        // Null while the list is empty; the sample then shows only its background.
        if (!pallet)
            return;
        QPainter painter(this);
        TPainterCanvas canvas(painter);
        paintPalletSample(canvas, *pallet);
    }

  private:
    // Asked at each paint instead of keeping a pointer, because assigning a new list to
    // FPalletList can move its entries.
    std::function<const TDrawPallet*()> m_pallet;
};

} // namespace

TfrmEditPallet::TfrmEditPallet(QWidget* parent) : TTranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frmEditPallet"));
    setWindowTitle(tr("Edit Line Settings"));
    auto* page = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    page->addLayout(grid);

    // Most controls are made without a parent. The layouts hang from the one installed on the
    // dialog, which makes the dialog their parent, and so it deletes them.
    cmbLineTypeNum = new QComboBox;
    cmbLineTypeNum->setObjectName(QStringLiteral("cmbLineTypeNum"));
    grid->addWidget(newNamed<QLabel>(QStringLiteral("lblEP_LineType"), tr("Type:")), 0, 0);
    grid->addWidget(cmbLineTypeNum, 0, 1);

    ColorQuad1 = new TColorChooser;
    auto* colorColumn = new QVBoxLayout;
    colorColumn->addWidget(ColorQuad1);
    auto* values = new QHBoxLayout;
    edColor = new QLineEdit;
    edColor->setObjectName(QStringLiteral("edColor"));
    edColor->setMaximumWidth(80);
    values->addWidget(edColor);
    nbPaletteR = addColorChannelBox(values, QStringLiteral("nbPaletteR"), QStringLiteral("R"));
    nbPaletteG = addColorChannelBox(values, QStringLiteral("nbPaletteG"), QStringLiteral("G"));
    nbPaletteB = addColorChannelBox(values, QStringLiteral("nbPaletteB"), QStringLiteral("B"));
    values->addStretch();
    colorColumn->addLayout(values);
    grid->addWidget(newNamed<QLabel>(QStringLiteral("lblEP_Color"), tr("Color:")), 1, 0,
                    Qt::AlignTop);
    grid->addLayout(colorColumn, 1, 1);

    // The box clamps and rounds what it is given: a thickness of 0.25 is shown as 0.5, and the
    // next change of any control writes that 0.5 into the copy.
    nbThickness = new TExpressionNumberBox(QStringLiteral("nbThickness"), 0.5, 5.0, 0.1, 1);
    grid->addWidget(newNamed<QLabel>(QStringLiteral("lblEP_Thickness"), tr("Thickness:")), 2, 0);
    grid->addWidget(nbThickness, 2, 1, Qt::AlignLeft);

    auto* dashes = new QVBoxLayout;
    // The five radio buttons end up under the same parent, so Qt lets only one of them be checked
    // and no button group is needed.
    rbSolid = addNamed<QRadioButton>(dashes, QStringLiteral("rbSolid"), tr("Solid"));
    rbDash = addNamed<QRadioButton>(dashes, QStringLiteral("rbDash"), tr("Dash"));
    rbDot = addNamed<QRadioButton>(dashes, QStringLiteral("rbDot"), tr("Dot"));
    rbDashDot = addNamed<QRadioButton>(dashes, QStringLiteral("rbDashDot"), tr("Dash Dot"));
    rbDashDotDot =
        addNamed<QRadioButton>(dashes, QStringLiteral("rbDashDotDot"), tr("Dash Dot Dot"));
    grid->addWidget(newNamed<QLabel>(QStringLiteral("lblEP_Pattern"), tr("Pattern:")), 3, 0,
                    Qt::AlignTop);
    grid->addLayout(dashes, 3, 1);

    chkIgnoreInPrinting = new QCheckBox(tr("Ignore at printing"));
    chkIgnoreInPrinting->setObjectName(QStringLiteral("chkIgnoreInPrinting"));
    grid->addWidget(chkIgnoreInPrinting, 4, 1);

    auto* right = new QVBoxLayout;
    pbExample = new TPalletSampleView([this] { return chosenPallet(); }, this);
    right->addWidget(pbExample);
    right->addStretch();
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                   QDialogButtonBox::RestoreDefaults);
    buttons->button(QDialogButtonBox::RestoreDefaults)->setText(tr("Default"));
    right->addWidget(buttons);
    page->addLayout(right);

    // Each button ends the dialog with its own code through done(), because accept() and reject()
    // could not tell Default from the other two.
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            [this] { done(kResultOk); });
    connect(buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            [this] { done(kResultCancel); });
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this] { done(kResultDefault); });

    // Connected after the controls are built, so that setting them up runs no handler.
    connect(cmbLineTypeNum, &QComboBox::currentIndexChanged, this, [this] { loadChosenPallet(); });
    connect(ColorQuad1, &TColorChooser::colorChanged, this, [this] { updatePallet(true); });
    connect(nbThickness, &QDoubleSpinBox::valueChanged, this, [this] { updatePallet(true); });
    // A choice toggles two buttons, the old one off and the new one on. Only the one going on
    // acts, so the copy is written once.
    for (QRadioButton* rb : {rbSolid, rbDash, rbDot, rbDashDot, rbDashDotDot}) {
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                updatePallet(true);
        });
    }
    connect(chkIgnoreInPrinting, &QCheckBox::toggled, this, [this] { updatePallet(true); });
    // textEdited reports typing only. The setText in updateColorValues does not raise it, so
    // showing a colour never comes back as an edit.
    connect(edColor, &QLineEdit::textEdited, this, &TfrmEditPallet::edColorEdited);
}

TEditPalletResult TfrmEditPallet::editPallets(TPalletList& pallets)
{
    setPalletList(pallets.entries());
    const int selected = pallets.getSelectedPalletIndex();
    // With a negative index the first line type stays chosen, as setPalletList left it.
    if (selected >= 0)
        chooseLineType(selected);

    switch (exec()) {
    case kResultOk: {
        std::vector<TDrawPallet>& entries = pallets.entries();
        // Copies entry by entry, up to the shorter of the two lists, so the editor's vector keeps
        // its size and its entries stay at their addresses.
        for (std::size_t i = 0; i < entries.size() && i < FPalletList.size(); ++i)
            entries[i].copyFrom(FPalletList[i]);
        return TEditPalletResult::Ok;
    }
    case kResultDefault:
        // The edited copies are dropped here; the built-in table goes straight into the editor's
        // entries.
        pallets.setDefaultPallets(false);
        return TEditPalletResult::Default;
    // Takes in Cancel as well as Esc and the window's close button, which end with
    // QDialog::Rejected (0), a value none of the three buttons uses.
    default:
        return TEditPalletResult::Cancel;
    }
}

void TfrmEditPallet::setPalletList(const std::vector<TDrawPallet>& pallets)
{
    // Clearing the box and adding the first item both change its current index. The flag keeps
    // those signals from loading a type while the list is half filled.
    FUpdating = true;
    FPalletList = pallets;
    cmbLineTypeNum->clear();
    // Shown numbers start at 1: the copy at index 0 is "Line Type #1".
    for (std::size_t i = 0; i < FPalletList.size(); ++i)
        cmbLineTypeNum->addItem(tr("Line Type #") + numbertext::general(double(i + 1), 15));
    FUpdating = false;
    chooseLineType(0);
}

void TfrmEditPallet::chooseLineType(int index)
{
    // An index outside the list is ignored and the current choice stays.
    if (index < 0 || index >= cmbLineTypeNum->count())
        return;
    // setCurrentIndex raises no signal when the index stays the same, so that case loads directly.
    // After setPalletList has filled the box, for example, index 0 is already current. Otherwise
    // the signal does the loading, and it happens once.
    if (cmbLineTypeNum->currentIndex() == index)
        loadChosenPallet();
    else
        cmbLineTypeNum->setCurrentIndex(index);
}

TDrawPallet* TfrmEditPallet::chosenPallet()
{
    // The index is -1 when the box is empty. The returned pointer leads into FPalletList and is
    // good only until setPalletList replaces the list.
    const int index = cmbLineTypeNum->currentIndex();
    if (index < 0 || std::size_t(index) >= FPalletList.size())
        return nullptr;
    return &FPalletList[std::size_t(index)];
}

void TfrmEditPallet::loadChosenPallet()
{
    const TDrawPallet* pallet = chosenPallet();
    if (FUpdating || !pallet)
        return;
    // Without the flag, setColor could start updatePallet, which writes all controls at once: the
    // thickness and dash still shown from the previous type would overwrite those of the new copy
    // before they were loaded.
    FUpdating = true;
    ColorQuad1->setColor(pallet->Color());
    nbThickness->setValue(double(pallet->Thickness()));
    switch (pallet->Dash()) {
    case TStrokeDash::Solid:
        rbSolid->setChecked(true);
        break;
    case TStrokeDash::Dash:
        rbDash->setChecked(true);
        break;
    case TStrokeDash::Dot:
        rbDot->setChecked(true);
        break;
    case TStrokeDash::DashDot:
        rbDashDot->setChecked(true);
        break;
    // DashDotDot and any value without a case of its own select the last button.
    default:
        rbDashDotDot->setChecked(true);
        break;
    }
    chkIgnoreInPrinting->setChecked(pallet->IgnoreInPrinting());
    updateColorValues();
    FUpdating = false;
    pbExample->update();
}

// Writes every control into the copy, whichever of them changed. updateValues is false only when
// the change came from the hex field, whose text must stay as typed.
void TfrmEditPallet::updatePallet(bool updateValues)
{
    TDrawPallet* pallet = chosenPallet();
    if (FUpdating || !pallet)
        return;
    pallet->setColor(ColorQuad1->color());
    // The copy takes a float, the box works in double. Loading 1.1 back gives about 1.10000002,
    // which the box rounds to one decimal, so the value does not drift.
    pallet->setThickness(float(nbThickness->value()));
    const std::pair<QRadioButton*, TStrokeDash> dashes[] = {
        {rbSolid, TStrokeDash::Solid},
        {rbDash, TStrokeDash::Dash},
        {rbDot, TStrokeDash::Dot},
        {rbDashDot, TStrokeDash::DashDot},
        {rbDashDotDot, TStrokeDash::DashDotDot},
    };
    // If no button is checked, the copy keeps the dash it has.
    for (const auto& [button, dash] : dashes) {
        if (button->isChecked()) {
            pallet->setDash(dash);
            break;
        }
    }
    pallet->setIgnoreInPrinting(chkIgnoreInPrinting->isChecked());
    if (updateValues)
        updateColorValues();
    pbExample->update();
}

void TfrmEditPallet::updateColorValues()
{
    updateChannelBoxes();
    edColor->setText(colorToHex(ColorQuad1->color()));
}

void TfrmEditPallet::updateChannelBoxes()
{
    // Only the three colour channels are shown; the alpha part has no box.
    const TAlphaColor color = ColorQuad1->color();
    nbPaletteR->setValue(alphacolor::red(color));
    nbPaletteG->setValue(alphacolor::green(color));
    nbPaletteB->setValue(alphacolor::blue(color));
}

// While typing, a complete colour is taken at once; the text itself is not rewritten, the
// R, G and B boxes follow.
void TfrmEditPallet::edColorEdited(const QString& text)
{
    if (FUpdating)
        return;
    const std::optional<TAlphaColor> color = hexToColor(text);
    // Text that is not yet a colour leaves the copy alone, and text that gives the colour already
    // chosen needs no update.
    if (!color || *color == ColorQuad1->color())
        return;
    ColorQuad1->setColor(*color);
    // Passing false skips updateColorValues, whose setText would move the cursor to the end while
    // the user types. The channel boxes are therefore refreshed by a call of their own.
    updatePallet(false);
    updateChannelBoxes();
}
