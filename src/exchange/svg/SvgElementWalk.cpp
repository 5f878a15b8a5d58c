#include "exchange/svg/SvgElementWalk.h"

#include "exchange/svg/SvgNumbers.h"
#include "exchange/svg/SvgTransform.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

bool isElementNode(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

pugi::xml_node firstElementOf(const pugi::xml_node& node)
{
    pugi::xml_node child = node.first_child();
    while (child && !isElementNode(child))
        child = child.next_sibling();
    return child;
}

pugi::xml_node nextElementAfter(const pugi::xml_node& node)
{
    pugi::xml_node next = node.next_sibling();
    while (next && !isElementNode(next))
        next = next.next_sibling();
    return next;
}

QString textOf(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

bool nameIsOneOf(QLatin1String name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char* n) { return name == QLatin1String(n); });
}

// Elements whose contents are drawn only where something refers to them.
bool isNeverDrawn(QLatin1String name)
{
    return nameIsOneOf(name, {"defs", "clipPath", "mask", "marker", "symbol", "pattern"});
}

// Drawn elements that the import does not read.
bool isLeftOut(QLatin1String name)
{
    return nameIsOneOf(name, {"rect", "polyline", "polygon", "text", "image", "use"});
}

// Elements whose transform counts: the outlines read and the groups that can hold them.
bool readsTransform(QLatin1String name)
{
    return nameIsOneOf(name, {"g", "a", "switch", "svg", "path", "line", "circle", "ellipse"});
}

// A missing value, or one that is no plain number ("10px"), leaves `value` as it is; false for a
// number out of range.
bool readPlainAttribute(const pugi::xml_node& element, const char* name, float& value,
                        bool* given = nullptr)
{
    const pugi::xml_attribute a = element.attribute(name);
    if (!a)
        return true;
    const QString text = QString::fromUtf8(a.value());
    if (const std::optional<float> v = parsePlainNumber(text)) {
        value = *v;
        if (given)
            *given = true;
        return true;
    }
    static const QRegularExpression plainNumber(
        QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$)"));
    return !plainNumber.match(text).hasMatch();
}

// Whether the path draws anything: it has an element other than a move.
bool drawsAnything(const TPathData& data)
{
    const std::vector<TPathPoint>& e = data.elements();
    return std::any_of(e.begin(), e.end(),
                       [](const TPathPoint& p) { return p.Kind != TPathPointKind::MoveTo; });
}

// The first command letter of path data, after leading blanks; 0 when the text is blank.
QChar firstCommand(const QString& d)
{
    for (const QChar c : d)
        if (!c.isSpace())
            return c;
    return QChar(0);
}

} // namespace

bool TSvgElementWalk::run(const pugi::xml_node& root)
{
    for (pugi::xml_node child = firstElementOf(root); child; child = nextElementAfter(child)) {
        if (!visit(child, FNewGroupId()))
            return false;
        while (!FStack.empty()) {
            TFrame& top = FStack.back();
            if (!top.nextChild) {
                if (top.pushedMatrix)
                    FMatrices.pop_back();
                FStack.pop_back();
                continue;
            }
            const pugi::xml_node element = top.nextChild;
            const int groupId = top.groupId;
            top.nextChild = nextElementAfter(element);
            if (!visit(element, groupId)) // may push a frame: `top` is not used after this
                return false;
        }
    }
    return true;
}

// Reads the element itself and, when it may hold outlines, pushes a frame that visits its
// children with a group id of their own.
bool TSvgElementWalk::visit(const pugi::xml_node& element, int groupId)
{
    const QLatin1String name(element.name());
    if (isNeverDrawn(name))
        return true;
    if (isLeftOut(name)) {
        ++FContent.leftOut;
        return true;
    }
    TMatrix m = current();
    bool ownTransform = false;
    if (readsTransform(name) && element.attribute("transform")) {
        QString error;
        const std::optional<TMatrix> own = transformToMatrix(textOf(element, "transform"), &error);
        if (!own)
            return fail(error);
        m = *own * m;
        ownTransform = true;
    }
    bool read = true;
    if (name == QLatin1String("path"))
        read = addPath(element, m, groupId);
    else if (name == QLatin1String("line"))
        read = addLine(element, m, groupId);
    else if (name == QLatin1String("circle"))
        read = addEllipse(element, m, groupId, true);
    else if (name == QLatin1String("ellipse"))
        read = addEllipse(element, m, groupId, false);
    if (!read)
        return false;
    const int childGroupId = FNewGroupId();
    if (int(FStack.size()) >= kMaxDepth)
        return fail(QStringLiteral("The SVG file nests its elements more than %1 levels deep.")
                        .arg(kMaxDepth));
    if (ownTransform)
        FMatrices.push_back(m);
    FStack.push_back({firstElementOf(element), childGroupId, ownTransform});
    return true;
}

bool TSvgElementWalk::addOutline(TPathData data, const TMatrix& m, int groupId, const char* what)
{
    if (!drawsAnything(data))
        return true;
    data.ApplyMatrix(m);
    if (!data.isFinite())
        return fail(QStringLiteral("A %1 of the SVG file lies out of range after its transforms.")
                        .arg(QLatin1String(what)));
    FContent.paths.push_back({std::move(data), groupId});
    return true;
}

bool TSvgElementWalk::addPath(const pugi::xml_node& element, const TMatrix& m, int groupId)
{
    const QString d = textOf(element, "d");
    const QChar first = firstCommand(d);
    if (first.isNull())
        return true;
    if (first != u'M' && first != u'm')
        return fail(QStringLiteral("A path of the SVG file cannot be read: its data does not "
                                   "begin with a move (\"%1\").")
                        .arg(d.trimmed().left(40)));
    TPathData data;
    QString error;
    if (!data.SetData(d, &error))
        return fail(QStringLiteral("A path of the SVG file cannot be read: %1").arg(error));
    return addOutline(std::move(data), m, groupId, "path");
}

bool TSvgElementWalk::addLine(const pugi::xml_node& element, const TMatrix& m, int groupId)
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!readPlainAttribute(element, "x1", x1) || !readPlainAttribute(element, "y1", y1) ||
        !readPlainAttribute(element, "x2", x2) || !readPlainAttribute(element, "y2", y2))
        return fail(QStringLiteral("A line of the SVG file holds a number out of range."));
    // Both ends may be one point: the line is then read as the path "Mx,y Lx,y" is.
    TPathData data;
    data.MoveTo(TPointF(x1, y1));
    data.LineTo(TPointF(x2, y2));
    return addOutline(std::move(data), m, groupId, "line");
}

// A circle without a radius has the radius 1; an ellipse with one radius takes it for both
// ("auto"), without either it draws nothing.
bool TSvgElementWalk::addEllipse(const pugi::xml_node& element, const TMatrix& m, int groupId,
                                 bool circle)
{
    float cx = 0, cy = 0, rx = circle ? 1.0f : 0.0f, ry = rx;
    bool rxGiven = false, ryGiven = false;
    bool inRange = readPlainAttribute(element, "cx", cx) && readPlainAttribute(element, "cy", cy);
    if (circle) {
        inRange = inRange && readPlainAttribute(element, "r", rx);
        ry = rx;
    } else {
        inRange = inRange && readPlainAttribute(element, "rx", rx, &rxGiven) &&
                  readPlainAttribute(element, "ry", ry, &ryGiven);
        if (rxGiven && !ryGiven)
            ry = rx;
        else if (ryGiven && !rxGiven)
            rx = ry;
    }
    if (!inRange)
        return fail(QStringLiteral("A %1 of the SVG file holds a number out of range.")
                        .arg(QLatin1String(circle ? "circle" : "ellipse")));
    if (!(rx > 0) || !(ry > 0))
        return true;

    // The outline is the unit circle under B = (linear part of m) x diag(rx, ry). Its axes lie
    // along x and y when B B^T is diagonal, and its radii are then the roots of the diagonal.
    const double a = m.m11 * double(rx), c = m.m21 * double(ry);
    const double b = m.m12 * double(rx), d = m.m22 * double(ry);
    const double xx = a * a + c * c, yy = b * b + d * d, xy = a * b + c * d;
    std::optional<TSvgContent::TEllipse> shape;
    if (std::fabs(xy) <= 1e-6 * (xx + yy))
        shape = TSvgContent::TEllipse{m.map(TPointF(cx, cy)), float(std::sqrt(xx)),
                                      float(std::sqrt(yy)), groupId};
    if (!shape) { // turned or skewed off the axes: the outline goes with the paths
        TPathData data;
        data.AddEllipse(TRectF(cx - rx, cy - ry, cx + rx, cy + ry));
        data.ClosePath();
        return addOutline(std::move(data), m, groupId, circle ? "circle" : "ellipse");
    }
    if (!shape->center.isFinite() || !std::isfinite(shape->radiusX) ||
        !std::isfinite(shape->radiusY))
        return fail(QStringLiteral("A %1 of the SVG file lies out of range after its transforms.")
                        .arg(QLatin1String(circle ? "circle" : "ellipse")));
    if (shape->radiusX > 0 && shape->radiusY > 0)
        FContent.ellipses.push_back(*shape);
    return true;
}
