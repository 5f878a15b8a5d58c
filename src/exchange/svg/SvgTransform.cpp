/*
 * Turns the text of an SVG transform list into one matrix. A scanner goes over the text once: it
 * reads a name and its bracketed numbers, builds the matrix of that single transform and
 * multiplies it into a running total. Its methods share one read position that only moves forward,
 * so they have to be called in the order of the grammar. A syntax error ends the scan at once,
 * while a number out of range is only remembered and reported after the whole list has proved well
 * formed.
 */
#include "exchange/svg/SvgTransform.h"

#include "platform/NumberText.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Tests the upper range only: NaN and infinities fail, but a tiny value such as 1e-300 passes
// although a float would hold it as 0.
bool holdsInSingleTransform(double v) { return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX); }

bool isTransformBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isTransformDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads the text of one transform list from left to right.
class TTransformScanner {
  public:
    explicit TTransformScanner(const QString& text) : FText(text) {}

    enum class TResult { Ok, Malformed, OutOfRange };

    TResult read(TMatrix& total);

  private:
    void skipBlanks()
    {
        while (FPos < FText.size() && isTransformBlank(FText[FPos]))
            ++FPos;
    }
    // Blanks, at most one comma, blanks.
    void skipSeparator()
    {
        skipBlanks();
        if (FPos < FText.size() && FText[FPos] == u',') {
            ++FPos;
            skipBlanks();
        }
    }
    bool atEnd() const { return FPos >= FText.size(); }
    QStringView name();
    // An SVG number: sign, digits with an optional point (or a point and digits), exponent.
    bool number(double& value);
    // "(" numbers ")" with separators between the numbers.
    bool arguments(std::vector<double>& values);
    bool matrixOf(QStringView name, const std::vector<double>& v, TMatrix& m) const;

    // A reference, not a copy: the text has to outlive the scanner and the views that name()
    // returns.
    const QString& FText;
    qsizetype FPos = 0;
    // Set by number() and never cleared, so one bad number anywhere in the list decides the result
    // of a well-formed text.
    bool FOutOfRange = false;
};

QStringView TTransformScanner::name()
{
    const qsizetype start = FPos;
    while (FPos < FText.size() && FText[FPos].isLetter())
        ++FPos;
    return QStringView(FText).mid(start, FPos - start);
}

bool TTransformScanner::number(double& value)
{
    const qsizetype start = FPos;
    if (FPos < FText.size() && (FText[FPos] == u'+' || FText[FPos] == u'-'))
        ++FPos;
    // Counts the digits on both sides of the point, so "5." and ".5" are numbers while "." and "-"
    // are not.
    qsizetype digits = 0;
    while (FPos < FText.size() && isTransformDigit(FText[FPos]))
        ++FPos, ++digits;
    if (FPos < FText.size() && FText[FPos] == u'.') {
        ++FPos;
        while (FPos < FText.size() && isTransformDigit(FText[FPos]))
            ++FPos, ++digits;
    }
    if (digits == 0)
        return false;
    if (FPos < FText.size() && (FText[FPos] == u'e' || FText[FPos] == u'E')) {
        // Looks ahead with p and moves FPos only once a digit is found. In "1e+" the number is 1
        // and the position stays on "e", where the next call of number() then fails.
        qsizetype p = FPos + 1;
        if (p < FText.size() && (FText[p] == u'+' || FText[p] == u'-'))
            ++p;
        if (p < FText.size() && isTransformDigit(FText[p])) {
            while (p < FText.size() && isTransformDigit(FText[p]))
                ++p;
            FPos = p;
        }
    }
    const std::optional<double> v = numbertext::parse(QStringView(FText).mid(start, FPos - start));
    // Returns true with 0 in place of the number, so that the scan goes on and a later syntax
    // error is still reported as malformed.
    if (!v || !holdsInSingleTransform(*v)) {
        FOutOfRange = true;
        value = 0;
        return true;
    }
    value = *v;
    return true;
}

bool TTransformScanner::arguments(std::vector<double>& values)
{
    skipBlanks();
    if (atEnd() || FText[FPos] != u'(')
        return false;
    ++FPos;
    skipBlanks();
    // Empty brackets pass here with no values; matrixOf() refuses them, as each transform takes at
    // least one number.
    while (!atEnd() && FText[FPos] != u')') {
        // The separator may be empty: "1-2" reads as 1 and -2, and "1.5.5" as 1.5 and .5.
        if (!values.empty()) {
            skipSeparator();
            if (atEnd() || FText[FPos] == u')')
                return false; // a separator with no number after it
        }
        double v = 0;
        // Six is the longest argument list, that of matrix; a seventh number is refused before it
        // is read.
        if (values.size() >= 6 || !number(v))
            return false;
        values.push_back(v);
        skipBlanks();
    }
    if (atEnd())
        return false;
    ++FPos;
    return true;
}

// Picks the transform by its exact, case-sensitive name and its count of numbers; a known name
// with a wrong count fails like an unknown one.
bool TTransformScanner::matrixOf(QStringView name, const std::vector<double>& v, TMatrix& m) const
{
    const size_t n = v.size();
    constexpr double degree = std::numbers::pi / 180.0;
    if (name == u"matrix" && n == 6) {
        m.m11 = v[0], m.m12 = v[1], m.m21 = v[2], m.m22 = v[3], m.m31 = v[4], m.m32 = v[5];
    } else if (name == u"translate" && (n == 1 || n == 2)) {
        m = TMatrix::translation(v[0], n == 2 ? v[1] : 0.0);
    } else if (name == u"scale" && (n == 1 || n == 2)) {
        // A missing second factor repeats the first, so scale(2) is (2, 2), whereas the missing
        // second value of translate is 0.
        m = TMatrix::scaling(v[0], n == 2 ? v[1] : v[0]);
    } else if (name == u"rotate" && (n == 1 || n == 3)) {
        // Quarter turns are exact: cos 90 degrees is 6e-17 in doubles, which would give a vertical
        // line a width.
        const auto exact = [](double x) { return std::fabs(x) < 1e-15 ? 0.0 : x; };
        m = TMatrix::rotation(v[0] * degree);
        m.m11 = exact(m.m11), m.m12 = exact(m.m12), m.m21 = exact(m.m21), m.m22 = exact(m.m22);
        if (n == 3) // about (cx, cy): move it to the origin, turn, move it back
            m = TMatrix::translation(-v[1], -v[2]) * m * TMatrix::translation(v[1], v[2]);
    } else if (name == u"skewX" && n == 1) {
        m = TMatrix();
        // Adds tan(angle) times y to x: skewX(45) moves (0, 1) to about (1, 1).
        m.m21 = std::tan(v[0] * degree);
    } else if (name == u"skewY" && n == 1) {
        m = TMatrix();
        m.m12 = std::tan(v[0] * degree);
    } else {
        return false;
    }
    return true;
}

TTransformScanner::TResult TTransformScanner::read(TMatrix& total)
{
    total = TMatrix();
    skipBlanks();
    bool first = true;
    while (!atEnd()) {
        // No separator is allowed before the first transform, so a leading comma reaches name()
        // and gives an empty name.
        if (!first) {
            skipSeparator();
            if (atEnd())
                return TResult::Malformed; // a trailing comma
        }
        first = false;
        const QStringView transformName = name();
        std::vector<double> values;
        TMatrix m;
        if (transformName.isEmpty() || !arguments(values) ||
            !matrixOf(transformName, values, m))
            return TResult::Malformed;
        // The later transform of the list applies first.
        total = m * total;
        // Taking the blanks here lets a text with trailing blanks leave the loop instead of being
        // mistaken for one with a trailing comma.
        skipBlanks();
    }
    if (FOutOfRange)
        return TResult::OutOfRange;
    return TResult::Ok;
}

} // namespace

std::optional<TMatrix> transformToMatrix(const QString& text, QString* error)
{
    TTransformScanner scanner(text);
    TMatrix m;
    switch (scanner.read(m)) {
    case TTransformScanner::TResult::Ok:
        break;
    case TTransformScanner::TResult::Malformed:
        if (error)
            *error = QStringLiteral("Invalid transform string format");
        return std::nullopt;
    case TTransformScanner::TResult::OutOfRange:
        if (error)
            *error = QStringLiteral("The transform \"%1\" holds a number out of range.")
                         .arg(text.left(80));
        return std::nullopt;
    }
    // Numbers that are each in range can still multiply beyond it: "scale(1e30) scale(1e30)" gives
    // 1e60, and a float ends near 3.4e38.
    for (const double v : {m.m11, m.m12, m.m21, m.m22, m.m31, m.m32})
        if (!holdsInSingleTransform(v)) {
            if (error)
                *error = QStringLiteral("The transform \"%1\" holds a number out of range.")
                             .arg(text.left(80));
            return std::nullopt;
        }
    return m;
}
