#include "platform/JsonRead.h"
#include "platform/JsonTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

bool qtAccepts(const QByteArray& text)
{
    return !QJsonDocument::fromJson(text).isNull();
}

// The text parses with the arrays and objects at the kept depth passed over, and each of them
// parses on its own.
bool acceptsPassingOver(const QByteArray& text, int keptDepth)
{
    qsizetype offset = -1;
    const std::optional<TJsonTree> tree = TJsonTree::parse(text, &offset, keptDepth);
    if (!tree) {
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset, text.size());
        return false;
    }
    for (const TJsonNode& passed : tree->passedOver()) {
        const QByteArrayView bytes = passed.sourceBytes();
        if (!TJsonTree::parse(QByteArray::fromRawData(bytes.data(), bytes.size()), nullptr))
            return false;
    }
    return true;
}

} // namespace

// The tree reads project files in place of QJsonDocument, so it must take and refuse the same
// texts.
TEST(JsonTree, AcceptsWhatQtAccepts)
{
    const QByteArray deep = QByteArray(1024, '[') + QByteArray(1024, ']');
    const QByteArray tooDeep = QByteArray(1025, '[') + QByteArray(1025, ']');
    const QByteArray texts[] = {
        "{}", "[]", " { \"a\" : [ 1 , -2.5e+3 , 0 , true , false , null ] }\r\n", "[\"\"]",
        "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\"]", "[\"caf\xC3\xA9 \xE6\x97\xA5\"]",
        "[\"\xF0\x9F\x98\x80\"]", "{\"a\":1,\"a\":2}", "[\"tab\there\"]", deep,
        "", " ", "1", "\"x\"", "true", "null", "{", "[1,]", "{\"a\":1,}", "[01]", "[1.]", "[.5]",
        "[-]", "[+1]", "[1e]", "[NaN]", "[Infinity]", "[tru]", "{\"a\" 1}", "{a:1}", "[1] x",
        "[1][2]", "['x']", "[\"\\x\"]", "[\"\\u12\"]", "[\"open]", "[\"\xC0\x80\"]",
        "[\"\xED\xA0\x80\"]", "[\"\xF5\x80\x80\x80\"]", "[\"\xE6\x97\"]", "[\"\x80\"]", tooDeep,
        QByteArray("[1]\0", 4), QByteArray("[\"a\0b\"]", 7), "[1e999]", "[-1e999]", "[1e-400]",
        "[-.5]", "[1.e5]", "[.e1]", "[.]", "[-0.0e-0]", "[\"\\\xC3x\"]", "[\"\\\xC3\xA9\"]",
        "[123456789012345678901234567890]", "[1" + QByteArray(299, '0') + "]",
        "[1" + QByteArray(400, '0') + "]", "[0." + QByteArray(400, '0') + "1]",
        "[0." + QByteArray(290, '0') + "1]", "\xEF\xBB\xBF{}", "\xEF\xBB\xBF",
        R"({"a":[{"b":"]}\"{["},[1,{"c":[]}]],"d":{}})", R"({"a":[{"b":01}]})",
        R"({"a":[{"b":"\u12"}]})", R"({"a":[{"b":[}]]})", R"({"a":[{"b":"x\"}]})",
        R"({"a":[{"b":1}}]})", R"({"a":[{"b":1}]]})", "{\"a\":[{\"b\":\"\xC0\x80\"}]}",
        "{\"a\":[" + deep.left(1020) + deep.right(1020) + "]}",
        "{\"a\":[" + deep.left(1024) + deep.right(1024) + "]}",
    };
    for (const QByteArray& text : texts) {
        qsizetype offset = -1;
        const std::optional<TJsonTree> tree = TJsonTree::parse(text, &offset);
        EXPECT_EQ(tree.has_value(), qtAccepts(text)) << text.left(40).toStdString();
        if (!tree) {
            EXPECT_GE(offset, 0);
            EXPECT_LE(offset, text.size());
        }
        // Passing over what lies deeper, and parsing that on its own, takes the same texts.
        for (const int keptDepth : {0, 1, 2}) {
            EXPECT_EQ(acceptsPassingOver(text, keptDepth), tree.has_value())
                << keptDepth << ": " << text.left(40).toStdString();
        }
    }
}

// Below the kept depth nothing gets a node: an array or object at that depth is parsed from its
// text on its own, and reads as it reads in the whole tree.
TEST(JsonTree, ContainersAtTheKeptDepthAreParsedOnTheirOwn)
{
    const QByteArray text =
        R"({"a":[{"x":1,"y":"\u00e9"},[2,[3]],"s",4],"b":{"c":{"d":[5]},"e":true},"f":"g"})";
    const std::optional<TJsonTree> shallow = TJsonTree::parse(text, nullptr, 2);
    const std::optional<TJsonTree> whole = TJsonTree::parse(text, nullptr);
    ASSERT_TRUE(shallow && whole);
    const TJsonNode root = shallow->root();
    EXPECT_EQ(root.size(), 3);
    EXPECT_EQ(root.value(QLatin1String("f")).toString(), QStringLiteral("g"));
    const std::vector<TJsonNode> a = root.value(QLatin1String("a")).elements();
    const std::vector<TJsonNode> wholeA = whole->root().value(QLatin1String("a")).elements();
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(wholeA.size(), 4u);
    EXPECT_TRUE(a[0].isObject());
    EXPECT_EQ(a[0].size(), 0);
    EXPECT_TRUE(a[0].value(QLatin1String("x")).isUndefined());
    EXPECT_TRUE(a[1].isArray());
    EXPECT_TRUE(a[1].elements().empty());
    EXPECT_EQ(a[2].toString(), QStringLiteral("s"));
    EXPECT_EQ(a[3].sourceBytes(), QByteArrayView("4"));
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].sourceBytes(), wholeA[i].sourceBytes()) << i;
        const QByteArrayView bytes = a[i].sourceBytes();
        const std::optional<TJsonTree> own =
            TJsonTree::parse(QByteArray::fromRawData(bytes.data(), bytes.size()), nullptr);
        EXPECT_EQ(own.has_value(), a[i].isObject() || a[i].isArray()) << i;
    }
    const std::optional<TJsonTree> first = TJsonTree::parse(
        QByteArray::fromRawData(a[0].sourceBytes().data(), a[0].sourceBytes().size()), nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(TJsonMembers(first->root()).value(QLatin1String("y")).toString(),
              QStringLiteral("\u00e9"));
    const TJsonNode b = root.value(QLatin1String("b"));
    EXPECT_EQ(b.size(), 2);
    EXPECT_TRUE(b.value(QLatin1String("e")).toBool());
    EXPECT_EQ(b.value(QLatin1String("c")).sourceBytes(), QByteArrayView(R"({"d":[5]})"));
    EXPECT_EQ(b.value(QLatin1String("c")).size(), 0);
    // Passed over in text order: the two containers of "a", then "c".
    const std::vector<TJsonNode> passed = shallow->passedOver();
    ASSERT_EQ(passed.size(), 3u);
    EXPECT_EQ(passed[0].sourceBytes(), a[0].sourceBytes());
    EXPECT_EQ(passed[1].sourceBytes(), a[1].sourceBytes());
    EXPECT_EQ(passed[2].sourceBytes(), QByteArrayView(R"({"d":[5]})"));
}

// Every reader of values gives what it gives for the same value of a QJsonDocument.
TEST(JsonTree, ValuesReadAsQtValues)
{
    const char* values[] = {
        "\"1.5\"", "\" -2 \"", "\"1e999\"", "\"0.30000001192092896\"", "12.5", "-0", "1e300",
        "42", "42.0", "1E3", "9007199254740993", "2147483648", "9223372036854775807",
        "-9223372036854775808", "\"-1\"", "\"0\"", "\"TRUE\"",
        "\"fAlSe\"", "\"yes\"", "\"\"", "true", "false", "null", "{}", "[1,2]", "\"caf\\u00e9\"",
        "\"a\\\"b\"", "\"\\u0031\\u002e5\"", "\"1,5\"", "\"\xC2\xA0" "7\"",
        // A byte-order mark is dropped only where it starts a string without escapes.
        "\"\xEF\xBB\xBF" "b\"", "\"a\xEF\xBB\xBF" "b\"", "\"\\n\xEF\xBB\xBF" "b\"",
        "\"\xEF\xBB\xBF\\n\"", "\"\xEF\xBB\xBF\\\xD6" "8\"",
    };
    for (const char* value : values) {
        SCOPED_TRACE(value);
        const QByteArray text = QByteArray("[") + value + "]";
        const QJsonValue qt = QJsonDocument::fromJson(text).array().at(0);
        const std::optional<TJsonTree> tree = TJsonTree::parse(text, nullptr);
        ASSERT_TRUE(tree.has_value());
        const TJsonNode node = tree->root().at(0);
        EXPECT_EQ(readFloat(node), readFloat(qt));
        EXPECT_EQ(readDouble(node), readDouble(qt));
        EXPECT_EQ(readInteger(node), readInteger(qt));
        EXPECT_EQ(readInt(node), readInt(qt));
        EXPECT_EQ(readBool(node), readBool(qt));
        EXPECT_EQ(readString(node, "none"), readString(qt, "none"));
        EXPECT_EQ(node.isObject(), qt.isObject());
        EXPECT_EQ(node.isArray(), qt.isArray());
        EXPECT_EQ(node.isNull(), qt.isNull());
    }
}

TEST(JsonTree, MembersAndElements)
{
    QByteArray text = "{\"\\u0069d\":\"7\",\"x\":[1,[2,3],{\"y\":4}],\"dup\":1,\"dup\":2";
    for (int i = 0; i < 40; ++i)
        text += ",\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i);
    text += "}";
    const std::optional<TJsonTree> tree = TJsonTree::parse(text, nullptr);
    ASSERT_TRUE(tree.has_value());
    const TJsonNode root = tree->root();
    EXPECT_EQ(root.size(), 44);

    const TJsonMembers members(root);
    for (const bool indexed : {false, true}) {
        const auto valueOf = [&](const char* key) {
            return indexed ? members.value(QLatin1String(key)) : root.value(QLatin1String(key));
        };
        EXPECT_EQ(readInt(valueOf("id")), 7); // an escaped name is found by its text
        EXPECT_EQ(readInt(valueOf("dup")), 2); // the last counts, as in QJsonDocument
        EXPECT_EQ(readInt(valueOf("k39")), 39);
        EXPECT_TRUE(valueOf("k40").isUndefined());
        EXPECT_TRUE(valueOf("").isUndefined());
    }
    // Without escaped names the index is used.
    const std::optional<TJsonTree> plain = TJsonTree::parse("{\"a\":1,\"b\":2,\"a\":3}", nullptr);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(readInt(TJsonMembers(plain->root()).value(QLatin1String("a"))), 3);
    EXPECT_EQ(readInt(TJsonMembers(plain->root()).value(QLatin1String("b"))), 2);
    EXPECT_TRUE(TJsonMembers(plain->root()).value(QLatin1String("c")).isUndefined());

    const TJsonNode x = root.value(QLatin1String("x"));
    const std::vector<TJsonNode> elements = x.elements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[1].size(), 2);
    EXPECT_EQ(readInt(elements[1].at(1)), 3);
    EXPECT_EQ(readInt(elements[2].value(QLatin1String("y"))), 4);
    EXPECT_EQ(elements[2].sourceBytes(), QByteArrayView("{\"y\":4}"));
    EXPECT_TRUE(x.at(3).isUndefined());
    EXPECT_TRUE(root.at(0).isUndefined()); // an object has no elements
    EXPECT_TRUE(TJsonNode().value(QLatin1String("x")).isUndefined());

    // A byte-order mark that starts a value is dropped, as QJsonDocument does; one that starts
    // a name stays in it when names are compared, as there too.
    const std::optional<TJsonTree> marked = TJsonTree::parse(
        "{\"a\":\"\xEF\xBB\xBF" "1.5\",\"\xEF\xBB\xBF" "a\":\"2\",\"\xEF\xBB\xBF" "b\":3}", nullptr);
    ASSERT_TRUE(marked.has_value());
    for (const TJsonNode& a : {marked->root().value(QLatin1String("a")),
                               TJsonMembers(marked->root()).value(QLatin1String("a"))}) {
        EXPECT_EQ(readFloat(a), 1.5f);
        EXPECT_EQ(a.toString(), "1.5");
    }
    EXPECT_TRUE(marked->root().value(QLatin1String("b")).isUndefined());
    EXPECT_TRUE(TJsonMembers(marked->root()).value(QLatin1String("b")).isUndefined());
}

TEST(JsonTree, TellsWhereItStopped)
{
    qsizetype offset = -1;
    EXPECT_FALSE(TJsonTree::parse("{\"a\":[1,2 3]}", &offset).has_value());
    EXPECT_EQ(offset, 10); // the "3"
    EXPECT_FALSE(TJsonTree::parse("\xEF\xBB\xBF[1,]", &offset).has_value());
    EXPECT_EQ(offset, 6); // counted from the start of the byte-order mark
}
