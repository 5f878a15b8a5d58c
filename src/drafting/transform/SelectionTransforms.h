#pragma once

#include "editor/keys/SelectionTransforms.h"

class TEditor;

// The scale and rotate keys' way to the commands: each press is one undo step.
class TSelectionTransforms : public ISelectionTransforms {
  public:
    explicit TSelectionTransforms(TEditor& editor) : FEditor(editor) {}

    void scaleSelectedShapes(float factorX, float factorY) override;
    void rotateSelectedShapes(float degrees) override;

  private:
    TEditor& FEditor;
};
