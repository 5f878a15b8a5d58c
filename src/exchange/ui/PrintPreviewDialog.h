#pragma once

#include "editor/ui/TranslatedDialog.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class TEditor;
class TExpressionNumberBox;
class TPreviewSurface;
class TPrintLayout;
struct TPaperSetup;

// The print preview: the drawing at a scale that fits the window with the print pages over it.
// Pages are added, removed, dragged, switched off and tiled here; "Print" closes it with OK. The
// options below the picture steer the painting for paper and the print job.
class TfrmPreview : public TTranslatedDialog {
    Q_OBJECT
  public:
    // The drawing is painted through the editor's canvas painting, with the preview's own view.
    explicit TfrmPreview(TEditor& editor, QWidget* parent = nullptr);

    // The page-setup dialog that "Page Settings" opens; true when it was closed with OK.
    void setPageSetup(std::function<bool(TPaperSetup&)> pageSetup);
    // The printer's resolution and page size, shown in the status line.
    void setPrinterInfo(const QString& text);
    // Shows the layout modally; true when it was closed with "Print". The options the user set
    // stay in the layout.
    bool execute(TPrintLayout& layout);

    // Lays the pages out on the surface again and renders the drawing anew.
    void pbPreviewResize();

  private:
    QWidget* buildUpperRow();
    QWidget* buildLowerRow();
    void showOptions();
    void takeOptions();
    void optionChanged();
    void tileChanged();
    void btnPageSetupClick();
    void btnAddPageClick();
    void btnRemovePageClick();
    void updateRemovePage();

    TEditor& FEditor;
    TPrintLayout* FLayout = nullptr;
    std::function<bool(TPaperSetup&)> FPageSetup;
    bool FShowingOptions = false;

    TPreviewSurface* pbPreview = nullptr;
    QCheckBox* chkPrintStitchingHoleAsDot = nullptr;
    TExpressionNumberBox* nbPrintLineThickFactor = nullptr;
    QPushButton* btnPageSetup = nullptr;
    QCheckBox* chkShowNotForPrintLines = nullptr;
    QCheckBox* chkPrintIntoMergin = nullptr;
    QCheckBox* chkPrintSelectedShapesOnly = nullptr;
    QPushButton* btnAddPage = nullptr;
    QPushButton* btnRemovePage = nullptr;
    QCheckBox* chkTilePrint = nullptr;
    TExpressionNumberBox* nbPreview_TileX = nullptr;
    TExpressionNumberBox* nbTileOverlapLen = nullptr;
    QCheckBox* chkPrintInColor = nullptr;
    QPushButton* btnExecutePrint = nullptr;
    QPushButton* btnClosePrintPreview = nullptr;
    QLabel* lblDPI = nullptr;
    QLabel* lblActiveDPI = nullptr;
};
