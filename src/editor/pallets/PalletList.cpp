/*
 * Holds the table of line types and answers which entry is selected, which fits a shape and which
 * keeps a shape off the paper. Entries are addressed by a zero-based index that at checks, giving
 * null outside the list. Selection is a flag on the entries themselves, so selectPallet clears all
 * flags before setting one, and the pen it returns is a copy of the entry's values at that moment.
 * Shapes are matched by the entry's current colour, so the answers can change with the background
 * mode.
 */
#include "editor/pallets/PalletList.h"

#include "model/shape/KV_Path.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// One row of the built-in table. No dash: the table leaves the entry's dash as it is.
struct TDefaultPallet {
    // Both colours are stored in the entry, so changing the background only flips a flag and needs
    // no new table.
    TAlphaColor dark;
    TAlphaColor light;
    float thickness;
    std::optional<TStrokeDash> dash;
};

// An empty optional, which setDefaultPallets takes as "do not touch the dash".
constexpr std::optional<TStrokeDash> kKeepDash;
constexpr auto kSolid = TStrokeDash::Solid;
constexpr auto kDash = TStrokeDash::Dash;
constexpr auto kDot = TStrokeDash::Dot;

// The row's position is the entry's index: #1 is index 0, #37 is index 36. Moving a row changes
// the line type of shapes that refer to it by index.
const std::array<TDefaultPallet, TPalletList::kPalletCount> kDefaultPallets = {{
    {0xFF00FFFF, 0xFF00008B, 1.5f, kKeepDash}, // #1
    {0xFF00FF00, 0xFF006400, 1.5f, kKeepDash},
    {0xFFFFFFFF, 0xFF000000, 1.2f, kKeepDash},
    {0xFFFFFF00, 0xFFBDB76B, 1.1f, kDash},
    {0xFFEE82EE, 0xFF9400D3, 1.5f, kDot}, // #5
    {0xFF808080, 0xFFA9A9A9, 1.8f, TStrokeDash::DashDot},
    {0xFF808080, 0xFFA9A9A9, 1.8f, TStrokeDash::DashDotDot},
    {0xFFFFA500, 0xFFFF8C00, 1.5f, kKeepDash},
    {0xFFA52A2A, 0xFFE9967A, 1.8f, kDash},
    {0xFFFFC0CB, 0xFF8B008B, 1.5f, kDash}, // #10
    {0xFFFF0000, 0xFFFF0000, 1.5f, kKeepDash},
    {0xFF000077, 0xFF000077, 1.5f, kKeepDash},
    {0xFF0000BB, 0xFF0000BB, 1.5f, kKeepDash},
    {0xFF0000FF, 0xFF0000FF, 1.5f, kKeepDash},
    {0xFF007700, 0xFF007700, 1.5f, kKeepDash}, // #15
    {0xFF0077BB, 0xFF0077BB, 1.5f, kKeepDash},
    {0xFF00BB00, 0xFF00BB00, 1.5f, kKeepDash},
    {0xFF00BB77, 0xFF00BB77, 1.5f, kKeepDash},
    {0xFF00BBBB, 0xFF00BBBB, 1.5f, kKeepDash},
    {0xFF770000, 0xFF770000, 1.5f, kKeepDash}, // #20
    {0xFF770077, 0xFF770077, 1.5f, kKeepDash},
    {0xFF7700BB, 0xFF7700BB, 1.5f, kKeepDash},
    {0xFF777700, 0xFF777700, 1.5f, kKeepDash},
    {0xFF777777, 0xFF777777, 1.5f, kKeepDash},
    {0xFF7777BB, 0xFF7777BB, 1.5f, kKeepDash}, // #25
    {0xFF77BB00, 0xFF77BB00, 1.5f, kKeepDash},
    {0xFF77BB77, 0xFF77BB77, 1.5f, kKeepDash},
    {0xFF77BBBB, 0xFF77BBBB, 1.5f, kKeepDash},
    {0xFFBB0000, 0xFFBB0000, 1.5f, kKeepDash},
    {0xFFBB0077, 0xFFBB0077, 1.5f, kKeepDash}, // #30
    {0xFFBB00BB, 0xFFBB00BB, 1.5f, kKeepDash},
    {0xFFBB7700, 0xFFBB7700, 1.5f, kKeepDash},
    {0xFFBB7777, 0xFFBB7777, 1.5f, kKeepDash},
    {0xFFBB77BB, 0xFFBB77BB, 1.5f, kKeepDash},
    {0xFFBBBB77, 0xFFBBBB77, 1.5f, kKeepDash}, // #35
    {0xFFBBBBBB, 0xFFBBBBBB, 1.5f, kKeepDash},
    {0xFFFFFFFF, 0xFFD2691E, 1.0f, kDot},   // #37 stitching holes
    {0xFFEE82EE, 0xFFEE82EE, 1.5f, kDash},  // #38 boundary
    {0xFFFFFFFF, 0xFF000000, 2.0f, kSolid}, // #39 scale
    {0xFFFF00FF, 0xFFFF40FF, 1.5f, kSolid}, // #40 offset preview
}};

} // namespace

TDrawPen penOf(const TDrawPallet& pallet)
{
    return {pallet.Color(), pallet.Thickness(), pallet.Dash()};
}

void TPalletList::setDefaultPallets(bool create)
{
    // Creating drops all earlier entries with their flags, so the background mode has to be set
    // again afterwards. Without it only colours, thickness and listed dashes are reset; selection
    // and visibility stay.
    if (create) {
        FPallets.assign(kPalletCount, TDrawPallet());
        FPallets.front().setIsSelected(true);
    }
    // Covers a list shorter than the table; an empty one is left empty unless `create` is set.
    const std::size_t n = std::min(FPallets.size(), kDefaultPallets.size());
    for (std::size_t i = 0; i < n; ++i) {
        const TDefaultPallet& row = kDefaultPallets[i];
        TDrawPallet& pallet = FPallets[i];
        pallet.setColor_BlackMode(row.dark);
        pallet.setColor_WhiteMode(row.light);
        pallet.setThickness(row.thickness);
        // Entry #1 changed to dots stays dotted after a reset without `create`, while #4 goes back
        // to dashes.
        if (row.dash)
            pallet.setDash(*row.dash);
    }
}

TDrawPallet* TPalletList::at(int index)
{
    return isValidIndex(index) ? &FPallets[std::size_t(index)] : nullptr;
}

const TDrawPallet* TPalletList::at(int index) const
{
    return isValidIndex(index) ? &FPallets[std::size_t(index)] : nullptr;
}

const TDrawPallet* TPalletList::getSelectedPallet() const
{
    return at(getSelectedPalletIndex());
}

int TPalletList::getSelectedPalletIndex() const
{
    // Should several entries carry the flag, the one with the highest index counts.
    for (int i = count() - 1; i >= 0; --i) {
        if (FPallets[std::size_t(i)].IsSelected())
            return i;
    }
    return -1;
}

TDrawPen TPalletList::selectPallet(int index)
{
    // An invalid index leaves the selection alone, and the pen of the entry already selected is
    // returned.
    if (isValidIndex(index)) {
        for (TDrawPallet& pallet : FPallets)
            pallet.setIsSelected(false);
        FPallets[std::size_t(index)].setIsSelected(true);
    }
    const TDrawPallet* selected = getSelectedPallet();
    // With nothing selected, as in an empty list, the caller gets a default pen.
    return selected ? penOf(*selected) : TDrawPen();
}

TDrawPen TPalletList::setAllPalletsVisible(bool visible)
{
    for (TDrawPallet& pallet : FPallets)
        pallet.setIsVisible(visible);
    // The first entry becomes the selected one whether the entries were shown or hidden.
    return selectPallet(0);
}

bool TPalletList::togglePalletVisible(int index)
{
    TDrawPallet* pallet = at(index);
    if (!pallet)
        return false;
    // The selection is not touched, so a hidden entry can remain the selected one.
    pallet->setIsVisible(!pallet->IsVisible());
    return true;
}

void TPalletList::setBackgroundMode(bool dark)
{
    for (TDrawPallet& pallet : FPallets)
        pallet.setIsBlackBackgroundMode(dark);
}

int TPalletList::findPalletOfShape(const TKV_Path& shape) const
{
    // The first entry of the same colour, used only if no entry matches both colour and dash; -1
    // when not even the colour is found.
    int sameColor = -1;
    for (int i = 0; i < count(); ++i) {
        const TDrawPallet& pallet = FPallets[std::size_t(i)];
        if (pallet.Color() != shape.Color())
            continue;
        // For a red dashed shape, a red solid entry at 10 is remembered, but a red dashed one at
        // 20 is returned.
        if (pallet.Dash() == shape.Dash())
            return i;
        if (sameColor < 0)
            sameColor = i;
    }
    return sameColor;
}

bool TPalletList::isNotForPrintStroke(const TKV_Path& shape) const
{
    for (const TDrawPallet& pallet : FPallets) {
        // Thickness must match exactly here, unlike in findPalletOfShape. The shape's palette
        // index plays no part, so a shape with equal values counts even if it was drawn with
        // another entry.
        if (pallet.IgnoreInPrinting() && pallet.Color() == shape.Color() &&
            pallet.Thickness() == shape.Thickness() && pallet.Dash() == shape.Dash())
            return true;
    }
    return false;
}

int TPalletList::palletIndexOfDigitKey(QChar key)
{
    // Only the ASCII digits pass; digits of other scripts give -1.
    if (key < u'0' || key > u'9')
        return -1;
    const int digit = key.unicode() - u'0';
    // Follows the order of the number row: '1' gives 0, '9' gives 8 and '0' gives 9, the tenth
    // entry.
    return digit == 0 ? 9 : digit - 1;
}
