#pragma once

class TDocumentEdit;
class TKV_Path;

// The last hole of the hole chain being made, by id (holes come and go with undo). A new hole is
// chained after it when it is still in the drawing and lies less than 1.8 pitches away.
class TLastStitch {
  public:
    int id() const { return FId; }

    // Links `hole` (already in the drawing of `edit`) after the last hole when they chain, and
    // makes it the last hole in any case. True when they were linked.
    bool append(TDocumentEdit& edit, TKV_Path& hole, float pitch);

  private:
    int FId = -1;
};
