/*
 * Prepares font names for the Text tab's combo and runs the dialog that edits them. The dialog
 * works on a copy of the list, and only OK writes its lines back to the control values. The window
 * is then refreshed and the text being edited is laid out again.
 */
#include "editor/text/FontList.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/text/FontListDialogPort.h"
#include "editor/text/TextEditing.h"
#include "platform/FontFamilyName.h"

#include <algorithm>

QStringList systemFontFamilies(const QStringList& installed)
{
    QStringList families;
    for (const QString& name : installed) {
        if (!name.startsWith(QLatin1Char('@')))
            families << plainFontFamily(name);
    }
    // Duplicates go after the names are reduced, since two installed names may reduce to the same
    // family. Names that differ only in case both stay, and the second comparison gives them a
    // fixed order: "Arial" before "arial".
    families.removeDuplicates();
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        const int byLetters = QString::compare(a, b, Qt::CaseInsensitive);
        return byLetters != 0 ? byLetters < 0 : a < b;
    });
    return families;
}

QStringList fontNamesFromLines(const QStringList& lines)
{
    QStringList names;
    for (const QString& line : lines) {
        const QString name = plainFontFamily(line);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QStringList fontPreviewLines(const QString& langId)
{
    QStringList lines{
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
        QStringLiteral("0123456789 3.14 3,14"), QStringLiteral("-+*/;@!\"#$%&'(){}[]<>?_\\=~|^")};
    if (langId == QLatin1String("ja"))
        lines << QStringLiteral("これは日本語です。あいうえおかきくけこ。");
    return lines;
}

void actEditFontListExecute(TEditor& editor)
{
    IFontListDialog* dialog = editor.Dialogs().find<IFontListDialog>();
    if (!dialog)
        return;
    TEditorControls& controls = editor.Controls();
    TFontListValues values;
    values.fontList = controls.cmbFontNames;
    values.previewLines = fontPreviewLines(editor.LangID());
    values.systemFonts = editor.installedFontFamilies();
    if (!dialog->execute(values))
        return;
    controls.cmbFontNames = fontNamesFromLines(values.fontList);
    // An empty list has no selection, and a text then keeps its own family.
    controls.cmbFontNamesIndex = controls.cmbFontNames.isEmpty() ? -1 : 0;
    editor.Host().refreshControls();
    editor.Text().nbFontSizeChange();
}
