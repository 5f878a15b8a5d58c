#include "editor/document/Document.h"
#include "exchange/svg/ImportFixture.h"
#include "exchange/svg/SvgFileReader.h"

namespace {

using HostileSvgTest = ImportFixture;

QByteArray nestedEntities()
{
    QByteArray dtd = "<!DOCTYPE svg [\n<!ENTITY e0 \"lol\">\n";
    for (int i = 1; i < 10; ++i)
        dtd += "<!ENTITY e" + QByteArray::number(i) + " \"" +
               QByteArray("&e" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
    return "<?xml version=\"1.0\"?>\n" + dtd +
           "]>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0,0 L10,0\"/>"
           "<text>&e9;</text></svg>";
}

QByteArray deeplyNestedGroups()
{
    const int depth = 100000;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\">" + QByteArray("<g>").repeated(depth) +
           "<path d=\"M0,0 L10,0\"/>" + QByteArray("</g>").repeated(depth) + "</svg>";
}

// Each file is refused with a message that says why; nothing is added, no question is asked,
// no undo step is taken and the cursor is normal again.
TEST_F(HostileSvgTest, RefusedWithAClearMessage)
{
    struct TCase {
        const char* name;
        QByteArray file;
        const char* says;
    };
    const QByteArray good = svg("<path d=\"M0,0 L10,0\"/>");
    const TCase cases[] = {
        {"ten levels of nested entities", nestedEntities(), "entities"},
        {"100,000 nested groups", deeplyNestedGroups(), "levels deep"},
        {"1e39 in path data", svg("<path d=\"M0,0 L1e39,0\"/>"), "path"},
        {"1e39 as the width", svg("<path d=\"M0,0 L10,0\"/>", "width=\"1e39mm\" viewBox=\"0 0 10 10\""),
         "width"},
        {"1e39 in a transform", svg("<g transform=\"scale(1e39,1)\"><path d=\"M0,0 L1,0\"/></g>"),
         "out of range"},
        {"1e39 as a radius", svg("<circle cx=\"0\" cy=\"0\" r=\"1e39\"/>"), "out of range"},
        // Beyond any drawing: each such circle would be made of hundreds of thousands of pieces.
        {"circles a light year wide",
         svg(QByteArray("<circle cx=\"0\" cy=\"0\" r=\"1e16\"/>").repeated(50)), "out of range"},
        {"a point beyond any drawing", svg("<path d=\"M0,0 L2e6,0\"/>"), "out of range"},
        {"transforms overflowing together",
         svg("<g transform=\"scale(1e30,1)\"><g transform=\"scale(1e30,1)\">"
             "<path d=\"M0,0 L1,0\"/></g></g>"),
         "out of range"},
        {"a view box that is no number", svg("<path d=\"M0,0 L1,0\"/>", "width=\"10mm\" viewBox=\"0 0 ten 10\""),
         "view box"},
        {"truncated", good.left(good.size() / 2), "not well-formed"},
        {"invalid UTF-8", svg("<path id=\"\xC3\x28\" d=\"M0,0 L10,0\"/>"), "UTF-8"},
        {"overlong UTF-8", svg("<path id=\"\xC0\xAF\" d=\"M0,0 L10,0\"/>"), "UTF-8"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        e.host.messages.clear();
        e.host.inputPrompts.clear();
        const int undo = editor().Document().undoCount();
        EXPECT_FALSE(command.importSVG(writeSvg(c.file), true));
        ASSERT_EQ(e.host.messages.size(), 1);
        EXPECT_TRUE(e.host.messages[0].contains(QLatin1String(c.says)))
            << e.host.messages[0].toStdString();
        EXPECT_TRUE(e.host.inputPrompts.isEmpty());
        EXPECT_EQ(drawing().Count(), 0);
        EXPECT_EQ(editor().Document().undoCount(), undo);
        EXPECT_EQ(e.host.waitCursorDepth, 0);
    }
}

// Two curves 100 m long over the same ground, taken apart: each is flattened into 100,000
// pieces, and the import finds where they meet (their joined ends) without comparing every
// piece of one with every piece of the other.
TEST_F(HostileSvgTest, CurvesAHundredMetresLongMeetQuickly)
{
    const QByteArray file = svg("<path d=\"M0,0 Q50000,60000 100000,0 Q50000,40000 0,0\"/>",
                                "width=\"100000mm\" viewBox=\"0 0 100000 100000\"");
    ASSERT_TRUE(import(file, true, QStringLiteral("100000")));
    const std::vector<const TKV_Path*> curves = shapesOf(TShapeKind::Bezier);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_GE(curves[0]->pathSegments().segments.size(), 50000u);
    const TIntersections& records = editor().Document().Intersections();
    ASSERT_EQ(records.Count(), 2);
    const bool startFirst = records.at(0).Point == TPointF(0, 0);
    EXPECT_EQ(records.at(startFirst ? 0 : 1).Point, TPointF(0, 0));
    EXPECT_EQ(records.at(startFirst ? 1 : 0).Point, TPointF(100000, 0));
}

// Eight such curves a millimetre apart: the searches of every pair would take minutes. The
// import stops them after a bounded amount of work and says that some intersections are missing.
TEST_F(HostileSvgTest, ManyLongCurvesOverOneAnotherImportWithAWarning)
{
    QByteArray paths;
    for (int k = 0; k < 8; ++k)
        paths += "<path d=\"M" + QByteArray::number(k) + ",0 q50000,60000 100000,0\"/>";
    const QByteArray file = svg(paths, "width=\"100007mm\" viewBox=\"0 0 100007 100000\"");
    ASSERT_TRUE(import(file, true, QStringLiteral("100007")));
    EXPECT_EQ(shapesOf(TShapeKind::Bezier).size(), 8u);
    ASSERT_EQ(e.host.messages.size(), 1);
    EXPECT_TRUE(e.host.messages[0].startsWith(QStringLiteral("Not every intersection")))
        << e.host.messages[0].toStdString();
    EXPECT_EQ(e.host.waitCursorDepth, 0);
}

TEST_F(HostileSvgTest, FileOverTheSizeLimitIsRefusedBeforeLoading)
{
    const QString path = writeSvg(svg("<path d=\"M0,0 L10,0\"/>"));
    QFile file(path);
    ASSERT_TRUE(file.resize(TSvgFileReader::kMaxFileBytes + 1)); // sparse: nothing is written
    EXPECT_FALSE(command.importSVG(path, true));
    ASSERT_EQ(e.host.messages.size(), 1);
    EXPECT_TRUE(e.host.messages[0].contains(QStringLiteral("too large")));
    EXPECT_EQ(e.host.waitCursorDepth, 0);
}

TEST_F(HostileSvgTest, NestingUpToTheCapIsRead)
{
    const int depth = TSvgFileReader::kMaxDepth - 1;
    const QByteArray file = "<svg>" + QByteArray("<g>").repeated(depth) +
                            "<path d=\"M0,0 L10,0\"/>" + QByteArray("</g>").repeated(depth) +
                            "</svg>";
    int ids = 0;
    TSvgFileReader reader([&ids] { return ++ids; });
    const std::optional<TSvgContent> content = reader.read(file);
    ASSERT_TRUE(content) << reader.error().toStdString();
    EXPECT_EQ(content->paths.size(), 1u);
}

} // namespace
