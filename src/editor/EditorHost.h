#pragma once

#include "platform/PointF.h"

#include <QFlags>
#include <QString>

// Kinds of message dialogs.
enum class TMsgDlgType { Warning, Error, Information, Confirmation };

// Buttons of message dialogs, and the one the user pressed.
enum class TMsgDlgBtn { None = 0, Yes = 1, No = 2, OK = 4, Cancel = 8 };
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

// What a file dialog shows: its title, the filter ("Tandrel (*.kvd *.KVD)"), the suffix added to
// a name typed without one ("kvd"), and the file or folder it starts with.
struct TFileDialogOptions {
    QString Title;
    QString Filter;
    QString DefaultSuffix;
    QString InitialPath;
};

// Every effect the editor has on the user interface. The main window implements it; tests use a
// scripted fake. Nothing headless calls Qt Widgets: it asks its host.
class IEditorHost {
  public:
    virtual ~IEditorHost() = default;

    // Asks for a repaint of the canvas; the paint happens later, in the paint cycle. Commands
    // call TEditor::repaintCanvas instead, which also marks the cached static layers stale.
    virtual void repaintCanvas() = 0;
    virtual void setCaption(const QString& caption) = 0;
    // Shown while long work runs; every true is followed by a false.
    virtual void setWaitCursor(bool wait) = 0;
    // A modal message with the given buttons; returns the button pressed (Cancel or No when the
    // dialog was closed otherwise, whichever of them it offers).
    virtual TMsgDlgBtn messageDlg(const QString& text, TMsgDlgType type,
                                  TMsgDlgButtons buttons) = 0;
    // The enabled and checked states of the actions may have changed.
    virtual void updateActionStates() = 0;
    // The palette swatches show their entries again (selection, visibility, colours).
    virtual void repaintPalletPanels() = 0;
    // The control values (TEditorControls) changed: the widgets show them again.
    virtual void refreshControls() = 0;
    // Closes the main window (which runs the close query first).
    virtual void closeMainWindow() = 0;
    // Opens the popup menu of that name (TMenuRegistry) at a point of the canvas (pixels) and
    // returns at once; its commands run as the user picks them.
    virtual void popupMenu(const QString& menuName, const TPointF& canvasPos) = 0;
    // Modal file dialogs: the chosen path, or empty when cancelled. The save dialog asks before
    // replacing an existing file.
    virtual QString openFileName(const TFileDialogOptions&) { return QString(); }
    virtual QString saveFileName(const TFileDialogOptions&) { return QString(); }
    // A modal dialog is open or long work runs: timers must not start work of their own then.
    virtual bool isBusy() const { return false; }
    // Start-up has built the working state and is about to open the first document: a window
    // that is to show during that load shows now, as the state stands.
    virtual void startupStateBuilt() {}
    // Long work that keeps the event loop waiting (a load) changed what the window shows: it is
    // painted at once, the whole window or only the status line. User input waits until the
    // work ends.
    virtual void paintWindowNow() {}
    virtual void paintStatusLineNow() {}
    // Asks for a line of text with the caption and prompt, starting from `value`; true with the
    // text in `value` when confirmed, false (value as it was) on Cancel.
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    // Gives the keyboard focus to the Text tab's text box, or takes it away to the canvas.
    virtual void focusTextBox(bool /*focus*/) {}
    // Opens the address in the default browser or mail program when isOpenableAddress (OpenURL.h)
    // accepts it; any other text is ignored. Nothing is reported either way.
    virtual void openURL(const QString& /*url*/) {}
    // Asks for a password with the caption and prompt, the typed text hidden; true with it in
    // `value` when confirmed, false on Cancel.
    virtual bool passwordQuery(const QString& /*caption*/, const QString& /*prompt*/,
                               QString& /*value*/)
    {
        return false;
    }
};
