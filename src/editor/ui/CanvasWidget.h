#pragma once

#include <QWidget>

// The drawing canvas of the main window. For now it fills itself with the background colour.
class TCanvasWidget : public QWidget {
    Q_OBJECT
  public:
    explicit TCanvasWidget(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
