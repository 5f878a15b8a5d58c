#include "exchange/svg/SvgNumbers.h"

#include "platform/NumberText.h"

#include <QRegularExpression>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

// One number of a transform: a minus sign, digits, a point with digits, an exponent.
const QString kNumber = QStringLiteral(R"((-?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?))");

bool holdsInSingle(double v) { return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX); }

const QRegularExpression& matrixForm()
{
    static const QRegularExpression re(QStringLiteral("^matrix\\(") + kNumber +
                                       QStringLiteral("(?:,\\s*|\\s+)") + kNumber +
                                       QStringLiteral("(?:,\\s*|\\s+)") + kNumber +
                                       QStringLiteral("(?:,\\s*|\\s+)") + kNumber +
                                       QStringLiteral("(?:,\\s*|\\s+)") + kNumber +
                                       QStringLiteral("(?:,\\s*|\\s+)") + kNumber +
                                       QStringLiteral("\\)$"));
    return re;
}

const QRegularExpression& pairForm(const char* name)
{
    static const QRegularExpression translate(QStringLiteral("^translate\\(") + kNumber +
                                              QStringLiteral(",\\s*") + kNumber +
                                              QStringLiteral("\\)$"));
    static const QRegularExpression scale(QStringLiteral("^scale\\(") + kNumber +
                                          QStringLiteral(",\\s*") + kNumber +
                                          QStringLiteral("\\)$"));
    return name[0] == 't' ? translate : scale;
}

const QRegularExpression& skewForm()
{
    static const QRegularExpression re(QStringLiteral("^skew([A-Za-z0-9])\\(") + kNumber +
                                       QStringLiteral("\\)$"));
    return re;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

std::optional<float> parseFirstNumber(const QString& text)
{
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

std::optional<TMatrix> transformToMatrix(const QString& text, QString* error)
{
    double v[6] = {1, 0, 0, 1, 0, 0}; // a, b, c, d, e, f
    bool ok = true;
    const auto number = [&](const QRegularExpressionMatch& m, int i) {
        const std::optional<double> n = numbertext::parse(m.capturedView(i));
        if (!n || !holdsInSingle(*n)) {
            ok = false;
            return 0.0;
        }
        return *n;
    };
    QRegularExpressionMatch m;
    if ((m = matrixForm().match(text)).hasMatch()) {
        for (int i = 0; i < 6; ++i)
            v[i] = number(m, i + 1);
    } else if ((m = pairForm("translate").match(text)).hasMatch()) {
        v[4] = number(m, 1);
        v[5] = number(m, 2);
    } else if ((m = pairForm("scale").match(text)).hasMatch()) {
        v[0] = number(m, 1);
        v[3] = number(m, 2);
    } else if ((m = skewForm().match(text)).hasMatch()) {
        const double t = std::tan(number(m, 2) * std::numbers::pi / 180.0);
        const QString letter = m.captured(1);
        (letter == QLatin1String("x") || letter == QLatin1String("X") ? v[2] : v[1]) = t;
    } else {
        setError(error, QStringLiteral("Invalid transform string format"));
        return std::nullopt;
    }
    for (const double x : v)
        ok = ok && holdsInSingle(x);
    if (!ok) {
        setError(error, QStringLiteral("The transform \"%1\" holds a number out of range.")
                            .arg(text.left(80)));
        return std::nullopt;
    }
    TMatrix matrix;
    matrix.m11 = float(v[0]);
    matrix.m12 = float(v[1]);
    matrix.m21 = float(v[2]);
    matrix.m22 = float(v[3]);
    matrix.m31 = float(v[4]);
    matrix.m32 = float(v[5]);
    return matrix;
}
