#pragma once

#include "platform/PointF.h"

class TKV_Path;

// What the selection, clicks and the commands in between leave on a shape: whether it is
// selected, where and on which piece of its outline it was clicked, whether the user clicked it,
// the targets of a symmetry in progress, the export's dash flag and the temporary fields of one
// command. None of it is part of the drawing that undo records and files store, so changing a
// mark keeps the shape's recorded copy: a click costs what it changes, not a copy of the shape.
class TShapeMarks {
  public:
    bool Selected() const { return FSelected; }
    void SetSelected(bool v) { FSelected = v; }
    TPointF ClickedPoint() const { return FClickedPoint; }
    void setClickedPoint(const TPointF& v) { FClickedPoint = v; }
    int ClickedPathIndex() const { return FClickedPathIndex; }
    void setClickedPathIndex(int v) { FClickedPathIndex = v; }
    bool IsManuallyClicked() const { return FIsManuallyClicked; }
    void setIsManuallyClicked(bool v) { FIsManuallyClicked = v; }
    bool IsSymmetryTarget() const { return FIsSymmetryTarget; }
    void setIsSymmetryTarget(bool v) { FIsSymmetryTarget = v; }
    bool ExportStrokeDashToSVG() const { return FExportStrokeDashToSVG; }
    void setExportStrokeDashToSVG(bool v) { FExportStrokeDashToSVG = v; }
    bool Temp_HasStichingHole() const { return FTemp_HasStichingHole; }
    void setTemp_HasStichingHole(bool v) { FTemp_HasStichingHole = v; }
    TPointF Temp_vector() const { return FTemp_vector; }
    void setTemp_vector(const TPointF& v) { FTemp_vector = v; }
    TKV_Path* Temp_OnPath() const { return FTemp_OnPath; }
    void setTemp_OnPath(TKV_Path* v) { FTemp_OnPath = v; }
    void clearTempParams()
    {
        FTemp_HasStichingHole = false;
        FTemp_vector = TPointF();
        FTemp_OnPath = nullptr;
    }
    // Every mark as a new shape has it, selected as given.
    void resetMarks(bool selected)
    {
        *this = TShapeMarks();
        FSelected = selected;
    }

  protected:
    TShapeMarks() = default;
    ~TShapeMarks() = default;
    TShapeMarks(const TShapeMarks&) = default;
    TShapeMarks& operator=(const TShapeMarks&) = default;

    bool FSelected = false;
    TPointF FClickedPoint;
    int FClickedPathIndex = 0;
    bool FIsManuallyClicked = false;
    bool FIsSymmetryTarget = false;
    bool FExportStrokeDashToSVG = false;
    bool FTemp_HasStichingHole = false;
    TPointF FTemp_vector;
    TKV_Path* FTemp_OnPath = nullptr; // not owned; valid within one command
};
