#pragma once

#include <functional>

class TDocumentEdit;
class TKV_Path;
class TPalletList;
class TShapeList;

// Re-makes the other copies of a changed mandala shape (a shape with a mandala id > 0).
using TMandalaSiblingUpdate = std::function<void(TKV_Path& changedShape)>;

// Edits of the selected shapes through the palette. Each takes one shape per mandala set (the
// first selected copy in drawing order) and calls `updateSiblings` for every changed mandala
// shape. Each returns whether any shape changed; the editor then takes one undo snapshot and
// repaints, and a call that changed nothing needs no snapshot. Each works on a drawing the caller
// owns (its shapes numbered) or on the document through an edit, which restyles each shape it
// changes.

// A press on a swatch: every selected shape except stitching holes takes the entry's index,
// current colour, thickness and dash. The editor deselects everything when this returns true.
bool applyPalletToSelected(TShapeList& shapes, const TPalletList& pallets, int palletIndex,
                           const TMandalaSiblingUpdate& updateSiblings = {});
bool applyPalletToSelected(TDocumentEdit& edit, const TPalletList& pallets, int palletIndex,
                           const TMandalaSiblingUpdate& updateSiblings = {});

// Keys + and -: the fill opacity of the selected template paths, in steps of 0.1, up to 1.0 and
// down to 0.2. Dots and stitching holes are left out.
bool changeOpacityOfSelected(TShapeList& shapes, bool up,
                             const TMandalaSiblingUpdate& updateSiblings = {});
bool changeOpacityOfSelected(TDocumentEdit& edit, bool up,
                             const TMandalaSiblingUpdate& updateSiblings = {});

// The wheel with a modifier: the thickness of the selected shapes by +0.5 (delta > 0) or -0.5.
// A thickness of 20 or more is not raised and one of 1 or less is not lowered (so 19.8 becomes
// 20.3). Dots and stitching holes are left out.
bool changeThicknessOfSelected(TShapeList& shapes, int delta,
                               const TMandalaSiblingUpdate& updateSiblings = {});
bool changeThicknessOfSelected(TDocumentEdit& edit, int delta,
                               const TMandalaSiblingUpdate& updateSiblings = {});
