/*
 * Applies palette pens, opacity steps and thickness steps to the selected shapes. Three templates
 * hold the logic, and the public overloads differ only in the shape list they read and in the
 * `lend` callback that hands out a shape for writing. Each template gathers its candidates first,
 * passes over shapes that need no change, borrows the others by id, changes them and then calls
 * the mandala callback. A shape that is passed over is never lent, so an edit hears only of real
 * changes.
 */
#include "editor/pallets/PalletSelectionEdits.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/pallets/PalletList.h"
#include "model/drawing/ShapeList.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

// The selected shapes in drawing order, only the first selected copy of each mandala set.
std::vector<const TKV_Path*> selectedOnePerMandalaSet(const TShapeList& shapes, bool excludeDots)
{
    // The result is a separate list, so the callers do not walk the live shape list while they
    // change shapes. They still read its pointers after earlier shapes were changed, so
    // `updateSiblings` must not destroy a shape that is waiting its turn.
    std::vector<const TKV_Path*> result;
    std::unordered_set<int> seenMandalas;
    for (const TKV_Path* shape : shapes.shapes()) {
        if (!shape->Selected() || shape->is(TShapeKind::Hole))
            continue;
        if (excludeDots && shape->is(TShapeKind::Dot))
            continue;
        // Id 0 means no set and is never filtered. For selected shapes with the ids 7, 0, 7, 0 the
        // first, second and fourth are kept. This test must stay last: an unselected or excluded
        // copy would otherwise claim its set and hide the selected one.
        if (shape->MandalaID() != 0 && !seenMandalas.insert(shape->MandalaID()).second)
            continue;
        result.push_back(shape);
    }
    return result;
}

void updateMandalaSiblings(TKV_Path& shape, const TMandalaSiblingUpdate& updateSiblings)
{
    // An empty std::function tests as false, so the default argument simply means that no copies
    // are updated.
    if (shape.MandalaID() > 0 && updateSiblings)
        updateSiblings(shape);
}

// `lend(id)` hands out the shape with this id for changing: straight from a drawing the caller
// owns, or restyled through the document's edit.
template <class TLend>
bool applyPallet(const TShapeList& shapes, TLend lend, const TPalletList& pallets, int palletIndex,
                 const TMandalaSiblingUpdate& updateSiblings)
{
    // An index outside the list gives null, and the call ends before any shape is touched.
    const TDrawPallet* pallet = pallets.at(palletIndex);
    if (!pallet)
        return false;
    const TDrawPen pen = penOf(*pallet);
    bool changed = false;
    for (const TKV_Path* selected : selectedOnePerMandalaSet(shapes, false)) {
        // The index is compared as well as the pen, so a shape that looks the same but belongs to
        // another entry is still moved to this one. Pressing the same swatch twice therefore
        // reports no change the second time.
        if (selected->PalletIndex() == palletIndex && selected->Color() == pen.Color &&
            selected->Thickness() == pen.Thickness && selected->Dash() == pen.Dash)
            continue;
        // The id comes from the same list that the lender searches, which is why the result is
        // used without a null test. A new lender has to keep to that.
        TKV_Path* shape = lend(selected->ID());
        shape->setPalletIndex(palletIndex);
        shape->setColor(pen.Color);
        shape->setThickness(pen.Thickness);
        shape->setDash(pen.Dash);
        updateMandalaSiblings(*shape, updateSiblings);
        changed = true;
    }
    return changed;
}

template <class TLend>
bool changeOpacity(const TShapeList& shapes, TLend lend, bool up,
                   const TMandalaSiblingUpdate& updateSiblings)
{
    constexpr float kMaxOpacity = 1.0f;
    constexpr float kMinOpacity = 0.2f;
    bool changed = false;
    for (const TKV_Path* selected : selectedOnePerMandalaSet(shapes, true)) {
        if (!selected->is(TShapeKind::Other))
            continue;
        const float opacity = selected->Opacity();
        float next = opacity;
        // The step is clamped to the limit: 0.95 goes up to 1.0 and 0.25 goes down to 0.2. A value
        // already at or past the limit in the direction of the step stays as it is, so 0.1 is not
        // pulled up to 0.2 by a step down.
        if (up && opacity < kMaxOpacity)
            next = std::min(kMaxOpacity, float(double(opacity) + 0.1));
        else if (!up && opacity > kMinOpacity)
            next = std::max(kMinOpacity, float(double(opacity) - 0.1));
        if (next == opacity)
            continue;
        TKV_Path* shape = lend(selected->ID());
        shape->setOpacity(next);
        updateMandalaSiblings(*shape, updateSiblings);
        changed = true;
    }
    return changed;
}

template <class TLend>
bool changeThickness(const TShapeList& shapes, TLend lend, int delta,
                     const TMandalaSiblingUpdate& updateSiblings)
{
    constexpr float kMaxRaised = 20.0f;
    constexpr float kMinLowered = 1.0f;
    // Only the sign of delta counts: 1 and 120 both add 0.5, and 0 takes the lowering branch.
    const bool up = delta > 0;
    bool changed = false;
    for (const TKV_Path* selected : selectedOnePerMandalaSet(shapes, true)) {
        const float thickness = selected->Thickness();
        // The limit is tested before the step and the result is not clamped, so 1.2 is lowered to
        // 0.7 and then stays there. The negated comparisons also pass over a NaN thickness.
        if (up ? !(thickness < kMaxRaised) : !(thickness > kMinLowered))
            continue;
        TKV_Path* shape = lend(selected->ID());
        shape->setThickness(float(double(thickness) + (up ? 0.5 : -0.5)));
        updateMandalaSiblings(*shape, updateSiblings);
        changed = true;
    }
    return changed;
}

} // namespace

bool applyPalletToSelected(TShapeList& shapes, const TPalletList& pallets, int palletIndex,
                           const TMandalaSiblingUpdate& updateSiblings)
{
    return applyPallet(
        shapes, [&shapes](int id) { return shapes.findShapeByID(id); }, pallets, palletIndex,
        updateSiblings);
}

// Reads the document's list but writes through the edit. It does not commit, so the caller can add
// further changes to the same edit, as TPallets::pbPalletMouseDown does when it deselects.
bool applyPalletToSelected(TDocumentEdit& edit, const TPalletList& pallets, int palletIndex,
                           const TMandalaSiblingUpdate& updateSiblings)
{
    return applyPallet(
        edit.document().PathList(), [&edit](int id) { return edit.restyle(id); }, pallets,
        palletIndex, updateSiblings);
}

bool changeOpacityOfSelected(TShapeList& shapes, bool up,
                             const TMandalaSiblingUpdate& updateSiblings)
{
    return changeOpacity(
        shapes, [&shapes](int id) { return shapes.findShapeByID(id); }, up, updateSiblings);
}

bool changeOpacityOfSelected(TDocumentEdit& edit, bool up,
                             const TMandalaSiblingUpdate& updateSiblings)
{
    return changeOpacity(
        edit.document().PathList(), [&edit](int id) { return edit.restyle(id); }, up,
        updateSiblings);
}

bool changeThicknessOfSelected(TShapeList& shapes, int delta,
                               const TMandalaSiblingUpdate& updateSiblings)
{
    return changeThickness(
        shapes, [&shapes](int id) { return shapes.findShapeByID(id); }, delta, updateSiblings);
}

bool changeThicknessOfSelected(TDocumentEdit& edit, int delta,
                               const TMandalaSiblingUpdate& updateSiblings)
{
    return changeThickness(
        edit.document().PathList(), [&edit](int id) { return edit.restyle(id); }, delta,
        updateSiblings);
}
