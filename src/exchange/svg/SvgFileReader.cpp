#include "exchange/svg/SvgFileReader.h"

#include "exchange/svg/SvgNumbers.h"
#include "platform/AtomicFile.h"

#include <QRegularExpression>
#include <cmath>
#include <pugixml.hpp>

namespace {

bool isElement(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element;
}

pugi::xml_node firstElementChild(const pugi::xml_node& node)
{
    pugi::xml_node child = node.first_child();
    while (child && !isElement(child))
        child = child.next_sibling();
    return child;
}

pugi::xml_node nextElementSibling(const pugi::xml_node& node)
{
    pugi::xml_node next = node.next_sibling();
    while (next && !isElement(next))
        next = next.next_sibling();
    return next;
}

QString attributeText(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool isValidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        unsigned min = 0, cp = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

// Files in UTF-16 or UTF-32 (with a byte-order mark or a "<" of several bytes) and files that
// declare a Latin-1 encoding are converted by the XML reader; every other file must be UTF-8.
bool isDeclaredOtherThanUtf8(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE") ||
        (bytes.size() >= 2 && (bytes[0] == '\0' || bytes[1] == '\0')))
        return true;
    static const QRegularExpression latin1(
        QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["'](iso-8859-1|latin1|latin-1)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    return latin1.match(QString::fromLatin1(bytes.left(200))).hasMatch();
}

// Whether the document type definition before the root declares entities, which are not
// expanded here; the file would be read with their references left as they are.
bool declaresEntities(const QByteArray& bytes, ptrdiff_t rootOffset)
{
    const QByteArray prolog = bytes.left(rootOffset >= 0 ? qsizetype(rootOffset) : bytes.size());
    return prolog.contains("<!DOCTYPE") && prolog.contains("<!ENTITY");
}

class TWalk {
  public:
    TWalk(std::function<int()>& newGroupId, TSvgContent& content, QString& error)
        : FNewGroupId(newGroupId), FContent(content), FError(error)
    {
    }

    bool run(const pugi::xml_node& root);

  private:
    struct TFrame {
        pugi::xml_node nextChild;
        int groupId;
        bool pushedMatrix;
    };

    bool visit(const pugi::xml_node& element, int groupId);
    bool addPath(const pugi::xml_node& element, int groupId);
    bool addCircle(const pugi::xml_node& element, int groupId);
    bool fail(const QString& text)
    {
        FError = text;
        return false;
    }
    // The transforms of the enclosing groups combined, innermost first.
    const TMatrix& current() const
    {
        static const TMatrix identity;
        return FMatrices.empty() ? identity : FMatrices.back();
    }

    std::function<int()>& FNewGroupId;
    TSvgContent& FContent;
    QString& FError;
    std::vector<TFrame> FStack;
    std::vector<TMatrix> FMatrices;
};

bool TWalk::run(const pugi::xml_node& root)
{
    for (pugi::xml_node child = firstElementChild(root); child; child = nextElementSibling(child)) {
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
            top.nextChild = nextElementSibling(element);
            if (!visit(element, groupId)) // may push a frame: `top` is not used after this
                return false;
        }
    }
    return true;
}

// Reads the element itself and, when it has children, pushes a frame that visits them with a
// group id of their own.
bool TWalk::visit(const pugi::xml_node& element, int groupId)
{
    const QLatin1String name(element.name());
    bool pushed = false;
    if (name == QLatin1String("g") && element.attribute("transform")) {
        QString error;
        const std::optional<TMatrix> m =
            transformToMatrix(attributeText(element, "transform"), &error);
        if (!m)
            return fail(error);
        FMatrices.push_back(*m * current());
        pushed = true;
    } else if (name == QLatin1String("path")) {
        if (!addPath(element, groupId))
            return false;
    } else if (name == QLatin1String("circle")) {
        if (!addCircle(element, groupId))
            return false;
    }
    const int childGroupId = FNewGroupId();
    if (int(FStack.size()) >= TSvgFileReader::kMaxDepth)
        return fail(QStringLiteral("The SVG file nests its elements more than %1 levels deep.")
                        .arg(TSvgFileReader::kMaxDepth));
    FStack.push_back({firstElementChild(element), childGroupId, pushed});
    return true;
}

bool TWalk::addPath(const pugi::xml_node& element, int groupId)
{
    if (!element.attribute("d"))
        return true;
    TSvgContent::TPath path;
    path.groupId = groupId;
    QString error;
    if (!path.data.SetData(attributeText(element, "d"), &error))
        return fail(QStringLiteral("A path of the SVG file cannot be read: %1").arg(error));
    if (!FMatrices.empty())
        path.data.ApplyMatrix(current());
    if (!path.data.isFinite())
        return fail(
            QStringLiteral("A path of the SVG file lies out of range after its transforms."));
    FContent.paths.push_back(std::move(path));
    return true;
}

// A missing value or one that is no plain number takes the default; a number out of range is
// refused.
bool readCircleValue(const pugi::xml_node& element, const char* name, float& value)
{
    const pugi::xml_attribute a = element.attribute(name);
    if (!a)
        return true;
    const QString text = QString::fromUtf8(a.value());
    if (const std::optional<float> v = parsePlainNumber(text)) {
        value = *v;
        return true;
    }
    // A number out of range is refused; text that is no number at all ("10px") is not.
    static const QRegularExpression plainNumber(
        QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$)"));
    return !plainNumber.match(text).hasMatch();
}

bool TWalk::addCircle(const pugi::xml_node& element, int groupId)
{
    float cx = 0, cy = 0, r = 1;
    if (!readCircleValue(element, "cx", cx) || !readCircleValue(element, "cy", cy) ||
        !readCircleValue(element, "r", r))
        return fail(QStringLiteral("A circle of the SVG file holds a number out of range."));
    if (!(r > 0))
        return true;
    const TMatrix& m = current();
    const double det = m.m11 * m.m22 - m.m12 * m.m21;
    const double size = std::hypot(m.m11, m.m12) + std::hypot(m.m21, m.m22);
    const double tolerance = 1e-6 * std::max(1.0, size);
    const bool similar =
        (std::fabs(m.m11 - m.m22) <= tolerance && std::fabs(m.m12 + m.m21) <= tolerance) ||
        (std::fabs(m.m11 + m.m22) <= tolerance && std::fabs(m.m12 - m.m21) <= tolerance);
    if (similar) {
        const TSvgContent::TCircle circle{m.map(TPointF(cx, cy)),
                                          float(double(r) * std::sqrt(std::fabs(det))), groupId};
        if (!circle.center.isFinite() || !std::isfinite(circle.radius))
            return fail(
                QStringLiteral("A circle of the SVG file lies out of range after its transforms."));
        if (circle.radius > 0)
            FContent.circles.push_back(circle);
        return true;
    }
    // Stretched or skewed: the circle's outline, transformed, goes with the paths.
    TSvgContent::TPath path;
    path.groupId = groupId;
    path.data.AddEllipse(TRectF(cx - r, cy - r, cx + r, cy + r));
    path.data.ClosePath();
    path.data.ApplyMatrix(m);
    if (!path.data.isFinite())
        return fail(
            QStringLiteral("A circle of the SVG file lies out of range after its transforms."));
    FContent.paths.push_back(std::move(path));
    return true;
}

} // namespace

std::optional<TSvgContent> TSvgFileReader::readFile(const QString& path)
{
    QString error;
    const std::optional<QByteArray> bytes = readFileLimited(path, kMaxFileBytes, &error);
    if (!bytes) {
        FError = error;
        return std::nullopt;
    }
    return read(*bytes);
}

std::optional<TSvgContent> TSvgFileReader::read(const QByteArray& bytes)
{
    FError.clear();
    if (!isDeclaredOtherThanUtf8(bytes) && !isValidUtf8(bytes)) {
        FError = QStringLiteral("The SVG file is not valid UTF-8 text.");
        return std::nullopt;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default);
    if (!parsed) {
        FError = QStringLiteral("The SVG file is not well-formed XML: %1 (at byte %2).")
                     .arg(QString::fromUtf8(parsed.description()))
                     .arg(qint64(parsed.offset));
        return std::nullopt;
    }
    const pugi::xml_node root = doc.document_element();
    if (declaresEntities(bytes, root.offset_debug())) {
        FError = QStringLiteral("The SVG file declares entities, which are not read.");
        return std::nullopt;
    }

    TSvgContent content;
    if (QLatin1String(root.name()) == QLatin1String("svg")) {
        const QString widthText = attributeText(root, "width");
        float vbWidth = 0;
        if (root.attribute("viewBox")) {
            static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
            const QStringList values =
                attributeText(root, "viewBox").split(separators, Qt::SkipEmptyParts);
            if (values.size() >= 3) {
                const std::optional<float> v = parsePlainNumber(values[2]);
                if (!v) {
                    FError = QStringLiteral("The view box of the SVG file is not a number: %1")
                                 .arg(values[2].left(80));
                    return std::nullopt;
                }
                vbWidth = *v;
            }
        }
        if (vbWidth > 0 && !widthText.isEmpty()) {
            const std::optional<float> width = parseFirstNumber(widthText);
            if (!width) {
                FError = QStringLiteral("The width of the SVG file is out of range: %1")
                             .arg(widthText.left(80));
                return std::nullopt;
            }
            const double scale = double(*width) / vbWidth;
            if (scale > 0 && std::isfinite(float(scale)))
                content.scale = float(scale);
        }
    }
    TWalk walk(FNewGroupId, content, FError);
    if (!walk.run(root))
        return std::nullopt;
    return content;
}
