#pragma once

#include "exchange/project/ProjectWriter.h"

#include <QString>

class TEditor;
class TPrickingIronLibrary;

// What a new or loaded drawing does not inherit from the one before: the rotation centre, the
// first selection, the cached group boxes and the snap points shown on the old shapes.
void forgetSelectionReferences(TEditor& editor);

// How a load ended.
enum class TLoadOutcome {
    // Every record was read; the drawing carries the file's name.
    Complete,
    // Damaged records were left out (the user was told); the drawing is unnamed, so that no save
    // or autosave writes the rest over the file.
    Partial,
    // Not a project, or not readable: the drawing is empty and unnamed.
    Rejected,
};

// Replaces the editor's drawing and the backdrops by a project file and repairs what it finds on
// the way: fresh ids for repeated and missing ids (above every id and group id of the file), a
// palette entry for shapes without one, irons the library lacks, lines of no length, stretched
// ellipses as Bezier pieces, an empty page list, stitch links, layers that shapes use but the
// file lacks. Afterwards the drawing is unchanged, its undo history holds only it, and the user
// is asked whether duplicates should go.
class TProjectLoader {
  public:
    // The library may be null: holes then keep no iron.
    TProjectLoader(TEditor& editor, TPrickingIronLibrary* irons, TBackdropList& backdrops)
        : FEditor(editor), FIrons(irons), FBackdrops(backdrops)
    {
    }

    TLoadOutcome loadProject(const QString& path);
    // Empties the drawing (one default layer, one default page, unchanged), its intersections
    // and the tool's clicked points.
    void clearDocument();

  private:
    TEditor& FEditor;
    TPrickingIronLibrary* FIrons;
    TBackdropList& FBackdrops;
};
