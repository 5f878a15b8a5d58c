#pragma once

#include "editor/selection/Clipboard.h"
#include "editor/view/ViewBoundary.h"
#include "platform/PointF.h"

#include <array>
#include <functional>
#include <vector>

class TEditor;
class TKV_Path;

// The point that leads a shape drag (the grabbed grip point) or that rotation and scaling turn
// about when the user set it by hand.
struct TRotationCentre {
    TPointF Point;
    // A centre is set (FIsRotationCenterSpecified).
    bool Specified = false;
    // It was set by hand, so a release does not clear it (FIsSnapPointManuallySet).
    bool ManuallySet = false;
};

// What is selected, beside the shapes' own selected flags: the count of the last look, the
// references that outlive a command (as shape ids, looked up when used), the rotation centre,
// the boxes of the selected groups, kept until their shapes move, and the copy buffer.
class TSelection {
  public:
    explicit TSelection(TEditor& editor) : FEditor(editor), FClipboard(editor) {}
    TSelection(const TSelection&) = delete;
    TSelection& operator=(const TSelection&) = delete;

    // ---- what is selected ----
    // The selected shapes in drawing order; of a mandala set only its first selected copy; dots
    // and stitching holes left out when asked. Counts every selected shape (SelectionCount).
    std::vector<const TKV_Path*> getSelectedShapes(bool excludeDots, bool excludeHoles);
    // The selected shapes without those types, every mandala copy counted.
    int countSelectedShapes(bool excludeDots, bool excludeHoles) const;
    // While a scope is alive the selection is only read (the action states and the status line
    // ask after it many times over): each form of getSelectedShapes looks through the drawing
    // once and then answers from memory. Nothing may select or deselect meanwhile.
    class TReadScope {
      public:
        explicit TReadScope(TSelection& selection);
        ~TReadScope();
        TReadScope(const TReadScope&) = delete;
        TReadScope& operator=(const TReadScope&) = delete;

      private:
        TSelection& FSelection;
    };
    // The number of selected shapes at the last look (FSelectionCount).
    int SelectionCount() const { return FSelectionCount; }
    void setSelectionCount(int count) { FSelectionCount = count; }
    // Deselects every shape and clears what a selection leaves on the shapes (the manual-click
    // mark, the temporary fields), the count and an automatic rotation centre; the action states
    // follow. A change of the selection, not of the drawing: no undo step. True when a shape was
    // selected.
    bool deselectAll();

    // ---- listeners ----
    // Told of each shape a click selected or deselected, as the click handles it (a clicked text
    // is loaded for editing).
    using TClickListener = std::function<void(const TKV_Path& shape)>;
    void addClickListener(TClickListener listener)
    {
        FClickListeners.push_back(std::move(listener));
    }
    void shapeClicked(const TKV_Path& shape) const;
    // Told after every deselectAll.
    void addDeselectListener(std::function<void()> listener)
    {
        FDeselectListeners.push_back(std::move(listener));
    }

    // ---- references that outlive a command: shape ids, -1 for none ----
    // The first shape the user selected by clicking (FFirstSelection).
    int FirstSelection() const { return FFirstSelection; }
    void setFirstSelection(int shapeId) { FFirstSelection = shapeId; }
    // The selected shape under the last right click; the context menu's commands act on it.
    int LastRightClickItem() const { return FLastRightClickItem; }
    void setLastRightClickItem(int shapeId) { FLastRightClickItem = shapeId; }
    TRotationCentre& RotationCentre() { return FRotationCentre; }
    const TRotationCentre& RotationCentre() const { return FRotationCentre; }

    // ---- boxes of groups ----
    // The box of the drawing's shapes of this group, computed on the first request and kept.
    TRectF groupBoundary(const TShapeList& drawing, int groupId) const
    {
        return FGroupBoxes.getGroupBoundary(drawing, groupId);
    }
    // Shapes moved in ways the cache cannot follow (undo, redo): every box is found again.
    void resetGroupBoundaries() { FGroupBoxes = TGroupBoundaryCache(); }
    void resetGroupBoundary(int groupId) { FGroupBoxes.remove(groupId); }
    // The boxes of the groups of the selected shapes (they are moving).
    void resetSelectedGroupBoundaries();

    // ---- the copy buffer, for the whole run ----
    TClipboard& Clipboard() { return FClipboard; }
    const TClipboard& Clipboard() const { return FClipboard; }

  private:
    // An answer of getSelectedShapes kept within read scopes, by its two flags.
    struct TKeptAnswer {
        bool kept = false;
        std::vector<const TKV_Path*> shapes;
        int selectionCount = 0;
    };

    TEditor& FEditor;
    int FReadScopes = 0;
    std::array<TKeptAnswer, 4> FKeptAnswers;
    int FSelectionCount = 0;
    int FFirstSelection = -1;
    int FLastRightClickItem = -1;
    TRotationCentre FRotationCentre;
    mutable TGroupBoundaryCache FGroupBoxes;
    TClipboard FClipboard;
    std::vector<TClickListener> FClickListeners;
    std::vector<std::function<void()>> FDeselectListeners;
};

// Connects the selection area to the editor at its construction: the selection commands with
// their menu rows, the rubber band, the click and middle-click on the canvas, and the double
// click that selects a chain of shapes.
void connectSelection(TEditor& editor);
