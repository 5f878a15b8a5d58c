#pragma once

#include "platform/PointF.h"

#include <functional>
#include <optional>
#include <vector>

// The snap point the cursor would take now (the sticky point) and the extra snap targets a tool
// offers while it is under construction (tangent points to circles). The mouse looks for a snap
// point at every move through the finder that snapping provides.
class TSnapState {
  public:
    // The snap target within reach of a canvas point, if any.
    using TFinder = std::function<std::optional<TPointF>(const TPointF& screen)>;

    // Runs at every move after the sticky point followed the mouse; true when the canvas needs
    // painting again (the highlights of snap targets near the cursor).
    using TFollower = std::function<bool(const TPointF& screen)>;

    void setFinder(TFinder finder) { FFinder = std::move(finder); }
    void setFollower(TFollower follower) { FFollower = std::move(follower); }

    bool StickyExists() const { return FStickyExists; }
    TPointF StickyPoint() const { return FStickyPoint; }
    void setSticky(const TPointF& point)
    {
        FStickyExists = true;
        FStickyPoint = point;
    }
    void clearSticky() { FStickyExists = false; }
    // The mouse moved to `screen`: the sticky point follows the finder, then the follower runs.
    // True when either changed what the canvas shows.
    bool update(const TPointF& screen);

    const std::vector<TPointF>& snapPoints() const { return FSnapPoints; }
    void addSnapPoint(const TPointF& point) { FSnapPoints.push_back(point); }
    void clearSnapPoints() { FSnapPoints.clear(); }

  private:
    bool followFinder(const TPointF& screen);

    TFinder FFinder;
    TFollower FFollower;
    bool FStickyExists = false;
    TPointF FStickyPoint;
    std::vector<TPointF> FSnapPoints;
};
