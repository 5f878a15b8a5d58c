#pragma once

#include <QMainWindow>

class TCanvasWidget;

// The program's main window: menu bar and the drawing canvas.
class TfrmTandrel : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfrmTandrel(QWidget* parent = nullptr);

    static QString appCaption();
    TCanvasWidget* canvas() const { return pbox; }

  private:
    TCanvasWidget* pbox = nullptr;
};
