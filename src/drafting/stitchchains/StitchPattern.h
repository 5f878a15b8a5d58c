#pragma once

#include "drafting/stitchchains/StitchPatternLines.h"

#include <QtGlobal>
#include <vector>

class TCanvas;
class TEditor;
class TShapeList;
struct TPaintTarget;

// The stitching simulator: while "Show Stitches" is checked, the thread is drawn from hole to
// hole along every chain, in each hole's thread colour, at the thickness and opacity of the
// settings. The "Even" and "Odd" boxes choose which stitches of each seam are shown.
//
// The pattern is painted with the overlays, so that it follows holes under a drag. Its thread
// lines are kept from one paint to the next while the drawing's geometry, the static layers and
// the two boxes stay the same: a mouse move repaints without walking the chains again.
class TStitchPattern {
  public:
    explicit TStitchPattern(TEditor& editor) : FEditor(editor) {}
    TStitchPattern(const TStitchPattern&) = delete;
    TStitchPattern& operator=(const TStitchPattern&) = delete;

    // The OnChange of "Show Stitches", "Even" and "Odd": the pattern is shown as the first box
    // says, and the canvas repainted.
    void chkShowStitchPatternChange();
    // The paint step: the pattern, when it is shown. Lines wholly off the screen are left out.
    void drawStitchPattern(TCanvas& canvas, const TPaintTarget& target) const;

  private:
    // What the kept thread lines were found for.
    struct TLinesKey {
        const TShapeList* Drawing = nullptr;
        quint64 GeometryRevision = 0;
        quint64 StaticRevision = 0;
        bool Even = false;
        bool Odd = false;
        bool operator==(const TLinesKey&) const = default;
    };

    const std::vector<TThreadLine>& threadLines() const;

    TEditor& FEditor;
    mutable bool FHasLines = false;
    mutable TLinesKey FLinesKey;
    mutable std::vector<TThreadLine> FLines;
};
