#include "editor/pallets/PalletSelectionEdits.h"

#include "editor/pallets/PalletList.h"
#include "model/drawing/ShapeList.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

// The selected shapes in drawing order, only the first selected copy of each mandala set.
std::vector<TKV_Path*> selectedOnePerMandalaSet(const TShapeList& shapes, bool excludeDots)
{
    std::vector<TKV_Path*> result;
    std::unordered_set<int> seenMandalas;
    for (const auto& shape : shapes.shapes()) {
        if (!shape->Selected() || shape->is(TShapeKind::Hole))
            continue;
        if (excludeDots && shape->is(TShapeKind::Dot))
            continue;
        if (shape->MandalaID() != 0 && !seenMandalas.insert(shape->MandalaID()).second)
            continue;
        result.push_back(shape.get());
    }
    return result;
}

void updateMandalaSiblings(TKV_Path& shape, const TMandalaSiblingUpdate& updateSiblings)
{
    if (shape.MandalaID() > 0 && updateSiblings)
        updateSiblings(shape);
}

} // namespace

bool applyPalletToSelected(TShapeList& shapes, const TPalletList& pallets, int palletIndex,
                           const TMandalaSiblingUpdate& updateSiblings)
{
    const TDrawPallet* pallet = pallets.at(palletIndex);
    if (!pallet)
        return false;
    const TDrawPen pen = penOf(*pallet);
    bool changed = false;
    for (TKV_Path* shape : selectedOnePerMandalaSet(shapes, false)) {
        if (shape->PalletIndex() == palletIndex && shape->Color() == pen.Color &&
            shape->Thickness() == pen.Thickness && shape->Dash() == pen.Dash)
            continue;
        shape->setPalletIndex(palletIndex);
        shape->setColor(pen.Color);
        shape->setThickness(pen.Thickness);
        shape->setDash(pen.Dash);
        updateMandalaSiblings(*shape, updateSiblings);
        changed = true;
    }
    return changed;
}

bool changeOpacityOfSelected(TShapeList& shapes, bool up,
                             const TMandalaSiblingUpdate& updateSiblings)
{
    constexpr float kMaxOpacity = 1.0f;
    constexpr float kMinOpacity = 0.2f;
    bool changed = false;
    for (TKV_Path* shape : selectedOnePerMandalaSet(shapes, true)) {
        if (!shape->is(TShapeKind::Other))
            continue;
        const float opacity = shape->Opacity();
        float next = opacity;
        if (up && opacity < kMaxOpacity)
            next = std::min(kMaxOpacity, float(double(opacity) + 0.1));
        else if (!up && opacity > kMinOpacity)
            next = std::max(kMinOpacity, float(double(opacity) - 0.1));
        if (next == opacity)
            continue;
        shape->setOpacity(next);
        updateMandalaSiblings(*shape, updateSiblings);
        changed = true;
    }
    return changed;
}

bool changeThicknessOfSelected(TShapeList& shapes, int delta,
                               const TMandalaSiblingUpdate& updateSiblings)
{
    constexpr float kMaxRaised = 20.0f;
    constexpr float kMinLowered = 1.0f;
    const bool up = delta > 0;
    bool changed = false;
    for (TKV_Path* shape : selectedOnePerMandalaSet(shapes, true)) {
        const float thickness = shape->Thickness();
        if (up ? !(thickness < kMaxRaised) : !(thickness > kMinLowered))
            continue;
        shape->setThickness(float(double(thickness) + (up ? 0.5 : -0.5)));
        updateMandalaSiblings(*shape, updateSiblings);
        changed = true;
    }
    return changed;
}
