/*
 * Answers route queries for one start and end from a kept network, building it anew when the
 * document, the revision or either point differs from the last query.
 */
#include "editor/ruler/RulerRoute.h"

#include "editor/document/Document.h"
#include "model/network/VertexNetwork.h"

TRulerRoute::TRulerRoute() = default;
TRulerRoute::~TRulerRoute() = default;

const TRouteVertex* TRulerRoute::vertexAt(const TDocument& document, quint64 revision,
                                          const TPointF& from, const TPointF& to)
{
    // A null FEnd is a valid kept answer, so the test asks for FNetwork instead.
    if (FNetwork && FDocument == &document && FRevision == revision && FFrom == from && FTo == to)
        return FEnd;
    FNetwork = std::make_unique<TVertexNetwork>(document.PathList(), document.Intersections());
    FDocument = &document;
    FRevision = revision;
    FFrom = from;
    FTo = to;
    FNetwork->dpConnect(from, to);
    FEnd = FNetwork->GetVertex(to);
    return FEnd;
}
