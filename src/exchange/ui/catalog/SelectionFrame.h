#pragma once

#include <QWidget>

// A frame over an image that the user moves by dragging it and resizes by its corners: the part
// of the image it covers becomes a leather's texture. Drawn as a dashed red rectangle.
class TSelectionFrame : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kMinimumSize = 100;
    static constexpr int kGripSize = 3;

    explicit TSelectionFrame(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    enum class TGrip { None, Move, TopLeft, TopRight, BottomLeft, BottomRight };
    TGrip gripAt(const QPoint& p) const;

    TGrip FGrip = TGrip::None;
    QPoint FPressGlobal;
    QRect FPressGeometry;
};
