/*
 * Checks how font family names are cleaned, filtered and sorted, and how they reach the editor's
 * font choice. The first tests call the list functions directly; the later ones start an editor
 * with a given set of installed fonts or run the font list action with a scripted dialog.
 */
#include "editor/text/FontList.h"
#include "editor/EditorControls.h"
#include "editor/StartedEditor.h"
#include "editor/text/FontListDialogPort.h"
#include "platform/FontFamilyName.h"

#include <gtest/gtest.h>

namespace {

TEST(FontList, SystemFamiliesLeaveOutVerticalVariantsAndDuplicatesAndAreSorted)
{
    // Sorting ignores case, or "MS Gothic" would come before "b Font". Duplicates are matched with
    // case, so "A font" and "a Font" both stay.
    const QStringList installed{"b Font", "@MS Gothic", "A font", "MS Gothic", "A font", "a Font"};
    EXPECT_EQ(systemFontFamilies(installed),
              (QStringList{"A font", "a Font", "b Font", "MS Gothic"}));
}

TEST(FontList, FamiliesAreKeptWithoutTheFoundryTagOfTheFontDatabase)
{
    // The two C059 entries become equal only once their tags are gone, so the tags have to be
    // removed before duplicates are.
    const QStringList installed{"C059 [UKWN]", "C059 [URW]", "Serif", "Mono [Foundry X]"};
    EXPECT_EQ(systemFontFamilies(installed), (QStringList{"C059", "Mono", "Serif"}));
    EXPECT_EQ(fontNamesFromLines({"C059 [UKWN]", " Serif "}), (QStringList{"C059", "Serif"}));

    // A tag counts only at the end and after a name: "[UKWN]" alone and "A [b] c" stay whole.
    const struct {
        const char* stored;
        const char* plain;
    } cases[] = {
        {"C059 [UKWN]", "C059"},
        {"Noto Sans [GOOG]", "Noto Sans"},
        {"Serif", "Serif"},
        {" Serif ", "Serif"},
        {"[UKWN]", "[UKWN]"},
        {"A [b] c", "A [b] c"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainFontFamily(QString::fromUtf8(c.stored)), QString::fromUtf8(c.plain))
            << c.stored;
}

TEST(FontList, DialogLinesAreTrimmedAndEmptyOnesLeftOut)
{
    EXPECT_EQ(fontNamesFromLines({" Serif ", "", "   ", "Mono"}), (QStringList{"Serif", "Mono"}));
}

TEST(FontList, PreviewHasAJapaneseLineOnlyInJapanese)
{
    const QStringList en = fontPreviewLines(QStringLiteral("en"));
    ASSERT_EQ(en.size(), 4);
    EXPECT_EQ(en[3].size(), 28);
    for (const QChar left : {u',', u'.', u':', u'`'})
        EXPECT_FALSE(en[3].contains(left));
    EXPECT_EQ(fontPreviewLines(QStringLiteral("ja")).size(), 5);
}

TEST(FontList, StartUpOffersTheInstalledFamiliesFiltered)
{
    QTemporaryDir folder;
    TFakeEditorHost host;
    TEditorEnvironment env;
    env.dataLocation = folder.path();
    env.systemLangID = QStringLiteral("en");
    // Set before FormCreate, which fills the font choice from it.
    env.installedFonts = [] { return QStringList{"Serif", "@Gothic", "Mono", "Serif"}; };
    TEditor editor(host, env);
    editor.FormCreate();
    EXPECT_EQ(editor.Controls().cmbFontNames, (QStringList{"Mono", "Serif"}));
}

// Keeps a copy of what it was shown and writes the typed lines even when it answers false, so the
// cancel case proves that the caller ignores them.
struct TScriptedFontListDialog : IFontListDialog {
    bool ok = true;
    QStringList typed;
    TFontListValues shown;
    bool execute(TFontListValues& values) override
    {
        shown = values;
        values.fontList = typed;
        return ok;
    }
};

TEST(FontList, TheDialogsLinesBecomeTheFontChoiceOnOkOnly)
{
    TStartedEditor started;
    TEditor& editor = *started.editor;
    TScriptedFontListDialog dialog;
    editor.Dialogs().connect<IFontListDialog>(&dialog);
    dialog.typed = {" Mono", "", "Serif "};
    dialog.ok = false;
    editor.Actions().execute(QStringLiteral("actEditFontList"));
    EXPECT_EQ(editor.Controls().cmbFontNames, QStringList{"DejaVu Sans"});
    EXPECT_EQ(dialog.shown.fontList, QStringList{"DejaVu Sans"});
    EXPECT_EQ(dialog.shown.systemFonts, QStringList{"DejaVu Sans"});

    dialog.ok = true;
    editor.Actions().execute(QStringLiteral("actEditFontList"));
    EXPECT_EQ(editor.Controls().cmbFontNames, (QStringList{"Mono", "Serif"}));
    EXPECT_EQ(editor.Controls().cmbFontNamesIndex, 0);
    // The dialog is destroyed before the editor, which must not be left holding its address.
    editor.Dialogs().connect<IFontListDialog>(nullptr);
}

} // namespace
