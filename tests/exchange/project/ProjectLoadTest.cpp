// Loading a project: rejected files, damaged records, and the repairs of what is read.
#include "editor/document/Document.h"
#include "exchange/project/ProjectFixture.h"
#include "model/drawing/ShapeList.h"
#include "platform/JsonWriter.h"

#include <algorithm>

namespace {

// A project file around the given shape records (JSON objects, comma-separated), with the
// default layer and no print pages.
QByteArray projectWith(const QByteArray& shapes, const QByteArray& rest = {})
{
    return R"({"meta":{"file_type":"Tandrel","version":"2.4.2"},)"
           R"("layers":[{"id":0,"chk":"-1","nam":"Layer 1","indp":"0"}],"shapes":[)" +
           shapes + "]" + rest + "}";
}

// A line record from (x1, y1) to (x2, y2) with the given id (and group id).
QByteArray lineRecord(int id, float x1, float y1, float x2, float y2, int groupId = 0)
{
    TKV_Path line(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, id);
    line.drawLinePath({x1, y1}, {x2, y2});
    line.setGroupID(groupId);
    TJsonWriter out;
    line.toJson(out);
    return out.finish(false).chopped(2);
}

class ProjectLoad : public ProjectFixture {
  protected:
    // Writes the bytes to a file and loads it; how did it end.
    TLoadOutcome load(const QByteArray& bytes, const QString& name = QStringLiteral("p.kvd"))
    {
        const QString path = pathIn(name);
        EXPECT_TRUE(writeBytes(path, bytes));
        host.messages.clear();
        return files->loadProject(path);
    }
    std::vector<int> ids() const
    {
        std::vector<int> result;
        for (const auto& shape : editor->PathList().shapes())
            result.push_back(shape->ID());
        return result;
    }
};

TEST_F(ProjectLoad, RejectedFilesLeaveAnEmptyUnnamedDrawing)
{
    start();
    struct Case {
        const char* what;
        QByteArray bytes;
        bool write;
    };
    const Case cases[] = {
        {"not JSON", "layers: none", true},
        {"an array", R"([{"layers":[]}])", true},
        {"a bare number", "42", true},
        {"the byte-order mark only", "\xEF\xBB\xBF", true},
        {"an object of another kind", R"({"name":"x"})", true},
        {"a catalog file",
         R"({"meta":{"file_type":"Tandrel_Catalog_Data","version":"2.4.2"},)"
         R"("shop":{}})",
         true},
        {"a missing file", {}, false},
        // Text that is not JSON inside a record or a list rejects the whole file.
        {"a shape record that is not JSON",
         projectWith(lineRecord(1, 0, 0, 1, 0) + "," +
                     lineRecord(2, 0, 0, 2, 0).replace(R"("w":"0.0")", R"("w":01)")),
         true},
        {"a shape record with a bad escape",
         projectWith(lineRecord(1, 0, 0, 1, 0).replace(R"("nm":"")", R"("nm":"\u12")")), true},
        {"an array among the shapes that is not JSON",
         projectWith(lineRecord(1, 0, 0, 1, 0) + ",[1,]"), true},
        {"a layer that is not JSON",
         projectWith(lineRecord(1, 0, 0, 1, 0)).replace(R"("indp":"0")", R"("indp":"0",})"),
         true},
        {"a print page nested too deep",
         projectWith({}, R"(,"printareas":[{"offset":)" + QByteArray(1022, '[') +
                             QByteArray(1022, ']') + "}]"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A named project with a shape is open before.
        addLine({0, 0}, {10, 0});
        editor->Document().setFilename(pathIn(QStringLiteral("before.kvd")));
        const QString path = pathIn(QStringLiteral("rejected.kvd"));
        QFile::remove(path);
        if (c.write) {
            ASSERT_TRUE(writeBytes(path, c.bytes));
        }
        host.messages.clear();
        EXPECT_EQ(files->loadProject(path), TLoadOutcome::Rejected);
        ASSERT_EQ(host.messages.size(), 1);
        if (c.write) {
            EXPECT_EQ(host.messages.first(),
                      QStringLiteral("Not a Tandrel file or the file is corrupted."));
        }
        EXPECT_EQ(editor->PathList().Count(), 0);
        ASSERT_EQ(editor->PathList().Layers().size(), 1u);
        EXPECT_EQ(editor->PathList().Layers().front().ID, 0);
        EXPECT_TRUE(editor->Document().Filename().isEmpty());
        EXPECT_FALSE(editor->Document().IsChanged());
        EXPECT_FALSE(editor->Document().canUndo());
    }
}

TEST_F(ProjectLoad, RepeatedAndMissingIdsGetFreshOnesAboveTheFile)
{
    start();
    // Ids 7, 7 again, -1, and 3 with group id 20: the second 7 and the -1 are renumbered in
    // reading order above the largest id or group id.
    const QByteArray shapes = lineRecord(7, 0, 0, 10, 0) + "," + lineRecord(7, 0, 5, 10, 5) + "," +
                              lineRecord(-1, 0, 10, 10, 10) + "," +
                              lineRecord(3, 0, 15, 10, 15, 20);
    EXPECT_EQ(load(projectWith(shapes)), TLoadOutcome::Complete);
    EXPECT_EQ(ids(), (std::vector<int>{7, 21, 22, 3}));
    EXPECT_EQ(editor->PathList().findShapeByID(21)->StartPt(), TPointF(0, 5));
    EXPECT_EQ(editor->Document().LastID(), 22);
    EXPECT_FALSE(editor->Document().IsChanged());
    EXPECT_FALSE(editor->Document().canUndo());
}

TEST_F(ProjectLoad, LinesOfNoLengthGoAndStretchedEllipsesBecomeFourBeziers)
{
    start();
    TKV_Path ellipse(4, 0xFF0000FFu, 0.7f, TStrokeDash::Dot, 9);
    ellipse.drawEllipsePath({50, 50}, 40, 20);
    ellipse.setLayerID(2);
    ellipse.setGroupID(9);
    TKV_Path circle(0, 0xFF0000FFu, 0.7f, TStrokeDash::Solid, 10);
    circle.drawEllipsePath({0, 0}, 20.005f, 20);
    TJsonWriter out;
    out.beginArray();
    ellipse.toJson(out);
    circle.toJson(out);
    out.endArray();
    const QByteArray records = out.finish(false).chopped(2).mid(1).chopped(1);
    EXPECT_EQ(load(projectWith(lineRecord(1, 5, 5, 5, 5) + "," + records + "," +
                               lineRecord(11, 0, 0, 1, 1))),
              TLoadOutcome::Complete);

    const TShapeList& drawing = editor->PathList();
    ASSERT_EQ(drawing.Count(), 6);
    for (int i = 0; i < 4; ++i) {
        const TKV_Path& piece = *drawing.at(i);
        EXPECT_TRUE(piece.is(TShapeKind::Bezier));
        EXPECT_EQ(piece.Color(), 0xFF0000FFu);
        EXPECT_EQ(piece.Thickness(), 0.7f);
        EXPECT_EQ(piece.Dash(), TStrokeDash::Dot);
        EXPECT_EQ(piece.LayerID(), 2);
        EXPECT_EQ(piece.GroupID(), 9);
    }
    // The pieces are numbered after the ids of the file, so they take none of them.
    EXPECT_EQ(ids(), (std::vector<int>{12, 13, 14, 15, 10, 11}));
    // The pieces start at the ends of the axes of a 40 by 20 ellipse round (50, 50).
    const TPointF starts[] = {{50, 60}, {70, 50}, {50, 40}, {30, 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(drawing.at(i)->StartPt().x, starts[i].x, 0.001) << i;
        EXPECT_NEAR(drawing.at(i)->StartPt().y, starts[i].y, 0.001) << i;
    }
    EXPECT_TRUE(drawing.at(4)->is(TShapeKind::Ellipse));
    // The layer the pieces use is made.
    EXPECT_GE(drawing.indexOfLayer(2), 0);
}

TEST_F(ProjectLoad, IronsTheLibraryLacks)
{
    start();
    QByteArray hole = fixture(QStringLiteral("hole-record.json")).trimmed();
    const auto holeWith = [&hole](const char* bt, const char* p, int id) {
        QByteArray record = hole;
        record.replace(R"("pr":{"bt":"D","p":"3.8499999046325684"})",
                       QByteArray(R"("pr":{"bt":")") + bt + R"(","p":")" + p + R"("})");
        record.replace(R"("id":"12")", "\"id\":\"" + QByteArray::number(id) + "\"");
        return record;
    };
    // D 2.5 is not in the library: the first diamond iron. Two loads of an iron of an unknown
    // letter-less template share one unknown iron.
    EXPECT_EQ(load(projectWith(holeWith("D", "2.5", 1))), TLoadOutcome::Complete);
    EXPECT_EQ(editor->PathList().at(0)->PrickingIron()->Name(), QStringLiteral("Diamond 3mm"));
    EXPECT_EQ(editor->PathList().at(0)->PalletIndex(), TPalletList::kStitchingHolePallet);

    QByteArray templ = lineRecord(2, 0, 0, 10, 0);
    templ.replace(R"("type":"LINE")", R"("type":"OTHER")");
    templ.replace(R"("tx":)", R"("pr":{"bt":"","p":"0.0"},"tx":)");
    TPrickingIron* first = nullptr;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(load(projectWith(templ)), TLoadOutcome::Complete);
        ASSERT_EQ(editor->PathList().Count(), 1);
        TPrickingIron* iron = editor->PathList().at(0)->PrickingIron();
        ASSERT_NE(iron, nullptr);
        EXPECT_EQ(iron->Name(), QStringLiteral("Unknown 0mm"));
        if (first) {
            EXPECT_EQ(iron, first);
        }
        first = iron;
    }
    // The template keeps its placeholder iron through a save.
    ASSERT_TRUE(files->saveProject());
    EXPECT_TRUE(testsupport::readFile(pathIn(QStringLiteral("p.kvd")))
                    .contains(R"("pr":{"bt":"","p":"0.0"})"));
}

TEST_F(ProjectLoad, PrintPagesLayersAndPalletIndexes)
{
    start();
    struct Case {
        const char* what;
        QByteArray rest;
        size_t pages;
        int scalePos;
    };
    const Case cases[] = {
        {"no print pages", "", 1, 0},
        {"an empty page list", R"(,"printareas":[])", 1, 0},
        {"a scale position outside",
         R"(,"printareas":[{"offset":[1.0,2.0],"target":false,"scalepos":9}])", 1, 4},
        {"two pages",
         R"(,"printareas":[{"offset":[0.0,0.0],"target":true,"scalepos":1},)"
         R"({"offset":[5.0,0.0],"target":true,"scalepos":-2}])",
         2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load(projectWith(lineRecord(1, 0, 0, 1, 0), c.rest)), TLoadOutcome::Complete);
        ASSERT_EQ(editor->PathList().PrintPages().size(), c.pages);
        EXPECT_EQ(editor->PathList().PrintPages().front().ScalePos, c.scalePos);
    }

    QByteArray line = lineRecord(1, 0, 0, 1, 0);
    line.replace(R"("plidx":"0")", R"("plidx":"57")");
    EXPECT_EQ(load(projectWith(line)), TLoadOutcome::Complete);
    EXPECT_EQ(editor->PathList().at(0)->PalletIndex(), TPalletList::kPalletCount - 1);
}

TEST_F(ProjectLoad, DamagedRecordsAreLeftOutAndTheDrawingStaysUnnamed)
{
    start();
    QByteArray damaged = lineRecord(2, 0, 0, 1, 0);
    damaged.replace(R"("path":")", R"("path":"#)");
    const QByteArray bytes =
        R"({"meta":{"file_type":"Tandrel","version":"2.4.2"},"layers":[)"
        R"({"id":0,"chk":"-1","nam":"A","indp":"0"},{"id":0,"chk":"-1","nam":"B","indp":"0"},)"
        R"({"id":1,"nam":"C"},{"id":2,"chk":"0","nam":"D","indp":"-1"}],"shapes":[)" +
        lineRecord(1, 0, 0, 1, 0) + "," + damaged + ",7," + lineRecord(3, 0, 0, 2, 0) +
        R"(],"backdrops":[{"angle":"0.0"}],"printareas":[{"offset":[0.0,0.0]},)"
        R"({"offset":[3.0,0.0],"target":true,"scalepos":2}]})";
    const QString path = pathIn(QStringLiteral("damaged.kvd"));
    editor->Document().setFilename(path);
    EXPECT_EQ(load(bytes, QStringLiteral("damaged.kvd")), TLoadOutcome::Partial);

    EXPECT_EQ(ids(), (std::vector<int>{1, 3}));
    const TShapeList& drawing = editor->PathList();
    ASSERT_EQ(drawing.Layers().size(), 2u);
    EXPECT_EQ(drawing.LayerName(0), QStringLiteral("A"));
    EXPECT_TRUE(drawing.IsIndependentLayer(2));
    ASSERT_EQ(drawing.PrintPages().size(), 1u);
    EXPECT_EQ(drawing.PrintPages().front().ScalePos, 2);
    ASSERT_EQ(host.messages.size(), 1);
    for (const char* named :
         {"Layer 2", "Layer 3", "Shape 2", "Shape 3", "Tracing image 1", "Print page 1"})
        EXPECT_TRUE(host.messages.first().contains(QLatin1String(named))) << named;
    // Unnamed: neither Save nor the autosave can write the rest over the file.
    EXPECT_TRUE(editor->Document().Filename().isEmpty());
    EXPECT_EQ(host.caption, QStringLiteral("Tandrel ver2.4.2"));
}

// A large file's records are read in runs side by side; the drawing and the report of what was
// left out keep the order of the file.
TEST_F(ProjectLoad, ManyRecordsKeepTheirOrderAndDamagedOnesAreNamedInOrder)
{
    start();
    constexpr int kCount = 12500;
    const std::vector<int> damaged = {0, 4200, 8400, kCount - 1};
    QByteArray records;
    std::vector<int> expected;
    for (int i = 0; i < kCount; ++i) {
        QByteArray record = lineRecord(i + 1, float(i), 0, float(i), 1);
        if (std::find(damaged.begin(), damaged.end(), i) != damaged.end())
            record.replace(R"("path":")", R"("path":"#)");
        else
            expected.push_back(i + 1);
        records += (i > 0 ? "," : "") + record;
    }
    EXPECT_EQ(load(projectWith(records)), TLoadOutcome::Partial);

    EXPECT_EQ(ids(), expected);
    ASSERT_EQ(host.messages.size(), 1);
    qsizetype after = 0;
    for (const int position : damaged) {
        const qsizetype at =
            host.messages.first().indexOf(QStringLiteral("Shape %1:").arg(position + 1));
        EXPECT_GT(at, after) << position;
        after = at;
    }
}

TEST_F(ProjectLoad, DuplicatesAreOfferedForDeletionOnce)
{
    start();
    const QByteArray shapes = lineRecord(1, 0, 0, 10, 0) + "," + lineRecord(2, 0, 0, 10, 0);
    for (const TMsgDlgBtn answer : {TMsgDlgBtn::No, TMsgDlgBtn::Yes}) {
        host.answers = {answer};
        EXPECT_EQ(load(projectWith(shapes)), TLoadOutcome::Complete);
        ASSERT_GE(host.messages.size(), 1);
        EXPECT_TRUE(host.messages.first().startsWith(
            QStringLiteral("There exists duplicates at the same location on the same layer: 1\r\n"
                           "Do you want to delete them?")));
        EXPECT_EQ(editor->PathList().Count(), answer == TMsgDlgBtn::Yes ? 1 : 2);
        EXPECT_EQ(editor->Document().IsChanged(), answer == TMsgDlgBtn::Yes);
    }
    EXPECT_EQ(host.messages.last(), QStringLiteral("Number of deleted duplicates: 1"));
}

// Ellipses 190 m tall, each made into four curves of 100,000 pieces when read, lying over one
// another. The first four are turned into curves; the others would take the curves past
// 2,000,000 pieces and are left out. The crossing searches of the curves would take minutes: the
// load stops them after a bounded amount of work and says that some intersections are missing.
TEST_F(ProjectLoad, HugeEllipsesOverOneAnotherLoadWithinBounds)
{
    start();
    QByteArray records;
    for (int k = 0; k < 6; ++k) {
        // Drawn small, so the file stays small; the height is what the record says.
        TKV_Path ellipse(0, 0xFF000000u, 0.5f, TStrokeDash::Solid, k + 1);
        ellipse.drawEllipsePath({float(k), 0}, 30, 190);
        TJsonWriter out;
        ellipse.toJson(out);
        QByteArray record = out.finish(false).chopped(2);
        ASSERT_TRUE(record.contains(R"("h":"190.0")"));
        record.replace(R"("h":"190.0")", R"("h":"190000.0")");
        records += (k > 0 ? "," : "") + record;
    }
    EXPECT_EQ(load(projectWith(records)), TLoadOutcome::Partial);
    EXPECT_EQ(editor->PathList().Count(), 16);
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_TRUE(host.messages[0].contains(QStringLiteral("Shape 5: an ellipse too large")));
    EXPECT_TRUE(host.messages[0].contains(QStringLiteral("Shape 6: an ellipse too large")));
    EXPECT_TRUE(host.messages[1].startsWith(QStringLiteral("Not every intersection of ")))
        << host.messages[1].toStdString();
}

} // namespace
