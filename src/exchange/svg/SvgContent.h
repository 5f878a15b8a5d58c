#pragma once

#include "platform/PathData.h"
#include "platform/PointF.h"

#include <vector>

// The outlines of an SVG file in millimetres, with the transforms of their elements and groups
// and the root's size applied, and the group id of each.
struct TSvgContent {
    // A circle or ellipse whose axes lie along x and y after its transforms.
    struct TEllipse {
        TPointF center;
        float radiusX = 0;
        float radiusY = 0;
        int groupId = 0;
    };
    struct TPath {
        TPathData data;
        int groupId = 0;
    };
    // Circles and ellipses in document order. One that its transforms turn or skew out of the
    // axes is among the paths instead, as the transformed outline.
    std::vector<TEllipse> ellipses;
    // Paths and lines in document order.
    std::vector<TPath> paths;
    // Drawn elements that are not read (rectangles, polylines, polygons, texts, images, uses).
    int leftOut = 0;

    bool hasOutlines() const { return !ellipses.empty() || !paths.empty(); }
};
