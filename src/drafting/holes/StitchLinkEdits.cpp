/*
 * Rewrites stitch links as pairs of hole ids, where an id below zero means no link. The cuts clear
 * the hole's own side first and then the neighbour's, and joinLink uses them to free both ends
 * before it writes the new pair. The caller commits the edit.
 */
#include "drafting/holes/StitchLinkEdits.h"

#include "drafting/stitchchains/StitchLinks.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "model/shape/KV_Path.h"

void cutAfter(TDocumentEdit& edit, const TKV_Path& hole)
{
    const int next = hole.NextStitchID();
    if (next < 0)
        return;
    const int id = hole.ID();
    edit.restyle(id)->setNextStitchID(-1);
    const TKV_Path* partner = findStitchingHole(edit.document().PathList(), next);
    // The neighbour may be gone from the drawing or already linked to another hole; its own link
    // must then stay as it is.
    if (partner && partner->PrevStitchID() == id)
        edit.restyle(partner->ID())->setPrevStitchID(-1);
}

void cutBefore(TDocumentEdit& edit, const TKV_Path& hole)
{
    const int prev = hole.PrevStitchID();
    if (prev < 0)
        return;
    const int id = hole.ID();
    edit.restyle(id)->setPrevStitchID(-1);
    const TKV_Path* partner = findStitchingHole(edit.document().PathList(), prev);
    if (partner && partner->NextStitchID() == id)
        edit.restyle(partner->ID())->setNextStitchID(-1);
}

void joinLink(TDocumentEdit& edit, const TKV_Path& from, const TKV_Path& to)
{
    // Joining 1 to 4 in the seams 1-2 and 3-4 first frees 2 and 3, then links 1-4. A side that
    // already names the other hole is not cut.
    if (from.NextStitchID() != to.ID())
        cutAfter(edit, from);
    if (to.PrevStitchID() != from.ID())
        cutBefore(edit, to);
    const int fromId = from.ID();
    const int toId = to.ID();
    edit.restyle(fromId)->setNextStitchID(toId);
    edit.restyle(toId)->setPrevStitchID(fromId);
}
