#pragma once

#include "drafting/holes/ThreadColor.h"
#include "editor/ui/Captions.h"

#include <QObject>

class QWidget;

// The thread colour of the stitch simulator, chosen in the colour picker.
class TThreadColorPort : public QObject, public IThreadColorDialog {
    Q_OBJECT
  public:
    // The picker shows its captions in the language of `translate` (none: as built).
    explicit TThreadColorPort(QWidget* parent, TTranslate translate = {});
    std::optional<TAlphaColor> pickThreadColor(TAlphaColor start) override;

  private:
    QWidget* FParent;
    TTranslate FTranslate;
};
