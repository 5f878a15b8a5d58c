/*
 * Exports small drawings and examines the bytes that come out, then runs the export command
 * against a scripted host and options dialog. Each table entry fills the drawing and the choices
 * in one callback and inspects the result in another. Between the two, the parameterised test
 * exports, runs the general check of the format and hands over either the parsed SVG elements or
 * the lines of the DXF text. The command tests look at messages, dialogs, files and stored options
 * instead, and so cover empty, failed and cancelled exports as well as one that succeeds.
 */
#include "editor/document/Document.h"
#include "editor/settings/KV_Options.h"
#include "exchange/svg/ExportFixture.h"
#include "exchange/svg/OutsideChecks.h"

#include <QDir>
#include <QFile>
#include <ostream>

namespace {

// A missing attribute gives an empty string, because pugixml answers with an empty value for an
// attribute it does not find. A comparison then fails with a readable message.
QString attr(const pugi::xml_node& n, const char* name)
{
    return QString::fromUtf8(n.attribute(name).value());
}

// One exported drawing: the shapes it is made of, the choices, and what the file must show.
struct TExportCase {
    // Becomes part of the generated test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    TExportFormat format;
    // Runs before the export and may change both the drawing and the choices. It receives the base
    // fixture, so a case casts it to ExportTable to reach the helpers made public there.
    std::function<void(ExportFixture&, TExportChoices&)> setUp;
    // Checks an SVG file as its elements, or a DXF file as its text.
    std::function<void(ExportFixture&, const std::vector<pugi::xml_node>&, const pugi::xml_node& root)>
        checkSvg;
    // Called only for a DXF case, as checkSvg is only for an SVG one. Each case must fill the
    // check of its own format: calling an empty std::function throws.
    std::function<void(ExportFixture&, const QStringList& lines)> checkDxf;
};

// Test listings show the case by its name, not its bytes.
void PrintTo(const TExportCase& c, std::ostream* out)
{
    *out << c.name;
}

// The cases may cast their fixture to this type because the object passed to them is the running
// test, whose class is derived from this one.
class ExportTable : public ExportFixture, public ::testing::WithParamInterface<TExportCase> {
  public:
    // Public for the cases' set-up.
    using ExportFixture::e;
    using ExportFixture::hole;
    using ExportFixture::line;
};

const TPointF p(float x, float y) { return {x, y}; }

const TExportCase kCases[] = {
    {"ClosedRectangleOfFourLinesIsOnePath", TExportFormat::SVG,
     [](ExportFixture& f, TExportChoices&) {
         auto& t = static_cast<ExportTable&>(f);
         t.line(p(10, 10), p(20, 10));
         t.line(p(20, 10), p(20, 20));
         t.line(p(20, 20), p(10, 20));
         t.line(p(10, 20), p(10, 10));
     },
     [](ExportFixture&, const std::vector<pugi::xml_node>& els, const pugi::xml_node&) {
         ASSERT_EQ(els.size(), 1u);
         EXPECT_STREQ(els[0].name(), "path");
         const QString d = attr(els[0], "d");
         // One move and four lines: the fourth side is written out back to 10,10, so the outline
         // ends where it began without a close command.
         EXPECT_EQ(d.count(u'M'), 1) << d.toStdString();
         EXPECT_EQ(d.count(u'L'), 4) << d.toStdString();
         EXPECT_FALSE(d.contains(u'z') || d.contains(u'Z'));
         EXPECT_EQ(attr(els[0], "fill"), "none");
         EXPECT_EQ(attr(els[0], "stroke"), "#FFFFFF");
         EXPECT_EQ(attr(els[0], "stroke-width"), "0.200");
     },
     {}},
    {"ClosedRectangleInDxfKeepsFourEntities", TExportFormat::DXF,
     [](ExportFixture& f, TExportChoices&) {
         auto& t = static_cast<ExportTable&>(f);
         t.line(p(10, 10), p(20, 10));
         t.line(p(20, 10), p(20, 20));
         t.line(p(20, 20), p(10, 20));
         t.line(p(10, 20), p(10, 10));
     },
     {},
     [](ExportFixture&, const QStringList& lines) {
         // Counts entries that equal LINE as a whole, so a longer entity name containing it would
         // not add to the four.
         EXPECT_EQ(lines.count(QStringLiteral("LINE")), 4);
     }},
    {"LinesTouchingWithin015AreOnePath", TExportFormat::SVG,
     [](ExportFixture& f, TExportChoices&) {
         auto& t = static_cast<ExportTable&>(f);
         t.line(p(0, 0), p(10, 0));
         // The gap from 10 to 10.15 is still near enough to join. The later case with a gap of
         // 0.25 is not.
         t.line(p(10.15f, 0), p(20, 0));
     },
     [](ExportFixture&, const std::vector<pugi::xml_node>& els, const pugi::xml_node&) {
         ASSERT_EQ(els.size(), 1u);
         EXPECT_STREQ(els[0].name(), "path");
         // The second line starts where it was drawn, not where the first one ends.
         EXPECT_EQ(attr(els[0], "d").simplified(),
                   "M0.000,0.000 L10.000,0.000 M10.150,0.000 L20.000,0.000");
     },
     {}},
    {"ClosedSquareSmallerThanTheJoinDistanceIsThatSquare", TExportFormat::SVG,
     [](ExportFixture& f, TExportChoices&) {
         auto& t = static_cast<ExportTable&>(f);
         // Each side is only 0.15 long, so both ends of a side are as near to each other as two
         // pieces that get joined. No side may be lost or replaced by a jump between neighbouring
         // corners.
         t.line(p(1, 1), p(1.15f, 1));
         t.line(p(1.15f, 1), p(1.15f, 1.15f));
         t.line(p(1.15f, 1.15f), p(1, 1.15f));
         t.line(p(1, 1.15f), p(1, 1));
     },
     [](ExportFixture&, const std::vector<pugi::xml_node>& els, const pugi::xml_node&) {
         ASSERT_EQ(els.size(), 1u);
         // The path starts with the second side and ends with the first: from 1.15,1 around
         // through 1,1 and back to 1.15,1. All four sides are there, in their order around the
         // square.
         EXPECT_EQ(attr(els[0], "d").simplified(),
                   "M1.150,1.000 L1.150,1.150 L1.000,1.150 L1.000,1.000 L1.150,1.000");
     },
     {}},
    {"LinesApart025StayTwoElements", TExportFormat::SVG,
     [](ExportFixture& f, TExportChoices&) {
         auto& t = static_cast<ExportTable&>(f);
         t.line(p(0, 0), p(10, 0));
         t.line(p(10.25f, 0), p(20, 0));
     },
     [](ExportFixture&, const std::vector<pugi::xml_node>& els, const pugi::xml_node&) {
         ASSERT_EQ(els.size(), 2u);
         // A piece that joins nothing is written as a line element, not as a path with one
         // segment.
         EXPECT_STREQ(els[0].name(), "line");
         EXPECT_STREQ(els[1].name(), "line");
     },
     {}},
    {"LaterPieceMeetingEndToEndIsReversedInTheDrawing", TExportFormat::SVG,
     [](ExportFixture& f, TExportChoices&) {
         auto& t = static_cast<ExportTable&>(f);
         t.line(p(0, 0), p(10, 0));
         // Drawn from 20 to 10, so its end and not its start touches the end of the first line.
         t.line(p(20, 0), p(10, 0));
     },
     [](ExportFixture& f, const std::vector<pugi::xml_node>& els, const pugi::xml_node&) {
         ASSERT_EQ(els.size(), 1u);
         EXPECT_EQ(attr(els[0], "d").simplified(), "M0.000,0.000 L10.000,0.000 L20.000,0.000");
         // The export changes the document here: the second shape was drawn from 20 to 10 and now
         // runs from 10 to 20, to follow the direction of the chain.
         const TKV_Path& later = *static_cast<ExportTable&>(f).e.editor->PathList().at(1);
         EXPECT_EQ(later.StartPt(), p(10, 0));
         EXPECT_EQ(later.EndPt(), p(20, 0));
     },
     {}},
    {"ChainTakesTheStrokeOfItsLastPieceWithoutAlpha", TExportFormat::SVG,
     [](ExportFixture& f, TExportChoices&) {
         auto& t = static_cast<ExportTable&>(f);
         t.line(p(0, 0), p(10, 0), 0xFFFF0000u, 2);
         t.line(p(10, 0), p(20, 0), 0x800000FFu, 5);
     },
     [](ExportFixture&, const std::vector<pugi::xml_node>& els, const pugi::xml_node&) {
         ASSERT_EQ(els.size(), 1u);
         // The colour 0x800000FF is alpha, red, green, blue. The alpha byte 80 is dropped and
         // 0000FF remains, with nothing of the first line's red.
         EXPECT_EQ(attr(els[0], "stroke"), "#0000FF");
         // Widths are given in tenths of a millimetre, so the last line's 5 is written as 0.500.
         // The first line's 2 would have given 0.200.
         EXPECT_EQ(attr(els[0], "stroke-width"), "0.500");
     },
     {}},
    {"GroupsComeFirstAndChainsStayInTheirBucket", TExportFormat::SVG,
     [](ExportFixture& f, TExportChoices&) {
         auto& t = static_cast<ExportTable&>(f);
         t.line(p(0, 0), p(10, 0));
         // The three lines touch end to end and would be one chain if they were in the same group.
         // The order of the groups follows the drawing and not the number, so 200 is written
         // before 100.
         t.line(p(10, 0), p(20, 0)).setGroupID(200);
         t.line(p(20, 0), p(30, 0)).setGroupID(100);
     },
     [](ExportFixture&, const std::vector<pugi::xml_node>& els, const pugi::xml_node&) {
         ASSERT_EQ(els.size(), 3u);
         EXPECT_EQ(attr(els[0], "x1"), "10.000"); // group 200 comes first in the drawing
         EXPECT_EQ(attr(els[1], "x1"), "20.000"); // then group 100
         EXPECT_EQ(attr(els[2], "x1"), "0.000");  // then the ungrouped line
     },
     {}},
    {"HolesAsDotsInTheCanvasHoleColour", TExportFormat::SVG,
     [](ExportFixture& f, TExportChoices& c) {
         static_cast<ExportTable&>(f).hole(p(5, 5));
         c.holesAsDots = true;
         c.dotDiameter = 1.0f;
     },
     [](ExportFixture& f, const std::vector<pugi::xml_node>& els, const pugi::xml_node&) {
         ASSERT_EQ(els.size(), 1u);
         EXPECT_STREQ(els[0].name(), "circle");
         // Half the chosen diameter of 1.0. Radii are written with two decimals, coordinates with
         // three.
         EXPECT_EQ(attr(els[0], "r"), "0.50");
         EXPECT_EQ(attr(els[0], "cx"), "5.000");
         EXPECT_EQ(attr(els[0], "stroke"), "#FFFFFF"); // the dark canvas's hole colour
         // The hole's own colour is back.
         EXPECT_EQ(static_cast<ExportTable&>(f).e.editor->PathList().at(0)->Color(), 0xFF123456u);
     },
     {}},
    {"DxfLineWithYInverted", TExportFormat::DXF,
     [](ExportFixture& f, TExportChoices& c) {
         static_cast<ExportTable&>(f).line(p(1, 2), p(3, 4));
         c.dxfInvertY = true;
     },
     {},
     [](ExportFixture&, const QStringList& lines) {
         // Codes and values alternate, one to a line. Inverting turns the y values 2 and 4 into
         // -2.000 and -4.000 and leaves x alone. The empty last entry comes from splitting after
         // the final line break.
         const QStringList expected = {
             "999", "DXF R12 generated by Tandrel v2.4.2.", "0", "SECTION", "2", "HEADER", "9",
             "$ACADVER", "1", "AC1009", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0",
             "LINE", "8", "Layer 1", "10", "1.000", "20", "-2.000", "11", "3.000", "21",
             "-4.000", "0", "ENDSEC", "0", "EOF", ""};
         EXPECT_EQ(lines, expected);
     }},
    {"LoneHorizontalLineGetsAViewBoxAsHighAsItsStroke", TExportFormat::SVG,
     [](ExportFixture& f, TExportChoices&) {
         static_cast<ExportTable&>(f).line(p(0, 5), p(10, 5), 0xFFFFFFFFu, 3);
     },
     [](ExportFixture&, const std::vector<pugi::xml_node>&, const pugi::xml_node& root) {
         // The line has no height of its own. Its stroke of 0.3 mm adds 0.15 on every side: x runs
         // from -0.15 to 10.15 and y from 4.85 to 5.15. A view box of height zero would keep SVG
         // viewers from drawing anything.
         EXPECT_EQ(attr(root, "viewBox"), "-0.150 4.850 10.300 0.300");
         EXPECT_EQ(attr(root, "width"), "10.300mm");
         EXPECT_EQ(attr(root, "height"), "0.300mm");
     },
     {}},
    {"ViewBoxHoldsHalfTheWidestStrokeOnEverySide", TExportFormat::SVG,
     [](ExportFixture& f, TExportChoices&) {
         auto& t = static_cast<ExportTable&>(f);
         t.line(p(0, 0), p(20, 0), 0xFF000000u, 2);
         t.line(p(50, 30), p(50, 40), 0xFF000000u, 10);
     },
     [](ExportFixture&, const std::vector<pugi::xml_node>&, const pugi::xml_node& root) {
         // The lines span 0 to 50 and 0 to 40. The widest stroke is 1 mm, and its half is added on
         // every side, also at the left and top where only the thin line lies: 50 + 2 * 0.5 = 51
         // and 40 + 2 * 0.5 = 41.
         EXPECT_EQ(attr(root, "viewBox"), "-0.500 -0.500 51.000 41.000");
         EXPECT_EQ(attr(root, "width"), "51.000mm");
         EXPECT_EQ(attr(root, "height"), "41.000mm");
     },
     {}},
    {"ExcludedDimensionLineDoesNotJoinAChain", TExportFormat::SVG,
     [](ExportFixture& f, TExportChoices& c) {
         auto& t = static_cast<ExportTable&>(f);
         t.line(p(0, 0), p(10, 0));
         t.line(p(10, 0), p(20, 0)).setIsDimensionLine(true);
         t.line(p(20, 0), p(30, 0));
         c.withTextShapes = false;
     },
     [](ExportFixture&, const std::vector<pugi::xml_node>& els, const pugi::xml_node&) {
         // The excluded line was the only bridge between the other two. It has to be left out
         // before pieces are joined, or all three would end up in one path.
         ASSERT_EQ(els.size(), 2u);
         EXPECT_STREQ(els[0].name(), "line");
         EXPECT_STREQ(els[1].name(), "line");
     },
     {}},
};

TEST_P(ExportTable, WritesWhatOtherProgramsRead)
{
    const TExportCase& c = GetParam();
    TExportChoices choices;
    c.setUp(*this, choices);
    const TExportResult result = exportAs(c.format, choices);
    // An export that wrote nothing ends the test here, before its bytes are parsed.
    ASSERT_GT(result.count, 0);
    if (c.format == TExportFormat::SVG) {
        EXPECT_EQ(outsidechecks::svgProblems(result.bytes), QString());
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_buffer(result.bytes.constData(), size_t(result.bytes.size())));
        const pugi::xml_node root = doc.child("svg");
        EXPECT_EQ(attr(root, "xmlns"), "http://www.w3.org/2000/svg");
        EXPECT_EQ(attr(root, "xmlns:svg"), "http://www.w3.org/2000/svg");
        EXPECT_EQ(attr(root, "preserveAspectRatio"), "none");
        // The element nodes are handles into doc and own nothing, so doc must live until the check
        // returns. A failed ASSERT inside the check leaves only the check, not this test.
        c.checkSvg(*this, exportedElements(doc), root);
    } else {
        EXPECT_EQ(outsidechecks::dxfProblems(result.bytes), QString());
        EXPECT_TRUE(result.bytes.endsWith("0\r\nEOF\r\n"));
        // Splits at the full CR LF pair, so a line ended by a bare line feed would stay glued to
        // the next one and spoil the comparison.
        c.checkDxf(*this, QString::fromLatin1(result.bytes).split(QStringLiteral("\r\n")));
    }
}

INSTANTIATE_TEST_SUITE_P(Exports, ExportTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the command ----

using ExportCommandTest = ExportFixture;

TEST_F(ExportCommandTest, EmptyDrawingSaysNothingToExportWithoutAsking)
{
    command.actExportAsSVGExecute();
    EXPECT_EQ(e.host.messages, QStringList{"There is nothing to export."});
    // No recorded caption means that the options dialog was never opened: an empty drawing is
    // turned away before any question.
    EXPECT_TRUE(dialog.captions.isEmpty());
}

TEST_F(ExportCommandTest, ChoicesThatLeaveNothingWriteNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.svg"));
    TDocumentEdit layers(editor().Document());
    const int hidden = layers.addLayer(-1, QString(), true);
    layers.setLayerVisible(hidden, false);
    auto shape = newTestShape();
    shape->drawLinePath(p(0, 0), p(5, 5));
    addThroughEdit(editor(), std::move(shape), hidden);

    struct TCase {
        const char* name;
        std::function<void(TExportChoices&)> edit;
    };
    for (const TCase& c : {TCase{"only hidden layers", {}},
                           TCase{"only selected, none selected",
                                 [](TExportChoices& ch) { ch.onlySelected = true; }}}) {
        SCOPED_TRACE(c.name);
        line(p(0, 0), p(1, 1)); // visible, not selected
        // The first case has no edit and hides layer 0 instead, so both layers are hidden and the
        // line just added does not count.
        if (!c.edit)
            TDocumentEdit(editor().Document()).setLayerVisible(0, false);
        dialog.edit = c.edit;
        e.host.messages.clear();
        // A usable path is offered, so the file's absence below shows a refusal to write and not a
        // cancelled save dialog.
        e.host.fileNames = {path};
        command.actExportAsDXFExecute();
        EXPECT_EQ(e.host.messages, QStringList{"There is nothing to export."});
        EXPECT_FALSE(QFile::exists(path));
        // Shown again for the next case, which must find nothing because of the selection alone.
        TDocumentEdit(editor().Document()).setLayerVisible(0, true);
    }
}

TEST_F(ExportCommandTest, FailedWriteNamesTheFileAndNeverSaysExported)
{
    line(p(0, 0), p(10, 10));
    QTemporaryDir dir;
    // The folders do not exist in the new temporary directory, so the file cannot be opened for
    // writing.
    const QString path = dir.filePath(QStringLiteral("missing/folder/out.svg"));
    e.host.fileNames = {path};
    command.actExportAsSVGExecute();
    ASSERT_EQ(e.host.messages.size(), 1);
    EXPECT_TRUE(e.host.messages[0].contains(path)) << e.host.messages[0].toStdString();
    EXPECT_FALSE(e.host.messages[0].contains(QStringLiteral("Exported as")));
    // Depth 0 means that the wait cursor was given back on the failing path too.
    EXPECT_EQ(e.host.waitCursorDepth, 0);
}

TEST_F(ExportCommandTest, ExportWritesTheFileAndStoresTheFiveSettings)
{
    line(p(0, 0), p(10, 10));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.dxf"));
    dialog.edit = [](TExportChoices& c) {
        c.dotDiameter = 2.0f;
        c.withTextShapes = true;
        c.withTemplates = false;
        c.holesAsDots = false;
        c.dxfInvertY = false;
    };
    e.host.fileNames = {path};
    command.actExportAsDXFExecute();
    EXPECT_EQ(dialog.captions, QStringList{"DXF Export Options"});
    EXPECT_EQ(e.host.fileDialogs.back().DefaultSuffix, "dxf");
    EXPECT_EQ(e.host.messages, QStringList{"Exported as DXF format:\r" + path});
    EXPECT_TRUE(QFile::exists(path));
    const TKV_Options& o = editor().Options();
    // The option holds a radius, so the chosen diameter of 2.0 is stored as 1.0.
    EXPECT_EQ(o.FSVGDotRadius, 1.0f);
    EXPECT_TRUE(o.FSVG_with_text_shapes);
    EXPECT_FALSE(o.FSVG_with_templates);
    EXPECT_FALSE(o.FSVG_as_dots);
    EXPECT_FALSE(o.FDXFExportInvertY);
    // The check boxes that are no settings keep their state for the next export.
    dialog.edit = [](TExportChoices& c) { c.noStrokeDash = false; };
    command.actExportAsSVGExecute(); // the save dialog is cancelled
    // The choice is kept although this export was cancelled after the options had been confirmed.
    EXPECT_FALSE(command.Choices().noStrokeDash);
}

} // namespace
