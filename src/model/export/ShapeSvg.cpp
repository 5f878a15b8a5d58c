#include "model/export/ShapeSvg.h"

#include "model/export/ExportNumbers.h"
#include "model/shape/KV_Path.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

const QString kNone = QStringLiteral("none");

// "x,y" with `decimals` decimals.
QString pointText(TExportNumbers& n, const TPointF& p, int decimals)
{
    return n.fixed(p.x, decimals) + u',' + n.fixed(p.y, decimals);
}

// The "path" of a single cubic curve: "Mx,y Cx1,y1 x2,y2 x,y" without a trailing blank.
TExportElement bezierElement(TExportNumbers& n, const TPointF& start, const TPointF& cp1,
                             const TPointF& cp2, const TPointF& end)
{
    TExportElement e{QStringLiteral("path"), {}, {}};
    e.setAttribute(QStringLiteral("d"), u'M' + pointText(n, start, 3) + u' ' + u'C' +
                                            pointText(n, cp1, 3) + u' ' + pointText(n, cp2, 3) +
                                            u' ' + pointText(n, end, 3));
    e.setAttribute(QStringLiteral("fill"), kNone);
    return e;
}

// The "path" of the stored outline. `finite` is cleared when the outline holds a point that is
// not finite, which its text would show as 0.
TExportElement outlineElement(const TKV_Path& shape, bool& finite)
{
    finite = finite && shape.Data().isFinite();
    TExportElement e{QStringLiteral("path"), {}, {}};
    e.setAttribute(QStringLiteral("d"), shape.Data().Data());
    e.setAttribute(QStringLiteral("fill"), kNone);
    return e;
}

TExportElement circleElement(TExportNumbers& n, const TPointF& center, const QString& radius)
{
    TExportElement e{QStringLiteral("circle"), {}, {}};
    e.setAttribute(QStringLiteral("cx"), n.mm(center.x));
    e.setAttribute(QStringLiteral("cy"), n.mm(center.y));
    e.setAttribute(QStringLiteral("r"), radius);
    e.setAttribute(QStringLiteral("fill"), kNone);
    return e;
}

// A size as text: a negative one (an error in SVG) is written as its magnitude.
QString sizeText(TExportNumbers& n, double size, int decimals)
{
    return n.fixed(std::fabs(size), decimals);
}

TExportElement lineElement(TExportNumbers& n, const TKV_Path& shape)
{
    TExportElement e{QStringLiteral("line"), {}, {}};
    e.setAttribute(QStringLiteral("x1"), n.mm(shape.StartPt().x));
    e.setAttribute(QStringLiteral("y1"), n.mm(shape.StartPt().y));
    e.setAttribute(QStringLiteral("x2"), n.mm(shape.EndPt().x));
    e.setAttribute(QStringLiteral("y2"), n.mm(shape.EndPt().y));
    return e;
}

// A circle when both sizes are equal, else an ellipse, around the stored centre.
TExportElement ellipseElement(TExportNumbers& n, const TKV_Path& shape)
{
    const TPointF center = shape.storedCenter();
    if (shape.Width() == shape.Height())
        return circleElement(n, center, sizeText(n, double(shape.Width()) / 2, 3));
    TExportElement e{QStringLiteral("ellipse"), {}, {}};
    e.setAttribute(QStringLiteral("cx"), n.mm(center.x));
    e.setAttribute(QStringLiteral("cy"), n.mm(center.y));
    e.setAttribute(QStringLiteral("rx"), sizeText(n, double(shape.Width()) / 2, 3));
    e.setAttribute(QStringLiteral("ry"), sizeText(n, double(shape.Height()) / 2, 3));
    e.setAttribute(QStringLiteral("fill"), kNone);
    return e;
}

// An arc of at most half a turn as one Bezier curve of a converted copy; the pen (dash flag
// included, which a copy does not carry) stays the shape's own. Nothing when it does not convert.
std::optional<TExportElement> arcAsBezierElement(TExportNumbers& n, const TKV_Path& shape)
{
    std::unique_ptr<TKV_Path> curve = shape.createCopy();
    curve->convertArcToBezier();
    if (!curve->is(TShapeKind::Bezier))
        return std::nullopt;
    return bezierElement(n, curve->StartPt(), curve->BezierCp1(), curve->BezierCp2(),
                         curve->EndPt());
}

// The element of the shape before its stroke, or nothing for a type that writes none.
// `finite` is cleared when a number of the element is not finite.
std::optional<TExportElement> shapeElement(const TKV_Path& shape, bool ConvertHolesToDots,
                                           float DotSize, TExportNumbers& n, bool& finite)
{
    std::optional<TExportElement> e;
    switch (shape.Kind()) {
    case TShapeKind::Dot:
        return circleElement(n, shape.storedCenter(), sizeText(n, DotSize, 2));
    case TShapeKind::Hole:
        if (ConvertHolesToDots)
            return circleElement(n, shape.storedCenter(), sizeText(n, DotSize, 2));
        e = outlineElement(shape, finite);
        break;
    case TShapeKind::Line:
        e = lineElement(n, shape);
        break;
    case TShapeKind::Bezier:
        e = bezierElement(n, shape.StartPt(), shape.BezierCp1(), shape.BezierCp2(), shape.EndPt());
        break;
    case TShapeKind::Ellipse:
        e = ellipseElement(n, shape);
        break;
    case TShapeKind::Arc:
        if (std::fabs(shape.SweepAngle()) <= 180)
            e = arcAsBezierElement(n, shape);
        else // larger sweeps, and one that is not a number, go out as the outline
            e = outlineElement(shape, finite);
        break;
    case TShapeKind::Other:
    case TShapeKind::Text:
        e = outlineElement(shape, finite);
        break;
    case TShapeKind::Unknown:
        break;
    }
    if (e)
        setDashArrayForSVG(shape, *e);
    return e;
}

} // namespace

bool addToSVG(const TKV_Path& shape, TExportElement& svgNode, bool ConvertHolesToDots,
              float DotSize)
{
    TExportNumbers n;
    bool outlineFinite = true;
    std::optional<TExportElement> e =
        shapeElement(shape, ConvertHolesToDots, DotSize, n, outlineFinite);
    if (!e)
        return false;
    if (!n.allFinite() || !outlineFinite || !std::isfinite(shape.Thickness())) {
        reportNonFiniteExport(shape.ID(), "SVG");
        return false;
    }
    setStrokeForSVG(*e, shape.Color(), shape.Thickness());
    svgNode.Children.push_back(std::move(*e));
    return true;
}

void setDashArrayForSVG(const TKV_Path& shape, TExportElement& node)
{
    if (!shape.ExportStrokeDashToSVG())
        return;
    const char* pattern = nullptr;
    switch (shape.Dash()) {
    case TStrokeDash::Dash:
        pattern = "3 1";
        break;
    case TStrokeDash::Dot:
        pattern = "1";
        break;
    case TStrokeDash::DashDot:
        pattern = "3 1 1 1";
        break;
    case TStrokeDash::DashDotDot:
        pattern = "3 1 1 1 1 1";
        break;
    case TStrokeDash::Solid:
    case TStrokeDash::Custom:
        return;
    }
    if (pattern)
        node.setAttribute(QStringLiteral("stroke-dasharray"), QString::fromLatin1(pattern));
}

void setStrokeForSVG(TExportElement& node, TAlphaColor color, float thickness)
{
    node.setAttribute(QStringLiteral("stroke"), alphaColorToSvg(color));
    if (const std::optional<QString> opacity = alphaColorOpacityForSvg(color))
        node.setAttribute(QStringLiteral("stroke-opacity"), *opacity);
    node.setAttribute(QStringLiteral("stroke-width"),
                      numbertext::fixed(double(thickness) * 0.1, 3));
}

QString alphaColorToSvg(TAlphaColor color)
{
    if (color == alphacolor::Null)
        return kNone;
    return u'#' + alphacolor::hexDigits(color, 6);
}

std::optional<QString> alphaColorOpacityForSvg(TAlphaColor color)
{
    const int alpha = alphacolor::alpha(color);
    if (color == alphacolor::Null || alpha == 255)
        return std::nullopt;
    return numbertext::fixed(alpha / 255.0, 3);
}

std::optional<QString> ToSVG_path(const TKV_Path& shape, bool Skip_M)
{
    TExportNumbers n;
    QString text;
    if (shape.is(TShapeKind::Arc)) {
        // Bezier pieces of at most a quarter turn, made from a copy: the shape stays as it is.
        std::unique_ptr<TKV_Path> last = shape.createCopy();
        std::vector<std::unique_ptr<TKV_Path>> pieces = last->splitArc();
        pieces.push_back(std::move(last));
        for (size_t i = 0; i < pieces.size(); ++i) {
            TKV_Path& piece = *pieces[i];
            piece.convertArcToBezier();
            if (!piece.is(TShapeKind::Bezier)) {
                // Only an arc whose sweep is not finite stays unconverted.
                reportNonFiniteExport(shape.ID(), "SVG");
                return std::nullopt;
            }
            if (i == 0 && !Skip_M)
                text += u'M' + pointText(n, piece.StartPt(), 4) + u' ';
            text += u'C' + pointText(n, piece.BezierCp1(), 4) + u' ' +
                    pointText(n, piece.BezierCp2(), 4) + u' ' + pointText(n, piece.EndPt(), 4) +
                    u' ';
        }
    } else {
        if (!Skip_M)
            text += u'M' + pointText(n, shape.StartPt(), 3) + u' ';
        if (shape.is(TShapeKind::Line)) {
            text += u'L' + pointText(n, shape.EndPt(), 3) + u' ';
        } else if (shape.is(TShapeKind::Bezier)) {
            text += u'C' + pointText(n, shape.BezierCp1(), 3) + u' ' +
                    pointText(n, shape.BezierCp2(), 3) + u' ' + pointText(n, shape.EndPt(), 3) +
                    u' ';
        }
    }
    if (!n.allFinite()) {
        reportNonFiniteExport(shape.ID(), "SVG");
        return std::nullopt;
    }
    return text;
}
