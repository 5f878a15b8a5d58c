#pragma once

#include "platform/PointF.h"

#include <QString>
#include <memory>

class TEditor;
class TKV_Path;

// Writing and editing TEXT shapes in place. The text is typed into the Text tab's box (edText in
// the control values), not on the canvas; the shape's outline is built from the text and the
// tab's font, size, rotation, stretch and radius.
//
// A text started by the text tool is owned here until its first commit puts it into the
// drawing; from then on it is referred to by its id. "New" therefore means "not in the drawing",
// so Cancel always drops an uncommitted text.
class TTextEditing {
  public:
    explicit TTextEditing(TEditor& editor);
    ~TTextEditing();
    TTextEditing(const TTextEditing&) = delete;
    TTextEditing& operator=(const TTextEditing&) = delete;

    // ---- state ----
    bool isEditing() const { return FNewText || FEditingId >= 0; }
    bool isNewText() const { return FNewText != nullptr; }
    // The id of the committed text being edited; -1 for none or for a new text.
    int EditingTextId() const { return FEditingId; }
    // The text box has the keyboard focus (the window reports it through edTextEnter/Exit).
    bool TextBoxFocused() const { return FTextBoxFocused; }

    // ---- the text tool and the Text tab ----
    // A click of the text tool at `p` (mm) that hit no shape: a new text starts there.
    void handleTextToolClick(const TPointF& p);
    // The box's text is committed (Enter, or the box lost the focus).
    void edTextChange();
    // The font, size, rotation, stretch or radius changed: a committed text is laid out again at
    // once. It is recorded as an undo step when the editing ends, or with the next snapshot.
    void nbFontSizeChange();
    // A new text is dropped; a committed one gets its own text back in the box, unchanged.
    void cancelTextEditing();
    // Editing is over: the box is emptied and disabled. A pending change of the text's layout is
    // recorded now.
    void endTextEditing();
    // Esc in the text box: the edited text's own text goes back into the box, which loses focus;
    // nothing while no text is edited.
    void escapeInTextBox();
    void edTextEnter();
    void edTextExit();

    // ---- what the rest of the editor tells it ----
    // A click selected or deselected this shape: a selected text is loaded for editing; the
    // edited text deselected ends the editing.
    void shapeClicked(const TKV_Path& shape);
    // Before a click on the canvas is handled: text typed into the focused box is committed.
    void commitTypedText();
    // Another tool was pressed.
    void toolSwitched(const QString& pressedTool);
    // The drawing changed: editing ends when its text is gone.
    void drawingChanged();

  private:
    // The text being edited, new or in the drawing; null for none.
    const TKV_Path* editedShape() const;
    // The Text tab's values as a text takes them, clamped to the boxes' ranges.
    struct TTextLayout {
        float FontSize;
        float Rotation;
        QString FontFamily;
        float Radius;
        float Stretch;
    };
    TTextLayout tabLayout(const TKV_Path& shape) const;
    static void layOut(TKV_Path& shape, const QString& text, const TTextLayout& layout);
    QString selectedFontFamily(const TKV_Path& shape) const;
    void loadForEditing(const TKV_Path& shape);
    // The edited text's own text goes back into the box; false when none is edited.
    bool showOwnText();
    void setTextBox(const QString& text, bool enabled);
    void setTextBoxFocus(bool focus);

    TEditor& FEditor;
    std::unique_ptr<TKV_Path> FNewText;
    int FEditingId = -1;
    bool FTextBoxFocused = false;
};
