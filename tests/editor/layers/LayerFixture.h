#pragma once

#include "editor/document/Document.h"
#include "editor/layers/LayerModes.h"
#include "editor/selection/SelectionFixture.h"

#include <vector>

// A started editor for the layer commands: layers made in the drawing, commands run as the
// actions the menu and the keys run, and what the panel shows.
class LayerFixture : public SelectionFixture {
  protected:
    // The drawing has `count` layers (ids 0 .. count - 1), the one at `activeIndex` active, as
    // the last undo step.
    void makeLayers(int count, int activeIndex = 0)
    {
        while (int(drawing().Layers().size()) < count)
            addLayer();
        editor().Layers().setActiveLayer(drawing().Layers()[std::size_t(activeIndex)].ID);
        editor().updateLayerList();
        recordStep(editor());
    }
    bool run(const char* action) { return editor().Actions().execute(QLatin1String(action)); }
    bool enabled(const char* action) { return editor().Actions().isEnabled(QLatin1String(action)); }
    int activeLayer() { return editor().Layers().ActiveLayer(); }
    std::vector<int> layerIds()
    {
        std::vector<int> ids;
        for (const TLayer& layer : drawing().Layers())
            ids.push_back(layer.ID);
        return ids;
    }
    std::vector<bool> visibility()
    {
        std::vector<bool> shown;
        for (const TLayer& layer : drawing().Layers())
            shown.push_back(layer.Visible);
        return shown;
    }
    int recordsOf(int shapeId)
    {
        int count = 0;
        for (const TIntersection& ict : editor().Document().Intersections())
            count += ict.involves(shapeId) ? 1 : 0;
        return count;
    }
};
