/*
 * Ties the archives carried by the program to the tables they are built from and to the code that
 * reads them. The archives are rebuilt from the tables and compared byte for byte, listed, and
 * unpacked into a temporary directory where the template repository loads them. The loaded
 * outlines are then measured against the table rows, and the demo projects are read to check how
 * leather, card and holes lie to one another. The expected numbers hang together, so a part added
 * to the tables changes several tests.
 */
#include "exchange/archives/BuiltInData.h"
#include "common/TestSupport.h"
#include "exchange/archives/ArchiveExtraction.h"
#include "exchange/archives/EmbeddedArchives.h"
#include "exchange/project/ProjectReader.h"
#include "exchange/repository/TemplateRepository.h"
#include "model/shape/KV_Path.h"
#include "platform/Guid.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QPainterPath>
#include <QTransform>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numbers>

namespace {

QString assetPath(const QString& name)
{
    return testsupport::dataPath(QStringLiteral("../../../assets/") + name);
}

// Reads both tables from the source tree, not from the archives, so they can serve as the
// independent side of a comparison. On failure the error is reported and empty tables are
// returned.
TBuiltInTables committedTables()
{
    QString error;
    const auto tables = readBuiltInTables(
        QString::fromUtf8(
            testsupport::readFile(assetPath(QStringLiteral("repository/folders.tsv")))),
        QString::fromUtf8(testsupport::readFile(assetPath(QStringLiteral("repository/parts.tsv")))),
        &error);
    EXPECT_TRUE(tables) << error.toStdString();
    return tables.value_or(TBuiltInTables{});
}

const char* const kRegenerate =
    "the archive no longer matches its table: run "
    "build/<dir>/tools/tandrel_assets <source dir> and commit the result";

TEST(BuiltInData, CarriedArchivesAreTheTablesRebuilt)
{
    const TBuiltInTables tables = committedTables();
    QString error;
    const auto repository = buildRepositoryArchive(tables, &error);
    ASSERT_TRUE(repository) << error.toStdString();
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both archives in full on a
    // mismatch; the message tells how to regenerate them instead.
    EXPECT_TRUE(*repository == embeddedarchives::repositoryArchive()) << kRegenerate;

    // The demo texts are outlines of installed fonts; elsewhere they differ by the font files.
    const QStringList families = QFontDatabase::families();
    // Either font missing is enough to skip. The skip leaves the test here, so the repository
    // comparison, which needs no fonts, has to come first.
    if (!families.contains(QStringLiteral("DejaVu Sans")) ||
        !families.contains(QStringLiteral("Noto Sans CJK JP")))
        GTEST_SKIP() << "the demo's fonts are not installed";
    const auto demo = buildDemoArchive(tables, &error);
    ASSERT_TRUE(demo) << error.toStdString();
    EXPECT_TRUE(*demo == embeddedarchives::demoArchive()) << kRegenerate;
}

TEST(BuiltInData, ArchivesHoldTheFixedLayout)
{
    QString error;
    const auto repository = readZipEntries(embeddedarchives::repositoryArchive(), 64 << 20, &error);
    ASSERT_TRUE(repository) << error.toStdString();
    // 39 entries are the folder, the index, the tree and 36 parts. The size is asserted before the
    // entries are indexed.
    ASSERT_EQ(repository->size(), 39u);
    EXPECT_EQ((*repository)[0].name, QStringLiteral("repository/"));
    EXPECT_EQ((*repository)[1].name, QStringLiteral("repository/repository_index.txt"));
    EXPECT_EQ((*repository)[2].name, QStringLiteral("repository/repository_tree.json"));
    const auto demo = readZipEntries(embeddedarchives::demoArchive(), 64 << 20, &error);
    ASSERT_TRUE(demo) << error.toStdString();
    QStringList names;
    for (const TZipEntry& entry : *demo)
        names << entry.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("demo/"), QStringLiteral("demo/demo_2.0.8_en.kvd"),
                                  QStringLiteral("demo/demo_2.0.8_ja.kvd")}));
}

// Counts the parts of a folder and, by recursion, of the folders below it, so a folder holding
// only subfolders still gets their total.
int partsBelow(const TRepositoryTreeItem& folder)
{
    int count = int(folder.FShapes.size());
    for (const auto& sub : folder.FTreeItems)
        count += partsBelow(*sub);
    return count;
}

TEST(BuiltInData, FirstStartUnpacksThe36PartsIntoTheirFolders)
{
    QTemporaryDir dir;
    const TExtractResult result =
        extractZipArchive(embeddedarchives::repositoryArchive(), dir.path());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // One less than the 39 entries, since the folder entry is not counted as written.
    EXPECT_EQ(result.written, 38);
    TTemplateRepository repository(
        QDir(dir.path()).filePath(QStringLiteral("repository")), nullptr,
        {[] { return std::make_unique<TKV_Path>(-1, 0xFF000000u, 0.1f, TStrokeDash::Solid, -1); },
         {}});
    repository.loadRepository();
    repository.loadRepositoryTree();
    // Asked after both loads, so that a problem from the parts or from the tree fails the test.
    EXPECT_TRUE(repository.takeProblems().isEmpty());
    ASSERT_EQ(repository.parts().size(), 36u);
    const TRepositoryTreeItem& root = repository.root();
    EXPECT_TRUE(root.FShapes.empty());
    ASSERT_EQ(root.FTreeItems.size(), 4u);
    struct Folder {
        const char* id;
        int parts;
    };
    // The counts are not meant to add up to 36: they make 55, because partsBelow counts a nested
    // folder's parts for the folders above it too.
    for (const Folder& f : {Folder{"{8799D1DF-5129-42A9-9673-0C0D46F81C82}", 10},
                            Folder{"{2AB4D730-B592-4640-8F68-952CFBE6BED0}", 8},
                            Folder{"{C66BDC6B-5091-47BE-AC26-9D3E41B31335}", 6},
                            Folder{"{9FAD8492-B9CE-470B-8224-3FE4B521450C}", 4},
                            Folder{"{A3B49CF4-19B4-4E58-BE20-355B76F5C40E}", 17},
                            Folder{"{7A088D31-0A73-4EEB-9D54-9EE015CA53A1}", 10}}) {
        const TRepositoryTreeItem* folder = root.findTreeItemByID(QLatin1String(f.id));
        // Asserted, as the folder is dereferenced next; a missing id ends the test and is named in
        // the message.
        ASSERT_NE(folder, nullptr) << f.id;
        EXPECT_EQ(partsBelow(*folder), f.parts) << f.id;
    }
    // Indexing the fourth top folder relies on the size asserted above.
    EXPECT_EQ(partsBelow(*root.FTreeItems[3]), 1);
    // Every part is an outline of its stated size; the ID-1 card is 85.6 x 53.98 mm.
    for (const auto& part : repository.parts()) {
        EXPECT_EQ(part->ShapeType(), QStringLiteral("OTHER"));
        if (part->Name().startsWith(QLatin1String("ID-1"))) {
            const TRectF box = part->getBoundary(false);
            EXPECT_NEAR(box.Right - box.Left, 85.6, 0.01);
            EXPECT_NEAR(box.Bottom - box.Top, 53.98, 0.01);
        }
    }
}

// Each part is its row's outline as closed figures, so that it can be filled: the first figure
// encloses the area of the measures, less a ring's hole, which is a second figure.
TEST(BuiltInData, EveryPartIsAClosedOutlineEnclosingItsArea)
{
    const TBuiltInTables tables = committedTables();
    QTemporaryDir dir;
    ASSERT_TRUE(extractZipArchive(embeddedarchives::repositoryArchive(), dir.path()).ok);
    TTemplateRepository repository(
        QDir(dir.path()).filePath(QStringLiteral("repository")), nullptr,
        {[] { return std::make_unique<TKV_Path>(-1, 0xFF000000u, 0.1f, TStrokeDash::Solid, -1); },
         {}});
    repository.loadRepository();
    // With equal numbers and the search by GUID below, a part without a row cannot go unnoticed as
    // long as the GUIDs differ.
    ASSERT_EQ(repository.parts().size(), tables.parts.size());
    // Shoelace formula: the cross products of neighbouring points sum to twice the signed area. A
    // 2 x 3 rectangle from the origin gives 0 + 6 + 6 + 0 = 12, so 6. The modulo closes the
    // figure, a repeated last point adds nothing, and abs makes the drawing direction irrelevant.
    const auto polygonArea = [](const QPolygonF& polygon) {
        double twice = 0;
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i];
            const QPointF b = polygon[(i + 1) % polygon.size()];
            twice += a.x() * b.y() - b.x() * a.y();
        }
        return std::abs(twice) / 2;
    };
    for (const TBuiltInPartRow& row : tables.parts) {
        SCOPED_TRACE(row.name.toStdString());
        // Matched by GUID, so the order in which the repository loads its parts does not matter.
        const auto part = std::find_if(
            repository.parts().begin(), repository.parts().end(),
            [&row](const auto& p) { return guidtext::toText(p->GUID()) == row.guid; });
        ASSERT_NE(part, repository.parts().end());
        EXPECT_TRUE((*part)->fillPath());
        // Flattened at a hundred units to the mm, fine enough for the curves' areas.
        const QList<QPolygonF> figures =
            (*part)->Data().toPainterPath().toSubpathPolygons(QTransform::fromScale(100, 100));
        const bool ring = row.outline == QLatin1String("ring");
        ASSERT_EQ(figures.size(), ring ? 2 : 1);
        const double pi = std::numbers::pi;
        const double w = row.width, h = row.height, r = row.cornerRadius, d = row.holeDiameter;
        // Rounding takes a square of side r less a quarter circle from each of four corners: 20 x
        // 10 with radius 2 leaves 200 - 3.43 = 196.57. Other outlines are ellipses, pi / 4 * w *
        // h; a ring of 30 x 30 with a hole of 20 gives pi / 4 * (900 - 400) = 392.7.
        const double expected = row.outline == QLatin1String("rect")
                                    ? w * h - (4 - pi) * r * r
                                    : pi / 4 * (w * h - (ring ? d * d : 0));
        // Scaling by 100 in both directions makes areas 10,000 times larger, hence the division.
        // Since polygonArea drops the sign, the hole has to be subtracted explicitly.
        const double enclosed =
            (polygonArea(figures[0]) - (ring ? polygonArea(figures[1]) : 0)) / 1e4;
        // The tolerance is relative, 0.2 percent of the area, because flattened curves deviate in
        // proportion to the part's size.
        EXPECT_NEAR(enclosed, expected, expected * 0.002);
    }
}

// The demo teaches a card holder as it is sewn: the card lies inside the leather with room for
// the stitching, and every hole lies inside the leather and outside the card.
TEST(BuiltInData, DemoCardHolderHoldsItsCardInsideTheStitching)
{
    QString error;
    const auto demo = readZipEntries(embeddedarchives::demoArchive(), 64 << 20, &error);
    ASSERT_TRUE(demo) << error.toStdString();
    // Both language editions go through the same checks; the trace names the one that failed.
    for (const char* name : {embeddedarchives::kDemoEnglish, embeddedarchives::kDemoJapanese}) {
        SCOPED_TRACE(name);
        const auto entry =
            std::find_if(demo->begin(), demo->end(), [name](const TZipEntry& e) {
                return e.name == QStringLiteral("demo/") + QLatin1String(name);
            });
        ASSERT_NE(entry, demo->end());
        TProjectContents contents;
        ASSERT_EQ(readProjectFile(entry->bytes, TDrawPen{}, contents), TProjectReadResult::Read);
        // A shape left out by the reader would be missing from the boxes below, so the project
        // must be read whole.
        ASSERT_TRUE(contents.LeftOut.isEmpty());
        // The leather is the outline of the cut lines; the card is the one template.
        std::optional<TRectF> leather;
        std::vector<TRectF> cards;
        std::vector<TRectF> holes;
        // Sorts the shapes' boxes by kind; other kinds are ignored. The first line sets the
        // leather's box and later ones widen it, which is why it starts out unset and not as an
        // empty box at the origin.
        for (const TProjectShapeRecord& record : contents.Shapes) {
            const TRectF box = record.Shape->getBoundary(false);
            if (record.Shape->is(TShapeKind::Line))
                leather = leather ? leather->united(box) : box;
            else if (record.Shape->is(TShapeKind::Other))
                cards.push_back(box);
            else if (record.Shape->is(TShapeKind::Hole))
                holes.push_back(box);
        }
        ASSERT_TRUE(leather);
        ASSERT_EQ(cards.size(), 1u);
        const TRectF card = cards.front();
        EXPECT_NEAR(card.width(), 85.6, 0.01);
        EXPECT_NEAR(card.height(), 53.98, 0.01);
        // Two opposite corners are enough, because the boxes are parallel to the axes.
        const auto inside = [](const TRectF& inner, const TRectF& outer) {
            return outer.contains(inner.topLeft()) && outer.contains(inner.bottomRight());
        };
        EXPECT_TRUE(inside(card, *leather));
        // Without this a demo that lost its holes would pass, as the loop would have nothing to
        // check.
        ASSERT_FALSE(holes.empty());
        for (const TRectF& hole : holes) {
            EXPECT_TRUE(inside(hole, *leather)) << hole.Left << ", " << hole.Top;
            EXPECT_FALSE(hole.touches(card)) << hole.Left << ", " << hole.Top;
        }
    }
}

} // namespace
