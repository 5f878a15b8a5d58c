#pragma once

#include "editor/ui/TranslatedDialog.h"
#include "exchange/catalog/CatalogDialogs.h"

class IEditorHost;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class TSelectionFrame;

// "Catalog Item": a leather's texts and price, and its texture cut from an imported image with a
// movable, resizable frame. Dragging the image scrolls it. The texts keep what they last held.
class TCatalogItemDialog : public TTranslatedDialog, public ICatalogItemDialog {
    Q_OBJECT
  public:
    TCatalogItemDialog(IEditorHost& host, QWidget* parent = nullptr);

    bool execute(bool adding, TCatalogItemValues& values) override;

    // Shows the image (one pixel per unit) with the frame over all of it, at most 400 x 400 when
    // `frameAll` is false.
    void setImage(const QImage& image, bool frameAll);
    // The part of the image under the frame; null without an image.
    QImage imageUnderFrame() const;
    // OK: refused with a message while the name is empty or, when adding, no image is loaded.
    void Button1Click();
    void btnCatalogItemImportImageClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    IEditorHost& FHost;
    bool FAdding = false;
    bool FImageLoaded = false;
    QImage FImage;
    QPoint FMouseDownPos;
    bool FIsMouseDown = false;

    QLineEdit* edName = nullptr;
    QLineEdit* edURL = nullptr;
    QPlainTextEdit* memoMemo = nullptr;
    QComboBox* cmbCatalogItemCategory = nullptr;
    QDoubleSpinBox* nbCatalogItemUnitPrice = nullptr;
    QLineEdit* edCatalogItemUnit = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* imgCatalogItem = nullptr;
    TSelectionFrame* Selection1 = nullptr;
};
