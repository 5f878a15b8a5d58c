/*
 * Checks letter stamp sets on their way from the bytes of a file to lines in the drawing. The
 * plain tests take the usage report, the file reader and writer, the grid conversion and the
 * planner one at a time. The command tests open the planner through a fake dialog whose script
 * works on it while it is shown. The reader turns a file into named sets and a save writes those
 * sets back, so many tests ask what becomes of content the reader could not use. A sets file has
 * to be in the editor's data folder before the command runs, because it is read on opening.
 */
#include "generators/GeneratorFixture.h"

#include "common/TestSupport.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/settings/AppDataFolders.h"
#include "generators/letterstamps/LetterStampCommand.h"
#include "model/shape/KV_Path.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

namespace {

// A is 5 wide with one stamp in stock, B is 4 wide with five; the totals in the tests below rest
// on these numbers. The font face keeps its default.
TLS_FontSet exampleSet()
{
    TLS_FontSet set;
    set.FName = QStringLiteral("Set1");
    set.FLetterStamps = {{QStringLiteral("A"), 5, 1, 0}, {QStringLiteral("B"), 4, 5, 0}};
    return set;
}

TEST(LetterStampUsage, reportOfTheExample)
{
    TLS_FontSet set = exampleSet();
    // AB is 5 + 4 = 9 wide and ABA is 5 + 4 + 5 = 14, and the frame takes the wider line. Its
    // height is two lines of 7 and one gap of 2, together 16. Three A are needed and one is in
    // stock, hence (-2); two of the five B are enough, so no shortage is printed.
    const TStampUsage usage =
        calculateStampUsage(set, {QStringLiteral("AB"), QStringLiteral("ABA")}, 7, 2);
    const QStringList expected = {QStringLiteral("<LINE #1>"),
                                  QStringLiteral("# of letters=2"),
                                  QStringLiteral("Total: 9.00mm"),
                                  QString(),
                                  QStringLiteral("<LINE #2>"),
                                  QStringLiteral("# of letters=3"),
                                  QStringLiteral("Total: 14.00mm"),
                                  QString(),
                                  QStringLiteral("---------------------------------"),
                                  QStringLiteral("Size: 14.00mm x 16.00mm"),
                                  QStringLiteral("[A]=3 (-2)"),
                                  QStringLiteral("[B]=2")};
    EXPECT_EQ(usage.report, expected);
    EXPECT_EQ(usage.frameWidth, 14);
    EXPECT_EQ(usage.frameHeight, 16);
}

TEST(LetterStampUsage, unknownLettersEmptyLinesAndTheSpaceStamp)
{
    TLS_FontSet set = exampleSet();
    // The blank between A and x is treated as a letter and reported as long as the set has no
    // stamp for it. The empty line in the middle adds neither height nor gap.
    TStampUsage usage =
        calculateStampUsage(set, {QStringLiteral("A x"), QString(), QStringLiteral("B")}, 7, 2);
    EXPECT_TRUE(usage.report.contains(QStringLiteral("Letter   is not registered.")));
    EXPECT_TRUE(usage.report.contains(QStringLiteral("Letter x is not registered.")));
    // Two lines count for the height: 2 * 7 + 2.
    EXPECT_EQ(usage.frameHeight, 16);

    // With a stamp for the blank its width counts as well: 5 + 3 + 5 = 13.
    set.FLetterStamps.push_back({QStringLiteral(" "), 3, 5, 0});
    usage = calculateStampUsage(set, {QStringLiteral("A A")}, 7, 2);
    EXPECT_EQ(usage.frameWidth, 13);
    EXPECT_TRUE(usage.report.contains(QStringLiteral("[SPACE]=1")));

    // No letter of this line is in the set, so the line adds no height either: the frame is 0 by
    // 0, not 0 by 7.
    usage = calculateStampUsage(set, {QStringLiteral("xyz")}, 7, 2);
    EXPECT_TRUE(usage.report.contains(QStringLiteral("Size: 0.00mm x 0.00mm")));
    EXPECT_EQ(usage.frameWidth, 0);
    EXPECT_EQ(usage.frameHeight, 0);
}

TEST(LetterStampFile, writesTheExactBytesAndReadsThemBack)
{
    TLetterStampFile file;
    file.letterHeight = 7;
    file.gap = 2.5;
    file.sets.push_back(exampleSet());
    // A letter outside ASCII and a width with a fraction: the first is written as an escape, the
    // second with its decimals, while whole numbers are written without any.
    file.sets[0].FLetterStamps.push_back({QString(QChar(0xE9)), 4.5f, 2, 0});
    const QByteArray bytes = writeLetterStampFile(file);
    // Compared byte for byte, so the UTF-8 mark, the order of the keys, the number format and the
    // closing line break all belong to what is tested. The fourth value of a stamp does not appear
    // in the file.
    EXPECT_EQ(bytes,
              QByteArray("\xEF\xBB\xBF{\"letter_height\":7,\"gap\":2.5,\"font_sets\":[{\"name\":"
                         "\"Set1\",\"font_face\":\"Arial\",\"stamps\":[{\"lt\":\"A\",\"w\":5,"
                         "\"q\":1},{\"lt\":\"B\",\"w\":4,\"q\":5},{\"lt\":\"\\u00E9\",\"w\":4.5,"
                         "\"q\":2}]}]}\r\n"));
    const std::optional<TLetterStampFile> back = readLetterStampFile(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gap, 2.5);
    ASSERT_EQ(back->sets.size(), 1u);
    ASSERT_EQ(back->sets[0].FLetterStamps.size(), 3u);
    EXPECT_EQ(back->sets[0].FLetterStamps[2].FLetter, QString(QChar(0xE9)));
    EXPECT_EQ(back->sets[0].FLetterStamps[2].FWidth, 4.5f);
}

TEST(LetterStampFile, readsWhatItCanAndRejectsWhatIsNoObject)
{
    // The top level has to be an object; a list is valid JSON and is still refused.
    EXPECT_FALSE(readLetterStampFile("[1,2]"));
    EXPECT_FALSE(readLetterStampFile("not json"));
    // Null counts as missing, so the height becomes 7, and the absent gap becomes 0. The entry 3
    // among the sets, the entry 7 among the stamps and the stamp without a letter are left out
    // while the rest is kept. Q has neither width nor quantity and gets 5 for both.
    const std::optional<TLetterStampFile> file = readLetterStampFile(
        "{\"letter_height\":null,\"font_sets\":[3,{\"stamps\":[]},{\"name\":\"N\",\"stamps\":"
        "[{\"lt\":\"Q\"},7,{\"w\":2}]}]}");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->letterHeight, 7);
    EXPECT_EQ(file->gap, 0);
    // The set without a name is kept under one.
    ASSERT_EQ(file->sets.size(), 2u);
    EXPECT_EQ(file->sets[0].FName, QStringLiteral("Font set 1"));
    EXPECT_EQ(file->sets[1].FFontFace, QStringLiteral("Arial"));
    ASSERT_EQ(file->sets[1].FLetterStamps.size(), 1u);
    EXPECT_EQ(file->sets[1].FLetterStamps[0].FWidth, 5.0f);
    EXPECT_EQ(file->sets[1].FLetterStamps[0].FQuantity, 5);
}

// A value that is there but cannot be read is named, with what takes its place; a missing value
// takes its default without a word, and a file the program wrote reads without any.
TEST(LetterStampFile, namesEveryValueItCannotRead)
{
    // One unreadable value per case, going down from the top level to the sets and then to the
    // stamps. The expected text is compared as a part of the message, which says where the value
    // stands and what was found there.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"letter_height":"7,5"})", "The stamp height \"7,5\" is not a number; 7 is used."},
        {R"({"gap":true})", "The gap between lines true is not a number; 0 is used."},
        {R"({"font_sets":{"name":"S"}})", "The font sets are a group of values, not a list"},
        {R"({"font_sets":[{"name":"S"},"T"]})", "Set number 2 is \"T\", not a font set"},
        {R"({"font_sets":[{"name":7}]})", "Set number 1: the name 7 is not a text"},
        {R"({"font_sets":[{"name":"S","font_face":[]}]})",
         "Set \"S\": the font name a list is not a text; \"Arial\" is used."},
        {R"({"font_sets":[{"name":"S","stamps":"A"}]})", "Set \"S\": the stamps are \"A\""},
        {R"({"font_sets":[{"name":"S","stamps":[{"lt":"A"},3]}]})",
         "Set \"S\", stamp number 2 is 3, not a stamp; it is left out."},
        {R"({"font_sets":[{"name":"S","stamps":[{"w":4,"q":2}]}]})",
         "Set \"S\", stamp number 1 has no letter; it is left out."},
        {R"({"font_sets":[{"name":"S","stamps":[{"lt":"","w":4}]}]})",
         "Set \"S\", stamp number 1: the letter \"\" is not a letter"},
        {R"({"font_sets":[{"name":"S","stamps":[{"lt":"A","w":"4,0","q":1}]}]})",
         "Set \"S\", stamp \"A\": the width \"4,0\" is not a number; 5 is used."},
        {R"({"font_sets":[{"name":"S","stamps":[{"lt":"A","w":4,"q":2.5}]}]})",
         "Set \"S\", stamp \"A\": the quantity 2.5 is not a whole number; 5 is used."},
    };
    for (const auto& [json, expected] : cases) {
        const std::optional<TLetterStampFile> file = readLetterStampFile(json);
        ASSERT_TRUE(file) << json;
        // Without a line break there is a single message, so one bad value is not reported twice
        // and the absent values beside it are not mentioned.
        EXPECT_EQ(file->unreadValues.count(u'\n'), 0) << json;
        EXPECT_TRUE(file->unreadValues.contains(QString::fromUtf8(expected)))
            << json << " gave: " << file->unreadValues.toStdString();
    }

    // The set without a name, the null width and the absent quantities all take their defaults in
    // silence, because nothing unreadable stood in their place.
    const std::optional<TLetterStampFile> quiet = readLetterStampFile(
        R"({"letter_height":null,"font_sets":[{"stamps":[{"lt":"A","w":null},{"lt":"B"}]}]})");
    ASSERT_TRUE(quiet);
    EXPECT_TRUE(quiet->unreadValues.isEmpty()) << quiet->unreadValues.toStdString();
    TLetterStampFile written;
    written.sets.push_back(exampleSet());
    EXPECT_TRUE(readLetterStampFile(writeLetterStampFile(written))->unreadValues.isEmpty());

    // However many, the report stays short.
    QByteArray many = R"({"font_sets":[{"name":"S","stamps":[)";
    // Each of the 5000 stamps has an unreadable width. Ten are named and a last line sums up the
    // other 4990, which makes eleven lines with ten breaks between them.
    for (int i = 0; i < 5000; ++i)
        many += QByteArray(i ? "," : "") + R"({"lt":"A","w":"x"})";
    many += "]}]}";
    const QString report = readLetterStampFile(many)->unreadValues;
    EXPECT_EQ(report.count(u'\n'), 10);
    EXPECT_TRUE(report.endsWith(QStringLiteral("... and 4990 more."))) << report.toStdString();
}

// Sets without a name, or with a name the file repeats, are kept under names of their own, so the
// next save writes every set back; an import of the same file adds nothing again.
TEST(LetterStampFile, keepsEverySetUnderANameOfItsOwn)
{
    const std::optional<TLetterStampFile> file = readLetterStampFile(
        "{\"font_sets\":[{\"name\":\"X\",\"stamps\":[{\"lt\":\"A\"}]},{\"stamps\":[]},"
        "{\"name\":\"X\",\"stamps\":[{\"lt\":\"B\"}]},{\"name\":7},{\"name\":\"X (2)\"},"
        "{\"name\":\"Font set 1\"},{\"name\":\"X\"}]}");
    ASSERT_TRUE(file);
    QStringList names;
    for (const TLS_FontSet& set : file->sets)
        names << set.FName;
    // Names the file gives are reserved before new ones are made up, even if they come later. The
    // first X keeps its name; the second cannot become X (2), which the fifth set holds, so it
    // gets X (3), and the last gets X (4). The set without a name passes over Font set 1 for the
    // same reason and becomes Font set 2, and the name 7, being no text, gives way to Font set 3.
    EXPECT_EQ(names, (QStringList{"X", "Font set 2", "X (3)", "Font set 3", "X (2)", "Font set 1",
                                  "X (4)"}));
    EXPECT_EQ(file->sets[2].FLetterStamps.at(0).FLetter, QStringLiteral("B"));

    // Once they are unique, the names go through a save and a load unchanged.
    const std::optional<TLetterStampFile> back = readLetterStampFile(writeLetterStampFile(*file));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->sets.size(), file->sets.size());
    for (size_t i = 0; i < back->sets.size(); ++i)
        EXPECT_EQ(back->sets[i].FName, file->sets[i].FName);

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("sets.kvls"));
    ASSERT_TRUE(writeFileAtomically(path, writeLetterStampFile(*file), nullptr));
    TLetterStampPlanner planner;
    ASSERT_TRUE(planner.loadAllFontSets(path));
    // The second load finds all the names taken and adds nothing, yet it still reports success.
    ASSERT_TRUE(planner.loadAllFontSets(path));
    EXPECT_EQ(planner.sets().size(), file->sets.size());
}

TEST(LetterStampGrid, rowsBecomeStampsOnlyWhenEveryCellReads)
{
    QString error;
    // The cells stand in the order letter, quantity, width. Abc is cut to its first letter, and
    // SPACE becomes a blank. The row without a letter is passed over, so its unreadable x and y
    // raise no error. The second A is dropped in favour of the first, which leaves two stamps from
    // four rows.
    const auto stamps =
        stampsFromGrid({{QStringLiteral("Abc"), QStringLiteral("2"), QStringLiteral("4.5")},
                        {QString(), QStringLiteral("x"), QStringLiteral("y")},
                        {QStringLiteral("SPACE"), QStringLiteral("1"), QStringLiteral("3")},
                        {QStringLiteral("A"), QStringLiteral("9"), QStringLiteral("9")}},
                       &error);
    ASSERT_TRUE(stamps);
    ASSERT_EQ(stamps->size(), 2u);
    EXPECT_EQ((*stamps)[0].FLetter, QStringLiteral("A"));
    EXPECT_EQ((*stamps)[0].FQuantity, 2);
    EXPECT_EQ((*stamps)[1].FLetter, QStringLiteral(" "));

    // A quantity has to be a whole number and a width a finite one, so inf is refused just like
    // abc.
    for (const auto& bad : {std::pair{"1.5", "3"}, std::pair{"2", "abc"}, std::pair{"2", "inf"}}) {
        error.clear();
        EXPECT_FALSE(
            stampsFromGrid({{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("3")},
                            {QStringLiteral("B"), QString::fromLatin1(bad.first),
                             QString::fromLatin1(bad.second)}},
                           &error));
        // The message counts rows from 1, and the bad second row rejects the whole grid although
        // the first row reads well.
        EXPECT_TRUE(error.startsWith(QStringLiteral("Row 2"))) << error.toStdString();
    }

    TLetterStampPlanner planner;
    const int index = planner.addFontSet(QStringLiteral("S"));
    ASSERT_TRUE(planner.setStampsFromGrid(
        index, QStringLiteral("Arial"),
        {{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("3")}}, &error));
    // A grid that fails changes nothing in the set: neither the stamp B nor the font face Other is
    // taken over, and the values from the successful call before remain.
    EXPECT_FALSE(planner.setStampsFromGrid(
        index, QStringLiteral("Other"),
        {{QStringLiteral("B"), QStringLiteral("x"), QStringLiteral("3")}}, &error));
    ASSERT_EQ(planner.sets()[0].FLetterStamps.size(), 1u);
    EXPECT_EQ(planner.sets()[0].FFontFace, QStringLiteral("Arial"));
    // The grid shows the space stamp as "SPACE" again.
    TLS_FontSet spaced;
    spaced.FLetterStamps.push_back({QStringLiteral(" "), 3, 1, 0});
    EXPECT_EQ(gridRowsOf(spaced)[0].letter, QStringLiteral("SPACE"));
    EXPECT_EQ(defaultGridLetters().size(), 94);
}

TEST(LetterStampPlannerTest, namesStayUniqueAndImportSkipsKnownSets)
{
    QTemporaryDir folder;
    TLetterStampPlanner planner;
    planner.setAppDataPath(folder.path());
    // The result is the index of the new set, or -1 when the name is taken or empty.
    EXPECT_EQ(planner.addFontSet(QStringLiteral("One")), 0);
    EXPECT_EQ(planner.addFontSet(QStringLiteral("One")), -1);
    EXPECT_EQ(planner.addFontSet(QString()), -1);
    EXPECT_EQ(planner.addFontSet(QStringLiteral("Two")), 1);
    EXPECT_FALSE(planner.renameFontSet(1, QStringLiteral("One")));
    EXPECT_TRUE(planner.renameFontSet(1, QStringLiteral("Three")));
    // The gap is saved together with the sets, so an import brings it along.
    planner.setLineGap(2.5);
    const QString exported = QDir(folder.path()).filePath(QStringLiteral("export.kvls"));
    ASSERT_TRUE(planner.saveAllFontSets(exported, nullptr));

    TLetterStampPlanner other;
    // This name is also in the exported file, so the import skips that set and adds Three alone,
    // at index 1.
    other.addFontSet(QStringLiteral("One"));
    ASSERT_TRUE(other.loadAllFontSets(exported));
    ASSERT_EQ(other.sets().size(), 2u);
    EXPECT_EQ(other.sets()[1].FName, QStringLiteral("Three"));
    EXPECT_EQ(other.LineGap(), 2.5);
    // A missing file or one that is no object loads nothing.
    EXPECT_FALSE(other.loadAllFontSets(QDir(folder.path()).filePath(QStringLiteral("none"))));
    QString error;
    ASSERT_TRUE(writeFileAtomically(exported, "[]", &error));
    EXPECT_FALSE(other.loadAllFontSets(exported));
    // The failed loads have left the sets from before in place.
    EXPECT_EQ(other.sets().size(), 2u);
}

// The script acts as the user while the dialog is shown. It works on the planner the command
// passed in, so the command sees what the script has set when execute returns.
class FakeLetterStampDialog : public ILetterStampDialog {
  public:
    std::function<void(TLetterStampPlanner&)> script = [](TLetterStampPlanner&) {};
    void execute(TLetterStampPlanner& planner) override { script(planner); }
};

class LetterStampCommandTest : public GeneratorFixture {
  protected:
    // Connected before the test body runs, so the command finds this dialog when it opens one.
    LetterStampCommandTest() { editor().Dialogs().connect<ILetterStampDialog>(&m_dialog); }
    FakeLetterStampDialog m_dialog;
};

TEST_F(LetterStampCommandTest, createFrameAddsAGroupedRectangleAtTheMouse)
{
    m_dialog.script = [](TLetterStampPlanner& planner) {
        // The frame gets its size from the calculation, so the set, the height and the gap come
        // first. The line break at the end of the text opens an empty line that does not count,
        // and the size is again 14 by 16.
        const int index = planner.addFontSet(QStringLiteral("S"));
        planner.set(index)->FLetterStamps = exampleSet().FLetterStamps;
        planner.setLetterHeight(7);
        planner.setLineGap(2);
        planner.calculate(index, QStringLiteral("AB\nABA\n"));
        planner.setFrameCreate(true);
    };
    // Has to be set before the command runs, since the frame is placed at the last mouse position.
    editor().Mouse().setLastMousePos({100, 100});
    m_generators.LetterStamps().actLetterStampSimulatorExecute(editor());
    const auto sides = shapes();
    ASSERT_EQ(sides.size(), 4u);
    // The mouse position is in screen units and the shapes are in drawing units, so it is
    // converted before comparing. The first side starts at that point, and the second ends at the
    // opposite corner, 14 and 16 away.
    const TPointF m = editor().View().screenToReal({100, 100}, false);
    EXPECT_TRUE(isNearPoint(sides[0]->StartPt(), m));
    EXPECT_TRUE(isNearPoint(sides[1]->EndPt(), m + TPointF{14, 16}));
    for (const TKV_Path* side : sides) {
        EXPECT_TRUE(side->Selected());
        EXPECT_EQ(side->GroupID(), sides[0]->GroupID());
    }
    EXPECT_NE(sides[0]->GroupID(), 0);
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(LetterStampCommandTest, aFrameOfNoSizeAddsNothing)
{
    m_dialog.script = [](TLetterStampPlanner& planner) {
        const int index = planner.addFontSet(QStringLiteral("S"));
        // None of these letters is registered, so the size is 0 by 0. The request for a frame then
        // leads to no shape and no undo step.
        planner.calculate(index, QStringLiteral("xyz"));
        planner.setFrameCreate(true);
    };
    m_generators.LetterStamps().actLetterStampSimulatorExecute(editor());
    EXPECT_EQ(drawing().Count(), 0);
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(LetterStampCommandTest, setsComeFromTheDataFolderFileAtEveryOpening)
{
    TLetterStampFile file;
    file.sets.push_back(exampleSet());
    const QString path =
        QDir(editor().Folders().FAppDataPath).filePath(TLetterStampPlanner::kFileName);
    ASSERT_TRUE(writeFileAtomically(path, writeLetterStampFile(file), nullptr));
    std::vector<QString> seen;
    // Collects the names over both openings. One Set1 per opening means that the second neither
    // loses the set nor shows it twice.
    m_dialog.script = [&seen](TLetterStampPlanner& planner) {
        for (const TLS_FontSet& set : planner.sets())
            seen.push_back(set.FName);
    };
    m_generators.LetterStamps().actLetterStampSimulatorExecute(editor());
    m_generators.LetterStamps().actLetterStampSimulatorExecute(editor());
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("Set1"), QStringLiteral("Set1")}));
}

// A sets file that does not load is kept before anything writes over it: a copy of its bytes is
// made beside it, or, when none can be made, the file is never written; the user is told once.
TEST_F(LetterStampCommandTest, aDamagedSetsFileIsKeptAndToldOnce)
{
    TLetterStampFile sets;
    sets.sets.push_back(exampleSet());
    const QByteArray good = writeLetterStampFile(sets);
    QByteArray invalidUtf8 = good;
    // The byte 0xFF cannot occur in UTF-8, so the text does not decode although the JSON around it
    // is whole.
    invalidUtf8[invalidUtf8.indexOf("Set1")] = '\xFF';
    QByteArray large = good;
    large.insert(1, "\"pad\":\"" + QByteArray(17 * 1024 * 1024, ' ') + "\",");
    const QString path =
        QDir(editor().Folders().FAppDataPath).filePath(TLetterStampPlanner::kFileName);
    // The function make puts the damaged file in place. The flag copied says whether a copy beside
    // it is expected, and with that whether a save may write the file.
    struct TCase {
        const char* name;
        std::function<void()> make;
        bool copied;
    };
    // Chopping 6 bytes takes away the line break and the four closing brackets. Reading /dev/zero
    // never reaches an end, and opening a pipe that has no writer blocks, so code that simply read
    // them would hang here. Neither is a regular file, and no copy of them is expected.
    const TCase cases[] = {
        {"truncated", [&] { ASSERT_TRUE(writeFileAtomically(path, good.chopped(6), nullptr)); },
         true},
        {"invalid UTF-8", [&] { ASSERT_TRUE(writeFileAtomically(path, invalidUtf8, nullptr)); },
         true},
        {"over the size limit", [&] { ASSERT_TRUE(writeFileAtomically(path, large, nullptr)); },
         true},
        {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link("/dev/zero", path)); }, false},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before has left. For the link this removes the link itself, not the
        // device it points to.
        for (const QString& name : {path, path + ".damaged"})
            QFile::remove(name);
        c.make();
        // Read for regular files alone, because reading the link or the pipe here would not come
        // to an end.
        const QByteArray bytes =
            QFileInfo(path).isFile() ? testsupport::readFile(path) : QByteArray();
        // Each showing adds a set and saves, as Save in the dialog does.
        bool saved = false;
        m_dialog.script = [&saved](TLetterStampPlanner& planner) {
            // Nothing of a file that failed to load is shown, so the planner opens without sets.
            EXPECT_TRUE(planner.sets().empty());
            planner.addFontSet(QStringLiteral("New"));
            saved = planner.saveAllFontSets(planner.filename(), nullptr);
        };
        // Emptied per case, so the count below covers this showing alone.
        host().messages.clear();
        m_generators.LetterStamps().actLetterStampSimulatorExecute(editor());
        ASSERT_EQ(host().messages.size(), 1);
        EXPECT_TRUE(host().messages[0].contains(c.copied ? "A copy of the file was kept"
                                                         : "No copy of it could be made"))
            << host().messages[0].toStdString();
        // In these cases a save goes through exactly when the old bytes have been kept in a copy.
        EXPECT_EQ(saved, c.copied);
        if (c.copied) {
            // The copy holds the damaged bytes unchanged, while the file itself now has the newly
            // saved set and can be read again.
            EXPECT_EQ(testsupport::readFile(path + ".damaged"), bytes);
            EXPECT_TRUE(readLetterStampFile(testsupport::readFile(path)));
        } else {
            EXPECT_FALSE(QFileInfo::exists(path + ".damaged"));
            // The path still leads to the link or the pipe: the refused save has not put a regular
            // file in its place.
            EXPECT_FALSE(QFileInfo(path).isFile());
            // Still there at the next showing: not told again, still not written.
            m_generators.LetterStamps().actLetterStampSimulatorExecute(editor());
            EXPECT_EQ(host().messages.size(), 1);
            EXPECT_FALSE(saved);
        }
    }
}

// A sets file with a value that cannot be read ("4,0" for a width) shows its sets, says which
// value was not read, and is kept as a copy before the next save writes the set back.
TEST_F(LetterStampCommandTest, aValueThatCannotBeReadIsToldAndTheFileKept)
{
    const QString path =
        QDir(editor().Folders().FAppDataPath).filePath(TLetterStampPlanner::kFileName);
    // The width is a text with a decimal comma. The quantity beside it is a proper number and has
    // to survive as 3.
    const QByteArray bytes = "\xEF\xBB\xBF{\"letter_height\":7,\"gap\":0,\"font_sets\":[{\"name\":"
                             "\"Basic\",\"font_face\":\"Arial\",\"stamps\":[{\"lt\":\"A\","
                             "\"w\":\"4,0\",\"q\":3}]}]}\r\n";
    ASSERT_TRUE(writeFileAtomically(path, bytes, nullptr));
    bool saved = false;
    m_dialog.script = [&saved](TLetterStampPlanner& planner) {
        // Unlike a damaged file this one loads, so its set is shown and just the unreadable width
        // is replaced.
        ASSERT_EQ(planner.sets().size(), 1u);
        EXPECT_EQ(planner.sets()[0].FLetterStamps.at(0).FQuantity, 3);
        saved = planner.saveAllFontSets(planner.filename(), nullptr);
    };
    m_generators.LetterStamps().actLetterStampSimulatorExecute(editor());
    ASSERT_EQ(host().messages.size(), 1);
    const QString told = host().messages[0];
    // The one message names the file, the value that was not read and the copy, so the user can
    // look the old value up.
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("the width \"4,0\" is not a number")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("A copy of the file was kept"))) << told.toStdString();
    EXPECT_TRUE(saved);
    // The copy is the file as it was before the save, with the text 4,0 still in it.
    EXPECT_EQ(testsupport::readFile(path + ".damaged"), bytes);
    // What was saved reads without a word.
    m_dialog.script = [](TLetterStampPlanner&) {};
    m_generators.LetterStamps().actLetterStampSimulatorExecute(editor());
    // The save has written a number for the width, so this opening has nothing to report and the
    // count stays at the one earlier message.
    EXPECT_EQ(host().messages.size(), 1);
}

} // namespace
