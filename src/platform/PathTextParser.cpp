#include "platform/PathTextParser.h"

#include "platform/NumberText.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace pathtext {

void appendArc(std::vector<TPathPoint>& out, double cx, double cy, double rx, double ry, double phi,
               double theta, double sweep)
{
    if (!std::isfinite(sweep) || !std::isfinite(theta) || sweep == 0.0)
        return;
    constexpr double quarter = std::numbers::pi / 2.0;
    // The small allowance keeps a sweep of exactly 90 degrees, converted to radians, in one piece.
    const int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / quarter - 1e-9)));
    const double step = sweep / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    // A point on the unit circle's frame (u, v), scaled by the radii, turned and moved.
    const auto place = [&](double u, double v) {
        const double x = u * rx, y = v * ry;
        return TPointF(float(cx + x * cosPhi - y * sinPhi), float(cy + x * sinPhi + y * cosPhi));
    };
    double a0 = theta;
    double cos0 = std::cos(a0), sin0 = std::sin(a0);
    for (int i = 1; i <= pieces; ++i) {
        const double a1 = theta + sweep * (double(i) / pieces);
        const double cos1 = std::cos(a1), sin1 = std::sin(a1);
        out.push_back({TPathPointKind::CurveTo, place(cos0 - k * sin0, sin0 + k * cos0)});
        out.push_back({TPathPointKind::CurveTo, place(cos1 + k * sin1, sin1 - k * cos1)});
        out.push_back({TPathPointKind::CurveTo, place(cos1, sin1)});
        a0 = a1;
        cos0 = cos1;
        sin0 = sin1;
    }
}

namespace {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// p mirrored through `about`.
Point reflect(const Point& p, const Point& about)
{
    return {2.0 * about.x - p.x, 2.0 * about.y - p.y};
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Number of parameters that one segment of a command takes; 0 for letters that are no command.
int parameterCount(char16_t upper)
{
    switch (upper) {
    case u'M':
    case u'L':
    case u'T':
        return 2;
    case u'H':
    case u'V':
        return 1;
    case u'C':
        return 6;
    case u'S':
    case u'Q':
        return 4;
    case u'A':
        return 7;
    default:
        return 0;
    }
}

// The reader over the UTF-16 text. Every segment is parsed whole before it is appended, so a fault
// leaves only complete segments behind.
class Reader {
  public:
    Reader(QStringView text, std::vector<TPathPoint>& out) : m_text(text), m_out(out) {}

    bool run();
    const QString& error() const { return m_error; }

  private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    char16_t peek() const { return m_text[m_pos].unicode(); }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(peek()))
            ++m_pos;
    }
    // Blanks, at most one comma, blanks.
    void skipSeparator()
    {
        skipBlanks();
        if (!atEnd() && peek() == u',') {
            ++m_pos;
            skipBlanks();
        }
    }
    bool atNumberStart() const
    {
        if (atEnd())
            return false;
        const char16_t c = peek();
        return isDigit(c) || c == u'.' || c == u'-' || c == u'+';
    }

    bool readNumber(double& value);
    long long decimalMagnitude(qsizetype mantissaStart, qsizetype mantissaEnd,
                               qsizetype numberEnd) const;
    bool readFlag(double& value);
    bool readSegment(char16_t command, std::array<double, 7>& args);
    bool appendSegment(char16_t command, const std::array<double, 7>& args);
    void appendArcSegment(const Point& to, const std::array<double, 7>& args);
    bool push(TPathPointKind kind, const Point& p);
    // The three points of a cubic curve, all or none.
    bool pushCubic(const Point& c1, const Point& c2, const Point& to);

    bool fail(const QString& message)
    {
        m_error = message;
        return false;
    }
    bool unexpected();
    bool outOfRange(qsizetype at);

    QStringView m_text;
    std::vector<TPathPoint>& m_out;
    qsizetype m_pos = 0;
    QString m_error;

    Point m_current;         // the current point
    Point m_figureStart;     // where the current figure began (Z returns here)
    Point m_lastCubicCtrl;   // second control point of the last C/S segment
    Point m_lastQuadCtrl;    // control point of the last Q/T segment
    char16_t m_previous = 0; // upper-case letter of the previous segment
};

bool Reader::unexpected()
{
    if (atEnd())
        return fail(QStringLiteral("The path data ends in the middle of a command"));
    return fail(QStringLiteral("Unexpected character '%1' at position %2 of the path data")
                    .arg(m_text[m_pos])
                    .arg(m_pos + 1));
}

bool Reader::outOfRange(qsizetype at)
{
    return fail(QStringLiteral("Number out of range at position %1 of the path data").arg(at + 1));
}

// The decimal exponent of the first significant digit of a number whose digits run from
// `mantissaStart` to `mantissaEnd`, followed by its exponent part up to `numberEnd`. Only its sign
// matters: it tells a number too large for a double from one too small.
long long Reader::decimalMagnitude(qsizetype mantissaStart, qsizetype mantissaEnd,
                                   qsizetype numberEnd) const
{
    // -1 at the point: up with each significant whole digit, down with each zero after the point
    // in front of the first significant digit.
    long long magnitude = -1;
    bool significant = false, afterPoint = false;
    for (qsizetype i = mantissaStart; i < mantissaEnd; ++i) {
        const char16_t c = m_text[i].unicode();
        if (c == u'.')
            afterPoint = true;
        else if (!afterPoint && (significant || c != u'0'))
            ++magnitude;
        else if (afterPoint && !significant && c == u'0')
            --magnitude;
        significant = significant || (c != u'0' && c != u'.');
    }
    if (!significant)
        return -1; // zero
    long long exponent = 0;
    bool negativeExponent = false;
    for (qsizetype i = mantissaEnd + 1; i < numberEnd; ++i) {
        const char16_t c = m_text[i].unicode();
        if (c == u'-')
            negativeExponent = true;
        else if (isDigit(c))
            exponent = std::min(exponent * 10 + (c - u'0'), 1'000'000'000'000LL);
    }
    return magnitude + (negativeExponent ? -exponent : exponent);
}

// Reads one number of the SVG grammar: sign, digits, '.', digits, exponent. ".5.5" is two
// numbers and "1-2" too, since a number ends where the grammar cannot go on.
bool Reader::readNumber(double& value)
{
    const qsizetype start = m_pos;
    qsizetype p = m_pos;
    const qsizetype n = m_text.size();
    const auto at = [&](qsizetype i) { return i < n ? m_text[i].unicode() : char16_t(0); };
    bool negative = false;
    if (at(p) == u'+' || at(p) == u'-') {
        negative = at(p) == u'-';
        ++p;
    }
    const qsizetype mantissaStart = p;
    int digits = 0;
    while (isDigit(at(p))) {
        ++p;
        ++digits;
    }
    if (at(p) == u'.') {
        ++p;
        while (isDigit(at(p))) {
            ++p;
            ++digits;
        }
    }
    if (digits == 0)
        return unexpected();
    const qsizetype mantissaEnd = p;
    if (at(p) == u'e' || at(p) == u'E') {
        qsizetype q = p + 1;
        if (at(q) == u'+' || at(q) == u'-')
            ++q;
        if (isDigit(at(q))) {
            while (isDigit(at(q)))
                ++q;
            p = q;
        }
    }

    // The characters are plain ASCII by now; from_chars wants them as bytes.
    std::array<char, 64> small{};
    std::string large;
    char* buf = small.data();
    const qsizetype length = p - mantissaStart;
    if (length > qsizetype(small.size())) {
        large.resize(size_t(length));
        buf = large.data();
    }
    for (qsizetype i = 0; i < length; ++i)
        buf[i] = char(m_text[mantissaStart + i].unicode());
    double parsed = 0.0;
    const auto res = std::from_chars(buf, buf + length, parsed, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small for a double reads as zero; too large is refused below.
        if (decimalMagnitude(mantissaStart, mantissaEnd, p) >= 0)
            return outOfRange(start);
        parsed = 0.0;
    } else if (res.ec != std::errc() || res.ptr != buf + length) {
        m_pos = start;
        return unexpected();
    }
    // Every number ends up in single precision, so one beyond its range is refused here.
    if (!std::isfinite(parsed) || std::fabs(parsed) > double(FLT_MAX))
        return outOfRange(start);
    value = negative ? -parsed : parsed;
    m_pos = p;
    return true;
}

// Arc flags are single digits, so "a1 1 0 0110,10" reads the flags 0 and 1 and then "10,10".
bool Reader::readFlag(double& value)
{
    if (atEnd() || (peek() != u'0' && peek() != u'1'))
        return unexpected();
    value = peek() == u'1' ? 1.0 : 0.0;
    ++m_pos;
    return true;
}

bool Reader::readSegment(char16_t command, std::array<double, 7>& args)
{
    const int count = parameterCount(command);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            skipSeparator();
        const bool flag = command == u'A' && (i == 3 || i == 4);
        if (!(flag ? readFlag(args[size_t(i)]) : readNumber(args[size_t(i)])))
            return false;
    }
    return true;
}

bool Reader::push(TPathPointKind kind, const Point& p)
{
    const TPointF stored(float(p.x), float(p.y));
    if (!stored.isFinite())
        return false;
    m_out.push_back({kind, stored});
    return true;
}

bool Reader::pushCubic(const Point& c1, const Point& c2, const Point& to)
{
    const size_t size = m_out.size();
    if (push(TPathPointKind::CurveTo, c1) && push(TPathPointKind::CurveTo, c2) &&
        push(TPathPointKind::CurveTo, to))
        return true;
    m_out.resize(size);
    return false;
}

bool Reader::run()
{
    skipBlanks();
    while (!atEnd()) {
        const char16_t letter = peek();
        const char16_t command = letter >= u'a' && letter <= u'z' ? char16_t(letter - 32) : letter;
        const bool relative = command != letter;
        if (command == u'Z') {
            ++m_pos;
            m_out.push_back(
                {TPathPointKind::Close, TPointF(float(m_figureStart.x), float(m_figureStart.y))});
            m_current = m_figureStart;
            m_previous = u'Z';
            skipBlanks();
            continue;
        }
        if (parameterCount(command) == 0)
            return unexpected();
        ++m_pos;
        skipBlanks();
        // Extra coordinate pairs after a move are lines.
        char16_t segment = command;
        do {
            const qsizetype segmentStart = m_pos;
            std::array<double, 7> args{};
            if (!readSegment(segment, args))
                return false;
            if (relative) {
                const Point c = m_current;
                switch (segment) {
                case u'H':
                    args[0] += c.x;
                    break;
                case u'V':
                    args[0] += c.y;
                    break;
                case u'A':
                    args[5] += c.x;
                    args[6] += c.y;
                    break;
                default:
                    for (int i = 0; i < parameterCount(segment); i += 2) {
                        args[size_t(i)] += c.x;
                        args[size_t(i) + 1] += c.y;
                    }
                }
            }
            if (!appendSegment(segment, args))
                return outOfRange(segmentStart);
            m_previous = segment;
            if (segment == u'M')
                segment = u'L';
            skipSeparator();
        } while (atNumberStart());
    }
    return true;
}

bool Reader::appendSegment(char16_t command, const std::array<double, 7>& a)
{
    using K = TPathPointKind;
    const Point from = m_current;
    switch (command) {
    case u'M':
        m_current = {a[0], a[1]};
        m_figureStart = m_current;
        return push(K::MoveTo, m_current);
    case u'L':
        m_current = {a[0], a[1]};
        return push(K::LineTo, m_current);
    case u'H':
        m_current = {a[0], from.y};
        return push(K::LineTo, m_current);
    case u'V':
        m_current = {from.x, a[0]};
        return push(K::LineTo, m_current);
    case u'C':
    case u'S': {
        Point c1, c2, to;
        if (command == u'C') {
            c1 = {a[0], a[1]};
            c2 = {a[2], a[3]};
            to = {a[4], a[5]};
        } else {
            // The first control point mirrors the previous curve's second one.
            const bool follows = m_previous == u'C' || m_previous == u'S';
            c1 = follows ? reflect(m_lastCubicCtrl, from) : from;
            c2 = {a[0], a[1]};
            to = {a[2], a[3]};
        }
        if (!pushCubic(c1, c2, to))
            return false;
        m_lastCubicCtrl = c2;
        m_current = to;
        return true;
    }
    case u'Q':
    case u'T': {
        Point q, to;
        if (command == u'Q') {
            q = {a[0], a[1]};
            to = {a[2], a[3]};
        } else {
            const bool follows = m_previous == u'Q' || m_previous == u'T';
            q = follows ? reflect(m_lastQuadCtrl, from) : from;
            to = {a[0], a[1]};
        }
        // Degree elevation: the cubic with these control points is the same curve.
        const Point c1{from.x + 2.0 / 3.0 * (q.x - from.x), from.y + 2.0 / 3.0 * (q.y - from.y)};
        const Point c2{to.x + 2.0 / 3.0 * (q.x - to.x), to.y + 2.0 / 3.0 * (q.y - to.y)};
        if (!pushCubic(c1, c2, to))
            return false;
        m_lastQuadCtrl = q;
        m_current = to;
        return true;
    }
    case u'A': {
        const Point to{a[5], a[6]};
        if (!TPointF(float(to.x), float(to.y)).isFinite())
            return false;
        const size_t size = m_out.size();
        appendArcSegment(to, a);
        for (size_t i = size; i < m_out.size(); ++i) {
            if (!m_out[i].Point.isFinite()) {
                m_out.resize(size);
                return false;
            }
        }
        m_current = to;
        return true;
    }
    default:
        return false;
    }
}

// The endpoint form of an SVG arc turned into its centre form, then into cubics.
void Reader::appendArcSegment(const Point& to, const std::array<double, 7>& a)
{
    const Point from = m_current;
    if (from.x == to.x && from.y == to.y)
        return; // an arc onto its own start is no arc at all
    double rx = std::fabs(a[0]), ry = std::fabs(a[1]);
    if (rx == 0.0 || ry == 0.0) {
        push(TPathPointKind::LineTo, to);
        return;
    }
    const bool largeArc = a[3] != 0.0, sweep = a[4] != 0.0;
    const double phi = a[2] * std::numbers::pi / 180.0;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double hx = (from.x - to.x) / 2.0, hy = (from.y - to.y) / 2.0;
    const double x1 = cosPhi * hx + sinPhi * hy;
    const double y1 = -sinPhi * hx + cosPhi * hy;
    // Radii too small to reach the end point grow until they just do.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1.0) {
        const double s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
    const double rx2 = rx * rx, ry2 = ry * ry;
    const double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
    double coef = 0.0;
    if (denominator > 0.0)
        coef = std::sqrt(std::max(0.0, (rx2 * ry2 - denominator) / denominator));
    if (largeArc == sweep)
        coef = -coef;
    const double cxp = coef * rx * y1 / ry;
    const double cyp = -coef * ry * x1 / rx;
    const double cx = cosPhi * cxp - sinPhi * cyp + (from.x + to.x) / 2.0;
    const double cy = sinPhi * cxp + cosPhi * cyp + (from.y + to.y) / 2.0;
    const double theta1 = std::atan2((y1 - cyp) / ry, (x1 - cxp) / rx);
    const double theta2 = std::atan2((-y1 - cyp) / ry, (-x1 - cxp) / rx);
    double delta = theta2 - theta1;
    if (!sweep && delta > 0.0)
        delta -= 2.0 * std::numbers::pi;
    else if (sweep && delta < 0.0)
        delta += 2.0 * std::numbers::pi;
    const size_t size = m_out.size();
    appendArc(m_out, cx, cy, rx, ry, phi, theta1, delta);
    // The arc ends exactly where the command says, whatever the rounding on the way.
    if (m_out.size() > size)
        m_out.back().Point = TPointF(float(to.x), float(to.y));
}

} // namespace

bool read(QStringView text, std::vector<TPathPoint>& out, QString* error)
{
    Reader reader(text, out);
    if (reader.run())
        return true;
    if (error)
        *error = reader.error();
    return false;
}

} // namespace pathtext
