/*
 * Checks which receiver gets a typed character: the pressed tool, if it claims the letter as its
 * own, another tool whose hotkey it is, or the editor's general rules. A configurable tool is
 * added to the editor and pressed by name, then characters are typed. What the tool was offered,
 * which tool is pressed afterwards and which display state or option changed together show the
 * path the key took.
 */
#include "editor/keys/KeyFixture.h"
#include "editor/settings/KV_Options.h"
#include "editor/view/DisplayToggles.h"

#include <memory>

namespace {

// A tool that declares its keys and traits, and records the keys it is offered.
class TKeyedTool : public ITool {
  public:
    TKeyedTool(QString name, QChar hotkey, QString ownLetters = {}, TToolTraits traits = {})
        : FName(std::move(name)), FHotkey(hotkey), FOwnLetters(std::move(ownLetters)),
          FTraits(traits)
    {
    }

    QString name() const override { return FName; }
    QString caption() const override { return FName; }
    QChar hotkey() const override { return FHotkey; }
    QString ownLetters() const override { return FOwnLetters; }
    TToolTraits traits() const override { return FTraits; }
    // Records the character before answering, so `offered` also lists keys the tool then leaves.
    // The return value decides whether the editor goes on to its general rules.
    bool key(int, QChar ch, TShiftState) override
    {
        offered += ch;
        return takesOffered;
    }

    QString offered;
    bool takesOffered = true;

  private:
    QString FName;
    QChar FHotkey;
    QString FOwnLetters;
    TToolTraits FTraits;
};

class ToolKeysTest : public KeyFixture {
  protected:
    TKeyedTool& addTool(const char* name, QChar hotkey, QString ownLetters = {},
                        TToolTraits traits = {})
    {
        auto tool = std::make_unique<TKeyedTool>(QString::fromLatin1(name), hotkey,
                                                 std::move(ownLetters), traits);
        // The reference is taken before ownership moves to the editor. The tool itself stays at
        // the same address, so tests can go on reading and changing it.
        TKeyedTool& added = *tool;
        editor().Tools().add(std::move(tool));
        return added;
    }
};

TEST_F(ToolKeysTest, EveryToolOfTheEditorHasItsLetter)
{
    // Neighbouring rows name different tools, so a key that did nothing would show as the previous
    // row's tool.
    const struct {
        QChar typed;
        const char* tool;
    } cases[] = {
        {u'v', "sbArc"},          {u'L', "sbLine"},   {u'd', "sbDot"},     {u'E', "sbCircle"},
        {u'b', "sbBezier"},       {u'R', "sbRect"},   {u't', "sbText"},    {u'C', "sbCenterLine"},
        {u'm', "sbDistMarkLine"}, {u'A', "sbSelect"}, {u'q', "sbMandala"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(type(c.typed)) << QString(c.typed).toStdString();
        EXPECT_EQ(pressedTool(), QString::fromLatin1(c.tool)) << QString(c.typed).toStdString();
    }
}

TEST_F(ToolKeysTest, AKeyPressesTheToolThatDeclaresItOrNothing)
{
    addTool("sbKey", u'K');
    addTool("sbSign", u'!');
    // The rows build on each other. 'a' sits between 'k' and 'K' so that the capital really has to
    // switch tools, and the unhandled keys must leave the sbLine of the row before them.
    const struct {
        QChar typed;
        bool handled;
        const char* pressed; // the tool pressed afterwards
    } cases[] = {
        {u'k', true, "sbKey"},
        {u'a', true, "sbSelect"},
        {u'K', true, "sbKey"},
        {u'!', true, "sbSign"},
        {u'l', true, "sbLine"},
        // No tool and no action has these: the key does nothing.
        {u'U', false, "sbLine"},
        {u'n', false, "sbLine"},
        {u'%', false, "sbLine"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(type(c.typed), c.handled) << QString(c.typed).toStdString();
        EXPECT_EQ(pressedTool(), QString::fromLatin1(c.pressed)) << QString(c.typed).toStdString();
    }
}

TEST_F(ToolKeysTest, ThePressedToolTakesItsOwnLettersFirst)
{
    TKeyedTool& tool = addTool("sbOwn", u'K', QStringLiteral("LI"));
    press(QStringLiteral("sbOwn"));
    const bool intersections = editor().Display().Show_intersections();

    // Its own letters, in either case, go to the tool and nowhere else.
    type(u'l');
    type(u'I');
    EXPECT_EQ(tool.offered, QStringLiteral("lI"));
    EXPECT_EQ(pressedTool(), QStringLiteral("sbOwn"));
    EXPECT_EQ(editor().Display().Show_intersections(), intersections);

    // Other letters never reach it; an own letter the tool leaves goes on to the general rules.
    tool.takesOffered = false;
    type(u'i');
    EXPECT_NE(editor().Display().Show_intersections(), intersections);
    type(u'e');
    EXPECT_EQ(tool.offered, QStringLiteral("lIi"));
    EXPECT_EQ(pressedTool(), QStringLiteral("sbCircle"));

    // Another tool pressed: the letters are the general ones again.
    type(u'l');
    EXPECT_EQ(tool.offered, QStringLiteral("lIi"));
    EXPECT_EQ(pressedTool(), QStringLiteral("sbLine"));
}

TEST_F(ToolKeysTest, WithShiftKeysOnlyRepaintAKeyWithShiftDoesNothingElse)
{
    TToolTraits onlyRepaint;
    onlyRepaint.ShiftKeysOnlyRepaint = true;
    // A null hotkey gives the tool no letter, so it can only be pressed by name.
    addTool("sbRepaints", QChar(), {}, onlyRepaint);
    addTool("sbPlain", QChar());
    press(QStringLiteral("sbRepaints"));
    // Read after the tool is pressed, so that only the key's own repaint is counted.
    const int repaints = m_started.host.repaints;
    // The key counts as handled although it only repaints, so the caller does not pass it on.
    EXPECT_TRUE(type(u'L', kShift));
    EXPECT_EQ(pressedTool(), QStringLiteral("sbRepaints"));
    EXPECT_EQ(m_started.host.repaints, repaints + 1);
    press(QStringLiteral("sbPlain"));
    // The same key with a tool lacking the trait presses the line tool, so it was the trait that
    // held it back.
    EXPECT_TRUE(type(u'L', kShift));
    EXPECT_EQ(pressedTool(), QStringLiteral("sbLine"));
}

TEST_F(ToolKeysTest, PlusSetsTheThreadThicknessOverASelectionOnlyForATool)
{
    TToolTraits thickness;
    thickness.PlusMinusSetThreadThickness = true;
    addTool("sbThickness", QChar(), {}, thickness);
    addTool("sbPlain", QChar());
    editor().Options().FShowStitchPattern = true;
    TKV_Path& line = addSelectedLine({10, 10}, {20, 10});
    for (const bool trait : {true, false}) {
        press(trait ? QStringLiteral("sbThickness") : QStringLiteral("sbPlain"));
        // Selected again after the tool change, so that each round has a selection whatever the
        // press did to it.
        line.SetSelected(true);
        editor().Options().FStitchThickness = 3;
        type(u'+');
        // With the trait plus raises the thickness from 3 to 4 despite the selection; without it
        // the selection keeps the key from the thickness, which stays at 3.
        EXPECT_FLOAT_EQ(editor().Options().FStitchThickness, trait ? 4.0f : 3.0f) << trait;
    }
}

} // namespace
