// Letter-stamp files written by other programs: the byte-order mark selects the encoding.
#include "common/TestSupport.h"
#include "generators/letterstamps/LetterStampPlanner.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The é lies outside ASCII, so a wrong encoding or byte order would show in the names and letters.
// Sizes such as 6.5 and 4.5 are exact in binary and can be compared for equality.
TEST(LetterStampEncoding, AFileInUtf16WithItsMarkLoadsItsSets)
{
    // As an editor saves it: the letters as they are, not escaped.
    const QString text = QStringLiteral(
        "{\"letter_height\":6.5,\"gap\":1,\"font_sets\":[{\"name\":\"Cursive é\",\"font_face\":"
        "\"Arial\",\"stamps\":[{\"lt\":\"é\",\"w\":4.5,\"q\":2}]},{\"name\":\"Block\"}]}\r\n");
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("vure_fontsets.kvls"));
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "UTF-16BE" : "UTF-16LE");
        // The second pass overwrites the first one's file under the same name.
        ASSERT_TRUE(
            writeFileAtomically(path, testsupport::utf16WithMark(text, bigEndian), nullptr));
        // A new planner per byte order: loading skips sets whose names are already known, so a
        // reused one could pass on the sets of the first round.
        TLetterStampPlanner planner;
        ASSERT_TRUE(planner.loadAllFontSets(path));
        EXPECT_EQ(planner.LetterHeight(), 6.5);
        EXPECT_EQ(planner.LineGap(), 1.0);
        ASSERT_EQ(planner.sets().size(), 2u);
        EXPECT_EQ(planner.sets()[0].FName, QStringLiteral("Cursive é"));
        ASSERT_EQ(planner.sets()[0].FLetterStamps.size(), 1u);
        EXPECT_EQ(planner.sets()[0].FLetterStamps[0].FLetter, QStringLiteral("é"));
        EXPECT_EQ(planner.sets()[0].FLetterStamps[0].FWidth, 4.5f);
        EXPECT_EQ(planner.sets()[1].FName, QStringLiteral("Block"));
    }
}

} // namespace
