#pragma once

#include "drafting/stitchchains/StitchPattern.h"

#include <QUuid>

class TDocumentEdit;
class TEditor;
class TKV_Path;

// The stitch chains of the drawing as the hole commands grow them: the chain tail after which
// the next new hole is linked (the last stitch), and the stitch pattern that shows the chains.
// The last stitch is kept by id and looked up when used, so a hole deleted or undone since is
// simply no longer found; its GUID is kept too, so that a hole of another drawing loaded since
// that happens to have the same id is not taken for it.
class TStitchChains {
  public:
    explicit TStitchChains(TEditor& editor) : FEditor(editor), FPattern(editor) {}
    TStitchChains(const TStitchChains&) = delete;
    TStitchChains& operator=(const TStitchChains&) = delete;

    // ---- the last stitch ----
    int LastStitchID() const { return FLastStitchID; }
    // Null: none.
    void setLastStitch(const TKV_Path* hole);
    // The last stitch while it is a stitching hole of the drawing; otherwise null.
    const TKV_Path* lastStitch() const;
    // True when the last stitch is still in the drawing and its centre lies less than 1.8
    // pitches from the hole's: the hole continues its seam. Farther holes start a new chain.
    bool isChainedToLastStitch(const TKV_Path& hole, float pitch) const;
    // For the hole makers: a new hole, already added in `edit` (it has its id), is linked after
    // the last stitch when it is chained to it, and becomes the last stitch either way.
    void linkNewHole(TDocumentEdit& edit, TKV_Path& hole, float pitch);

    // ---- the stitch pattern ----
    TStitchPattern& Pattern() { return FPattern; }
    const TStitchPattern& Pattern() const { return FPattern; }

  private:
    TEditor& FEditor;
    int FLastStitchID = -1;
    QUuid FLastStitchGUID;
    TStitchPattern FPattern;
};
