#pragma once

#include <QWidget>

class TPalletList;

// One swatch of the palette bar: shows entry `index` of the editor's palette list (which must
// outlive it) and reports left presses, with their modifiers, and double clicks. A swatch
// whose entry is missing paints nothing.
class TPalletSwatch : public QWidget {
    Q_OBJECT
  public:
    TPalletSwatch(const TPalletList& pallets, int index, QWidget* parent = nullptr);

    int palletIndex() const { return m_index; }
    // The factor on the line's thickness (the print thickness factor; 1 on screen).
    void setLineFactor(float factor);

  Q_SIGNALS:
    // Ctrl held (ControlModifier) toggles the entry's visibility; otherwise the entry is
    // selected and applied to the selection.
    void pressed(int index, Qt::KeyboardModifiers modifiers);
    void doubleClicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    const TPalletList& m_pallets;
    int m_index;
    float m_lineFactor = 1.0f;
};
