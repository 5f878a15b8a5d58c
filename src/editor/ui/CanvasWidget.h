#pragma once

#include "editor/paint/StaticLayerCache.h"

#include <QWidget>
#include <functional>

class TEditor;

// The drawing canvas of the main window. It paints through the editor: the static layers
// (background, grid, shapes) are kept in an image that is painted again only when the editor's
// static revision, the zoom or the size changed, and moved with a pan; a move of the mouse
// repaints only the overlays on top of it. While the painter's underlay is live (a tracing image
// is dragged), the layers above the underlay are kept instead, over a transparent background,
// and the underlay is painted under them at each paint. Its mouse and wheel events go to the
// editor's handlers as neutral values.
class TCanvasWidget : public QWidget {
    Q_OBJECT
  public:
    explicit TCanvasWidget(QWidget* parent = nullptr);

    // Not owned; null paints the dark background alone and ignores the mouse.
    void setEditor(TEditor* editor) { FEditor = editor; }

  Q_SIGNALS:
    void resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // A number box of this window that has the focus loses it, which commits its text.
    void releaseNumberBoxFocus();
    // Runs a handler of the editor, guarded; nothing before the editor has started.
    void toEditor(const std::function<void(TEditor&)>& handler);

    TEditor* FEditor = nullptr;
    TStaticLayerCache FStaticLayers;
};
