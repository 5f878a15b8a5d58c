/*
 * Searches for a font size in whole-point steps, asking the measure callback at each step, and
 * then answers with either that size or a new width. The search result is used only for docked
 * controls.
 */
#include "editor/language/TextFitting.h"

#include <cmath>

namespace {
// A caption that fits at every size (an empty one, or a broken measurement) would grow for ever.
constexpr double kLargestFontSize = 1000;
} // namespace

TTextFit fitTextToControl(const TTextFitInput& control,
                          const std::function<QSizeF(double fontSize)>& measure)
{
    const double maxWidth = 0.8 * control.width;
    const double maxHeight = 0.8 * control.height;
    const auto fits = [&](double size) {
        const QSizeF text = measure(size);
        return text.height() <= maxHeight && text.width() <= maxWidth;
    };

    double size = control.fontSize;
    while (size > 10 && !fits(size))
        size -= 1;
    // Here the size either fits or is at most 10. Without a tag, a start of 20 where 16 is the
    // largest fit shrinks to 16, tries 17 and steps back to 16.
    while (size > 10) {
        if (!fits(size)) {
            size -= 1;
            break;
        }
        // The test comes before the step, hence the one point over: with tag 14 and a caption that
        // fits, 12 grows to 13, 14 and 15, and stops there.
        if ((control.tag > 0 && size > control.tag) || size >= kLargestFontSize)
            break;
        size += 1;
    }

    TTextFit fit;
    if (control.docked) {
        fit.fontSize = size;
    } else {
        fit.fontSize = control.fontSize;
        // A measured width of 100 gives 100.5, rounded to 100, so 125; a width of 101 gives 101.5,
        // rounded to 102, so 127.
        fit.width = std::nearbyint(measure(control.fontSize).width() + 0.5) + 25;
    }
    return fit;
}
