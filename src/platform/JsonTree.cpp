#include "platform/JsonTree.h"

#include "platform/NumberText.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cctype>
#include <limits>

// Reads the text once, left to right, with an explicit stack of the open arrays and objects.
// An array or object at the kept depth is passed over unchecked, to be parsed on its own.
class TJsonParser {
  public:
    TJsonParser(const QByteArray& bytes, size_t start, std::vector<TJsonTree::Node>& nodes,
                size_t keptDepth)
        : m_text(bytes.constData()), m_size(size_t(bytes.size())), m_pos(start), m_nodes(nodes),
          m_keptDepth(keptDepth)
    {
    }

    // False with the offset of the fault in errorOffset().
    bool run();
    qsizetype errorOffset() const { return qsizetype(m_pos); }

  private:
    using Kind = TJsonTree::Kind;

    void skipBlanks()
    {
        while (m_pos < m_size) {
            const char c = m_text[m_pos];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
                return;
            ++m_pos;
        }
    }
    bool at(char c) const { return m_pos < m_size && m_text[m_pos] == c; }
    uint32_t addNode(Kind kind)
    {
        TJsonTree::Node node;
        node.kind = kind;
        node.begin = uint32_t(m_pos);
        m_nodes.push_back(node);
        return uint32_t(m_nodes.size() - 1);
    }
    void finish(uint32_t index)
    {
        TJsonTree::Node& node = m_nodes[index];
        node.length = uint32_t(m_pos) - node.begin;
        node.next = uint32_t(m_nodes.size());
    }

    bool scalar();
    bool string();
    void skipPlainText();
    bool utf8Sequence();
    bool number();
    bool literal(const char* word, Kind kind);
    bool key();
    bool passOverContainer();

  public:
    // The nodes of the arrays and objects passed over, in text order.
    std::vector<uint32_t> m_passedOver;

  private:

    const char* m_text;
    size_t m_size;
    size_t m_pos;
    std::vector<TJsonTree::Node>& m_nodes;
    size_t m_keptDepth;
    // The nodes of the open arrays and objects.
    std::vector<uint32_t> m_open;
};

bool TJsonParser::run()
{
    skipBlanks();
    if (!at('{') && !at('['))
        return false;
    for (;;) {
        // A value starts here.
        skipBlanks();
        if (at('{') || at('[')) {
            if (m_open.size() >= size_t(TJsonTree::kMaxDepth))
                return false;
            const bool isObject = at('{');
            if (m_open.size() == m_keptDepth) {
                const uint32_t index = addNode(isObject ? Kind::Object : Kind::Array);
                if (!passOverContainer())
                    return false;
                finish(index);
                m_passedOver.push_back(index);
            } else {
                m_open.push_back(addNode(isObject ? Kind::Object : Kind::Array));
                ++m_pos;
                skipBlanks();
                if (!at(isObject ? '}' : ']')) {
                    if (isObject && !key())
                        return false;
                    continue;
                }
                ++m_pos;
                finish(m_open.back());
                m_open.pop_back();
            }
        } else if (!scalar()) {
            return false;
        }
        // A value ended: it belongs to the innermost open array or object.
        for (;;) {
            if (m_open.empty()) {
                skipBlanks();
                return m_pos == m_size;
            }
            TJsonTree::Node& parent = m_nodes[m_open.back()];
            ++parent.count;
            const bool isObject = parent.kind == Kind::Object;
            skipBlanks();
            if (at(',')) {
                ++m_pos;
                if (isObject && !key())
                    return false;
                break;
            }
            if (!at(isObject ? '}' : ']'))
                return false;
            ++m_pos;
            finish(m_open.back());
            m_open.pop_back();
        }
    }
}

// From the opening bracket to past its closing one, minding only strings and brackets: the
// text inside is checked when it is parsed on its own. Nesting beyond kMaxDepth is refused here,
// as the whole text's parse would refuse it.
bool TJsonParser::passOverContainer()
{
    size_t open = 0;
    while (m_pos < m_size) {
        const char c = m_text[m_pos];
        if (c == '"') {
            ++m_pos;
            for (;;) {
                skipPlainText();
                if (m_pos >= m_size)
                    return false;
                const char inString = m_text[m_pos];
                if (inString == '"')
                    break;
                if (inString == '\\' && m_size - m_pos < 2)
                    return false;
                m_pos += inString == '\\' ? 2 : 1;
            }
        } else if (c == '{' || c == '[') {
            if (m_open.size() + open >= size_t(TJsonTree::kMaxDepth))
                return false;
            ++open;
        } else if (c == '}' || c == ']') {
            if (--open == 0) {
                ++m_pos;
                return true;
            }
        }
        ++m_pos;
    }
    return false;
}

bool TJsonParser::key()
{
    skipBlanks();
    if (!string())
        return false;
    skipBlanks();
    if (!at(':'))
        return false;
    ++m_pos;
    return true;
}

bool TJsonParser::scalar()
{
    if (m_pos >= m_size)
        return false;
    switch (m_text[m_pos]) {
    case '"':
        return string();
    case 't':
        return literal("true", Kind::True);
    case 'f':
        return literal("false", Kind::False);
    case 'n':
        return literal("null", Kind::Null);
    default:
        return number();
    }
}

bool TJsonParser::literal(const char* word, Kind kind)
{
    const size_t length = std::strlen(word);
    if (m_size - m_pos < length || std::memcmp(m_text + m_pos, word, length) != 0)
        return false;
    const uint32_t index = addNode(kind);
    m_pos += length;
    finish(index);
    return true;
}

// As lenient as QJsonDocument: the digits before and after the point may be missing ("1.",
// ".5"), but the text must read as a finite number.
bool TJsonParser::number()
{
    const size_t begin = m_pos;
    const uint32_t index = addNode(Kind::Number);
    const auto digits = [this] {
        const size_t start = m_pos;
        while (m_pos < m_size && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
            ++m_pos;
        return m_pos > start;
    };
    if (at('-'))
        ++m_pos;
    bool strict = true; // digits before and after the point
    if (at('0'))
        ++m_pos;
    else
        strict = digits();
    if (at('.')) {
        ++m_pos;
        strict = digits() && strict;
    }
    bool exponent = false;
    if (at('e') || at('E')) {
        exponent = true;
        ++m_pos;
        if (at('+') || at('-'))
            ++m_pos;
        digits();
    }
    finish(index);
    const size_t length = m_pos - begin;
    // Without an exponent, up to 300 characters of digits can neither overflow nor underflow a
    // double; anything else is read to be sure it is a finite number.
    if (strict && !exponent && length <= 300)
        return true;
    return length > 0 && numbertext::parse(QByteArrayView(m_text + begin, qsizetype(length))).has_value();
}

bool TJsonParser::string()
{
    if (!at('"'))
        return false;
    ++m_pos;
    const size_t begin = m_pos;
    const uint32_t index = addNode(Kind::String);
    bool escaped = false;
    for (;;) {
        if (m_pos >= m_size)
            return false;
        skipPlainText();
        if (m_pos >= m_size)
            return false;
        const auto c = static_cast<unsigned char>(m_text[m_pos]);
        if (c == '"')
            break;
        if (c == '\\') {
            escaped = true;
            if (++m_pos >= m_size)
                return false;
            // Another letter than the usual ones stands for itself, as in QJsonDocument.
            if (m_text[m_pos] == 'u') {
                for (int i = 0; i < 4; ++i) {
                    if (++m_pos >= m_size || !std::isxdigit(static_cast<unsigned char>(m_text[m_pos])))
                        return false;
                }
            }
            ++m_pos;
        } else if (c >= 0x80) {
            if (!utf8Sequence())
                return false;
        } else {
            ++m_pos;
        }
    }
    finish(index);
    // A string that starts with a byte-order mark loses it when decoded, as in QJsonDocument: it
    // is read as text, not as the bytes that stand in the file.
    const bool marked = m_pos - begin >= 3 && std::memcmp(m_text + begin, "\xEF\xBB\xBF", 3) == 0;
    m_nodes[index].escaped = escaped || marked;
    ++m_pos; // the closing quote
    return true;
}

// Skips ASCII text up to a quote, a backslash or a byte above 0x7F (most of a project file is
// path text), sixteen bytes at a time where the processor allows.
void TJsonParser::skipPlainText()
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    while (m_size - m_pos >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_text + m_pos));
        const int stops = _mm_movemask_epi8(_mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)), chunk));
        if (stops != 0) {
            m_pos += size_t(__builtin_ctz(unsigned(stops)));
            return;
        }
        m_pos += 16;
    }
#endif
    while (m_pos < m_size) {
        const auto c = static_cast<unsigned char>(m_text[m_pos]);
        if (c == '"' || c == '\\' || c >= 0x80)
            return;
        ++m_pos;
    }
}

// One character of two to four bytes, neither overlong nor a surrogate nor beyond U+10FFFF.
bool TJsonParser::utf8Sequence()
{
    const auto byte = [this](size_t i) { return static_cast<unsigned char>(m_text[m_pos + i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return false;
    }
    if (m_size - m_pos < length || byte(1) < low || byte(1) > high)
        return false;
    for (size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return false;
    m_pos += length;
    return true;
}

std::optional<TJsonTree> TJsonTree::parse(const QByteArray& bytes, qsizetype* errorOffset,
                                          int keptDepth)
{
    TJsonTree tree;
    if (quint64(bytes.size()) >= std::numeric_limits<uint32_t>::max()) {
        if (errorOffset)
            *errorOffset = 0;
        return std::nullopt;
    }
    tree.m_bytes = bytes;
    // Records of a project take about nine bytes a value; growing the list would copy it.
    if (keptDepth >= kMaxDepth)
        tree.m_nodes.reserve(size_t(bytes.size() / 6) + 1);
    const size_t start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    TJsonParser parser(tree.m_bytes, start, tree.m_nodes, size_t(std::max(keptDepth, 0)));
    if (!parser.run()) {
        if (errorOffset)
            *errorOffset = parser.errorOffset();
        return std::nullopt;
    }
    tree.m_passedOver = std::move(parser.m_passedOver);
    return tree;
}

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Appends UTF-8 text, keeping a byte-order mark at its start that QString::fromUtf8 would drop.
void appendUtf8(QString& text, QByteArrayView run)
{
    if (run.startsWith("\xEF\xBB\xBF")) {
        text += QChar(0xFEFF);
        run = run.sliced(3);
    }
    text += QString::fromUtf8(run);
}

// The text of a string to decode; the parser has checked every escape. As in QJsonDocument, a
// byte-order mark that starts a string without escapes is dropped, and every other one kept.
QString decoded(QByteArrayView raw)
{
    if (!raw.contains('\\'))
        return QString::fromUtf8(raw);
    QString text;
    text.reserve(raw.size());
    qsizetype plainStart = 0;
    qsizetype i = 0;
    while (i < raw.size()) {
        if (raw[i] != '\\') {
            ++i;
            continue;
        }
        appendUtf8(text, raw.sliced(plainStart, i - plainStart));
        const char e = raw[i + 1];
        i += 2;
        switch (e) {
        case 'b': text += u'\b'; break;
        case 'f': text += u'\f'; break;
        case 'n': text += u'\n'; break;
        case 'r': text += u'\r'; break;
        case 't': text += u'\t'; break;
        case 'u': {
            char16_t unit = 0;
            for (int k = 0; k < 4; ++k)
                unit = char16_t(unit * 16 + hexValue(raw[i + k]));
            text += QChar(unit);
            i += 4;
            break;
        }
        default: text += QChar(static_cast<unsigned char>(e)); break; // '"', '\\', '/' and others
        }
        plainStart = i;
    }
    appendUtf8(text, raw.sliced(plainStart));
    return text;
}

} // namespace

bool TJsonNode::isNull() const
{
    return m_tree && m_tree->m_nodes[m_index].kind == TJsonTree::Kind::Null;
}

bool TJsonNode::isBool() const
{
    if (!m_tree)
        return false;
    const auto kind = m_tree->m_nodes[m_index].kind;
    return kind == TJsonTree::Kind::True || kind == TJsonTree::Kind::False;
}

bool TJsonNode::isDouble() const
{
    return m_tree && m_tree->m_nodes[m_index].kind == TJsonTree::Kind::Number;
}

bool TJsonNode::isString() const
{
    return m_tree && m_tree->m_nodes[m_index].kind == TJsonTree::Kind::String;
}

bool TJsonNode::isArray() const
{
    return m_tree && m_tree->m_nodes[m_index].kind == TJsonTree::Kind::Array;
}

bool TJsonNode::isObject() const
{
    return m_tree && m_tree->m_nodes[m_index].kind == TJsonTree::Kind::Object;
}

bool TJsonNode::toBool() const
{
    return m_tree && m_tree->m_nodes[m_index].kind == TJsonTree::Kind::True;
}

QByteArrayView TJsonNode::sourceBytes() const
{
    if (!m_tree)
        return {};
    const TJsonTree::Node& node = m_tree->m_nodes[m_index];
    return QByteArrayView(m_tree->m_bytes).sliced(node.begin, node.length);
}

std::optional<QByteArrayView> TJsonNode::plainBytes() const
{
    if (!(isString() || isDouble()) || m_tree->m_nodes[m_index].escaped)
        return std::nullopt;
    return sourceBytes();
}

QString TJsonNode::toString() const
{
    if (!isString())
        return {};
    const QByteArrayView raw = sourceBytes();
    return m_tree->m_nodes[m_index].escaped ? decoded(raw) : QString::fromUtf8(raw);
}

qsizetype TJsonNode::size() const
{
    return isArray() || isObject() ? qsizetype(m_tree->m_nodes[m_index].count) : 0;
}

TJsonNode TJsonNode::at(qsizetype index) const
{
    if (!isArray() || index < 0 || index >= size())
        return {};
    uint32_t element = m_index + 1;
    for (qsizetype i = 0; i < index; ++i)
        element = m_tree->m_nodes[element].next;
    return {m_tree, element};
}

std::vector<TJsonNode> TJsonTree::passedOver() const
{
    std::vector<TJsonNode> nodes;
    nodes.reserve(m_passedOver.size());
    for (const uint32_t index : m_passedOver)
        nodes.push_back({this, index});
    return nodes;
}

std::vector<TJsonNode> TJsonNode::elements() const
{
    std::vector<TJsonNode> list;
    if (!isArray())
        return list;
    list.reserve(size_t(size()));
    uint32_t element = m_index + 1;
    for (qsizetype i = 0; i < size(); ++i) {
        list.push_back({m_tree, element});
        element = m_tree->m_nodes[element].next;
    }
    return list;
}

namespace {

// Whether a member's name is `key`. As QJsonDocument compares names: with their escapes
// resolved, and a byte-order mark that starts a name kept (so it never equals an ASCII name).
bool isNamed(QByteArrayView raw, QLatin1String key)
{
    if (raw.contains('\\'))
        return decoded(raw) == key;
    return raw == QByteArrayView(key.data(), key.size());
}

} // namespace

TJsonNode TJsonNode::value(QLatin1String key) const
{
    if (!isObject())
        return {};
    const auto& nodes = m_tree->m_nodes;
    TJsonNode found;
    uint32_t member = m_index + 1;
    for (uint32_t i = 0; i < nodes[m_index].count; ++i) {
        if (isNamed(TJsonNode(m_tree, member).sourceBytes(), key))
            found = {m_tree, member + 1}; // the last of equal names counts
        member = nodes[member + 1].next;
    }
    return found;
}

TJsonMembers::TJsonMembers(const TJsonNode& object) : m_object(object)
{
    if (!object.isObject())
        return;
    const auto& nodes = object.m_tree->m_nodes;
    const uint32_t count = nodes[object.m_index].count;
    uint32_t capacity = uint32_t(m_small.size());
    while (capacity < 2 * count)
        capacity *= 2;
    if (capacity > m_small.size())
        m_large.assign(capacity, 0);
    m_mask = capacity - 1;
    uint32_t* table = slotTable();
    uint32_t member = object.m_index + 1;
    for (uint32_t i = 0; i < count; ++i) {
        const QByteArrayView name = TJsonNode(object.m_tree, member).sourceBytes();
        if (nodes[member].escaped && name.contains('\\')) {
            m_escapedKeys = true;
            return;
        }
        for (uint32_t slot = hashOf(name) & m_mask;; slot = (slot + 1) & m_mask) {
            // The last of equal names counts.
            if (table[slot] == 0 || TJsonNode(object.m_tree, table[slot] - 1).sourceBytes() == name) {
                table[slot] = member + 1;
                break;
            }
        }
        member = nodes[member + 1].next;
    }
}

uint32_t TJsonMembers::hashOf(QByteArrayView key)
{
    uint32_t hash = 2166136261u;
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

TJsonNode TJsonMembers::value(QLatin1String key) const
{
    if (m_escapedKeys)
        return m_object.value(key);
    if (!m_object.isObject())
        return {};
    const uint32_t* table = slotTable();
    const QByteArrayView wanted(key.data(), key.size());
    for (uint32_t slot = hashOf(wanted) & m_mask;; slot = (slot + 1) & m_mask) {
        const uint32_t valueIndex = table[slot];
        if (valueIndex == 0)
            return {};
        if (TJsonNode(m_object.m_tree, valueIndex - 1).sourceBytes() == wanted)
            return {m_object.m_tree, valueIndex};
    }
}
