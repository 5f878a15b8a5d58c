#pragma once

#include <QSizeF>
#include <functional>
#include <optional>

// Fitting a control's caption after its text changed (a translation): docked controls change
// their font size, free-standing ones their width.
struct TTextFitInput {
    double fontSize = 0; // the control's font size now
    double width = 0;    // the control's size
    double height = 0;
    int tag = 0;         // above 0: the font grows at most to tag + 1
    bool docked = false; // aligned top, bottom or client: only the font changes
};

struct TTextFit {
    double fontSize = 0;
    // The control's new width; none for a docked control.
    std::optional<double> width;
};

// The caption must fit into 80% of the control. The font shrinks point by point while it does
// not fit, then grows while it fits (up to tag + 1 with a tag), both only above size 10: a size
// of 10 or less never changes. A free-standing control keeps its font size and becomes as wide
// as the caption (rounded, halves to even) plus 25. `measure` gives the caption's size at a
// font size.
TTextFit fitTextToControl(const TTextFitInput& control,
                          const std::function<QSizeF(double fontSize)>& measure);
