// The text builder: lays a text out character by character, straight or bent along a circle,
// and stores the glyph outlines as the shape's path.
#include "model/shape/KV_Path.h"

#include "platform/Matrix.h"
#include "platform/TextOutliner.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// The program's font engine. Text shapes are built on the GUI thread only.
const ITextOutliner& programOutliner()
{
    static const TQtTextOutliner outliner;
    return outliner;
}

// One character of the text (a surrogate pair stays whole) with its own layout.
struct TLaidChar {
    double Width = 0;
    double Height = 0;
    QPainterPath Outline;
};

std::vector<QString> splitIntoCharacters(const QString& text)
{
    std::vector<QString> chars;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const bool pair = i + 1 < n && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
        const qsizetype len = pair ? 2 : 1;
        chars.push_back(text.mid(i, len));
        i += len;
    }
    return chars;
}

TPointF mapped(const TMatrix& m, const QPointF& p)
{
    return {float(p.x() * m.m11 + p.y() * m.m21 + m.m31),
            float(p.x() * m.m12 + p.y() * m.m22 + m.m32)};
}

// Appends the glyph outline moved by `m`. Contours that end where they began are closed, so
// the text stays a fillable outline.
void appendOutline(TPathData& path, const QPainterPath& outline, const TMatrix& m)
{
    const int count = outline.elementCount();
    QPointF figureStart;
    QPointF current;
    bool figureOpen = false;
    const auto closeIfReturned = [&]() {
        if (figureOpen && current == figureStart)
            path.ClosePath();
        figureOpen = false;
    };
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (e.isMoveTo()) {
            closeIfReturned();
            path.MoveTo(mapped(m, e));
            figureStart = current = e;
        } else if (e.isLineTo()) {
            path.LineTo(mapped(m, e));
            current = e;
            figureOpen = true;
        } else if (e.isCurveTo() && i + 2 < count) {
            const QPointF c2 = outline.elementAt(i + 1);
            const QPointF end = outline.elementAt(i + 2);
            path.CurveTo(mapped(m, e), mapped(m, c2), mapped(m, end));
            current = end;
            figureOpen = true;
            i += 2;
        }
    }
    closeIfReturned();
}

// Box of every point except close elements, control points included; (0, 0, 0, 0) when the
// path is empty.
TRectF outlineBox(const TPathData& path)
{
    bool any = false;
    TRectF box;
    for (const TPathPoint& e : path.elements()) {
        if (e.Kind == TPathPointKind::Close)
            continue;
        box = any ? box.united(e.Point) : TRectF(e.Point, e.Point);
        any = true;
    }
    return box;
}

} // namespace

void TKV_Path::drawTextPath(const QString& tx, const TPointF& startPt, float AFontSize,
                            float ARotation, const QString& FontFamily, float radius, float stretch,
                            const ITextOutliner* outliner)
{
    const ITextOutliner& engine = outliner ? *outliner : programOutliner();
    FText = tx;
    FFontSize = AFontSize;
    FFontFamily = FontFamily;
    setShapeType(shapetype::Text);
    FRotation = ARotation;
    FTextRadius = radius;
    FTextStretch = stretch;
    resetBoundary();
    FData.Clear();

    const double size = AFontSize;
    const double phi0 = double(ARotation) * kPi / 180;
    const double textW = engine.textWidth(tx, FontFamily, size);
    const double textH = engine.textHeight(tx, FontFamily, size);

    // Arc mode bends the text along a circle whose leftmost point is startPt. A text longer
    // than the circumference is squeezed onto one full turn.
    const bool arcMode = radius > 0;
    const double r = radius;
    const double cx = double(startPt.x) + r, cy = startPt.y;
    double k = stretch;
    double span = 0;
    if (arcMode) {
        span = textW * k / r;
        if (span > 2 * kPi) {
            span = 2 * kPi;
            k = 2 * kPi * r / textW;
        }
    }

    std::vector<TLaidChar> chars;
    double sumW = 0;
    for (const QString& ch : splitIntoCharacters(tx)) {
        TLaidChar c;
        c.Width = engine.textWidth(ch, FontFamily, size);
        c.Height = engine.textHeight(ch, FontFamily, size);
        c.Outline = engine.textOutline(ch, FontFamily, size);
        sumW += c.Width;
        chars.push_back(std::move(c));
    }

    const double stretchedW = sumW * k;
    double pos = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const TLaidChar& c = chars[i];
        if (i > 0) {
            const double prevW = chars[i - 1].Width;
            pos += arcMode ? (prevW + c.Width) * k / 2 : prevW * k;
        }
        TMatrix m;
        if (arcMode) {
            // A text of zero stretched width stays at its start.
            const double theta = stretchedW != 0 ? pos / stretchedW * span : 0;
            const double phi = phi0 + theta;
            m = TMatrix::translation(-c.Width / 2, -c.Height / 2) *
                TMatrix::rotation(phi - kPi / 2) *
                TMatrix::translation(cx + r * std::cos(phi - kPi), cy + r * std::sin(phi - kPi));
        } else {
            m = TMatrix::translation(double(startPt.x) + pos, double(startPt.y) - c.Height / 2);
        }
        appendOutline(FData, c.Outline, m);
    }

    cleanPathData();
    if (FRotation != 0 && FTextRadius == 0) {
        const TPointF c = outlineBox(FData).centerPoint();
        FData.ApplyMatrix(TMatrix::translation(-double(c.x), -double(c.y)) *
                          TMatrix::rotation(double(FRotation) * kPi / 180) *
                          TMatrix::translation(c.x, c.y));
    }

    resetBoundary();
    FCenter = outlineBox(FData).centerPoint();
    FWidth = float(sumW * double(FTextStretch));
    FHeight = float(textH);
}
