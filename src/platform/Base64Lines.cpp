/*
 * Encodes in one piece and then cuts the result into lines; the reverse strips the line space
 * first and leaves the validity check to Qt's strict decoder.
 */
#include "platform/Base64Lines.h"

#include <algorithm>

namespace {

constexpr qsizetype kLineLength = 76;

bool isLineSpace(QChar c)
{
    return c == u'\r' || c == u'\n' || c == u' ' || c == u'\t';
}

} // namespace

QString toBase64Lines(const QByteArray& bytes)
{
    const QByteArray plain = bytes.toBase64();
    QString text;
    // Leaves room for the breaks: 100 bytes encode to 136 characters, and 136 / 76 * 2 adds the 2
    // of one CR LF.
    text.reserve(plain.size() + plain.size() / kLineLength * 2);
    for (qsizetype at = 0; at < plain.size(); at += kLineLength) {
        // The break goes before each line but the first, so none ends the text.
        if (at > 0)
            text += QLatin1String("\r\n");
        text += QLatin1String(plain.constData() + at, std::min(kLineLength, plain.size() - at));
    }
    return text;
}

std::optional<QByteArray> fromBase64Lines(QStringView text, QString* error)
{
    QByteArray packed;
    packed.reserve(text.size());
    for (const QChar c : text) {
        if (isLineSpace(c))
            continue;
        // Characters beyond ASCII become '?', which the decoder refuses.
        packed.append(c.unicode() < 128 ? char(c.unicode()) : '?');
    }
    auto result = QByteArray::fromBase64Encoding(packed, QByteArray::AbortOnBase64DecodingErrors);
    if (!result) {
        if (error)
            *error = QStringLiteral("The text is not valid Base64.");
        return std::nullopt;
    }
    return std::move(result.decoded);
}
