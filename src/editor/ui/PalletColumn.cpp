/*
 * Assembles the palette column and forwards what the user does in it to TEditor through guarded
 * connections. It keeps no palette or background state: refresh() reads the background mode from
 * the editor, and palletsChanged() has the swatches redrawn. Both use pointers that bind() sets,
 * so bind() must come first, and once only, as it also installs the layout.
 */
#include "editor/ui/PalletColumn.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/pallets/Pallets.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"
#include "editor/ui/PalletPanel.h"
#include "editor/ui/QtEventValues.h"
#include "editor/view/DisplayToggles.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

void TPalletColumn::bind(TEditor& editor)
{
    FEditor = &editor;
    IEditorHost& host = editor.Host();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    pnlPallet = new TPalletPanel(editor.PalletList(), this);
    pnlPallet->setObjectName(QStringLiteral("pnlPallet"));
    column->addWidget(pnlPallet);
    // The action states follow also when the press failed part of the way.
    connectGuarded(pnlPallet, &TPalletPanel::swatchPressed, this, host,
                   [this](int index, Qt::KeyboardModifiers modifiers) {
                       // The inner guard ends a failed press here, so that control still reaches
                       // updateActionStates(). With the outer guard alone, an exception would skip
                       // that call; the outer guard remains for failures in the update itself.
                       runGuarded(FEditor->Host(), [&] {
                           FEditor->pbPalletMouseDown(index, shiftStateOf(modifiers));
                       });
                       FEditor->Host().updateActionStates();
                   });
    connectGuarded(pnlPallet, &TPalletPanel::swatchDoubleClicked, this, host,
                   [this](int index) { FEditor->pbPalletDblClick(index); });

    auto* editPalette = newNamed<QPushButton>(QStringLiteral("btnEditPalette"),
                                              QStringLiteral("Edit Palette"), this);
    connectGuarded(editPalette, &QPushButton::clicked, this, host,
                   [this] { FEditor->btnEditPaletteClick(); });
    column->addWidget(editPalette);

    // The two radio buttons share this widget as their parent, which makes them exclusive with
    // each other.
    auto* pnlBW = new QWidget(this);
    pnlBW->setObjectName(QStringLiteral("pnlBW"));
    auto* bwRow = new QHBoxLayout(pnlBW);
    bwRow->setContentsMargins(0, 0, 0, 0);
    rbBlackBG = newNamed<QRadioButton>(QStringLiteral("rbBlackBG"), QStringLiteral("Black"), pnlBW);
    rbWhiteBG = newNamed<QRadioButton>(QStringLiteral("rbWhiteBG"), QStringLiteral("White"), pnlBW);
    bwRow->addWidget(rbBlackBG);
    bwRow->addWidget(rbWhiteBG);
    for (QRadioButton* button : {rbBlackBG, rbWhiteBG}) {
        // Uses clicked, which setChecked() does not emit, so refresh() can set the buttons without
        // sending a background command back to the editor. The button pointer is captured by
        // value, as the loop variable changes with each turn.
        connectGuarded(button, &QRadioButton::clicked, this, host, [this, button] {
            if (button == rbBlackBG)
                FEditor->actSetGridBackgroundBlackExecute();
            else
                FEditor->actSetGridBackgroundWhiteExecute();
        });
    }
    column->addWidget(pnlBW);
}

void TPalletColumn::refresh()
{
    // One flag drives both buttons. For a white background, unchecking the checked black button
    // has no effect in an exclusive pair; checking the white one is what releases it.
    const bool dark = FEditor->Display().IsBlackBackgroundMode();
    rbBlackBG->setChecked(dark);
    rbWhiteBG->setChecked(!dark);
}

void TPalletColumn::palletsChanged()
{
    pnlPallet->repaintPalletPanels();
}
