#pragma once

#include <functional>

class TCanvasPainter;
class TEditor;

// The layer the user works on and the layer modes: shapes of other layers dimmed or not
// ("ignore layers"), shapes being moved to another layer. Each mode says so in a banner over
// the canvas. The drawing's layer tables are the truth; the layer panel shows them again
// whenever updateLayerList runs.
class TLayerModes {
  public:
    explicit TLayerModes(TEditor& editor) : FEditor(editor) {}

    int ActiveLayer() const { return FActiveLayer; }
    void setActiveLayer(int layerId) { FActiveLayer = layerId; }
    bool IgnoreLayer() const { return FIgnoreLayer; }
    void setIgnoreLayer(bool on) { FIgnoreLayer = on; }
    // While on, the next layer chosen in the list receives the selected shapes.
    bool IsLayerMoveMode() const { return FIsLayerMoveMode; }
    void setLayerMoveMode(bool on) { FIsLayerMoveMode = on; }

    // Brings the active layer in step with the drawing's layers: an active layer that is gone
    // gives way to the first visible one, or to the first one when none is visible; a drawing
    // without layers gets its default layer. Then the panel shows the layers again and the
    // action states follow.
    void updateLayerList();
    // The layer panel: runs after every updateLayerList and every change of the active layer or
    // of a layer's flags. One listener; empty for none.
    void setListChangedListener(std::function<void()> listener)
    {
        FListChanged = std::move(listener);
    }
    void notifyListChanged() const;

    // Runs before a command takes shapes out of the drawing together with their layer, so that
    // what edits one of them (a text being written) ends first. One listener; empty for none.
    void setBeforeLayerDeleteListener(std::function<void()> listener)
    {
        FBeforeLayerDelete = std::move(listener);
    }
    void notifyBeforeLayerDelete() const
    {
        if (FBeforeLayerDelete)
            FBeforeLayerDelete();
    }

    // The banners of a hidden or independent active layer and of the two modes.
    void addBanners(TCanvasPainter& painter) const;

  private:
    TEditor& FEditor;
    int FActiveLayer = 0;
    bool FIgnoreLayer = false;
    bool FIsLayerMoveMode = false;
    std::function<void()> FListChanged;
    std::function<void()> FBeforeLayerDelete;
};
