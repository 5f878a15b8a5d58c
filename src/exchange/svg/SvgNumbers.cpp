/*
 * Reads numbers from attribute text, either the first one found or the whole text as one. Both
 * parse in double precision and test the range before narrowing.
 */
#include "exchange/svg/SvgNumbers.h"

#include "platform/NumberText.h"

#include <QRegularExpression>
#include <cfloat>
#include <cmath>

namespace {

bool holdsInSingle(double v) { return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX); }

} // namespace

std::optional<float> parseFirstNumber(const QString& text)
{
    // The match has to end in a digit or an exponent, so "10." gives 10 and ".5mm" gives 0.5.
    static const QRegularExpression re(QStringLiteral(R"([-+]?\d*\.?\d+(?:[eE][-+]?\d+)?)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return 0.0f;
    const std::optional<double> v = numbertext::parse(m.capturedView());
    if (!v || !holdsInSingle(*v))
        return std::nullopt;
    return float(*v);
}

std::optional<float> parsePlainNumber(QStringView text)
{
    const std::optional<double> v = numbertext::parse(text);
    if (!v || !holdsInSingle(*v))
        return std::nullopt;
    return float(*v);
}
