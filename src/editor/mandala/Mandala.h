#pragma once

#include "editor/document/Document.h"
#include "editor/mandala/MandalaCreators.h"
#include "editor/mandala/MandalaSetIndex.h"

#include <unordered_set>
#include <vector>

class TEditor;

// Mandala mode: shapes drawn are repeated round a centre in N equal sections, and the copies of
// one shape (a set) are kept in step as any of them is edited. Holds the mode, the centre that
// new sets and the guides use, the guide circles, and the index of the sets' shapes; the section
// count, rotation and guide text are the panel's controls (TMandalaControls).
class TMandala : public IMandalaCopies {
  public:
    explicit TMandala(TEditor& editor);
    TMandala(const TMandala&) = delete;
    TMandala& operator=(const TMandala&) = delete;

    // ---- IMandalaCopies ----
    void updateMandalaCopies(TDocumentEdit& edit, const std::vector<int>& changedIds) override;
    bool isMandalaMode() const override { return FIsMandalaMode; }
    void createMandalaCopies(TDocumentEdit& edit, const TKV_Path& shape, bool unselected) override;

    // ---- state ----
    TPointF LastMandalaCenter() const { return FLastMandalaCenter; }
    bool IsCenterChangeMode() const { return FIsCenterChangeMode; }
    const std::vector<float>& CircleGuides() const { return FCircleGuides; }
    float CircleFactor() const { return FCircleFactor; }
    // The panel's grid about the last centre: the section count rounded into 2..36.
    TMandalaGrid panelGrid() const;
    // Where new sets go: the edit, the active layer, the panel's intersection choice.
    TMandalaTarget target(TDocumentEdit& edit) const;
    // The current pen of the drawing tools.
    TMandalaPen currentPen() const;
    bool skipIntersections() const;
    // New sets made through target() since the last update; their copies need no update.
    void noteNewSet(int setId);

    // ---- the panel's commands ----
    // The "Mandala Mode:" switch: the mode follows it; switched on with the centre out of view,
    // the view is centred on it; switched off, the select tool is pressed.
    void chkMandalaModeChange(bool on);
    // The guide text, relative choice or multiplier changed: the guide circles follow.
    void edMandala_circle_templateChange();
    // The section count or the rotation changed.
    void gridChanged();
    // Scale 3, the centre in the middle of the canvas.
    void centerViewOnMandala();
    // "Change Mandala center": the centre follows the mouse until the next left release.
    void btnSetNewMandalaCenterClick();
    void moveCenterTo(const TPointF& point);
    void endCenterChange();
    // "Recalc Intersections" / "Clear Intersections" of every shape of a set.
    void btnMandala_CalcIntersectionsClick();
    void btnMandala_ClearIntersectionsClick();
    // Ctrl+Y: each selected set member (one per set) is mirrored within its section; one undo
    // step when a mirrored set was made.
    void actMirrorMandalaItemExecute();
    bool hasSelectedMandalaShape() const;
    // A set member was selected by a click: new sets and mirrors use its grid.
    void loadGridFrom(const TKV_Path& shape);

  private:
    // Snapping offers the centre and the guide points while the mode is on.
    void updateSnapTargets();

    TEditor& FEditor;
    TMandalaSetIndex FIndex;
    std::unordered_set<int> FNewSets;
    bool FIsMandalaMode = false;
    bool FIsCenterChangeMode = false;
    TPointF FLastMandalaCenter;
    std::vector<float> FCircleGuides;
    float FCircleFactor = 1.0f;
};
