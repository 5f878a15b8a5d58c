#include "editor/view/ViewBoundary.h"
#include "exchange/svg/ImportFixture.h"
#include "exchange/svg/SvgNumbers.h"

namespace {

using ImportFileFixturesTest = ImportFixture;

// Small files as common editors write them. The sizes are those of the outlines as rsvg-convert
// draws them (rendered with -z 4, the ink measured in pixels of 25.4 / 384 mm), so the proposed
// width is the true size of the file and taking it keeps the height too.
TEST_F(ImportFileFixturesTest, ImportedAtTheSizeARendererDraws)
{
    struct TCase {
        const char* file;
        double width; // mm
        double height;
    };
    const TCase cases[] = {
        {"px-unitless-no-view-box.svg", 25.4, 12.7},
        {"mm-no-view-box.svg", 25.4, 12.7},
        {"view-box-without-size.svg", 25.4, 12.7},
        {"pt-with-view-box.svg", 25.4, 12.7},
        {"pc-with-view-box.svg", 25.4, 12.7},
        {"in-with-view-box.svg", 101.6, 25.4},
        {"cm-width-only.svg", 30, 10},
        {"height-only-width-in-percent.svg", 60, 30},
        {"aspect-meet.svg", 100, 50},
        {"aspect-none.svg", 100, 100},
        {"aspect-slice.svg", 80, 80},
        {"transform-list.svg", 10, 20},
        {"rotate-about-a-point.svg", 20 * std::sqrt(2.0), 20 * std::sqrt(2.0)},
        {"skew-and-matrix.svg", 40, 50},
        {"nested-group-and-own-transforms.svg", 20, 15},
        {"definitions-are-skipped.svg", 30, 10},
        {"line-and-ellipse.svg", 60, 60},
        {"circle-turned-and-stretched.svg", 40, 20},
    };
    for (const TCase& c : cases) {
        for (const bool explode : {true, false}) {
            SCOPED_TRACE(std::string(c.file) + (explode ? ", taken apart" : ", kept whole"));
            TStartedEditor fresh;
            TImportCommand importer;
            importer.connect(*fresh.editor);
            const QString path =
                QStringLiteral(TANDREL_TEST_DATA_DIR "/svg/") + QString::fromLatin1(c.file);
            fresh.host.inputAnswers.push_back(std::nullopt);
            EXPECT_FALSE(importer.importSVG(path, explode));
            ASSERT_EQ(fresh.host.inputProposals.size(), 1) << fresh.host.messages.join(u'|').toStdString();
            EXPECT_NEAR(*parseFirstNumber(fresh.host.inputProposals[0]), c.width, 1e-3);
            EXPECT_LE(fresh.host.inputProposals[0].size(), 9); // no single-precision noise

            fresh.host.inputAnswers.push_back(fresh.host.inputProposals[0]);
            ASSERT_TRUE(importer.importSVG(path, explode));
            const TRectF box = getBoundaryOfShapes(fresh.editor->PathList());
            EXPECT_NEAR(box.width(), c.width, 1e-3);
            EXPECT_NEAR(box.height(), c.height, 1e-3);
        }
    }
}

} // namespace
