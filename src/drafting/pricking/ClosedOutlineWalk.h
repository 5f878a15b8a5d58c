#pragma once

#include "platform/PointF.h"

#include <vector>

class TKV_Path;
class TShapeList;

// True when pt lies in the lens of some two consecutive positions: not farther from either of
// them than they lie apart (distances to the hundredth). Fewer than two positions: false.
bool isBetweenPlacedHoles(const TPointF& pt, const std::vector<TPointF>& positions);

// One walk round a closed outline: where its holes go and how they are turned.
struct TOutlineWalk {
    std::vector<TPointF> Positions;
    // The rotation of the hole at each position (filled only when asked for).
    std::vector<float> Angles;
    // The distance from the start to the last position: near 0 when the last step came back
    // onto the start, so that the ring closes evenly.
    float Gap = 0;
    // The walk went on far longer than the outline is long and was stopped.
    bool Endless = false;
};

// Walks pitch circles round a closed outline of shapes of the drawing: from each position a
// circle of one pitch is crossed with the outline and the crossing that turns back least from
// the way the walk came becomes the next position, until a position falls between two placed
// ones. The walker only reads the drawing; the outline's pieces are cached by its shapes.
class TClosedOutlineWalker {
  public:
    // Smaller pitches are walked at this one: a pitch of 0 would never get round.
    static constexpr float kMinPitch = 0.1f;

    // `shapes` belong to `drawing` and stay unchanged while the walker is used; the probe
    // circles count as shapes of the layer `layerId`.
    TClosedOutlineWalker(const TShapeList& drawing, std::vector<const TKV_Path*> shapes,
                         int layerId);

    TOutlineWalk walk(float pitch, const TPointF& start, bool withAngles) const;

    const std::vector<const TKV_Path*>& shapes() const { return FShapes; }
    // The length of the outline's stored pieces.
    double outlineLength() const { return FOutlineLength; }

  private:
    const TShapeList& FDrawing;
    std::vector<const TKV_Path*> FShapes;
    int FLayerId;
    double FOutlineLength = 0;
};
