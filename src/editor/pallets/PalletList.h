#pragma once

#include "model/shape/DrawPallet.h"
#include "platform/AlphaColor.h"
#include "platform/StrokeDash.h"

#include <QChar>
#include <vector>

class TKV_Path;

// The pen that new shapes take: colour (of the current background), thickness and dash.
struct TDrawPen {
    TAlphaColor Color = alphacolor::White;
    float Thickness = 2.0f;
    TStrokeDash Dash = TStrokeDash::Solid;

    bool operator==(const TDrawPen&) const = default;
};

// The pen of an entry as it answers for its current background mode.
TDrawPen penOf(const TDrawPallet& pallet);

// The 40 line types of the editor. Entry #k sits at index k - 1; exactly one is selected at a
// time, and its pen is the pen of new shapes. The entries are kept as a plain vector so that the
// settings file reads and writes them directly; every method here checks its indexes, so no
// call misbehaves on a list of another size.
class TPalletList {
  public:
    static constexpr int kPalletCount = 40;
    // Entries with a fixed use.
    static constexpr int kStitchingHolePallet = 36; // #37: new stitching holes
    static constexpr int kBoundaryPallet = 37;      // #38: outer offset edges
    static constexpr int kScalePallet = 38;         // #39: the scale
    static constexpr int kOffsetPreviewPallet = 39; // #40: the offset preview

    // Empty; setDefaultPallets(true) fills it.
    TPalletList() = default;

    // With create: replaces the list by 40 new entries with #1 selected. In both cases writes
    // the built-in colours, thicknesses and the dashes the built-in table names into the
    // entries; other dashes and the selected, visible and not-for-print flags stay.
    void setDefaultPallets(bool create);

    int count() const { return int(FPallets.size()); }
    bool isValidIndex(int index) const { return index >= 0 && index < count(); }
    // The entry at index, or null outside the list.
    TDrawPallet* at(int index);
    const TDrawPallet* at(int index) const;

    // The entries themselves, for the settings file and the editor dialog. Keep 40 of them.
    std::vector<TDrawPallet>& entries() { return FPallets; }
    const std::vector<TDrawPallet>& entries() const { return FPallets; }

    // The last selected entry in list order; null when none is selected.
    const TDrawPallet* getSelectedPallet() const;
    // Its index, -1 when none is selected.
    int getSelectedPalletIndex() const;

    // Selects only the entry at index and returns its pen. An index outside the list changes
    // nothing and returns the pen of the entry selected before (the default pen when none is).
    TDrawPen selectPallet(int index);
    // Shows or hides every entry and selects #1 again; returns the pen of #1.
    TDrawPen setAllPalletsVisible(bool visible);
    // Flips the visibility of the entry at index; false for an index outside the list.
    bool togglePalletVisible(int index);

    // Every entry answers its colour for the dark (true) or light background.
    void setBackgroundMode(bool dark);

    // The index of the first entry whose current colour and dash are the shape's, else of the
    // first whose colour is; -1 when no colour matches.
    int findPalletOfShape(const TKV_Path& shape) const;
    // True when an entry marked not to be printed has the shape's colour (its current colour),
    // thickness and dash.
    bool isNotForPrintStroke(const TKV_Path& shape) const;

    // The entry a digit key presses: '1' to '9' are #1 to #9, '0' is #10; -1 for other keys.
    static int palletIndexOfDigitKey(QChar key);

  private:
    std::vector<TDrawPallet> FPallets;
};
