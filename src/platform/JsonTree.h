#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1String>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class TJsonTree;

// One value of a TJsonTree, or no value (a member that is missing). Strings and numbers stay as
// the bytes of the file until they are asked for, so reading a record makes no copies of the
// values it only converts.
class TJsonNode {
  public:
    TJsonNode() = default;

    bool isUndefined() const { return !m_tree; }
    bool isNull() const;
    bool isBool() const;
    bool isDouble() const; // a JSON number
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool toBool() const;
    // The text of a string (escapes resolved); empty for other values.
    QString toString() const;
    // The UTF-8 bytes of a string without escapes, or of a number, as they stand in the file;
    // nothing for a string with escapes or a leading byte-order mark, and for other values.
    std::optional<QByteArrayView> plainBytes() const;
    // The text of the value as it stands in the file, e.g. to parse an object of it on its own.
    QByteArrayView sourceBytes() const;

    // Elements of an array, members of an object.
    qsizetype size() const;
    // The element at `index` of an array (walks from the first: use elements() to read them all).
    TJsonNode at(qsizetype index) const;
    // The elements of an array in order; none for other values.
    std::vector<TJsonNode> elements() const;
    // The value of the member named `key` (ASCII) of an object; no value when there is none. Of
    // members with the same name the last counts, as in QJsonDocument.
    TJsonNode value(QLatin1String key) const;

  private:
    friend class TJsonTree;
    friend class TJsonMembers;
    TJsonNode(const TJsonTree* tree, uint32_t index) : m_tree(tree), m_index(index) {}

    const TJsonTree* m_tree = nullptr;
    uint32_t m_index = 0;
};

// A JSON text parsed into a flat list of values that point into its bytes, for reading large
// files of many small records quickly. It accepts what QJsonDocument accepts: one object or
// array, strings of valid UTF-8, at most kMaxDepth levels of nesting.
class TJsonTree {
  public:
    static constexpr int kMaxDepth = 1024;

    // The tree of `bytes` (after a UTF-8 byte-order mark, as QJsonDocument reads them), or
    // nothing with the byte offset of the first fault in `errorOffset`. The tree shares the
    // bytes, not copying them. An array or object nested `keptDepth` levels deep (the root lies
    // at 0) is passed over: it shows no elements or members and is not checked, but is read by
    // parsing its sourceBytes() on their own, as a large file's records may be read side by
    // side. The text is what QJsonDocument accepts only when each of them parses.
    static std::optional<TJsonTree> parse(const QByteArray& bytes, qsizetype* errorOffset,
                                          int keptDepth = kMaxDepth);

    TJsonNode root() const { return {this, 0}; }
    // The arrays and objects passed over at the kept depth, in text order.
    std::vector<TJsonNode> passedOver() const;

  private:
    friend class TJsonNode;
    friend class TJsonMembers;
    friend class TJsonParser;

    enum class Kind : uint8_t { Null, False, True, Number, String, Array, Object };
    struct Node {
        Kind kind = Kind::Null;
        bool escaped = false; // a string to decode: with backslash escapes or a leading mark
        uint32_t begin = 0;   // strings: after the opening quote; others: the first byte
        uint32_t length = 0;  // strings: up to the closing quote; others: the whole value
        uint32_t next = 0;    // the node after this value and everything inside it
        uint32_t count = 0;   // elements of an array, members of an object
    };

    QByteArray m_bytes;
    std::vector<Node> m_nodes;
    std::vector<uint32_t> m_passedOver;
};

// The members of one object, indexed once by name, for a reader that looks up many of them.
// Finds what TJsonNode::value finds.
class TJsonMembers {
  public:
    explicit TJsonMembers(const TJsonNode& object);

    TJsonNode value(QLatin1String key) const;

  private:
    static uint32_t hashOf(QByteArrayView key);

    uint32_t* slotTable() { return m_large.empty() ? m_small.data() : m_large.data(); }
    const uint32_t* slotTable() const { return m_large.empty() ? m_small.data() : m_large.data(); }

    TJsonNode m_object;
    // Open addressing: the value nodes of the members, 0 for an empty slot; on the stack for
    // records of up to 64 members.
    std::array<uint32_t, 128> m_small{};
    std::vector<uint32_t> m_large;
    uint32_t m_mask = 0;
    // Names with escapes are compared as text, by TJsonNode::value.
    bool m_escapedKeys = false;
};
