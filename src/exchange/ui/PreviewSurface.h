#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class TPrintLayout;
class TPreviewPageDrag;

// The print preview's paint box: the drawing rendered once into an image, the pages drawn over
// it, and the mouse that moves, switches and cycles the pages.
class TPreviewSurface : public QWidget {
    Q_OBJECT
  public:
    explicit TPreviewSurface(QWidget* parent = nullptr);
    ~TPreviewSurface() override;

    // The layout whose pages are shown and edited; not owned, null for none.
    void setPrintLayout(TPrintLayout* layout);
    // The picture of the drawing under the pages.
    void setCache(QImage cache);

  Q_SIGNALS:
    // The surface changed size: the layout and the picture need to be made again.
    void resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    TPrintLayout* FLayout = nullptr;
    std::unique_ptr<TPreviewPageDrag> FDrag;
    QImage FCache;
};
