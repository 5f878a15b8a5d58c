/*
 * Imports small SVG texts and compares the shapes, intersection records, undo steps and messages
 * left in the editor with values worked out by hand or calculated separately. An import proposes
 * its true width in millimetres, asks for the wanted one and scales everything it adds to the
 * answer, so answering with the proposal leaves the shapes unscaled. Answers are queued before the
 * import runs, and where a file is refused before the question, the unused answer is cleared so
 * that it cannot serve a later case. Tests that need a drawing with nothing else in it start a new
 * editor and command for each case, while the others share the fixture's editor and compare with
 * the state before.
 */
#include "exchange/svg/ImportFixture.h"

#include "editor/document/Document.h"
#include "editor/document/IntersectionBookkeeping.h"
#include "editor/layers/LayerModes.h"
#include "editor/view/ViewBoundary.h"
#include "exchange/svg/SvgNumbers.h"

namespace {

using ImportTest = ImportFixture;

// The width proposed in the size question is the imported set's true width in mm, whether the
// outlines are taken apart or kept whole.
TEST_F(ImportTest, ProposedWidthIsTheTrueSize)
{
    // One file and the width it must propose. `root` holds the attributes of the svg element and
    // `body` what stands inside it.
    struct TCase {
        const char* name;
        QByteArray root;
        QByteArray body;
        // True takes the outlines apart into separate shapes, false keeps each outline as one
        // shape.
        bool explode;
        double proposed;
    };
    // CSS counts 96 px to the inch. Without a view box one user unit is one px, whatever width the
    // file states, so 200 units are 200 * 25.4 / 96 = 52.9167 mm.
    constexpr double px = 25.4 / 96;
    // The scale is the stated width over the view box width: 100 mm over 200 units makes 0.5 mm a
    // unit. The line of 200 units is then 100 mm wide, and the circle of radius 10 is 20 * 0.5 =
    // 10 mm wide. An origin of 10,10 moves the outlines but does not change their width.
    const TCase cases[] = {
        {"210mm over 210", "width=\"210mm\" viewBox=\"0 0 210 297\"", "<path d=\"M0,0 L210,0\"/>",
         true, 210},
        {"100mm over 200", "width=\"100mm\" viewBox=\"0 0 200 100\"", "<path d=\"M0,0 L200,0\"/>",
         true, 100},
        {"view box not at the origin", "width=\"100mm\" viewBox=\"10,10,200,100\"",
         "<path d=\"M0,0 L200,0\"/>", true, 100},
        {"kept whole: the same size", "width=\"100mm\" viewBox=\"0 0 200 100\"",
         "<path d=\"M0,0 L200,0\"/>", false, 100},
        {"no view box: px", "width=\"100mm\"", "<path d=\"M0,0 L200,0\"/>", true, 200 * px},
        {"circles scale like paths", "width=\"100mm\" viewBox=\"0 0 200 100\"",
         "<circle cx=\"50\" cy=\"50\" r=\"10\"/>", true, 10},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's editor serves every case, so old proposals must go for the count and the
        // index below to mean this import.
        e.host.inputProposals.clear();
        const int undo = editor().Document().undoCount();
        EXPECT_FALSE(import(svg(c.body, c.root), c.explode, std::nullopt)); // Cancel
        ASSERT_EQ(e.host.inputProposals.size(), 1);
        EXPECT_NEAR(*parseFirstNumber(e.host.inputProposals[0]), c.proposed, 1e-4);
        // A cancelled import leaves no shape, no undo step and no wait cursor behind, which also
        // keeps the drawing empty for the next case.
        EXPECT_EQ(drawing().Count(), 0);
        EXPECT_EQ(editor().Document().undoCount(), undo);
        EXPECT_EQ(e.host.waitCursorDepth, 0);
    }
}

// The box of what the shapes draw, found by sampling every curve densely.
TRectF sampledExtent(const TShapeList& drawing)
{
    // Starts inside out, with its low corner far above its high one, so the first point added sets
    // all four sides.
    TRectF box(1e9f, 1e9f, -1e9f, -1e9f);
    const auto add = [&box](TPointF p) { box = box.united(p); };
    const auto addCubic = [&add](TPointF a, TPointF b, TPointF c, TPointF d) {
        // Neighbouring samples are so close that the true extreme between two of them is missed by
        // far less than the 1e-4 allowed by the test. The loop includes i == steps, so t reaches 1
        // and both ends count.
        constexpr int steps = 20000;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps, u = 1 - t;
            // The cubic in its Bernstein form, worked out in double and rounded only at the end.
            // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so the y values 0, 5, 5, 0 give
            // 3.75.
            const auto at = [&](float p0, float p1, float p2, float p3) {
                return float(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 +
                             t * t * t * p3);
            };
            add({at(a.x, b.x, c.x, d.x), at(a.y, b.y, c.y, d.y)});
        }
    };
    for (const TKV_Path* s : drawing.shapes()) {
        if (s->is(TShapeKind::Line)) {
            add(s->StartPt());
            add(s->EndPt());
        } else if (s->is(TShapeKind::Bezier)) {
            addCubic(s->StartPt(), s->BezierCp1(), s->BezierCp2(), s->EndPt());
        } else if (s->is(TShapeKind::Ellipse)) {
            // Two opposite corners of the box around the centre are enough, because the ellipse's
            // axes lie along x and y.
            add(s->storedCenter() - TPointF(s->Width() / 2, s->Height() / 2));
            add(s->storedCenter() + TPointF(s->Width() / 2, s->Height() / 2));
        } else {
            // Any other kind of shape is walked through its path elements, as an outline that was
            // kept whole is.
            const std::vector<TPathPoint>& e = s->Data().elements();
            // `current` is where the next piece starts. `figure` is where the present figure
            // began, which a Close needs for its last side.
            TPointF current, figure;
            for (size_t i = 0; i < e.size(); ++i) {
                switch (e[i].Kind) {
                case TPathPointKind::MoveTo:
                    current = figure = e[i].Point;
                    // Goes on to the next element without adding the point: a move draws nothing,
                    // and a bare one must not widen the box. The pieces that follow add their own
                    // start instead.
                    continue;
                case TPathPointKind::LineTo:
                    add(current);
                    add(e[i].Point);
                    break;
                case TPathPointKind::CurveTo:
                    // A curve takes three elements in a row, two control points and the end.
                    // Skipping two makes the line after the switch take the curve's end as the new
                    // position.
                    addCubic(current, e[i].Point, e[i + 1].Point, e[i + 2].Point);
                    i += 2;
                    break;
                case TPathPointKind::Close:
                    add(current);
                    add(figure);
                    break;
                }
                current = e[i].Point;
            }
        }
    }
    return box;
}

// Curves are measured by the outline they draw, not by their control points, a flattened copy
// or moves that draw nothing: the proposed width is the drawn width, and an import at a typed
// width comes out that wide, in both modes.
TEST_F(ImportTest, ProposedWidthIsWhatTheOutlinesDraw)
{
    struct TCase {
        const char* name;
        QByteArray body;
        double width, height; // drawn, in mm
    };
    // The control points of the first cubic span 20 by 5, but the curve reaches only 3/4 of their
    // height, 3.75. The arc goes from x = 3.5355339 out to x = 5, so it is 1.4644661 wide. The
    // moves to -20,0 and 30,30 must not count beside the 10 by 5 triangle.
    const TCase cases[] = {
        // x'(t) = 0 at t = (1 +- sqrt(0.6)) / 2, where x is -0.8094750 and 10.8094750.
        {"a cubic bulging past its ends", "<path d=\"M0,0 C-5,5 15,5 10,0\"/>", 11.6189500,
         3.75},
        {"the same cubic 1.2 mm wide", "<path d=\"M0,0 C-0.5,0.5 1.5,0.5 1,0\"/>", 1.16189500,
         0.375},
        {"control points beyond the curve", "<path d=\"M0,0 C20,10 -10,10 10,0\"/>", 10, 7.5},
        {"a quarter of a circle of radius 5 about the x axis",
         "<path d=\"M3.5355339,-3.5355339 A5,5 0 0 1 3.5355339,3.5355339\"/>", 1.4644661,
         7.0710678},
        {"moves that draw nothing", "<path d=\"M-20,0 M0,0 L10,0 L10,5 Z M30,30\"/>", 10, 5},
    };
    for (const TCase& c : cases) {
        for (const bool explode : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (explode ? ", taken apart" : ", kept whole"));
            // A new editor for each run, so the box measured below holds the shapes of this import
            // alone.
            TStartedEditor fresh;
            TImportCommand importer;
            importer.connect(*fresh.editor);
            // None of the cases is 20 wide, so this answer makes every import scale its shapes.
            fresh.host.inputAnswers.push_back(QStringLiteral("20"));
            ASSERT_TRUE(importer.importSVG(writeSvg(svg(c.body)), explode));
            ASSERT_EQ(fresh.host.inputProposals.size(), 1);
            EXPECT_NEAR(*parseFirstNumber(fresh.host.inputProposals[0]), c.width, 1e-5);
            const TRectF drawn = sampledExtent(fresh.editor->PathList());
            EXPECT_NEAR(drawn.width(), 20, 1e-4);
            // Both directions take the same factor, 20 over the drawn width. For the arc that
            // makes 20 * 7.0710678 / 1.4644661, a height of about 96.57.
            EXPECT_NEAR(drawn.height(), 20 * c.height / c.width, 1e-4);
        }
    }
}

TEST_F(ImportTest, GroupTransformsApplyToPathsAndCircles)
{
    struct TCase {
        const char* name;
        QByteArray body;
        QString width; // the proposed width, so that nothing is rescaled
        std::vector<TPointF> lineEnds;   // start and end of each LINE
        std::vector<TPointF> circles;    // centre and (diameter, diameter) of each circle
    };
    // The inner transform acts first: 0,0 is moved to 10,20 and then doubled to 20,40. skewX(45)
    // adds y to x, so 0,10 becomes 10,10. Within one list the rightmost acts first: turning by 180
    // degrees about 5,0 sends x = 0 to 10 and 4 to 6, and the translation makes them 11 and 7.
    const TCase cases[] = {
        {"translate inside scale",
         "<g transform=\"scale(2,2)\"><g transform=\"translate(10,20)\">"
         "<path d=\"M0,0 L10,0\"/></g></g>",
         "20", {{20, 40}, {40, 40}}, {}},
        {"skewX(45)", "<g transform=\"skewX(45)\"><path d=\"M0,10 L0,20\"/></g>", "10",
         {{10, 10}, {20, 20}}, {}},
        {"matrix with blanks", "<g transform=\"matrix(1 0 0 1 5 6)\"><path d=\"M0,0 L10,0\"/></g>",
         "10", {{5, 6}, {15, 6}}, {}},
        {"the path's own transform, inside the group's",
         "<g transform=\"scale(2)\"><path transform=\"translate(50 50)\" d=\"M0,0 L5,0\"/></g>",
         "10", {{100, 100}, {110, 100}}, {}},
        {"a line element with its transform", "<line transform=\"rotate(90)\" x2=\"10\"/>", "1",
         {{0, 0}, {0, 10}}, {}},
        {"rotate about a point, then translate, in one list",
         "<path transform=\"translate(1) rotate(180 5 0)\" d=\"M0,0 L4,0\"/>", "4",
         {{11, 0}, {7, 0}}, {}},
        {"a circle's own transform", "<circle transform=\"translate(5,5)\" r=\"2\"/>", "4", {},
         {{5, 5}, {4, 4}}},
        {"circle in a translated, scaled group",
         "<g transform=\"translate(10,20)\"><g transform=\"scale(2,2)\">"
         "<circle cx=\"5\" cy=\"5\" r=\"2\"/></g></g>",
         "8", {}, {{20, 30}, {8, 8}}},
        {"circles of radius 0 or less are skipped",
         "<circle cx=\"5\" cy=\"5\" r=\"0\"/><circle r=\"-1\"/><circle cx=\"1\" cy=\"2\" r=\"3px\"/>",
         "2", {}, {{1, 2}, {2, 2}}}, // "3px" is no plain number: the default radius 1
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TStartedEditor fresh;
        TImportCommand importer;
        importer.connect(*fresh.editor);
        // The line turned by 90 degrees stands upright and has no width to scale, so its answer of
        // 1 leaves it as it is.
        fresh.host.inputAnswers.push_back(c.width);
        ASSERT_TRUE(importer.importSVG(writeSvg(svg(c.body)), true));
        std::vector<TPointF> lineEnds, circles;
        for (const auto& s : fresh.editor->PathList().shapes()) {
            if (s->is(TShapeKind::Line)) {
                lineEnds.push_back(s->StartPt());
                lineEnds.push_back(s->EndPt());
            } else if (s->is(TShapeKind::Ellipse)) {
                circles.push_back(s->storedCenter());
                circles.push_back({s->Width(), s->Height()});
            }
        }
        // The counts must agree before the loop, which uses one index for both lists. They also
        // show that no shape was added or dropped.
        ASSERT_EQ(lineEnds.size(), c.lineEnds.size());
        for (size_t i = 0; i < lineEnds.size(); ++i) {
            EXPECT_NEAR(lineEnds[i].x, c.lineEnds[i].x, 1e-4);
            EXPECT_NEAR(lineEnds[i].y, c.lineEnds[i].y, 1e-4);
        }
        ASSERT_EQ(circles.size(), c.circles.size());
        for (size_t i = 0; i < circles.size(); ++i) {
            EXPECT_NEAR(circles[i].x, c.circles[i].x, 1e-4);
            EXPECT_NEAR(circles[i].y, c.circles[i].y, 1e-4);
        }
    }
}

// A circle or ellipse whose axes stay along x and y is an ellipse shape; one turned or skewed
// off them is its transformed outline.
TEST_F(ImportTest, CirclesAndEllipsesStayEllipsesWhileTheirAxesStayAlongXAndY)
{
    struct TCase {
        const char* name;
        QByteArray body;
        bool ellipseShape;
        // Compared only where ellipseShape is true. The other cases leave it at 0,0 and are judged
        // by the kinds of their shapes.
        TPointF size; // of the shape, or of the outline's box
    };
    // Turning a circle leaves it the same circle, so the one turned by 33 degrees and then
    // stretched still has its axes along x and y and measures 40 by 20. An ellipse with only rx =
    // 4 takes that radius for y too, which gives 8 by 8.
    const TCase cases[] = {
        {"circle stretched along x", "<g transform=\"scale(2,1)\"><circle r=\"10\"/></g>", true,
         {40, 20}},
        {"ellipse turned a quarter", "<ellipse transform=\"rotate(90)\" rx=\"10\" ry=\"5\"/>",
         true, {10, 20}},
        {"circle turned and stretched",
         "<g transform=\"scale(2,1)\"><circle transform=\"rotate(33)\" r=\"10\"/></g>", true,
         {40, 20}},
        {"ellipse with one radius", "<ellipse cx=\"3\" rx=\"4\"/>", true, {8, 8}},
        {"ellipse turned 45 degrees", "<ellipse transform=\"rotate(45)\" rx=\"10\" ry=\"10\"/>"
         "<ellipse transform=\"rotate(45)\" rx=\"20\" ry=\"10\"/>", false, {0, 0}},
        {"circle skewed", "<circle transform=\"skewX(30)\" r=\"10\"/>", false, {0, 0}},
    };
    for (const TCase& c : cases) {
        for (const bool explode : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (explode ? ", taken apart" : ", kept whole"));
            TStartedEditor fresh;
            TImportCommand importer;
            importer.connect(*fresh.editor);
            // The first import is cancelled only to learn the proposed width. Answering the second
            // with that width keeps the scale at 1, so the sizes can be compared with the table.
            fresh.host.inputAnswers.push_back(std::nullopt);
            importer.importSVG(writeSvg(svg(c.body)), explode);
            fresh.host.inputAnswers.push_back(fresh.host.inputProposals.value(0));
            ASSERT_TRUE(importer.importSVG(writeSvg(svg(c.body)), explode));
            const TShapeList& d = fresh.editor->PathList();
            int ellipses = 0;
            for (const auto& s : d.shapes()) {
                ellipses += s->is(TShapeKind::Ellipse);
                if (c.ellipseShape && s->is(TShapeKind::Ellipse)) {
                    EXPECT_NEAR(s->Width(), c.size.x, 1e-3);
                    EXPECT_NEAR(s->Height(), c.size.y, 1e-3);
                }
            }
            if (c.ellipseShape) {
                // As many ellipses as shapes means that no outline was added beside the ellipse.
                EXPECT_EQ(ellipses, d.Count());
                EXPECT_EQ(ellipses, 1);
            } else {
                // Two "rx=" mark the case with two ellipses. The one with equal radii is a circle,
                // so turning it by 45 degrees leaves an ellipse shape, while the other becomes an
                // outline. The skewed circle has only "r=" and must leave no ellipse.
                EXPECT_EQ(ellipses, c.body.count("rx=") == 2 ? 1 : 0); // the turned circle stays
                EXPECT_GT(d.Count(), ellipses);
            }
        }
    }
}

TEST_F(ImportTest, RefusedTransformsAddNothing)
{
    // The faults are a missing closing bracket, too few or too many numbers, an unknown name, a
    // comma with nothing after it and an exponent without digits. In "translate(1)scale(2" the
    // first part is well formed, and the late fault still refuses the whole file.
    for (const char* transform : {"rotate(30", "translate()", "translate(1,2,3)", "rotate(1,2)",
                                  "turn(1)", "translate(1,)", "scale(2),", "matrix(1,0,0,1,0)",
                                  "translate(1)scale(2", "translate(1e)"}) {
        SCOPED_TRACE(transform);
        e.host.messages.clear();
        e.host.inputPrompts.clear();
        const QByteArray body = QByteArray("<g transform=\"") + transform +
                                "\"><path d=\"M0,0 L10,0\"/></g>";
        EXPECT_FALSE(import(svg(body), true, QStringLiteral("10")));
        // The refusal comes before the size question, so the answer queued by import() is still
        // there and would be given to the next question asked.
        e.host.inputAnswers.clear();
        EXPECT_EQ(e.host.messages, QStringList{"Invalid transform string format"});
        EXPECT_TRUE(e.host.inputPrompts.isEmpty());
        EXPECT_EQ(drawing().Count(), 0);
        EXPECT_EQ(e.host.waitCursorDepth, 0);
    }
}

TEST_F(ImportTest, TakenApartOrKeptWholeSelectedOnTheActiveLayerInOneUndoStep)
{
    const int layer = TDocumentEdit(editor().Document()).addLayer(-1, QString(), true);
    // Imported shapes go to the active layer, so a layer other than the first is made active to
    // tell the two apart.
    editor().Layers().setActiveLayer(layer);
    const QByteArray square = svg("<g><path d=\"M0,0 L10,0 L10,10 L0,10 Z\"/></g>");
    const int undo = editor().Document().undoCount();

    ASSERT_TRUE(import(square, true, QStringLiteral("10")));
    const std::vector<const TKV_Path*> lines = shapesOf(TShapeKind::Line);
    ASSERT_EQ(lines.size(), 4u); // the closing side is kept
    // The side drawn by Z becomes a line of its own, from the last corner 0,10 back to the start
    // 0,0, although the path data never names its end.
    EXPECT_EQ(lines[3]->StartPt(), TPointF(0, 10));
    EXPECT_EQ(lines[3]->EndPt(), TPointF(0, 0));
    for (const TKV_Path* s : lines) {
        EXPECT_TRUE(s->Selected());
        EXPECT_EQ(s->LayerID(), layer);
        // The pieces of the square share one group with an ID above 0, so they can still be
        // handled together after being taken apart.
        EXPECT_EQ(s->GroupID(), lines[0]->GroupID());
        EXPECT_GT(s->GroupID(), 0);
    }
    // Four shapes and their grouping are undone in a single step.
    EXPECT_EQ(editor().Document().undoCount(), undo + 1);

    ASSERT_TRUE(import(square, false, QStringLiteral("10")));
    // The four lines of the first import are still in the drawing. Kept whole, the square is one
    // shape of kind Other, so this list finds the second import alone.
    const std::vector<const TKV_Path*> templates = shapesOf(TShapeKind::Other);
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_TRUE(templates[0]->Selected());
    EXPECT_EQ(templates[0]->LayerID(), layer);
    EXPECT_EQ(editor().Document().undoCount(), undo + 2);
}

TEST_F(ImportTest, SizeQuestionRepeatsUntilAPositiveWidth)
{
    // Not a number, negative, zero, and beyond the range of a float, which ends near 3.4e38. Each
    // is turned down and the question comes again.
    for (const char* answer : {"abc", "-5", "0", "1e39"})
        e.host.inputAnswers.push_back(QString::fromLatin1(answer));
    // The number is read from the front of the text, so a unit after it is accepted.
    e.host.inputAnswers.push_back(QStringLiteral("50mm"));
    // Called directly, because import() would queue another answer behind these five.
    ASSERT_TRUE(command.importSVG(writeSvg(svg("<path d=\"M0,0 L10,0\"/>")), true));
    // Asked five times, each time with the measured width of 10 as the proposal and not the answer
    // that was just refused.
    EXPECT_EQ(e.host.inputProposals, QStringList(5, QStringLiteral("10")));
    ASSERT_EQ(drawing().Count(), 1);
    EXPECT_NEAR(drawing().at(0)->EndPt().x - drawing().at(0)->StartPt().x, 50, 1e-4);
}

// A file without outlines says so before any question and records nothing; drawn elements that
// are not read are counted, also next to shapes that are imported.
TEST_F(ImportTest, NothingToImportAndElementsLeftOutAreTold)
{
    struct TCase {
        const char* name;
        QByteArray body;
        bool imports;
        int leftOut;
    };
    // Two rectangles and one text make 3: the tspan belongs to its text and is not counted by
    // itself. What stands inside definitions, clip paths, masks, markers, symbols and patterns is
    // not drawn where it stands, so it is neither imported nor counted, not even the rectangle in
    // the pattern.
    const TCase cases[] = {
        {"only rectangles and text",
         "<rect width=\"10\" height=\"10\"/><g><rect width=\"1\" height=\"1\"/>"
         "<text>A<tspan>b</tspan></text></g>",
         false, 3},
        {"empty", "", false, 0},
        {"empty path data and a bare move", "<path d=\"  \"/><path d=\"M5,5\"/><path/>", false,
         0},
        {"outlines only in definitions",
         "<defs><path d=\"M0,0 L10,0\"/></defs><clipPath><circle r=\"5\"/></clipPath>"
         "<mask><line x2=\"3\"/></mask><marker><path d=\"M0,0 L1,1\"/></marker>"
         "<symbol><ellipse rx=\"1\" ry=\"2\"/></symbol><pattern><rect width=\"1\" height=\"1\"/>"
         "</pattern>",
         false, 0},
        {"a line beside all six kinds that are not read",
         "<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\"/><rect width=\"1\" height=\"1\"/>"
         "<polyline points=\"0,0 1,1\"/><polygon points=\"0,0 1,1 1,0\"/><text>t</text>"
         "<image width=\"1\" height=\"1\"/><use href=\"#a\"/>",
         true, 6},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        e.host.messages.clear();
        e.host.inputPrompts.clear();
        // Shapes of earlier cases stay in the fixture's drawing, so the checks compare with the
        // counts taken just before this import.
        const int count = drawing().Count();
        const int undo = editor().Document().undoCount();
        EXPECT_EQ(import(svg(c.body), true, QStringLiteral("10")), c.imports);
        e.host.inputAnswers.clear();
        EXPECT_EQ(e.host.inputPrompts.size(), c.imports ? 1 : 0);
        EXPECT_EQ(drawing().Count(), count + (c.imports ? 1 : 0));
        EXPECT_EQ(editor().Document().undoCount(), undo + (c.imports ? 1 : 0));
        EXPECT_EQ(e.host.waitCursorDepth, 0);
        const QString all = e.host.messages.join(u'|');
        // Each file gives at most one message. With nothing to import and 3 elements left out,
        // both facts stand in the same message, while an import that leaves nothing out is silent.
        EXPECT_EQ(e.host.messages.size(), c.imports && c.leftOut == 0 ? 0 : 1) << all.toStdString();
        EXPECT_EQ(all.contains(QLatin1String("holds nothing to import")), !c.imports);
        // The full stop closes the number, so an expected 3 cannot match a longer number that
        // begins with 3. Where nothing was left out, the text must not appear at all.
        EXPECT_EQ(all.contains(QLatin1String("left out: ") + QString::number(c.leftOut) + u'.'),
                  c.leftOut > 0)
            << all.toStdString();
    }
}

// A line element reads as the path of a move and a line to its end, also when both ends are one
// point: what an export writes for such a line comes back.
TEST_F(ImportTest, ALineElementReadsAsThePathOfItsEnds)
{
    struct TCase {
        const char* line;
        const char* path;
    };
    // Coordinates that are absent count as 0, so a bare line element equals the path from 0,0 to
    // 0,0. The last case is an ordinary line with two different ends.
    const TCase cases[] = {
        {"<line x1=\"10\" y1=\"10\" x2=\"10\" y2=\"10\"/>", "<path d=\"M10,10 L10,10\"/>"},
        {"<line/>", "<path d=\"M0,0 L0,0\"/>"},
        {"<line x1=\"2\" x2=\"2\"/>", "<path d=\"M2,0 L2,0\"/>"},
        {"<line x1=\"1\" y1=\"2\" x2=\"4\" y2=\"6\"/>", "<path d=\"M1,2 L4,6\"/>"},
    };
    // Kind, ends and path text of each shape an import of `body` adds.
    const auto imported = [this](const char* body, bool explode) {
        // Each call starts from a new editor, so the list returned holds one import only and two
        // calls can be compared directly.
        TStartedEditor fresh;
        TImportCommand importer;
        importer.connect(*fresh.editor);
        // Learn the proposed width, then take it; a set of no width is not scaled, and takes any.
        fresh.host.inputAnswers.push_back(std::nullopt);
        importer.importSVG(writeSvg(svg(body)), explode);
        const QString proposal = fresh.host.inputProposals.value(0);
        // A line whose ends share one x has the width 0, and an answer of 0 would be refused and
        // asked again. Any positive number serves there.
        fresh.host.inputAnswers.push_back(proposal == u"0" ? QStringLiteral("1") : proposal);
        // EXPECT and not ASSERT, because this lambda returns a list and ASSERT can only leave a
        // function that returns nothing.
        EXPECT_TRUE(importer.importSVG(writeSvg(svg(body)), explode));
        QStringList out;
        for (const TKV_Path* s : fresh.editor->PathList().shapes())
            out << QStringLiteral("%1 %2,%3 %4,%5 %6")
                       .arg(int(s->Kind()))
                       .arg(s->StartPt().x)
                       .arg(s->StartPt().y)
                       .arg(s->EndPt().x)
                       .arg(s->EndPt().y)
                       .arg(s->Data().Data());
        return out;
    };
    for (const TCase& c : cases) {
        for (const bool explode : {true, false}) {
            SCOPED_TRACE(std::string(c.line) + (explode ? ", taken apart" : ", kept whole"));
            const QStringList fromPath = imported(c.path, explode);
            // Tested separately, since two imports that both added nothing would compare as equal
            // below.
            EXPECT_EQ(fromPath.size(), 1);
            EXPECT_EQ(imported(c.line, explode), fromPath);
        }
    }
}

// Path data that does not begin with a move draws nothing in SVG: the file is refused like one
// with any other fault in its path data.
TEST_F(ImportTest, PathDataNotBeginningWithAMoveIsRefused)
{
    // The first three begin with an arc, a line and a close. The last does begin with a move, but
    // its line lacks a y value.
    for (const char* d : {"A 5 5 0 0 1 50 50", "L10,0", " z", "M0,0 L10"}) {
        SCOPED_TRACE(d);
        e.host.messages.clear();
        EXPECT_FALSE(import(svg(QByteArray("<path d=\"") + d + "\"/>"), false, QStringLiteral("10")));
        // Takes back the width that was queued but never asked for.
        e.host.inputAnswers.clear();
        ASSERT_EQ(e.host.messages.size(), 1);
        EXPECT_TRUE(e.host.messages[0].startsWith(QLatin1String("A path of the SVG file cannot be read")))
            << e.host.messages[0].toStdString();
        EXPECT_EQ(drawing().Count(), 0);
    }
}

// Imported shapes meet the drawing, circles too, in both modes, with the records a loop over
// the drawing before each shape would give, in the same order.
TEST_F(ImportTest, ImportedShapesGetTheirIntersectionsInBothModes)
{
    for (const bool explode : {true, false}) {
        SCOPED_TRACE(explode ? "taken apart" : "kept whole");
        TStartedEditor fresh;
        TImportCommand importer;
        importer.connect(*fresh.editor);
        // A line that is already in the drawing, so the imported shapes have something to meet
        // besides each other.
        auto crossing = newTestShape();
        crossing->drawLinePath({-100, 0}, {100, 0});
        addThroughEdit(*fresh.editor, std::move(crossing));
        fresh.host.inputAnswers.push_back(QStringLiteral("20"));
        ASSERT_TRUE(importer.importSVG(
            writeSvg(svg("<circle cx=\"0\" cy=\"0\" r=\"10\"/><path d=\"M0,-20 L0,20\"/>",
                         "width=\"100mm\" viewBox=\"-50 -50 100 100\"")),
            explode));
        const TShapeList& d = fresh.editor->PathList();
        // Index 0 is the line drawn above. The circle stands first in the file, so it comes next.
        const int circleId = d.at(1)->ID();
        ASSERT_TRUE(d.at(1)->is(TShapeKind::Ellipse));
        int circleRecords = 0;
        for (const TIntersection& r : fresh.editor->Document().Intersections())
            circleRecords += r.involves(circleId);
        // The comparison below would also hold if both sides left circles out, so this makes sure
        // that the circle has records at all.
        EXPECT_GT(circleRecords, 0);

        // Builds the expected records the plain way: each shape is searched only against those
        // before it. With three shapes that means none, then {0}, then {0, 1}, so each pair is
        // visited once.
        TIntersections plain;
        for (int k = 0; k < d.Count(); ++k) {
            std::vector<const TKV_Path*> before;
            for (int i = 0; i < k; ++i)
                before.push_back(d.at(i));
            calcIntersectionsOfShape(d, before, plain, *d.at(k));
        }
        // The counts must be equal before the loop reads both lists with one index.
        ASSERT_EQ(fresh.editor->Document().Intersections().Count(), plain.Count());
        for (int i = 0; i < plain.Count(); ++i) {
            const TIntersection& a = fresh.editor->Document().Intersections().at(i);
            // Records are compared place by place, so their order and which of the two shapes is
            // named first must agree, not only the set of points.
            EXPECT_EQ(a.PathID1, plain.at(i).PathID1);
            EXPECT_EQ(a.PathID2, plain.at(i).PathID2);
            EXPECT_EQ(a.Point, plain.at(i).Point);
        }
    }
}

} // namespace
