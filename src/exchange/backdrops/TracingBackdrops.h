#pragma once

#include "exchange/backdrops/BackdropPainting.h"
#include "exchange/project/ProjectWriter.h"

#include <QString>

class TEditor;

// The texts of the four number boxes of the Tracing tab, as typed.
struct TBackdropBoxTexts {
    QString X, Y, Angle, Dpi;
};

// Ranges of the Tracing tab's number boxes. Positions reach far to both sides: the pages of a
// long PDF lie side by side.
namespace backdroprange {
inline constexpr double MaxPosition = 1000000;
inline constexpr double MaxAngle = 180;
inline constexpr double MinDpi = 1;
inline constexpr double MaxDpi = 100000;
} // namespace backdroprange

// The tracing images under the drawing: adding them from image and PDF files, the entry chosen in
// the Tracing tab (`cmbBackdrop`) with its position, angle and resolution, deleting, the common
// opacity, and painting. The list itself belongs to the project files, which save and load it;
// they tell this object when they replaced it. Backdrops are not part of the undo history, but
// every change of them marks the drawing changed, so that closing asks and autosave saves.
class TTracingBackdrops {
  public:
    TTracingBackdrops(TEditor& editor, TBackdropList& backdrops);
    TTracingBackdrops(const TTracingBackdrops&) = delete;
    TTracingBackdrops& operator=(const TTracingBackdrops&) = delete;

    // ---- commands ----
    // "Add a trace": asks for an image or PDF file and places it.
    void actAddBackdropExecute();
    // Places the image, or every page of the PDF, of the file. A file that is not there is looked
    // for under its file name in the folder of the project, when one is given. Null, after a
    // message, when nothing could be placed; else the (last) new backdrop, which is chosen.
    TBackdrop* addBackdropFromFile(const QString& projectPath, const QString& path);
    // One backdrop per page, side by side right of the backdrops there, top edge at y = 0.
    TBackdrop* addBackdropsFromPDF(const QString& path);
    // The right edge of the rightmost backdrop, at least 0.
    float getBackdropsRight() const;
    // "Delete": the chosen backdrop goes; the first one left is chosen.
    void btnDeleteBackdropClick();
    void clearBackdrops();
    void deselectBackdrops();
    // The combo box chose entry `index` (-1: none): it is marked and its values are shown.
    void cmbBackdropChange(int index);
    // A number box changed: when all four texts are numbers within their ranges, they become
    // the chosen backdrop's position, angle and resolution (which sets its size).
    void nbBackdropXChangeTracking(const TBackdropBoxTexts& texts);
    // The track bar, 0 to 100 percent.
    void tbOpacityChange(int percent);
    // "Opacity:" switches the painting of the backdrops.
    void chkOpacityChange(bool checked);
    // The project files replaced the list (New, Open): the last backdrop is chosen.
    void backdropsReplaced();

    // ---- the tracing tool ----
    // The first backdrop whose unrotated rectangle holds the point (mm), edges included.
    TBackdrop* findBackdropAt(const TPointF& point) const;
    // The tracing tool was pressed: the chosen backdrop is marked.
    void toolActivated();
    // Another tool was: no backdrop is marked.
    void toolDeactivated() { deselectBackdrops(); }
    // A backdrop moved with the mouse: painted again; the drag's end marks the drawing changed.
    void backdropMoved();
    void dragEnded(bool moved);

    // ---- what the Tracing tab and the painting read ----
    const TBackdropList& Backdrops() const { return FBackdrops; }
    int ItemIndex() const { return FItemIndex; }
    // The backdrop of the chosen entry, or null.
    TBackdrop* chosen() const;
    int indexOf(const TBackdrop* backdrop) const;
    // The entry text of a backdrop: its path's file name.
    static QString itemText(const TBackdrop& backdrop);
    float BackdropAlpha() const { return FBackdropAlpha; }
    bool btnDeleteBackdropEnabled() const { return chosen() != nullptr; }
    // Backdrops are painted: there are some and "Opacity:" is checked.
    bool isShown() const;
    void paint(TCanvas& canvas, const TPaintTarget& target) const;

  private:
    TBackdrop& append(std::unique_ptr<TBackdrop> backdrop);
    void fileNotFound(const QString& path);
    void changed();

    TEditor& FEditor;
    TBackdropList& FBackdrops;
    int FItemIndex = -1;
    float FBackdropAlpha = 0.8f;
    bool FBackdropSelectionChanging = false;
    TBackdropPainter FPainter;
};
