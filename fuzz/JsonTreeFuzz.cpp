// The JSON reader of project files against QJsonDocument: both must take and refuse the same
// texts, and read the same values from what they take.
#include "FuzzSupport.h"

#include "platform/JsonRead.h"
#include "platform/JsonTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>

namespace {

// Names the check that failed before stopping, so that a finding says what differed.
#define expect(condition)                                                                        \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "The readers differ: %s (line %d)\n", #condition, __LINE__);   \
            std::abort();                                                                        \
        }                                                                                        \
    } while (false)

void compare(const QJsonValue& qt, const TJsonNode& node, int depth)
{
    expect(qt.isArray() == node.isArray() && qt.isObject() == node.isObject() &&
           qt.isString() == node.isString() && qt.isBool() == node.isBool() &&
           qt.isNull() == node.isNull() && qt.isDouble() == node.isDouble());
    if (depth > 64)
        return;
    if (qt.isArray()) {
        const QJsonArray array = qt.toArray();
        const std::vector<TJsonNode> elements = node.elements();
        expect(array.size() == qsizetype(elements.size()));
        for (qsizetype i = 0; i < array.size(); ++i)
            compare(array.at(i), elements[size_t(i)], depth + 1);
    } else if (qt.isObject()) {
        const QJsonObject object = qt.toObject();
        // Of repeated names QJsonDocument keeps one: compare objects without repeats only.
        if (object.size() != node.size())
            return;
        const TJsonMembers members(node);
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString key = it.key();
            // The program looks members up by ASCII names.
            bool ascii = true;
            for (const QChar c : key)
                ascii = ascii && c.unicode() < 0x80;
            if (!ascii)
                continue;
            const QByteArray name = key.toLatin1();
            const TJsonNode value = members.value(QLatin1String(name));
            expect(value.isUndefined() == object.value(key).isUndefined());
            expect(node.value(QLatin1String(name)).sourceBytes() == value.sourceBytes());
            // By name, as the program reads members (QJsonDocument iterates a name that starts
            // with a byte-order mark without it, but does not find it by that name).
            compare(object.value(key), value, depth + 1);
        }
    } else {
        expect(readString(qt) == readString(node));
        expect(readDouble(qt) == readDouble(node));
        expect(readInteger(qt) == readInteger(node));
        expect(readBool(qt) == readBool(node));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    const QJsonDocument qt = QJsonDocument::fromJson(bytes);
    qsizetype offset = -1;
    const std::optional<TJsonTree> tree = TJsonTree::parse(bytes, &offset);
    expect(tree.has_value() == !qt.isNull());
    if (!tree) {
        expect(offset >= 0 && offset <= bytes.size());
        return 0;
    }
    compare(qt.isArray() ? QJsonValue(qt.array()) : QJsonValue(qt.object()), tree->root(), 0);
    return 0;
}
