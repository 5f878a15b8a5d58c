#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class TPrickingIron;

// A preview of the pricking-iron toolbox on a black ground: one hole magnified (with the axis
// cross when asked), a row of holes along x, or a column along y, at the iron's pitch. The iron
// comes from the dialog each time it paints, with the unapplied edits in it; nothing is drawn
// while there is none. The dialog repaints it when a control changes.
class TPrickingIronPreview : public QWidget {
    Q_OBJECT
  public:
    enum class TKind { Magnified, Horizontal, Vertical };
    using TIronSource = std::function<std::unique_ptr<TPrickingIron>()>;

    TPrickingIronPreview(TKind kind, TIronSource source, QWidget* parent = nullptr);

    void setInverted(bool inverted) { FInverted = inverted; }
    void setShowAxis(bool show) { FShowAxis = show; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TKind FKind;
    TIronSource FSource;
    bool FInverted = false;
    bool FShowAxis = false;
};
