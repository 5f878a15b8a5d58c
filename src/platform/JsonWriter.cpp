/*
 * Builds the JSON text in one growing byte buffer, m_out. Value methods first pass through
 * beforeValue, which decides on a comma from the flag of the innermost open level, and then append
 * their own bytes. A name sets m_afterKey, which the next value clears, so name and value count as
 * one entry of the level. Names and strings go through appendEscaped, while numbers arrive as text
 * formatted by numbertext. finish copies the buffer into a framed file and leaves the writer's
 * state alone.
 */
#include "platform/JsonWriter.h"

#include "platform/NumberText.h"

#include <QDebug>
#include <cmath>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The second character of a two-character escape, or 0 for characters without one.
char shortEscapeOf(char16_t c)
{
    switch (c) {
    case u'\b':
        return 'b';
    case u'\t':
        return 't';
    case u'\n':
        return 'n';
    case u'\f':
        return 'f';
    case u'\r':
        return 'r';
    case u'"':
    case u'/':
    case u'\\':
        return char(c);
    default:
        return 0;
    }
}

// The slash, the quote and the backslash lie within the range but have a short escape, so they are
// not plain.
bool isPlain(char16_t c)
{
    return c >= 32 && c <= 127 && !shortEscapeOf(c);
}

} // namespace

TJsonWriter::TJsonWriter()
{
    m_out.reserve(4096);
}

void TJsonWriter::beforeValue()
{
    // The comma before a member was placed when key() called this method, so the value after the
    // name must not add another. For {"a":1,"b":2} the name "a" finds the flag true and clears it,
    // 1 returns here, and "b" finds it false and adds the comma.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_firstInLevel.empty()) {
        if (!m_firstInLevel.back())
            m_out.append(',');
        m_firstInLevel.back() = false;
    }
}

void TJsonWriter::beginObject()
{
    // Must run before the push: the comma belongs to the enclosing level, whose flag would
    // otherwise be hidden by the new one.
    beforeValue();
    m_out.append('{');
    m_firstInLevel.push_back(true);
}

void TJsonWriter::endObject()
{
    Q_ASSERT(!m_firstInLevel.empty() && !m_afterKey);
    m_out.append('}');
    m_firstInLevel.pop_back();
}

void TJsonWriter::beginArray()
{
    beforeValue();
    m_out.append('[');
    m_firstInLevel.push_back(true);
}

void TJsonWriter::endArray()
{
    Q_ASSERT(!m_firstInLevel.empty() && !m_afterKey);
    m_out.append(']');
    m_firstInLevel.pop_back();
}

void TJsonWriter::key(QStringView name)
{
    Q_ASSERT(!m_firstInLevel.empty() && !m_afterKey);
    beforeValue();
    // Taken after beforeValue, so a comma is already counted; the 1 skips the opening quote. With
    // "{" in the buffer and the name id, the start is 2 and the end is 4, which spans just the two
    // letters.
    m_lastKeyStart = m_out.size() + 1;
    appendEscaped(name);
    m_lastKeyEnd = m_out.size() - 1;
    m_out.append(':');
    m_afterKey = true;
}

void TJsonWriter::string(QStringView text)
{
    beforeValue();
    appendEscaped(text);
}

void TJsonWriter::numberText(QStringView text)
{
    beforeValue();
    appendLatin1(text);
}

void TJsonWriter::integer(qint64 value)
{
    // Exact for every whole number a double holds (ids, counts, colours).
    Q_ASSERT(value >= -(qint64(1) << 53) && value <= (qint64(1) << 53));
    // 2^53 has 16 digits, so with 17 allowed the text never turns to the exponent form.
    numberText(numbertext::general(double(value), 17));
}

void TJsonWriter::boolean(bool value)
{
    beforeValue();
    m_out.append(value ? "true" : "false");
}

void TJsonWriter::null()
{
    beforeValue();
    m_out.append("null");
}

void TJsonWriter::floatNumber(float value)
{
    numberText(guardedFileText(value));
}

void TJsonWriter::floatString(float value)
{
    string(guardedFileText(value));
}

// An empty handler brings the log warning back.
void TJsonWriter::setNonFiniteHandler(NonFiniteHandler handler)
{
    m_nonFinite = std::move(handler);
}

QByteArray TJsonWriter::finish(bool withBom) const
{
    Q_ASSERT(m_firstInLevel.empty() && !m_afterKey);
    QByteArray file;
    // Three bytes for the byte-order mark and two for CR LF.
    file.reserve(m_out.size() + 5);
    if (withBom)
        file.append("\xEF\xBB\xBF");
    file.append(m_out);
    file.append("\r\n");
    return file;
}

// Inside an array the name reported is the last one written before the number, since elements have
// none. Before any name both offsets are 0 and the text is empty.
QString TJsonWriter::guardedFileText(float value)
{
    if (!std::isfinite(value)) {
        // The member's name as written (escaped); names are plain ASCII in practice.
        const QString where =
            QString::fromLatin1(m_out.constData() + m_lastKeyStart, m_lastKeyEnd - m_lastKeyStart);
        if (m_nonFinite)
            m_nonFinite(where);
        else
            qWarning().noquote() << "Non-finite number written as 0 at member" << where;
        value = 0.0f;
    }
    return numbertext::fileText(value);
}

// Keeps the low byte of each code unit, so the text must be Latin-1; nothing is escaped here.
void TJsonWriter::appendLatin1(QStringView text)
{
    const qsizetype start = m_out.size();
    m_out.resize(start + text.size());
    char* out = m_out.data() + start;
    for (const QChar c : text)
        *out++ = char(c.unicode());
}

void TJsonWriter::appendEscaped(QStringView text)
{
    // The exact length is counted first and the bytes are written through a pointer: appending
    // byte by byte would dominate the time of a large save.
    qsizetype length = 2;
    // Must agree with the branches of the writing loop below, or the closing quote lands in the
    // wrong place. The text a"é counts 2 + 1 + 2 + 6 = 11 bytes, the first 2 being the enclosing
    // quotes.
    for (const QChar c : text)
        length += isPlain(c.unicode()) ? 1 : shortEscapeOf(c.unicode()) ? 2 : 6;
    const qsizetype start = m_out.size();
    m_out.resize(start + length);
    char* out = m_out.data() + start;
    *out++ = '"';
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (isPlain(c)) {
            *out++ = char(c);
        } else if (const char shortEscape = shortEscapeOf(c)) {
            *out++ = '\\';
            *out++ = shortEscape;
        } else {
            *out++ = '\\';
            *out++ = 'u';
            *out++ = kHexDigits[(c >> 12) & 0xF];
            *out++ = kHexDigits[(c >> 8) & 0xF];
            *out++ = kHexDigits[(c >> 4) & 0xF];
            *out++ = kHexDigits[c & 0xF];
        }
    }
    *out = '"';
}

// Needs an open object that is waiting for a name, since it starts with key().
void writeFileMeta(TJsonWriter& out, QStringView fileType, QStringView version)
{
    out.key(u"meta");
    out.beginObject();
    out.key(u"file_type");
    out.string(fileType);
    out.key(u"version");
    out.string(version);
    out.endObject();
}
