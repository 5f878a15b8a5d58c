/*
 * Works out how many millimetres a user unit spans along x and y. The root's lengths are converted
 * to millimetres and divided by the view box's size, with the px scale standing wherever one of
 * the two is missing. A value that is merely absent falls back to a default, while one that cannot
 * be held ends the calculation with an error.
 */
#include "exchange/svg/SvgRootSize.h"

#include "exchange/svg/SvgNumbers.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace {

constexpr double kMmPerPx = 25.4 / 96.0;

struct TViewBoxSize {
    double width = 0;
    double height = 0;
};

void setRootError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Whether the view box's proportions are kept ("meet" or "slice") and which of the two scales
// it then takes.
enum class TAspect { Stretch, Meet, Slice };

// The alignment word is skipped, as it does not affect the scale: "defer xMidYMid slice" loses
// "defer" and its second word then gives Slice. An empty text gives Meet.
TAspect aspectOf(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words = text.split(blanks, Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.front() == QLatin1String("defer"))
        words.pop_front();
    if (!words.isEmpty() && words.front() == QLatin1String("none"))
        return TAspect::Stretch;
    return words.size() >= 2 && words[1] == QLatin1String("slice") ? TAspect::Slice
                                                                     : TAspect::Meet;
}

} // namespace

std::optional<double> svgLengthInMm(const QString& text, bool* outOfRange)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*([a-zA-Z%]*)\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // The form has already matched, so a failure here is reported as out of range. This comes
    // before the unit is looked at: "1e39%" is an error, although "50%" merely counts as not
    // given.
    const std::optional<float> number = parsePlainNumber(m.capturedView(1));
    if (!number) {
        if (outOfRange)
            *outOfRange = true;
        return std::nullopt;
    }
    const QString unit = m.captured(2).toLower();
    double mmPerUnit = 0;
    if (unit.isEmpty() || unit == QLatin1String("px"))
        mmPerUnit = kMmPerPx;
    else if (unit == QLatin1String("pt"))
        mmPerUnit = 25.4 / 72.0;
    else if (unit == QLatin1String("pc"))
        mmPerUnit = 25.4 / 6.0;
    else if (unit == QLatin1String("in"))
        mmPerUnit = 25.4;
    else if (unit == QLatin1String("cm"))
        mmPerUnit = 10.0;
    else if (unit == QLatin1String("mm"))
        mmPerUnit = 1.0;
    else
        return std::nullopt;
    const double mm = double(*number) * mmPerUnit;
    if (!(mm > 0))
        return std::nullopt;
    return mm;
}

std::optional<TMatrix> svgUserUnitsToMm(const TSvgRootAttributes& root, QString* error)
{
    std::optional<TViewBoxSize> viewBox;
    if (root.hasViewBox) {
        static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
        const QStringList values = root.viewBox.split(separators, Qt::SkipEmptyParts);
        double v[4] = {0, 0, 0, 0};
        // Values are checked even when there are fewer than four: "0 0 abc" is an error, while "0
        // 0 100" only leaves the view box unset. A fifth value and later ones are ignored.
        for (int i = 0; i < int(values.size()) && i < 4; ++i) {
            const std::optional<float> n = parsePlainNumber(values[i]);
            if (!n) {
                setRootError(error, QStringLiteral("The view box of the SVG file is not a number: %1")
                                        .arg(values[i].left(80)));
                return std::nullopt;
            }
            v[i] = double(*n);
        }
        if (values.size() >= 4 && v[2] > 0 && v[3] > 0)
            viewBox = TViewBoxSize{v[2], v[3]};
    }
    // A length that is not given still returns true and leaves `mm` empty; only one out of range
    // stops the caller.
    const auto length = [&](const QString& text, const char* which,
                            std::optional<double>& mm) -> bool {
        bool outOfRange = false;
        mm = svgLengthInMm(text, &outOfRange);
        if (outOfRange) {
            setRootError(error, QStringLiteral("The %1 of the SVG file is out of range: %2")
                                    .arg(QLatin1String(which), text.left(80)));
            return false;
        }
        return true;
    };
    std::optional<double> width, height;
    if (!length(root.width, "width", width) || !length(root.height, "height", height))
        return std::nullopt;

    // These stay in force without a usable view box, even if a width is given, and also when a
    // view box comes without either length.
    double sx = kMmPerPx, sy = kMmPerPx;
    if (viewBox) {
        if (width && height) {
            sx = *width / viewBox->width;
            sy = *height / viewBox->height;
            // For 210 mm by 100 mm over a view box of 100 by 100 the scales are 2.1 and 1: Stretch
            // keeps both, Meet takes 1 for both axes and Slice 2.1.
            switch (aspectOf(root.preserveAspectRatio)) {
            case TAspect::Stretch:
                break;
            case TAspect::Meet:
                sx = sy = std::min(sx, sy);
                break;
            case TAspect::Slice:
                sx = sy = std::max(sx, sy);
                break;
            }
        } else if (width) {
            sx = sy = *width / viewBox->width;
        } else if (height) {
            sx = sy = *height / viewBox->height;
        }
    }
    if (!std::isfinite(sx) || !std::isfinite(sy) || !(sx > 0) || !(sy > 0)) {
        setRootError(error, QStringLiteral("The size of the SVG file is out of range."));
        return std::nullopt;
    }
    return TMatrix::scaling(sx, sy);
}
