#pragma once

class TCanvasPainter;
class TEditor;

// The layer the user works on and the layer modes: shapes of other layers dimmed or not
// ("ignore layers"), shapes being moved to another layer. Each mode says so in a banner over
// the canvas.
class TLayerModes {
  public:
    explicit TLayerModes(TEditor& editor) : FEditor(editor) {}

    int ActiveLayer() const { return FActiveLayer; }
    void setActiveLayer(int layerId) { FActiveLayer = layerId; }
    bool IgnoreLayer() const { return FIgnoreLayer; }
    bool IsLayerMoveMode() const { return FIsLayerMoveMode; }

    // The banners of a hidden or independent active layer and of the two modes.
    void addBanners(TCanvasPainter& painter) const;

  private:
    TEditor& FEditor;
    int FActiveLayer = 0;
    bool FIgnoreLayer = false;
    bool FIsLayerMoveMode = false;
};
