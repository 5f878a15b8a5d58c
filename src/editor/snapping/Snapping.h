#pragma once

#include "editor/snapping/IntersectionPointIndex.h"
#include "editor/snapping/SnapGestures.h"
#include "editor/snapping/SnapHighlights.h"
#include "model/intersections/Intersection.h"
#include "platform/PointF.h"
#include "platform/RectF.h"

#include <optional>
#include <vector>

class TEditor;
class TKV_Path;
class TShapeBoxIndex;
class TShapeList;

// One shape end or intersection found at a point, or one end being dragged.
struct TEdgeDraggingInfo {
    // The entry is the start / the end point of the shape FKVPath.
    bool FDraggingStartPt = false;
    bool FDraggingEndPt = false;
    // The record, when the entry is an intersection.
    std::optional<TIntersection> FIntersection;
    // The id of the shape of an end entry; -1 for an intersection.
    int FKVPath = -1;
    // Distance in mm from the point asked about.
    float FDistance = 0;
};

// The picking rules of the canvas: which shapes lie under a point, which drawing point the cursor
// snaps to, which shape ends and intersections lie at a point, which grip points are offered near
// the cursor. Radii are given in canvas pixels and converted with the current scale, so picking
// feels the same at every zoom. Shapes are visited through the drawing's broad phase, in drawing
// order, so the answers are those of a loop over the whole drawing.
//
// Shape pointers in the answers belong to the list asked about and stay valid until it changes.
class TSnapping {
  public:
    // Radius of the snap search of the mouse and of conversions with snapping, in pixels.
    static constexpr float kMouseSnapRadius = 5.0f;

    explicit TSnapping(TEditor& editor);
    TSnapping(const TSnapping&) = delete;
    TSnapping& operator=(const TSnapping&) = delete;

    // ---- shapes under a point ----
    // The shapes of `list` hit at `pt` (mm), topmost first. The pick radius is c * sqrt(2)
    // pixels with c = 7 (use7px), 10 (tenPx) or 4; shapes of hidden line types (unless from the
    // leather catalog) and of hidden layers are never hit, nor, unless allLayers, shapes of other
    // layers than the active one. Each outline hit nearer than those before it gets its clicked
    // path index, a mark for the next click (the document's drawing through an edit, recording
    // nothing; a const list of another owner is not marked). With tenPx, of several hits only the
    // nearest stays, and those with an end at the snapped point.
    std::vector<const TKV_Path*> findShapesAt(const TShapeList& list, bool use7px,
                                              const TPointF& pt, bool tenPx, bool includeOther,
                                              bool allLayers) const;
    // The same for a list the caller owns and changes.
    std::vector<TKV_Path*> findShapesAt(TShapeList& list, bool use7px, const TPointF& pt,
                                        bool tenPx, bool includeOther, bool allLayers) const;
    // findShapesAt at the drawing point under the canvas point (x, y), without snapping.
    std::vector<const TKV_Path*> findShapesAtScreenPos(const TShapeList& list, bool use7px,
                                                       bool tenPx, bool includeOther,
                                                       bool allLayers, float x, float y) const;
    std::vector<TKV_Path*> findShapesAtScreenPos(TShapeList& list, bool use7px, bool tenPx,
                                                 bool includeOther, bool allLayers, float x,
                                                 float y) const;
    // The first shape under the canvas point (4-pixel setting, all layers; template paths only
    // when nothing else is there) that is not on the active layer; null when none.
    const TKV_Path* findShapeOnOtherLayerAt(float x, float y) const;
    // The first selected shape under the canvas point (7-pixel setting, all layers; template
    // paths only when nothing else is there); null when none.
    const TKV_Path* findSelectedShapeAt(float x, float y) const;

    // ---- snap search ----
    // The snap target nearest the canvas point (x, y) within radiusPx pixels, at a distance
    // above 0: grip points and Bezier control points of the shapes of `list` (template paths
    // never; selected shapes not when excludeSelected; stitching holes not when excludeHoles), a
    // text's snap point, the extra snap targets, the drawing's intersections, and when nothing
    // else is in reach, the nearest grid point. The first of equally near targets wins. False
    // when none is in reach; `pt` is then left as it was.
    bool findSnapPoint(const TShapeList& list, bool excludeSelected, float x, float y,
                       float radiusPx, TPointF& pt, bool excludeHoles) const;
    // The snap target of the mouse at a canvas point: findSnapPoint over the drawing, 5 pixels.
    std::optional<TPointF> snapTargetAt(const TPointF& screen) const;

    // ---- points of the drawing ----
    // The shape ends and intersections nearest `pt` within 0.1 mm (all of them on ties).
    std::vector<TEdgeDraggingInfo> findNearestEdgesAt(const TPointF& pt) const;
    // The lines, Beziers and arcs with their start within 0.1 mm of `pt`, and those with their
    // end there, in drawing order; a shape with both ends there is listed twice.
    std::vector<const TKV_Path*> findShapesEndingAt(const TPointF& pt) const;
    // The grip points offered near `pt`: those of the shape (on a visible layer) with the grip
    // point nearest `pt`, every second one left out where they crowd closer than 13 pixels; of a
    // template path or text only that nearest point, and isOtherOrText is set. Empty when no shape
    // has grip points.
    std::vector<TPointF> getGripPointsNear(const TPointF& pt, bool& isOtherOrText) const;
    // Appends to the extra snap targets the points where the tangents from `pt` touch the circles
    // on visible layers.
    void addTangentSnapPoints(const TPointF& pt);
    // |a - b| when it is not above limit, else -1.
    static float distIfWithin(float a, float b, float limit);

    // ---- what gestures tell, what the cursor shows ----
    TSnapGestures& Gestures() { return FGestures; }
    const TSnapGestures& Gestures() const { return FGestures; }
    TSnapHighlights& Highlights() { return FHighlights; }
    const TSnapHighlights& Highlights() const { return FHighlights; }

    // The grip points near `pt` as getGripPointsNear, when the nearest one lies within
    // `maxDistance` mm; empty otherwise. Looks only at the shapes within that reach.
    std::vector<TPointF> gripPointsWithin(const TPointF& pt, double maxDistance,
                                          bool& isOtherOrText) const;

  private:
    // A clicked path index that picking leaves on the shape at a list index.
    struct TPickMark {
        int shapeIndex = -1;
        int pathIndex = 0;
    };
    // The list indexes of the shapes findShapesAt answers, with the marks it leaves.
    std::vector<int> pickShapesAt(const TShapeList& list, bool use7px, const TPointF& pt,
                                  bool tenPx, bool includeOther, bool allLayers,
                                  std::vector<TPickMark>& marks) const;

    // The point a click at pt snaps to (pt itself when nothing is in reach).
    TPointF clickSnapPoint(const TPointF& pt) const;
    // Adds to `hits` (topmost first) the shapes of the drawing `list` that end at z and are hit
    // at pt, keeping the order.
    void addHitsEndingAt(const TShapeList& list, const TShapeBoxIndex& boxes, const TPointF& z,
                         const TPointF& pt, double r, bool includeOther, bool allLayers,
                         std::vector<int>& hits) const;

    struct TNearestGrip {
        int shapeIndex = -1;
        double distance = 0;
    };

    // The indexes of the shapes of `list` that may reach into `area`, ascending: the broad
    // phase's answer for the document's drawing, every index for any other list.
    void candidatesNear(const TShapeList& list, const TRectF& area, std::vector<int>& out) const;
    // The broad phase over `list` when it is the document's drawing; null for any other list.
    const TShapeBoxIndex* boxesOf(const TShapeList& list) const;
    // Picking skips the shape: hidden line type (unless from the catalog), hidden layer, or
    // another layer than the active one unless allLayers.
    bool isHiddenFromPicking(const TKV_Path& shape, bool allLayers) const;
    // Shapes whose grip points are offered: on a visible layer, and not selected while ends or
    // shapes are being dragged.
    bool offersGripPoints(const TKV_Path& shape) const;
    TNearestGrip nearestGripWithin(const TPointF& pt, double maxDistance) const;
    std::vector<TPointF> gripPointsOf(int shapeIndex, const TPointF& pt, bool& isOtherOrText) const;
    // The drawing's intersections as an index, brought in step with the list first.
    const TIntersectionPointIndex& intersectionIndex() const;

    TEditor& FEditor;
    TSnapGestures FGestures;
    TSnapHighlights FHighlights;
    mutable TIntersectionPointIndex FIntersectionIndex;
    // Lists the queries fill again at every call, kept so that a mouse move allocates none.
    struct TScratch {
        std::vector<int> pickCandidates;
        std::vector<int> pickEnding;
        std::vector<int> intersections;
    };
    mutable TScratch FScratch;
};

// Connects snapping to the rest of the editor at its construction: the mouse's snap point and
// the coordinate conversion with snapping search the drawing within 5 pixels (off while Ctrl is
// held); after each move the snap targets near the cursor are highlighted, and painted with the
// cursor marker.
void connectSnapping(TEditor& editor);
