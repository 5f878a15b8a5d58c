#pragma once

class TEditor;
struct TEdgeDragState;

// Ends an end drag that moved: each dragged shape is rebuilt with its own builder from the points
// calcEdgeDraggingPoints gives (a Bezier's control points move with their ends unless Shift is
// held), its intersections are found again, and the whole drag is one undo step.
void finishEdgeDrag(TEditor& editor, const TEdgeDragState& drag);

// Forgets the grabbed ends and the extra snap targets the drag offered (clearDraggingEdges).
void clearDraggingEdges(TEditor& editor, TEdgeDragState& drag);
