#pragma once

// Scaling and turning the selected shapes, for the keys that do it. The drafting commands
// implement it and are connected to the key rules when they are built; until then those keys do
// nothing.
class ISelectionTransforms {
  public:
    virtual ~ISelectionTransforms() = default;
    // By the factors about the selection's centre (or the rotation centre the user set).
    virtual void scaleSelectedShapes(float factorX, float factorY) = 0;
    virtual void rotateSelectedShapes(float degrees) = 0;
};
