/*
 * Lets the user edit the settings of a jigsaw pattern in one form. The constructor builds the rows
 * once, and execute fills them from the caller's values, runs the dialog and copies the boxes
 * back. The same dialog can therefore be run many times with different values.
 */
#include "generators/ui/JigsawDialog.h"

#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"
#include "platform/Random.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>

TfrmJigsaw::TfrmJigsaw(IEditorHost& host, TTranslate translate, QWidget* parent)
    : TGeneratorForm(QStringLiteral("frmJigsaw"), QStringLiteral("JigSaw Puzzle Piece Settings"),
                     parent),
      FTranslate(std::move(translate))
{
    // The parameter was moved from in the initializer list, so the member must be used here.
    setTranslate(FTranslate);
    nbJIGSAW_PieceLen = addNumberRow("lblJIGSAW_Piece_Len",
                                     "JigSaw Piece Length:", "nbJIGSAW_PieceLen", 5, 1000, 2);
    nbJIGSAW_PieceLen->setSuffix(QStringLiteral(" mm"));
    nbJIGSAW_NumPiecesX = addNumberRow(
        "lblJIGSAW_Num_x", "# of pieces (horizontal):", "nbJIGSAW_NumPiecesX", 1, 50, 0);
    nbJIGSAW_NumPiecesY =
        addNumberRow("lblJIGSAW_Num_y", "# of pieces (vertical):", "nbJIGSAW_NumPiecesY", 1, 50, 0);
    // The limits are those of a signed 32-bit integer, and a double holds each whole number in
    // that range exactly.
    nbJIGSAW_RandomSeed =
        addNumberRow("lblJIGSAW_Seed", "Random Seed Value:", "nbJIGSAW_RandomSeed", -2147483648.0,
                     2147483647.0, 0);
    btnJIGSAW_Random = addButton("btnJIGSAW_Random", "Randomize Seed");
    // This row is placed by hand, so FRow must be advanced here or the next row would land on the
    // same cells.
    FGrid->addWidget(btnJIGSAW_Random, FRow++, 1);
    chkJIGSAW_FlatEdge = addCheckRow("chkJIGSAW_FlatEdge", "Make the edges straight.");
    chkJIGSAW_FlattenPath = addCheckRow("chkJIGSAW_FlattenPath",
                                        "Draw pieces as vector paths instead of Bezier curves.");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FGrid->addWidget(buttons, FRow++, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The new seed goes only into the box; it reaches the caller's values when execute copies the
    // boxes back.
    connectGuarded(btnJIGSAW_Random, &QPushButton::clicked, this, host, [this] {
        nbJIGSAW_RandomSeed->setValue(randomJigsawSeed(TRandom::instance()));
    });
}

bool TfrmJigsaw::execute(TJigsawValues& values)
{
    translateTitle(FTranslate);
    nbJIGSAW_PieceLen->setValue(values.nbJIGSAW_PieceLen);
    nbJIGSAW_NumPiecesX->setValue(values.nbJIGSAW_NumPiecesX);
    nbJIGSAW_NumPiecesY->setValue(values.nbJIGSAW_NumPiecesY);
    nbJIGSAW_RandomSeed->setValue(values.nbJIGSAW_RandomSeed);
    chkJIGSAW_FlatEdge->setChecked(values.chkJIGSAW_FlatEdge);
    chkJIGSAW_FlattenPath->setChecked(values.chkJIGSAW_FlattenPath);
    const bool ok = exec() == QDialog::Accepted;
    // The copy is made after Cancel too, so only the return value tells the caller whether the
    // user accepted.
    values.nbJIGSAW_PieceLen = nbJIGSAW_PieceLen->value();
    values.nbJIGSAW_NumPiecesX = nbJIGSAW_NumPiecesX->value();
    values.nbJIGSAW_NumPiecesY = nbJIGSAW_NumPiecesY->value();
    values.nbJIGSAW_RandomSeed = nbJIGSAW_RandomSeed->value();
    values.chkJIGSAW_FlatEdge = chkJIGSAW_FlatEdge->isChecked();
    values.chkJIGSAW_FlattenPath = chkJIGSAW_FlattenPath->isChecked();
    return ok;
}
