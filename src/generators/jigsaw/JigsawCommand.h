#pragma once

#include "generators/jigsaw/Jigsaw.h"

class TEditor;

// The jigsaw dialog: shows the values, true with the changed values on OK.
class IJigsawDialog {
  public:
    virtual ~IJigsawDialog() = default;
    virtual bool execute(TJigsawValues& values) = 0;
};

// "Jigsaw Puzzle": shows the dialog (IJigsawDialog in the editor's dialog ports) and on OK adds
// the puzzle's cutting lines with the corner at the drawing origin: each row of horizontal
// edges and each column of vertical edges as one group of shapes, or as one template each when
// the dialog asks for vector paths. The program's random generator is seeded from the dialog,
// so a seed gives the same puzzle again. No intersections are found for the puzzle. The
// rotation centre is left at the origin. One undo step.
class TJigsawCommand {
  public:
    void btnJigSawClick(TEditor& editor);
    TJigsawValues& Values() { return FValues; }

  private:
    // The dialog's values for the whole run.
    TJigsawValues FValues;
};
