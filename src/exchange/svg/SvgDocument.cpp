/*
 * Builds the element tree of an exported SVG file and turns it into XML bytes. The root comes
 * first and its last child is the group that takes the shapes, so nothing may be appended to the
 * root after that group. Serialising starts at the root and descends through the tree recursively.
 */
#include "exchange/svg/SvgDocument.h"

#include "platform/NumberText.h"
#include "platform/Version.h"

#include <QXmlStreamWriter>

namespace {

const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
constexpr double kSmallestExtent = 0.1; // mm

QString mm3(double value) { return numbertext::fixed(value, 3); }

void writeElement(QXmlStreamWriter& xml, const TExportElement& e)
{
    xml.writeStartElement(e.Name);
    // Attributes go out before children because QXmlStreamWriter accepts them only directly after
    // the start tag.
    for (const auto& [name, value] : e.Attributes)
        xml.writeAttribute(name, value);
    for (const TExportElement& child : e.Children)
        writeElement(xml, child);
    xml.writeEndElement();
}

} // namespace

TExportElement makeSVGRoot(const TRectF& rect)
{
    TExportElement root{QStringLiteral("svg"), {}, {}};
    root.setAttribute(QStringLiteral("xmlns"), kSvgNamespace);
    root.setAttribute(QStringLiteral("xmlns:svg"), kSvgNamespace);
    root.setAttribute(QStringLiteral("width"), mm3(rect.width()) + QStringLiteral("mm"));
    root.setAttribute(QStringLiteral("height"), mm3(rect.height()) + QStringLiteral("mm"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    // Size and view box use the same numbers, so one user unit is one millimetre: a box from (10,
    // 20) to (110, 70) is 100 mm by 50 mm with the view box 10 20 100 50.
    root.setAttribute(QStringLiteral("viewBox"), mm3(rect.Left) + u' ' + mm3(rect.Top) + u' ' +
                                                      mm3(rect.width()) + u' ' +
                                                      mm3(rect.height()));
    root.setAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
    root.addChild(QStringLiteral("desc"));
    root.addChild(QStringLiteral("g"));
    return root;
}

TExportElement& exportGroupOf(TExportElement& root) { return root.Children.back(); }

TRectF widenedExportRect(const TRectF& box, double strokeWidth)
{
    const double half = strokeWidth > 0 ? strokeWidth / 2 : 0.0;
    TRectF r(float(double(box.Left) - half), float(double(box.Top) - half),
             float(double(box.Right) + half), float(double(box.Bottom) + half));
    // Tested after widening, so a vertical line at x = 5 with a stroke of 0.2 keeps its 4.9 to
    // 5.1, while without a stroke it becomes 4.95 to 5.05.
    if (r.width() == 0) {
        r.Left = float(double(box.Left) - kSmallestExtent / 2);
        r.Right = float(double(box.Left) + kSmallestExtent / 2);
    }
    if (r.height() == 0) {
        r.Top = float(double(box.Top) - kSmallestExtent / 2);
        r.Bottom = float(double(box.Top) + kSmallestExtent / 2);
    }
    return r;
}

QByteArray svgDocumentBytes(const TExportElement& root)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument(QStringLiteral("1.0"));
    // The root is written here rather than by writeElement so that its direct children can be
    // checked for "desc".
    xml.writeStartElement(root.Name);
    for (const auto& [name, value] : root.Attributes)
        xml.writeAttribute(name, value);
    // The description is the one element with text, which TExportElement does not carry.
    for (const TExportElement& child : root.Children) {
        if (child.Name == QLatin1String("desc"))
            xml.writeTextElement(child.Name, QStringLiteral("Created with Tandrel v%1 by Brasswick.")
                                                 .arg(QLatin1String(kAppVersion)));
        else
            writeElement(xml, child);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}
