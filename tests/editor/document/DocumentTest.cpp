/*
 * Checks how a document numbers its shapes, finds them by id, builds its caption and keeps its
 * changed flag with the time of the last change. Drawings come in through a TDocumentReplace in a
 * block of its own, because the end of the block finishes the load before the document is asked
 * again.
 */
#include "editor/document/Document.h"

#include "editor/document/DocumentReplace.h"
#include "platform/Clock.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TKV_Path> makeShape(int id)
{
    return std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, id);
}

} // namespace

// Shapes and groups draw from one counter; a new project starts it over and a load continues it
// above the largest id found.
TEST(DocumentIds, ShapesAndGroupsShareOneGrowingCounter)
{
    TDocument doc;
    EXPECT_EQ(doc.LastID(), 0);
    const int first = doc.getNewID();
    const int group = doc.getNewID();
    const int second = doc.getNewID();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(group, 2);
    EXPECT_EQ(second, 3);

    // Loading a drawing whose largest id is 41, then an empty one.
    {
        TDocumentReplace load(doc, TDocumentReplace::open());
        load.drawing().add(makeShape(41), 0);
        // Goes before the end of the block: the largest id is 41, so the next one is 42, although
        // only 3 had been handed out.
        load.renumber();
    }
    EXPECT_EQ(doc.getNewID(), 42);
    {
        TDocumentReplace load(doc, TDocumentReplace::open());
        load.renumber();
    }
    EXPECT_EQ(doc.getNewID(), 1);
}

TEST(DocumentIds, FindsShapesOfTheDrawingById)
{
    TDocument doc;
    EXPECT_EQ(doc.findShapeByID(1), nullptr);
    {
        TDocumentReplace load(doc, TDocumentReplace::open());
        load.drawing().add(makeShape(7), 0);
        load.drawing().add(makeShape(3), 0);
    }
    ASSERT_NE(doc.findShapeByID(3), nullptr);
    EXPECT_EQ(doc.findShapeByID(3)->ID(), 3);
    // Shape 7 was added first and stands at position 0, so the lookup follows neither position nor
    // rising ids.
    EXPECT_EQ(doc.findShapeByID(7), doc.PathList().at(0));
    EXPECT_EQ(doc.findShapeByID(4), nullptr);
}

TEST(DocumentCaption, NamesTheFileWithoutItsFolders)
{
    // Both kinds of slash end a folder, even mixed in one path. A path ending in a slash leaves no
    // name and gives the same caption as an empty one.
    const struct {
        const char* fileName;
        const char* caption;
    } cases[] = {
        {"", "Tandrel ver2.4.2"},
        {"wallet.kvd", "wallet.kvd - Tandrel ver2.4.2"},
        {"/home/ann/patterns/wallet.kvd", "wallet.kvd - Tandrel ver2.4.2"},
        {"C:\\Users\\ann\\wallet.kvd", "wallet.kvd - Tandrel ver2.4.2"},
        {"D:\\shared/patterns\\card holder.kvd", "card holder.kvd - Tandrel ver2.4.2"},
        {"/home/ann/patterns/", "Tandrel ver2.4.2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDocument::captionFor(QString::fromUtf8(c.fileName)),
                  QString::fromUtf8(c.caption))
            << c.fileName;
}

TEST(DocumentChangedFlag, MarkingChangedStampsTheTimeAndClearingKeepsIt)
{
    TManualClock clock;
    TDocument doc;
    EXPECT_FALSE(doc.IsChanged());

    clock.advanceMs(5000);
    doc.setChanged(true);
    EXPECT_TRUE(doc.IsChanged());
    const QDateTime stamped = doc.PathList().LastChangeTime();
    EXPECT_EQ(stamped, TClock::now());

    // The clock moves on first, so that a second stamp would show as a time 5 s later.
    clock.advanceMs(5000);
    doc.setChanged(false);
    EXPECT_FALSE(doc.IsChanged());
    EXPECT_EQ(doc.PathList().LastChangeTime(), stamped);
}
