/*
 * Carries one text at a time between the Text tab's controls and the drawing. A click of the text
 * tool creates a shape held here; edTextChange lays it out and hands it to the document, after
 * which it is looked up by id for each change. Changes of the layout stay pending in the document
 * until endTextEditing records them. Moving the focus can itself commit the box, so the methods
 * take care what the box and the editing state hold before they give the focus away.
 */
#include "editor/text/TextEditing.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "editor/text/TextRanges.h"
#include "editor/text/TextTool.h"
#include "model/shape/KV_Path.h"
#include "platform/FontFamilyName.h"

namespace {

const QString kTextTab = QStringLiteral("tabTop_Text");

} // namespace

TTextEditing::TTextEditing(TEditor& editor) : FEditor(editor) {}

TTextEditing::~TTextEditing() = default;

// The drawing is searched by id on each call, so the result is also null when the edited text has
// left the drawing.
const TKV_Path* TTextEditing::editedShape() const
{
    if (FNewText)
        return FNewText.get();
    return FEditingId >= 0 ? FEditor.Document().findShapeByID(FEditingId) : nullptr;
}

QString TTextEditing::selectedFontFamily(const TKV_Path& shape) const
{
    const TEditorControls& controls = FEditor.Controls();
    const int index = controls.cmbFontNamesIndex;
    // Without a valid combo selection, for instance when the font list is empty, the shape keeps
    // its own family.
    if (index >= 0 && index < controls.cmbFontNames.size())
        return controls.cmbFontNames.at(index);
    return shape.FontFamily();
}

TTextEditing::TTextLayout TTextEditing::tabLayout(const TKV_Path& shape) const
{
    const TEditorControls& c = FEditor.Controls();
    // The values must follow the field order of TTextLayout: size, rotation, family, radius,
    // stretch. Swapped floats would still compile.
    return {float(textrange::FontSize.clamp(c.nbFontSize)),
            float(textrange::Rotation.clamp(c.nbTextRotation)), selectedFontFamily(shape),
            float(textrange::Radius.clamp(c.nbTextRadius)),
            float(textrange::Tracking.clamp(c.nbTextTracking))};
}

void TTextEditing::layOut(TKV_Path& shape, const QString& text, const TTextLayout& layout)
{
    // The shape's own start point is passed back in, so a new layout does not move the text.
    shape.drawTextPath(text, shape.StartPt(), layout.FontSize, layout.Rotation, layout.FontFamily,
                       layout.Radius, layout.Stretch);
}

void TTextEditing::setTextBox(const QString& text, bool enabled)
{
    FEditor.Controls().edText = text;
    FEditor.Controls().edTextEnabled = enabled;
}

void TTextEditing::setTextBoxFocus(bool focus)
{
    // The flag changes before the host moves the focus, so code run by that move already sees the
    // new state.
    FTextBoxFocused = focus;
    FEditor.Host().focusTextBox(focus);
}

void TTextEditing::handleTextToolClick(const TPointF& p)
{
    // This comes first because it empties and disables the box and resets the editing state, all
    // of which is set up anew below. It also detaches the previous text from the tab before
    // stretch and radius are reset.
    endTextEditing();
    TEditorControls& controls = FEditor.Controls();
    // Size, rotation and font stay as they were; a new text starts straight and unstretched.
    controls.nbTextTracking = 1.0;
    controls.nbTextRadius = 0;
    setTextBox(QString(), true);
    controls.tabConTop = kTextTab;
    FEditor.Host().refreshControls();

    const TDrawPen& pen = FEditor.Pallets().pen();
    FNewText = std::make_unique<TKV_Path>(FEditor.PalletList().getSelectedPalletIndex(), pen.Color,
                                          pen.Thickness, pen.Dash, -1);
    // The clicked point is kept in the shape, because layOut later reads the start point from
    // there.
    FNewText->setStartPt(p);
    setTextBoxFocus(true);
    FEditor.repaintCanvas();
}

void TTextEditing::edTextChange()
{
    const TKV_Path* shown = editedShape();
    if (!shown)
        return;
    setTextBoxFocus(false);
    // Blanks around the text are dropped, so a box holding only blanks counts as emptied.
    const QString text = FEditor.Controls().edText.trimmed();
    TDocumentEdit edit(FEditor.Document());
    // A new text is not in the drawing yet and is altered directly. A committed one is changed
    // through the edit, and only when there is text to lay out; otherwise it is removed by id
    // below and shape stays null.
    TKV_Path* shape = FNewText.get();
    if (!FNewText && !text.isEmpty())
        shape = edit.change(FEditingId);
    if (!text.isEmpty())
        layOut(*shape, text, tabLayout(*shape));

    // Text that yields no outline is treated like an empty box, since the drawing would have
    // nothing to show for it.
    if (text.isEmpty() || shown->Data().IsEmpty()) {
        if (!FNewText) {
            // An emptied text leaves the drawing.
            edit.remove(FEditingId);
            edit.commit();
            // With the id cleared, endTextEditing no longer counts this as editing, but it still
            // refreshes the controls because the box is enabled.
            FEditingId = -1;
            endTextEditing();
        }
        // A new text without an outline stays being edited.
    } else if (FNewText) {
        // The text enters the drawing already selected. From here it is edited by its id, so the
        // next commit changes this shape instead of adding another.
        shape->SetSelected(true);
        if (TKV_Path* added = edit.add(std::move(FNewText), FEditor.Layers().ActiveLayer()))
            FEditingId = added->ID();
        edit.commit();
    } else {
        edit.commit();
    }
    FEditor.Host().refreshControls();
    FEditor.Host().updateActionStates();
    FEditor.repaintCanvas();
}

void TTextEditing::nbFontSizeChange()
{
    // A new text takes the values when it is committed.
    if (FNewText || FEditingId < 0)
        return;
    const TKV_Path* shown = FEditor.Document().findShapeByID(FEditingId);
    if (!shown)
        return;
    // Values the text already has leave no pending change, and so no undo step when the editing
    // ends.
    const TTextLayout layout = tabLayout(*shown);
    const bool same =
        shown->FontSize() == layout.FontSize && shown->Rotation() == layout.Rotation &&
        shown->FontFamily() == layout.FontFamily && shown->TextStretch() == layout.Stretch &&
        shown->TextRadius() == layout.Radius;
    if (same)
        return;
    TDocumentEdit edit(FEditor.Document());
    TKV_Path* shape = edit.change(FEditingId);
    // The shape's own text is used, not the box's, so typing that is not committed yet stays out
    // of the drawing when only the size or font changes.
    layOut(*shape, shape->Text(), layout);
    // Recorded when the editing ends, so that closing the program asks about it meanwhile.
    edit.commitPending();
    FEditor.Host().updateActionStates();
    FEditor.repaintCanvas();
}

void TTextEditing::cancelTextEditing()
{
    // A new text exists only here, so ending the editing discards it.
    if (FNewText) {
        endTextEditing();
        return;
    }
    // The box shows the text back before it loses the focus, which would commit it.
    if (showOwnText() && FTextBoxFocused)
        setTextBoxFocus(false);
}

bool TTextEditing::showOwnText()
{
    const TKV_Path* shape = editedShape();
    if (!shape)
        return false;
    FEditor.Controls().edText = shape->Text();
    FEditor.Host().refreshControls();
    return true;
}

void TTextEditing::endTextEditing()
{
    // These states are read before the members and the box are reset, because the steps below
    // depend on them.
    const bool wasEditing = isEditing();
    const bool wasFocused = FTextBoxFocused;
    FNewText.reset();
    FEditingId = -1;
    const bool boxShown = FEditor.Controls().edTextEnabled || !FEditor.Controls().edText.isEmpty();
    setTextBox(QString(), false);
    // The editing state is already cleared, so a drawingChanged call during the recording finds no
    // id to check.
    if (FEditor.IsCreated() && FEditor.Document().HasPendingChange())
        TDocumentEdit(FEditor.Document()).recordPending();
    if (wasEditing || boxShown)
        FEditor.Host().refreshControls();
    // The focus goes last: if its loss commits the box, edTextChange finds no edited text and
    // returns.
    if (wasFocused)
        setTextBoxFocus(false);
}

void TTextEditing::escapeInTextBox()
{
    // Unlike cancelTextEditing, this keeps a new text in editing.
    if (showOwnText())
        setTextBoxFocus(false);
}

void TTextEditing::edTextEnter()
{
    FTextBoxFocused = true;
    // The clipboard actions are enabled by the focus flag, so their states are refreshed whenever
    // it changes.
    FEditor.Host().updateActionStates();
}

void TTextEditing::edTextExit()
{
    FTextBoxFocused = false;
    FEditor.Host().updateActionStates();
}

void TTextEditing::shapeClicked(const TKV_Path& shape)
{
    if (!shape.is(TShapeKind::Text))
        return;
    // The shape's selected flag is taken as the result of the click, so a text that is now
    // selected is loaded.
    if (shape.Selected()) {
        loadForEditing(shape);
    } else if (shape.ID() == FEditingId) {
        // The editing ends first, so that the reset rotation no longer reaches the text.
        endTextEditing();
        FEditor.Controls().nbTextRotation = 0;
        FEditor.Host().refreshControls();
    }
}

void TTextEditing::loadForEditing(const TKV_Path& shape)
{
    // Another text's pending layout is recorded before its id is replaced. A click on the text
    // already being edited keeps its pending change open.
    if (FEditingId != shape.ID())
        endTextEditing();
    // The edited text changes first: the controls filled below must not reach the text edited
    // before.
    FEditingId = shape.ID();
    TEditorControls& c = FEditor.Controls();
    setTextBox(shape.Text(), true);
    // The combo lists plain family names, so the shape's name is reduced the same way before the
    // search. A family not in the list leaves the combo's selection alone.
    if (const int index = c.cmbFontNames.indexOf(plainFontFamily(shape.FontFamily())); index >= 0)
        c.cmbFontNamesIndex = index;
    c.nbFontSize = shape.FontSize();
    c.nbTextRotation = shape.Rotation();
    c.nbTextTracking = shape.TextStretch();
    c.nbTextRadius = shape.TextRadius();
    c.tabConTop = kTextTab;
    FEditor.Host().refreshControls();
}

void TTextEditing::commitTypedText()
{
    // Without the focus there is no typing left to commit.
    if (FTextBoxFocused && isEditing())
        edTextChange();
}

void TTextEditing::toolSwitched(const QString& pressedTool)
{
    // Pressing the text tool itself leaves the current editing alone.
    if (pressedTool != TTextTool::toolName())
        cancelTextEditing();
}

void TTextEditing::drawingChanged()
{
    // A new text has the id -1 and is skipped, since it is not expected in the drawing.
    if (FEditingId >= 0 && !FEditor.Document().findShapeByID(FEditingId))
        endTextEditing();
}
