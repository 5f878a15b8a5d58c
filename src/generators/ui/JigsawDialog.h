#pragma once

#include "generators/jigsaw/JigsawCommand.h"
#include "generators/ui/GeneratorForm.h"

class IEditorHost;

// "JigSaw Puzzle Piece Settings": piece length, pieces across and down, the random seed with
// "Randomize Seed", straight outer edges and vector paths; OK and Cancel (also Escape).
class TfrmJigsaw : public TGeneratorForm, public IJigsawDialog {
    Q_OBJECT
  public:
    TfrmJigsaw(IEditorHost& host, TTranslate translate, QWidget* parent = nullptr);

    bool execute(TJigsawValues& values) override;

    TExpressionNumberBox* seedBox() const { return nbJIGSAW_RandomSeed; }
    QPushButton* randomButton() const { return btnJIGSAW_Random; }

  private:
    TTranslate FTranslate;
    TExpressionNumberBox* nbJIGSAW_PieceLen = nullptr;
    TExpressionNumberBox* nbJIGSAW_NumPiecesX = nullptr;
    TExpressionNumberBox* nbJIGSAW_NumPiecesY = nullptr;
    TExpressionNumberBox* nbJIGSAW_RandomSeed = nullptr;
    QPushButton* btnJIGSAW_Random = nullptr;
    QCheckBox* chkJIGSAW_FlatEdge = nullptr;
    QCheckBox* chkJIGSAW_FlattenPath = nullptr;
};
