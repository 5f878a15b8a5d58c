#pragma once

#include "editor/paint/BackgroundColors.h"
#include "editor/paint/ShapeStroke.h"
#include "platform/PointF.h"

#include <functional>
#include <optional>
#include <utility>

class TCanvas;
class TKV_Path;
class TPalletList;
struct TShapePaintContext;

// Start, end and sweep of a shape as an end drag in progress shows them (millimetres).
struct TEdgeDragPoints {
    TPointF Start;
    TPointF End;
    float Sweep = 0.0f;
};

// Behaviour that other parts of the editor supply to the shape painters. Each one left empty
// falls back to a neutral default, noted per hook.
struct TShapePaintHooks {
    // Live ends of a shape while one of them is dragged. Default: the stored start, end and sweep.
    std::function<TEdgeDragPoints(const TKV_Path& shape)> calcEdgeDraggingPoints;
    // Control points of a Bezier on the canvas (pixels), following a control point being dragged;
    // may paint the joint curve's preview on the canvas. Default: the stored control points.
    std::function<std::pair<TPointF, TPointF>(TCanvas& canvas, const TKV_Path& shape)>
        bezierControlPointsOnScreen;
    // Paints the tangent guides of a dragged circle; returns its snap offset in millimetres when
    // the circle snaps to lines. Default: no guides, no offset.
    std::function<std::optional<TPointF>(TCanvas& canvas, const TKV_Path& circle)>
        snapCircleTangentToLines;
    // Paints a template path (type OTHER). The canvas holds the shape's stroke and fill and the
    // view transform, so the shape's millimetre outline lands in place; the context is the one
    // the painter reads. Default: the outline in the shape's own colour, as a shape of an unknown
    // type is painted.
    std::function<void(TCanvas& canvas, const TKV_Path& shape, const TShapePaintContext& context)>
        drawTemplateShape;
    // Unit direction of the shape's straight segment nearest `point` (millimetres); nothing when
    // none is near. Default: none, so a Bezier shows no offset ticks.
    std::function<std::optional<TPointF>(const TKV_Path& shape, const TPointF& point)>
        findNearestStraightSegment;
    // Shows a shape's size and position in the status labels. Default: nothing.
    std::function<void(const TKV_Path& shape)> showShapeInfo;
};

// What the shape painters read of the editor's state. The editor fills it (or the print job
// fills its own copy, with the paper's scale and offset) before painting; the painters only
// read it.
struct TShapePaintContext {
    // The view: canvas pixels = millimetres x Scale + Offset, per axis.
    TPointF Scale{10.0f, 10.0f};
    TPointF Offset;

    // Canvas colours of the current background: HandleColor for handles and the arc's sweep text.
    TBackgroundColors Colors;
    // Dark canvas: the handle of a dot is white instead of black.
    bool IsBlackBackgroundMode = true;

    // Painting a printer page or the print preview: no handles, full opacity.
    bool IsPrinting = false;
    bool IsPrintPreviewing = false;
    // Thickness factor of shapes of an unknown type.
    float PrintLineFactor = 1.0f;
    // The preview's "Print stitching holes as dots".
    bool chkPrintStitchingHoleAsDot = false;
    // Screen only: a shape smaller than a pixel is painted as one dot, and a hole whose outline
    // spans less than a few pixels as a filled dot, which is all a pixel can show.
    bool LevelOfDetail = false;

    // Display toggles.
    bool ShowPathDirec = false;
    bool ShowDimensionShapes = true;
    bool ShowStitchPattern = false;
    bool SelectNextStitchingHoleMode = false;

    // Layers: shapes off the active layer are dimmed unless layers are ignored or
    // "No layer highlight" is checked.
    int ActiveLayer = 0;
    bool IgnoreLayer = false;
    bool chkHighlightActiveLayer = false;

    // Gesture state of the last mouse event.
    TPointF LastMousePos;
    bool ShiftHeld = false;
    bool CtrlHeld = false;
    int SelectionCount = 0;
    bool IsShapeDragging = false;

    // Reach of the offset that a Bezier's offset ticks show, in millimetres.
    float nbOffsetDist = 0.0f;

    // Palettes and print settings that decide each shape's stroke. Without palettes every shape
    // takes its own pen. IsPrinting and IsPrintPreviewing above override the stroke context's.
    const TPalletList* Pallets = nullptr;
    TShapeStrokeContext Stroke;

    TShapePaintHooks Hooks;

    // The canvas point of a drawing point.
    TPointF realToScreen(const TPointF& real) const
    {
        return {float(double(real.x) * Scale.x + Offset.x),
                float(double(real.y) * Scale.y + Offset.y)};
    }
};
