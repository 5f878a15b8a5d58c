// The bytes of project files: golden files, and a load and save that changes nothing.
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"
#include "exchange/project/ProjectFixture.h"
#include "exchange/project/ProjectWriter.h"
#include "model/drawing/ShapeList.h"

namespace {

QUuid fixedGuid(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

QByteArray bytesOf(const TShapeList& drawing)
{
    TBackdropList noBackdrops;
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(projectFileBytes(drawing, noBackdrops, bytes, &error)) << error.toStdString();
    return bytes;
}

QByteArray bytesOf(TProjectSnapshot snapshot)
{
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(projectFileBytes(snapshot, bytes, &error)) << error.toStdString();
    return bytes;
}

// Compares with the golden file; on a difference the bytes written are left beside the test's
// temporary folder for a look.
void expectGolden(const QByteArray& bytes, const QString& name)
{
    const QByteArray golden = ProjectFixture::fixture(name);
    if (bytes != golden) {
        const QString actual = QDir::temp().filePath(name + QStringLiteral(".actual"));
        ProjectFixture::writeBytes(actual, bytes);
        ADD_FAILURE() << name.toStdString() << " differs; written: " << actual.toStdString();
    }
}

class ProjectFileBytes : public ProjectFixture {
  protected:
    // A line, an arc, a chain of two holes, a Japanese text, and a layer named with a slash and
    // Japanese characters, hidden and independent.
    void drawSmallDrawing()
    {
        // Put in place on the started drawing (which has no print page yet), as a load does.
        TDocumentReplace install(editor->Document(), {.keepDrawing = true});
        TShapeList& drawing = install.drawing();
        drawing.addLayer(1, QStringLiteral("Back/内側"), false);
        drawing.setIsIndependentLayer(1, true);
        TPrickingIron* iron =
            &irons.findPrickingIronGroup(QStringLiteral("D"), true, 0)->PrickingIron();

        auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 0.3f, TStrokeDash::Solid, 1);
        line->drawLinePath({0, 0}, {30.5f, 0});
        auto arc = std::make_unique<TKV_Path>(2, 0xFF00FF00u, 0.1f, TStrokeDash::Dash, 2);
        arc->drawArcPath({10, 10}, {5, 5}, {15, 10}, {10, 15}, 90);
        std::vector<std::unique_ptr<TKV_Path>> shapes;
        shapes.push_back(std::move(line));
        shapes.push_back(std::move(arc));
        for (int i = 0; i < 2; ++i) {
            auto hole =
                std::make_unique<TKV_Path>(36, 0xFFFF0000u, 0.1f, TStrokeDash::Solid, 3 + i);
            hole->setShapeType(shapetype::Hole);
            hole->setAsDiamondHole({float(4 * i), 20}, iron, false, 0, 1);
            hole->setPrevStitchID(i == 0 ? -1 : 3);
            hole->setNextStitchID(i == 0 ? 4 : -1);
            shapes.push_back(std::move(hole));
        }
        auto text = std::make_unique<TKV_Path>(1, 0xFF000000u, 0.2f, TStrokeDash::Solid, 5);
        text->drawLinePath({0, 30}, {20, 30});
        text->setShapeType(shapetype::Text);
        text->setText(QStringLiteral("革の財布 \"A\\B\"\t"));
        text->setFontFamily(QStringLiteral("Noto Sans CJK JP"));
        text->setLayerID(1);
        shapes.push_back(std::move(text));
        for (size_t i = 0; i < shapes.size(); ++i) {
            shapes[i]->setGUID(fixedGuid(int(i) + 1));
            const int layer = shapes[i]->LayerID();
            drawing.add(std::move(shapes[i]), layer);
        }
        drawing.addPrintPage({{120.5f, -3}, false, 4});
    }
};

TEST_F(ProjectFileBytes, AnEmptyDrawing)
{
    start();
    files->actNewProjectExecute();
    const QByteArray expected =
        "\xEF\xBB\xBF"
        R"({"meta":{"file_type":"Tandrel","version":"2.4.2"},)"
        R"("layers":[{"id":0,"chk":"-1","nam":"Layer 1","indp":"0"}],"shapes":[],"backdrops":[],)"
        R"("printareas":[{"offset":[0.0,0.0],"target":true,"scalepos":0}]})"
        "\r\n";
    EXPECT_EQ(QString::fromLatin1(bytesOf(editor->PathList())), QString::fromLatin1(expected));
}

TEST_F(ProjectFileBytes, ASmallDrawingIsWrittenAsTheGoldenFile)
{
    start();
    drawSmallDrawing();
    const QByteArray bytes = bytesOf(editor->PathList());
    expectGolden(bytes, QStringLiteral("small.kvd"));
    // Pure ASCII after the byte-order mark: Japanese as \u escapes, a slash escaped.
    EXPECT_TRUE(bytes.contains(R"("nam":"Back\/\u5185\u5074")"));
    for (const char c : bytes.mid(3)) {
        ASSERT_LT(static_cast<unsigned char>(c), 128u);
    }
}

TEST_F(ProjectFileBytes, ASnapshotIsWrittenAsTheDrawingWasWhenItWasTaken)
{
    start();
    drawSmallDrawing();
    const TProjectSnapshot snapshot = projectSnapshot(editor->PathList(), files->Backdrops());
    expectGolden(bytesOf(snapshot), QStringLiteral("small.kvd"));

    // The user goes on drawing: a shape is redrawn, one removed, the layer and the page changed.
    {
        TDocumentEdit edit(editor->Document());
        ASSERT_NE(edit.change(1), nullptr);
        edit.change(1)->drawLinePath({5, 5}, {50, 5});
        EXPECT_TRUE(edit.remove(5));
        edit.setLayerName(1, QStringLiteral("Front"));
        edit.setLayerVisible(1, true);
        ASSERT_NE(edit.printPage(0), nullptr);
        edit.printPage(0)->ScalePos = 1;
        edit.commit();
    }
    ASSERT_NE(bytesOf(projectSnapshot(editor->PathList(), files->Backdrops())),
              fixture(QStringLiteral("small.kvd")));
    expectGolden(bytesOf(snapshot), QStringLiteral("small.kvd"));
}

TEST_F(ProjectFileBytes, LoadingAndSavingAgainChangesNoByte)
{
    start();
    const QString path = pathIn(QStringLiteral("small.kvd"));
    ASSERT_TRUE(writeBytes(path, fixture(QStringLiteral("small.kvd"))));
    EXPECT_EQ(files->loadProject(path), TLoadOutcome::Complete);
    ASSERT_TRUE(files->saveProject());
    EXPECT_EQ(testsupport::readFile(path), fixture(QStringLiteral("small.kvd")));

    // The holes found their library iron again, and the hidden layer's text is back.
    const TShapeList& drawing = editor->PathList();
    ASSERT_EQ(drawing.Count(), 5);
    EXPECT_EQ(drawing.at(2)->PrickingIron(),
              &irons.findPrickingIronGroup(QStringLiteral("D"), true, 0)->PrickingIron());
    EXPECT_EQ(drawing.at(4)->Text(), QStringLiteral("革の財布 \"A\\B\"\t"));
    EXPECT_FALSE(drawing.layerVisible(1));
    ASSERT_EQ(drawing.PrintPages().size(), 1u);
    EXPECT_EQ(drawing.PrintPages().front().ScalePos, 4);
}

} // namespace
