#include "editor/text/TextHookup.h"

#include "editor/Editor.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/text/FontList.h"
#include "editor/text/TextEditing.h"
#include "editor/text/TextTool.h"

namespace {

// Before the deselection that starts a plain click: text typed into the focused box is kept.
constexpr int kCommitTypedTextRank = clickrank::Deselect - 50;

// Ctrl+C, Ctrl+X and Ctrl+V act on the text box, not on shapes, while it has the focus.
void yieldClipboardToTextBox(TEditor& editor)
{
    for (const char* name : {"actCopyToClipboard", "actCutToClipboard", "actPasteFromClipboard"}) {
        TEditorAction* action = editor.Actions().findForChange(QString::fromLatin1(name));
        if (!action)
            continue;
        action->enabled = [&editor, own = action->enabled] {
            return !editor.Text().TextBoxFocused() && (!own || own());
        };
    }
}

} // namespace

void connectText(TEditor& editor)
{
    editor.Tools().add(std::make_unique<TTextTool>(editor));
    TSelection& selection = editor.Selection();
    selection.addClickListener(
        [&editor](const TKV_Path& shape) { editor.Text().shapeClicked(shape); });
    selection.addDeselectListener([&editor] { editor.Text().endTextEditing(); });
    // A text of a layer being deleted is not edited on.
    editor.Layers().setBeforeLayerDeleteListener([&editor] { editor.Text().endTextEditing(); });
    editor.Mouse().addClickHandler(kCommitTypedTextRank, [&editor](const TCanvasClick& click) {
        if (click.Button == TMouseButton::Left)
            editor.Text().commitTypedText();
        return false;
    });

    TEditorAction fontList;
    fontList.name = QStringLiteral("actEditFontList");
    fontList.caption = QStringLiteral("Edit Available Font List");
    fontList.execute = [&editor] { actEditFontListExecute(editor); };
    editor.Actions().add(std::move(fontList));
    editor.Menus().addRow(QStringLiteral("miTools"), QString());
    editor.Menus().addRow(QStringLiteral("miTools"), QStringLiteral("actEditFontList"));
    yieldClipboardToTextBox(editor);
}
