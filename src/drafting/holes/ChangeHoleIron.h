#pragma once

class TDocumentEdit;
class TEditor;
class TPrickingIronLibrary;

// "Open Pricking Iron Toolbox...": the user edits the iron library in the toolbox; on OK the
// selected holes take the iron of the group selected there (keeping their centres and
// rotations, with the toolbox's "Reverse Blade"). When the library changed, every hole is
// remade from its own iron, so that holes of an edited iron take its new shape. All of it is one
// undo step, taken only when a hole changed.
void actChangeStitchingHoleShapeExecute(TEditor& editor, TPrickingIronLibrary& library);

// Remakes every stitching hole of the drawing from its own iron, centre, rotation and inversion.
void remakeAllStitchingHoles(TDocumentEdit& edit);
