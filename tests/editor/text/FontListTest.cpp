#include "editor/EditorControls.h"
#include "editor/StartedEditor.h"
#include "editor/text/FontList.h"
#include "editor/text/FontListDialogPort.h"

#include <gtest/gtest.h>

namespace {

TEST(FontList, SystemFamiliesLeaveOutVerticalVariantsAndDuplicatesAndAreSorted)
{
    const QStringList installed{"b Font", "@MS Gothic", "A font", "MS Gothic", "A font", "a Font"};
    EXPECT_EQ(systemFontFamilies(installed),
              (QStringList{"A font", "a Font", "b Font", "MS Gothic"}));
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
    env.installedFonts = [] { return QStringList{"Serif", "@Gothic", "Mono", "Serif"}; };
    TEditor editor(host, env);
    editor.FormCreate();
    EXPECT_EQ(editor.Controls().cmbFontNames, (QStringList{"Mono", "Serif"}));
}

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
    editor.Dialogs().connect<IFontListDialog>(nullptr);
}

} // namespace
