/*
 * Turns the bytes of an SVG file into outlines in stages: encoding check, XML parsing, entity
 * check, scale from the root, then the element walk. Each stage can stop the read with its reason
 * in FError. The content is handed out only after the whole walk has succeeded, so a caller gets
 * no partial drawing.
 */
#include "exchange/svg/SvgFileReader.h"

#include "exchange/svg/SvgRootSize.h"
#include "platform/AtomicFile.h"

#include <QRegularExpression>
#include <pugixml.hpp>

namespace {

// A missing attribute gives an empty text, because pugixml answers a failed lookup with an empty
// value.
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
        // The lead byte sets how many bytes follow, the smallest code point that needs this
        // length, and the first bits. E2 82 AC builds 0x2, 0x82, then 0x20AC, which is above 0x800
        // and passes; C0 AF builds 0x2F, below 0x80, and is refused as overlong.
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
        // Must precede the loop, which would otherwise read past the end when the last sequence is
        // cut short.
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
    // A "<" in UTF-16 is 3C 00 or 00 3C, so a zero among the first two bytes shows a wide
    // encoding. The size test keeps the indexing within bounds for empty and one-byte input.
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
    // Only the text ahead of the root counts, so the same words inside the drawing do not refuse
    // the file. With a negative offset the whole text is searched.
    const QByteArray prolog = bytes.left(rootOffset >= 0 ? qsizetype(rootOffset) : bytes.size());
    return prolog.contains("<!DOCTYPE") && prolog.contains("<!ENTITY");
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
    // Drops the reason of an earlier read, since one reader can be used for several files.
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

    // A root with another name leaves these fields empty, which makes a user unit one px; its
    // children are still walked.
    TSvgRootAttributes size;
    if (QLatin1String(root.name()) == QLatin1String("svg")) {
        size.width = attributeText(root, "width");
        size.height = attributeText(root, "height");
        size.hasViewBox = bool(root.attribute("viewBox"));
        size.viewBox = attributeText(root, "viewBox");
        size.preserveAspectRatio = attributeText(root, "preserveAspectRatio");
    }
    const std::optional<TMatrix> toMm = svgUserUnitsToMm(size, &FError);
    if (!toMm)
        return std::nullopt;
    TSvgContent content;
    // The walk keeps references to the content and FError and fills both directly. Group ids drawn
    // before a failure are not given back.
    TSvgElementWalk walk(FNewGroupId, *toMm, content, FError);
    if (!walk.run(root))
        return std::nullopt;
    return content;
}
