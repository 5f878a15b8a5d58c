/*
 * Sends small drawings out of one editor as SVG and imports the file into a second, empty editor,
 * then checks that the same drawing arrived. A table of cases builds the shapes and says what
 * should come back: which kinds, and whether they match point for point or only by the box of the
 * drawing. The parameterized test runs once for each entry. Exported and imported shapes are both
 * reduced to a few key points, which are then paired off within 0.001.
 */
#include "editor/StartedEditor.h"
#include "editor/view/ViewBoundary.h"
#include "exchange/svg/DrawingExport.h"
#include "exchange/svg/ImportCommand.h"
#include "model/shape/ArcBeziers.h"
#include "model/shape/KV_Path.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using TShapes = std::vector<std::unique_ptr<TKV_Path>>;

// Also handed to createArcBeziers as the maker of each piece, so it must stay callable without
// arguments.
std::unique_ptr<TKV_Path> roundTripShape()
{
    return std::make_unique<TKV_Path>(0, 0xFF000000u, 2.0f, TStrokeDash::Solid, -1);
}

// The points that fix a shape of the kinds that come back as they went out.
std::vector<TPointF> keyPoints(const TKV_Path& s)
{
    if (s.is(TShapeKind::Line))
        return {s.StartPt(), s.EndPt()};
    if (s.is(TShapeKind::Bezier))
        return {s.StartPt(), s.BezierCp1(), s.BezierCp2(), s.EndPt()};
    // The size travels as a second point, so that near() compares it like a coordinate.
    if (s.is(TShapeKind::Ellipse))
        return {s.storedCenter(), {s.Width(), s.Height()}};
    // Other kinds are known here only by the corners of their box, so for the template path a
    // point-for-point match says nothing about the outline inside it.
    const TRectF box = getBoundaryOfShapes(std::vector<const TKV_Path*>{&s});
    return {box.topLeft(), box.bottomRight()};
}

// Order counts: a line with its ends swapped does not match, which is why the test collects the
// exported points only after the export.
bool near(const std::vector<TPointF>& a, const std::vector<TPointF>& b)
{
    // A Bezier curve has four key points and the others two. A line and an ellipse can therefore
    // pass this check together; the separate comparison of kinds tells them apart.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].x - b[i].x) > 1e-3 || std::fabs(a[i].y - b[i].y) > 1e-3)
            return false;
    return true;
}

struct TRoundTripCase {
    const char* name;
    // A function rather than the shapes themselves, because unique_ptr cannot be copied while the
    // test parameters are. Each call builds a fresh drawing.
    std::function<TShapes()> shapes;
    bool explode;
    // The kinds of the imported shapes, in any order; with anyNumber only which kinds come back.
    std::vector<TShapeKind> kinds;
    // When set, repeats among the imported kinds are dropped before comparing, so `kinds` must
    // name each kind once.
    bool anyNumber;
    // Whether each imported shape matches an exported one point for point; otherwise only the
    // box of the whole drawing is compared (an arc comes back as Bezier curves).
    bool samePoints;
};

// GoogleTest finds this by its name and argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TRoundTripCase& c, std::ostream* out) { *out << c.name; }

// A braced list would have to copy the unique_ptr, so the single shape is moved in.
TShapes one(std::unique_ptr<TKV_Path> s)
{
    TShapes out;
    out.push_back(std::move(s));
    return out;
}

// Lines from each corner to the next, the last back to the first when `closed`.
TShapes lines(std::initializer_list<TPointF> corners, bool closed)
{
    const std::vector<TPointF> c(corners);
    TShapes out;
    // Four closed corners give i = 0 to 3, and the last line runs from c[3] to c[0] through the
    // remainder. Two open corners give one line. Adding to i instead of subtracting from the size
    // keeps an empty list from wrapping around.
    for (size_t i = 0; i + 1 < c.size() + (closed ? 1 : 0); ++i) {
        out.push_back(roundTripShape());
        out.back()->drawLinePath(c[i], c[(i + 1) % c.size()]);
    }
    return out;
}

const TRoundTripCase kRoundTripCases[] = {
    {"a line that joins nothing",
     [] {
         auto s = roundTripShape();
         s->drawLinePath({10, 20}, {30.5f, 25.25f});
         return one(std::move(s));
     },
     true, {TShapeKind::Line}, false, true},
    {"a Bezier curve",
     [] {
         auto s = roundTripShape();
         s->drawBezierPath({0, 0}, {10, -20}, {30, 20}, {40, 0});
         return one(std::move(s));
     },
     true, {TShapeKind::Bezier}, false, true},
    {"a circle",
     [] {
         auto s = roundTripShape();
         s->drawEllipsePath({50, 50}, 20, 20);
         return one(std::move(s));
     },
     true, {TShapeKind::Ellipse}, false, true},
    {"a stretched ellipse, kept whole or not",
     [] {
         auto s = roundTripShape();
         s->drawEllipsePath({50, 50}, 40, 12.5f);
         return one(std::move(s));
     },
     false, {TShapeKind::Ellipse}, false, true},
    {"the ellipse tool's four Bezier pieces",
     [] {
         return createArcBeziers({50, 50}, {50, 56}, {70, 50}, 0, 2 * std::numbers::pi,
                                 roundTripShape);
     },
     true, {TShapeKind::Bezier, TShapeKind::Bezier, TShapeKind::Bezier, TShapeKind::Bezier}, false,
     true},
    {"a closed rectangle of four lines",
     [] {
         TShapes out;
         const TPointF c[] = {{0, 0}, {40, 0}, {40, 25}, {0, 25}};
         for (int i = 0; i < 4; ++i) {
             out.push_back(roundTripShape());
             out.back()->drawLinePath(c[i], c[(i + 1) % 4]);
         }
         return out;
     },
     true, {TShapeKind::Line, TShapeKind::Line, TShapeKind::Line, TShapeKind::Line}, false, true},
    {"a quarter arc",
     [] {
         auto s = roundTripShape();
         // Both ends lie 10 from the centre. The arc comes back as a Bezier curve, whose four key
         // points could not match the two box corners taken from the arc.
         s->drawArcPath({50, 50}, {10, 10}, {60, 50}, {50, 60}, 90);
         return one(std::move(s));
     },
     true, {TShapeKind::Bezier}, false, false},
    {"an arc of three quarters",
     [] {
         auto s = roundTripShape();
         s->drawArcPath({50, 50}, {10, 10}, {60, 50}, {50, 40}, 270);
         return one(std::move(s));
     },
     true, {TShapeKind::Line}, true, false}, // its outline is stored flattened
    {"a dot of the export's dot size",
     [] {
         auto s = roundTripShape();
         s->drawDotPath({5, 5}, 0.5f);
         return one(std::move(s));
     },
     true, {TShapeKind::Ellipse}, false, false},
    {"a template path kept whole",
     [] {
         auto s = roundTripShape();
         TPathData d;
         d.SetData(QStringLiteral("M0,0 L20,0 C25,0 30,5 30,10 L0,10 Z"));
         s->setShapeType(shapetype::Other);
         s->setData(d);
         s->getBoundary(true);
         return one(std::move(s));
     },
     false, {TShapeKind::Other}, false, true},
    // Shapes smaller than the distance within which the export joins ends.
    {"a closed square of 0.15 mm",
     [] { return lines({{1, 1}, {1.15f, 1}, {1.15f, 1.15f}, {1, 1.15f}}, true); }, true,
     {TShapeKind::Line, TShapeKind::Line, TShapeKind::Line, TShapeKind::Line}, false, true},
    {"two squares of 0.15 mm, 0.1 mm apart",
     [] {
         // The gap of 0.1 is shorter than a side of 0.15, so a corner at x = 1.15 is nearer to the
         // other square than to the next corner along its own edge. The eight lines must still
         // keep their own ends.
         TShapes out = lines({{1, 1}, {1.15f, 1}, {1.15f, 1.15f}, {1, 1.15f}}, true);
         for (auto& s : lines({{1.25f, 1}, {1.4f, 1}, {1.4f, 1.15f}, {1.25f, 1.15f}}, true))
             out.push_back(std::move(s));
         return out;
     },
     true, std::vector<TShapeKind>(8, TShapeKind::Line), false, true},
    {"a triangle of 0.15 mm", [] { return lines({{0, 0}, {0.15f, 0}, {0.075f, 0.13f}}, true); },
     true, {TShapeKind::Line, TShapeKind::Line, TShapeKind::Line}, false, true},
    {"two lines 0.15 mm apart",
     [] {
         // The ends at x = 10 and x = 10.15 must stay apart: closing the gap would shift a point
         // by 0.15, far beyond the tolerance of 0.001.
         TShapes out = lines({{0, 0}, {10, 0}}, false);
         out.push_back(std::move(lines({{10.15f, 0}, {20, 0}}, false).front()));
         return out;
     },
     true, {TShapeKind::Line, TShapeKind::Line}, false, true},
    {"a circle of 0.2 mm as four Bezier pieces",
     [] { return createArcBeziers({1, 1}, {1, 1.1f}, {1.1f, 1}, 0, 2 * std::numbers::pi,
                                  roundTripShape); },
     true, {TShapeKind::Bezier, TShapeKind::Bezier, TShapeKind::Bezier, TShapeKind::Bezier}, false,
     true},
    {"a line of no length beside another",
     [] {
         // Start and end are the same point, yet the line must come back as a line and not be
         // dropped.
         TShapes out = lines({{10, 10}, {10, 10}}, false);
         out.push_back(std::move(lines({{0, 0}, {5, 0}}, false).front()));
         return out;
     },
     true, {TShapeKind::Line, TShapeKind::Line}, false, true},
};

class RoundTripTest : public ::testing::TestWithParam<TRoundTripCase> {};

// Every shape kind exported to SVG and imported again comes back with the same outline: the
// same kind where SVG keeps it, the same points and sizes within 0.001 mm.
TEST_P(RoundTripTest, ExportedShapesComeBackTheSame)
{
    const TRoundTripCase& c = GetParam();
    TStartedEditor source;
    for (std::unique_ptr<TKV_Path>& s : c.shapes())
        addThroughEdit(*source.editor, std::move(s));
    // Taken before the export, so the imported drawing is measured against what was drawn and not
    // against what the export left behind.
    const TRectF sentBox = getBoundaryOfShapes(source.editor->PathList());
    const TExportResult exported = exportSVGOrDXF(*source.editor, {}, TExportFormat::SVG);
    ASSERT_GT(exported.count, 0);
    // The shapes as the export leaves them: joining may have reversed some in the drawing.
    std::vector<std::vector<TPointF>> sent;
    for (const TKV_Path* s : source.editor->PathList().shapes())
        sent.push_back(keyPoints(*s));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(exported.bytes), exported.bytes.size());
    // QFile buffers its writes, so the file is closed before the importer opens it by path.
    file.close();

    TStartedEditor target;
    TImportCommand importer;
    importer.connect(*target.editor);
    // With no answer the first import returns false, but the host has recorded the proposed width.
    // Giving that width back lets the second import succeed, and the box checks below then show
    // that the drawing kept its size.
    target.host.inputAnswers.push_back(std::nullopt); // learn the proposed width, then take it
    EXPECT_FALSE(importer.importSVG(path, c.explode));
    ASSERT_EQ(target.host.inputProposals.size(), 1);
    target.host.inputAnswers.push_back(target.host.inputProposals[0]);
    ASSERT_TRUE(importer.importSVG(path, c.explode));
    EXPECT_TRUE(target.host.messages.isEmpty()) << target.host.messages.join(u'|').toStdString();

    const TShapeList& back = target.editor->PathList();
    std::vector<TShapeKind> kinds;
    for (const TKV_Path* s : back.shapes())
        kinds.push_back(s->Kind());
    std::vector<TShapeKind> expected = c.kinds;
    // Sorting makes the order of the shapes irrelevant and brings equal kinds together, which
    // std::unique needs since it removes only neighbours. A flattened arc of many lines shrinks to
    // a single Line.
    std::sort(kinds.begin(), kinds.end());
    if (c.anyNumber)
        kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kinds, expected);

    const TRectF backBox = getBoundaryOfShapes(back);
    EXPECT_NEAR(backBox.Left, sentBox.Left, 1e-3);
    EXPECT_NEAR(backBox.Top, sentBox.Top, 1e-3);
    EXPECT_NEAR(backBox.Right, sentBox.Right, 1e-3);
    EXPECT_NEAR(backBox.Bottom, sentBox.Bottom, 1e-3);
    if (!c.samePoints)
        return;
    for (const TKV_Path* s : back.shapes()) {
        const std::vector<TPointF> points = keyPoints(*s);
        // Each match is taken out of `sent`, so two imported shapes cannot both claim the same
        // exported one. The check against end() stays because erasing end() is undefined.
        const auto match = std::find_if(sent.begin(), sent.end(),
                                        [&](const auto& p) { return near(p, points); });
        EXPECT_NE(match, sent.end()) << "an imported shape matches none exported";
        if (match != sent.end())
            sent.erase(match);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RoundTripTest, ::testing::ValuesIn(kRoundTripCases),
                         [](const ::testing::TestParamInfo<TRoundTripCase>& info) {
                             // GoogleTest accepts no spaces or punctuation in test names, so "a
                             // circle" becomes "acircle". Names must also stay unique once
                             // stripped, so two cases may not differ by punctuation alone.
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")),
                                          QString());
                             return name.toStdString();
                         });

} // namespace
