/*
 * Checks how groups of pricking irons are written to a file and read back, and what happens when
 * the file is missing, damaged or written in another encoding. Some tests save and load a library
 * directly. Others go through TPrickingIrons, which works on a whole folder: its load falls back
 * to the built-in set, makes a choice and keeps a copy of a file that did not read whole. Each
 * test gets its own temporary folder, and path() has to name the file that TPrickingIrons looks
 * for there.
 */
#include "drafting/irons/PrickingIronFile.h"
#include "common/TestSupport.h"
#include "drafting/irons/BuiltInPrickingIrons.h"
#include "drafting/irons/PrickingIrons.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PrickingIronFile : public ::testing::Test {
  protected:
    QString path() const
    {
        return QDir(folder.path()).filePath(QStringLiteral("prickingirons.kvdp"));
    }
    // Returns nothing because ASSERT_TRUE can only be used in a void function. A failed open
    // leaves this helper, not the test that called it.
    void write(const QByteArray& bytes) const
    {
        // The destructor closes the file when write returns, so the bytes are flushed before the
        // test loads them.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

TEST_F(PrickingIronFile, SavedFileIsOneEscapedLineWithBomAndMetaFirst)
{
    TPrickingIronLibrary library;
    createDefaultPrickingIrons(library, QStringLiteral("ja"));
    QString error;
    ASSERT_TRUE(savePrickingIrons(library, path(), &error)) << error.toStdString();
    const QByteArray bytes = testsupport::readFile(path());

    const QByteArray start =
        "\xEF\xBB\xBF{\"meta\":{\"file_type\":\"Tandrel_PrickingIronGroups\",\"version\":\"2.4.2\"}"
        ","
        "\"pricking_iron_groups\":[{\"iron\":{\"nm\":\"\\u83F1\\u76EE 3mm\",\"bt\":\"D\","
        "\"p\":\"3.0\",\"w\":\"0.60000002384185791\",\"h\":\"2.2000000476837158\",\"a\":\"32.0\"},"
        "\"blades\":[\"1\",\"2\",\"5\",\"10\"],\"system_iron\":true},";
    EXPECT_EQ(bytes.left(start.size()), start);
    EXPECT_TRUE(bytes.endsWith("}]}\r\n"));
    // Together with the ending checked above, a count of one means that the closing CRLF is the
    // only line break.
    EXPECT_EQ(bytes.count('\n'), 1);
    // Skips the three bytes of the byte order mark, which are themselves above 127. The cast to
    // uchar below matters where char is signed: a non-ASCII byte would be negative there and pass
    // the comparison.
    for (const char c : bytes.mid(3))
        EXPECT_TRUE(uchar(c) < 128) << "non-ASCII byte in the file";
}

TEST_F(PrickingIronFile, SaveThenLoadGivesTheSameGroupsBitForBit)
{
    TPrickingIronLibrary saved;
    createDefaultPrickingIrons(saved, QStringLiteral("ja"));
    // Built-in groups are all system groups, so one flag is cleared here. Otherwise a loader that
    // set the flag regardless of the file would pass.
    saved.groups()[3]->setIsSystemGroup(false);
    saved.groups()[3]->PrickingIron().setPitch(3.8499999f);
    ASSERT_TRUE(savePrickingIrons(saved, path(), nullptr));

    TPrickingIronLibrary loaded;
    QStringList problems;
    // The result is the number of groups loaded. The loop below indexes both libraries up to 14,
    // so a smaller number must end the test here.
    ASSERT_EQ(loadPrickingIrons(loaded, path(), &problems), 14);
    EXPECT_TRUE(problems.isEmpty());
    for (size_t i = 0; i < 14; ++i) {
        const TPrickingIronGroup& a = *saved.groups()[i];
        const TPrickingIronGroup& b = *loaded.groups()[i];
        EXPECT_EQ(b.PrickingIron().Name(), a.PrickingIron().Name());
        EXPECT_EQ(b.PrickingIron().BladeType(), a.PrickingIron().BladeType());
        EXPECT_EQ(b.PrickingIron().Pitch(), a.PrickingIron().Pitch());
        EXPECT_EQ(b.PrickingIron().Width(), a.PrickingIron().Width());
        EXPECT_EQ(b.PrickingIron().Height(), a.PrickingIron().Height());
        EXPECT_EQ(b.PrickingIron().Angle(), a.PrickingIron().Angle());
        EXPECT_EQ(b.AvailableBlades(), a.AvailableBlades());
        EXPECT_EQ(b.IsSystemGroup(), a.IsSystemGroup());
    }
    // Saving what was loaded writes the same bytes again.
    EXPECT_EQ(prickingIronFileBytes(loaded), prickingIronFileBytes(saved));
}

TEST_F(PrickingIronFile, TheByteOrderMarkSelectsTheEncoding)
{
    TPrickingIronLibrary saved;
    createDefaultPrickingIrons(saved, QStringLiteral("ja"));
    const QByteArray utf8 = prickingIronFileBytes(saved);
    // The same text as another program may write it: UTF-16 of either byte order, with its mark.
    const QString text = QString::fromUtf8(utf8.mid(3));
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "UTF-16BE" : "UTF-16LE");
        // The UTF-8 mark was cut off the text above, so the UTF-16 mark is the only one in the
        // file.
        write(testsupport::utf16WithMark(text, bigEndian));
        TPrickingIronLibrary loaded;
        QStringList problems;
        EXPECT_EQ(loadPrickingIrons(loaded, path(), &problems), 14);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        // The encoding that was read is not remembered: saving gives UTF-8 with its mark again,
        // byte for byte.
        EXPECT_EQ(prickingIronFileBytes(loaded), utf8);
    }
}

TEST_F(PrickingIronFile, UnreadableGroupIsSkippedAndTheOthersLoad)
{
    // Four entries, two of them readable. A has a decimal comma and neither blades nor a system
    // flag; Broken has no sizes; 7 is not an object; B gives its sizes as numbers instead of
    // strings. Each unreadable entry adds one problem.
    write(
        "{\"pricking_iron_groups\":["
        "{\"iron\":{\"nm\":\"A\",\"bt\":\"D\",\"p\":\"4,5\",\"w\":\"1\",\"h\":\"2\",\"a\":\"0\"}},"
        "{\"iron\":{\"nm\":\"Broken\",\"bt\":\"D\"}},"
        "7,"
        "{\"iron\":{\"nm\":\"B\",\"bt\":\"R\",\"p\":3,\"w\":1,\"h\":1,\"a\":0},\"blades\":[\"2\"],"
        "\"system_iron\":true}]}");
    TPrickingIronLibrary library;
    QStringList problems;
    EXPECT_EQ(loadPrickingIrons(library, path(), &problems), 2);
    EXPECT_EQ(problems.size(), 2);
    ASSERT_EQ(library.groups().size(), 2u);
    EXPECT_EQ(library.groups()[0]->PrickingIron().Pitch(), 4.5f);
    EXPECT_FALSE(library.groups()[0]->IsSystemGroup());
    // The file lists only 2 blades for B. The count 1 is there as well after loading, so a single
    // blade can be chosen.
    EXPECT_EQ(library.groups()[1]->AvailableBlades(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(library.groups()[1]->IsSystemGroup());
}

TEST_F(PrickingIronFile, FilesThatGiveNoGroupLeadToTheBuiltInSet)
{
    struct TCase {
        const char* what;
        std::optional<QByteArray> bytes; // none: no file
        bool reportsProblem;
    };
    // A missing file and a well-formed file with an empty array are normal and report nothing. The
    // other cases hold content that could not be used, which has to be reported, although the
    // built-in set is loaded either way.
    const TCase cases[] = {
        {"missing file", std::nullopt, false},
        {"empty file", QByteArray(), true},
        {"garbage", QByteArray("\x01\x02not json at all"), true},
        {"array root", QByteArray("[1,2]"), true},
        {"no group array", QByteArray("{\"meta\":{}}"), true},
        {"empty group array", QByteArray("\xEF\xBB\xBF{\"pricking_iron_groups\":[]}\r\n"), false},
        {"only broken groups", QByteArray("{\"pricking_iron_groups\":[{},{\"iron\":1}]}"), true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so the file of the case before has to go first.
        QFile::remove(path());
        if (c.bytes)
            write(*c.bytes);
        TPrickingIrons irons;
        QStringList problems;
        irons.load(folder.path(), QStringLiteral("en"), &problems);
        EXPECT_EQ(irons.library().groups().size(), 14u);
        EXPECT_EQ(!problems.isEmpty(), c.reportsProblem);
        ASSERT_NE(irons.choice().iron(), nullptr);
        EXPECT_EQ(irons.choice().iron()->Name(), QStringLiteral("Diamond 4mm"));
    }
}

TEST_F(PrickingIronFile, AFileThatDidNotReadWholeIsKeptBesideBeforeTheSaveReplacesIt)
{
    const QByteArray bytes("{\"pricking_iron_groups\":[{\"iron\":{\"nm\":\"Mine\"}}]}");
    write(bytes);
    TPrickingIrons irons;
    QStringList problems;
    irons.load(folder.path(), QStringLiteral("en"), &problems);
    // At least two entries: one for the group without its values and, as the last one, the message
    // that names the copy.
    ASSERT_GE(problems.size(), 2);
    // The end of the copy's name is not fixed, so the copy is searched for by pattern.
    const QStringList copies =
        QDir(folder.path()).entryList({QStringLiteral("prickingirons.kvdp.unread-*")});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(problems.last().contains(copies.front()));
    EXPECT_EQ(testsupport::readFile(QDir(folder.path()).filePath(copies.front())), bytes);

    // A second start with a file that reads whole keeps no copy.
    ASSERT_TRUE(irons.save(folder.path(), nullptr));
    TPrickingIrons again;
    problems.clear();
    again.load(folder.path(), QStringLiteral("en"), &problems);
    EXPECT_TRUE(problems.isEmpty());
    // The one copy still there is from the first load. The save put a readable file in place of
    // the broken one, so the second load had nothing to keep.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("prickingirons.kvdp.unread-*")}).size(),
              1);
}

TEST_F(PrickingIronFile, LoadedGroupsAreKeptInsteadOfTheBuiltInSet)
{
    write("{\"pricking_iron_groups\":[{\"iron\":{\"nm\":\"Mine\",\"bt\":\"F\",\"p\":\"2.7\","
          "\"w\":\"1\",\"h\":\"2\",\"a\":\"45\"},\"blades\":[\"6\"]}]}");
    TPrickingIrons irons;
    irons.load(folder.path(), QStringLiteral("en"), nullptr);
    ASSERT_EQ(irons.library().groups().size(), 1u);
    // No 4 mm diamond iron: the first group's iron is chosen so that the tool has one.
    ASSERT_NE(irons.choice().iron(), nullptr);
    EXPECT_EQ(irons.choice().iron()->Name(), QStringLiteral("Mine"));
    // One blade is chosen although the file lists only 6.
    EXPECT_EQ(irons.choice().numOfBlades(), 1);

    QString error;
    ASSERT_TRUE(irons.save(folder.path(), &error));
    EXPECT_TRUE(testsupport::readFile(path()).contains("\"nm\":\"Mine\""));
}

TEST_F(PrickingIronFile, SaveIntoAMissingFolderFailsWithAReason)
{
    TPrickingIronLibrary library;
    QString error;
    // The folders no/such do not exist, and saving does not create them.
    EXPECT_FALSE(
        savePrickingIrons(library, QDir(folder.path()).filePath("no/such/x.kvdp"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
