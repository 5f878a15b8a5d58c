#pragma once

#include "editor/ui/Captions.h"
#include "generators/boxjoint/BoxJoint.h"

#include <QWidget>

// The box-joint maker's preview `pbBoxJoint`: the sheet layout scaled to fit (cut lines white,
// score purple, engrave yellow), the inner size above it and each panel's name in its middle.
// It paints nothing while the cut path is empty or has no size.
class TBoxJointPreview : public QWidget {
    Q_OBJECT
  public:
    TBoxJointPreview(TTranslate translate, QWidget* parent = nullptr);

    // Shows the pattern of these values.
    void showBox(const TBoxJointValues& values);
    const TBoxJointPaths& Paths() const { return FPaths; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TTranslate FTranslate;
    TBoxJointValues FValues;
    TBoxJointPaths FPaths;
};
