#include "editor/ui/PalletColumn.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/PalletPanel.h"
#include "editor/ui/QtEventValues.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

void TPalletColumn::bind(TEditor& editor)
{
    FEditor = &editor;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    pnlPallet = new TPalletPanel(editor.PalletList(), this);
    pnlPallet->setObjectName(QStringLiteral("pnlPallet"));
    column->addWidget(pnlPallet);
    connect(pnlPallet, &TPalletPanel::swatchPressed, this,
            [this](int index, Qt::KeyboardModifiers modifiers) {
                runGuarded(FEditor->Host(),
                           [&] { FEditor->pbPalletMouseDown(index, shiftStateOf(modifiers)); });
                FEditor->Host().updateActionStates();
            });
    connect(pnlPallet, &TPalletPanel::swatchDoubleClicked, this, [this](int index) {
        runGuarded(FEditor->Host(), [&] { FEditor->pbPalletDblClick(index); });
    });

    auto* editPalette = new QPushButton(QStringLiteral("Edit Palette"), this);
    editPalette->setObjectName(QStringLiteral("btnEditPalette"));
    connect(editPalette, &QPushButton::clicked, this,
            [this] { runGuarded(FEditor->Host(), [this] { FEditor->btnEditPaletteClick(); }); });
    column->addWidget(editPalette);

    auto* pnlBW = new QWidget(this);
    pnlBW->setObjectName(QStringLiteral("pnlBW"));
    auto* bwRow = new QHBoxLayout(pnlBW);
    bwRow->setContentsMargins(0, 0, 0, 0);
    rbBlackBG = new QRadioButton(QStringLiteral("Black"), pnlBW);
    rbBlackBG->setObjectName(QStringLiteral("rbBlackBG"));
    rbWhiteBG = new QRadioButton(QStringLiteral("White"), pnlBW);
    rbWhiteBG->setObjectName(QStringLiteral("rbWhiteBG"));
    bwRow->addWidget(rbBlackBG);
    bwRow->addWidget(rbWhiteBG);
    for (QRadioButton* button : {rbBlackBG, rbWhiteBG}) {
        connect(button, &QRadioButton::clicked, this, [this, button] {
            runGuarded(FEditor->Host(), [&] {
                if (button == rbBlackBG)
                    FEditor->actSetGridBackgroundBlackExecute();
                else
                    FEditor->actSetGridBackgroundWhiteExecute();
            });
        });
    }
    column->addWidget(pnlBW);
}

void TPalletColumn::refresh()
{
    const bool dark = FEditor->Display().IsBlackBackgroundMode();
    rbBlackBG->setChecked(dark);
    rbWhiteBG->setChecked(!dark);
}

void TPalletColumn::palletsChanged()
{
    pnlPallet->repaintPalletPanels();
}
