/*
 * Draws the guide rays, guide circles and repeated snap markers. Positions are worked out in
 * drawing units and converted through the view just before drawing, while line thickness and
 * marker radius are not scaled by the view, so they do not grow with the zoom. Both functions set
 * the canvas colours they need and leave them set.
 */
#include "editor/mandala/MandalaPainting.h"

#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "platform/Canvas.h"

namespace {

constexpr float kGuideThickness = 0.75f;
constexpr double kGuideOpacity = 0.6;
constexpr double kMarkerRadius = 4;
constexpr double kMarkerOpacity = 0.8;

} // namespace

void drawMandalaGuides(TCanvas& canvas, const TViewTransform& view, const TMandalaGuides& guides)
{
    const TMandalaGrid& grid = guides.Grid;
    canvas.setStrokeThickness(kGuideThickness);
    canvas.setStrokeDash(TStrokeDash::Solid);
    const TPointF centre = view.realToScreen(grid.Center);
    const int rays = 2 * grid.NumSections;
    for (int k = 0; k < rays; ++k) {
        // With 6 sections and rotation 15 there are 12 rays, 30 degrees apart: k = 0 at 15 is a
        // boundary, k = 1 at 45 a middle, k = 2 at 75 the next boundary.
        const float angle = float(360.0 / rays * k + double(grid.Rotation));
        const TPointF end =
            grid.Center + rotateUnitVector(TPointF(1, 0), angle) * guides.SectionLength;
        canvas.setStrokeColor(k % 2 == 0 ? guides.SectionColor : guides.SectionColor2);
        canvas.DrawLine(centre.toQPointF(), view.realToScreen(end).toQPointF(), kGuideOpacity);
    }
    canvas.setStrokeColor(guides.SectionColor);
    // The horizontal scale serves for both directions: a radius of 50 at scale 2 is drawn as 100
    // pixels.
    const double scale = view.Scale().x;
    for (const float radius : guides.Radii) {
        const double r = double(radius) * scale;
        canvas.DrawEllipse(QRectF(centre.x - r, centre.y - r, 2 * r, 2 * r), kGuideOpacity);
    }
}

void drawMandalaSnapMarkers(TCanvas& canvas, const TViewTransform& view, const TMandalaGrid& grid,
                            const TPointF& marked, TAlphaColor first, TAlphaColor others)
{
    // Reducing the point to section 0 first makes k the true section number, so the `first` colour
    // goes to section 0 wherever the marked point lies.
    const TSectionPoint base = mapToFirstMandalaSection(grid, marked);
    for (int k = 0; k < grid.NumSections; ++k) {
        const TAlphaColor color = k == 0 ? first : others;
        canvas.setStrokeColor(color);
        canvas.setFillColor(color);
        const TPointF c =
            view.realToScreen(rotateToMandalaSection(grid.NumSections, k, base.Base, grid.Center));
        canvas.FillEllipse(
            QRectF(c.x - kMarkerRadius, c.y - kMarkerRadius, 2 * kMarkerRadius, 2 * kMarkerRadius),
            kMarkerOpacity);
    }
}
