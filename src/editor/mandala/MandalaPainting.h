#pragma once

#include "editor/mandala/MandalaGeometry.h"
#include "platform/AlphaColor.h"

#include <vector>

class TCanvas;
class TViewTransform;

// What the mandala guides are drawn from.
struct TMandalaGuides {
    TMandalaGrid Grid;
    // Length of the rays in mm.
    float SectionLength = 1000;
    // Radii of the guide circles in mm (already multiplied).
    std::vector<float> Radii;
    TAlphaColor SectionColor = 0xFFFFFFFF;  // the section boundaries and the circles
    TAlphaColor SectionColor2 = 0xFFFF0000; // the section middles
};

// The 2N rays from the centre (boundaries and middles alternating) and the guide circles, thin
// and at opacity 0.6, in canvas pixels through the view.
void drawMandalaGuides(TCanvas& canvas, const TViewTransform& view, const TMandalaGuides& guides);

// The snap marker repeated in every section: the marked point brought into section 0 and turned
// into each section, a filled circle of 4 pixels, the one of section 0 in `first`, the others in
// `others`.
void drawMandalaSnapMarkers(TCanvas& canvas, const TViewTransform& view, const TMandalaGrid& grid,
                            const TPointF& marked, TAlphaColor first, TAlphaColor others);
