#pragma once

#include "platform/AlphaColor.h"

#include <QWidget>

class QLabel;
class THueStrip;
class TSatValSquare;

// A small colour chooser: a saturation/value square (`ColorQuad1`) beside a hue strip
// (`ColorPicker1`), and a box that shows the chosen colour (`ColorBox1`). Clicking or dragging
// in the square or the strip changes the colour and emits colorChanged; setColor does not.
// The alpha of the colour last set is kept.
class TColorChooser : public QWidget {
    Q_OBJECT
  public:
    explicit TColorChooser(QWidget* parent = nullptr);

    TAlphaColor color() const { return m_color; }
    // Shows `color` exactly. A grey keeps the hue the strip showed.
    void setColor(TAlphaColor color);

  Q_SIGNALS:
    void colorChanged(TAlphaColor color);

  private:
    // A new hue, saturation or value from the mouse.
    void pickHsv(double hue, double saturation, double value);
    void showColor();

    TAlphaColor m_color = alphacolor::White;
    double m_hue = 0.0;
    double m_saturation = 0.0;
    double m_value = 1.0;
    TSatValSquare* m_square = nullptr;
    THueStrip* m_strip = nullptr;
    QLabel* m_box = nullptr;
};
