#pragma once

#include "editor/mandala/MandalaGeometry.h"
#include "platform/AlphaColor.h"
#include "platform/StrokeDash.h"

#include <memory>
#include <vector>

class TDocumentEdit;
class TKV_Path;

// Where the copies of a new mandala set go: the edit they join, the layer, and whether they are
// left without intersections ("Skip Intersection Calculation").
struct TMandalaTarget {
    TDocumentEdit& Edit;
    int Layer = 0;
    bool SkipIntersections = false;
};

// The pen of new lines and curves.
struct TMandalaPen {
    int PalletIndex = 0;
    TAlphaColor Color = 0xFF000000;
    float Thickness = 1;
    TStrokeDash Dash = TStrokeDash::Solid;
};

// The creators of mandala sets. Each brings the shape's defining points into section 0 by the
// section of its first point (a template's and an ellipse's centre), takes one new set id and
// adds one copy per section, turned into its section, with the set's fields. The copy in the
// section of the given shape lies where that shape lies and is selected unless `unselected`. No
// undo step of their own: the caller commits the edit. Each returns the new set id, 0 when no set
// was made.
int createMandalaLineCopies(const TMandalaTarget& target, const TMandalaGrid& grid,
                            const TPointF& start, const TPointF& end, const TMandalaPen& pen,
                            bool unselected);
int createMandalaBezierCopies(const TMandalaTarget& target, const TMandalaGrid& grid,
                              const TPointF& start, const TPointF& cp1, const TPointF& end,
                              const TPointF& cp2, const TMandalaPen& pen, bool unselected);
int createMandalaArcCopies(const TMandalaTarget& target, const TMandalaGrid& grid,
                           const TKV_Path& arc, bool unselected);
// An ellipse off the centre is repeated as ellipses (not turned). A circle on the centre (within
// 0.1 mm) becomes one arc of a section's width per section.
int createMandalaEllipseCopies(const TMandalaTarget& target, const TMandalaGrid& grid,
                               const TKV_Path& ellipse, bool unselected);
// A template path: each copy turned about its own centre by the sections between.
int createMandalaPathCopies(const TMandalaTarget& target, const TMandalaGrid& grid,
                            const TKV_Path& path, bool unselected);
// The four sides of the rectangle corner1 - corner2, each side a set of its own; both corners are
// brought into section 0 by corner1's section. Returns the new set ids.
std::vector<int> createMandalaRectangleCopies(const TMandalaTarget& target,
                                              const TMandalaGrid& grid, const TPointF& corner1,
                                              const TPointF& corner2, const TMandalaPen& pen,
                                              bool unselected);
// The creator of the shape's type (line, Bezier, arc, ellipse or template) with the shape's own
// pen; nothing for the other types (0).
int createMandalaCopiesOf(const TMandalaTarget& target, const TMandalaGrid& grid,
                          const TKV_Path& shape, bool unselected);

// Gives the shape the fields of a copy of set `setId` in section `section` of the grid.
void stampMandalaSet(TKV_Path& shape, int setId, const TMandalaGrid& grid, int section);
// Adds the shape to the edit on the target's layer: with intersections found at the commit, or
// without any when the target skips them. Returns the shape as it sits in the drawing.
TKV_Path* addMandalaCopy(const TMandalaTarget& target, std::unique_ptr<TKV_Path> shape);
