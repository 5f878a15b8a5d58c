#pragma once

#include "drafting/holes/ThreadColor.h"

#include <QObject>

class QWidget;

// The thread colour of the stitch simulator, chosen in the colour picker.
class TThreadColorPort : public QObject, public IThreadColorDialog {
    Q_OBJECT
  public:
    explicit TThreadColorPort(QWidget* parent);
    std::optional<TAlphaColor> pickThreadColor(TAlphaColor start) override;

  private:
    QWidget* FParent;
};
