#include "drafting/holes/StitchLinkEdits.h"

#include "drafting/stitchchains/StitchLinks.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "model/shape/KV_Path.h"

void cutAfter(TDocumentEdit& edit, TKV_Path& hole)
{
    const int next = hole.NextStitchID();
    if (next < 0)
        return;
    edit.restyle(hole.ID());
    hole.setNextStitchID(-1);
    TKV_Path* partner = findStitchingHole(edit.document().PathList(), next);
    if (partner && partner->PrevStitchID() == hole.ID()) {
        edit.restyle(partner->ID());
        partner->setPrevStitchID(-1);
    }
}

void cutBefore(TDocumentEdit& edit, TKV_Path& hole)
{
    const int prev = hole.PrevStitchID();
    if (prev < 0)
        return;
    edit.restyle(hole.ID());
    hole.setPrevStitchID(-1);
    TKV_Path* partner = findStitchingHole(edit.document().PathList(), prev);
    if (partner && partner->NextStitchID() == hole.ID()) {
        edit.restyle(partner->ID());
        partner->setNextStitchID(-1);
    }
}

void joinLink(TDocumentEdit& edit, TKV_Path& from, TKV_Path& to)
{
    if (from.NextStitchID() != to.ID())
        cutAfter(edit, from);
    if (to.PrevStitchID() != from.ID())
        cutBefore(edit, to);
    edit.restyle(from.ID());
    edit.restyle(to.ID());
    from.setNextStitchID(to.ID());
    to.setPrevStitchID(from.ID());
}
