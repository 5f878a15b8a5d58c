#pragma once

#include "exchange/project/ProjectReader.h"
#include "exchange/project/ProjectWriter.h"

#include <QString>
#include <functional>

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

// Replaces the editor's drawing (through a TDocumentReplace) and the backdrops by a project file
// and repairs what it finds on the way: fresh ids for repeated and missing ids (above every id and
// group id of the file), a palette entry for shapes without one, irons the library lacks, lines of
// no length, stretched ellipses as Bezier pieces, an empty page list, stitch links, layers that
// shapes use but the file lacks. Afterwards the drawing is unchanged, its undo history holds only
// it, and the user is asked whether duplicates should go.
class TProjectLoader {
  public:
    // The library may be null: holes then keep no iron.
    TProjectLoader(TEditor& editor, TPrickingIronLibrary* irons, TBackdropList& backdrops)
        : FEditor(editor), FIrons(irons), FBackdrops(backdrops)
    {
    }

    // Places the image a backdrop record names (project path, path of the record); the last
    // backdrop placed, or null after telling the user why none was.
    using TBackdropFileReader = std::function<TBackdrop*(const QString&, const QString&)>;
    // Without one, records that only name their image file are left out.
    void setBackdropFileReader(TBackdropFileReader reader)
    {
        FReadBackdropFile = std::move(reader);
    }

    TLoadOutcome loadProject(const QString& path);
    // Ends what the pressed tool holds of the drawing (its clicked points, its temporary lines)
    // before the drawing is replaced.
    void endTools();

  private:
    // The backdrops of the file in its order; records that only name their image file are read
    // through the backdrop file reader.
    void installBackdrops(const QString& path, std::vector<TProjectBackdropRecord>& records,
                          QStringList& leftOut);

    TEditor& FEditor;
    TPrickingIronLibrary* FIrons;
    TBackdropList& FBackdrops;
    TBackdropFileReader FReadBackdropFile;
};
