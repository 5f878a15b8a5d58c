#pragma once

#include "platform/PointF.h"

#include <QtGlobal>
#include <memory>

class TDocument;
class TRouteVertex;
class TVertexNetwork;

// The shortest route along the drawing from the ruler's start to its cursor. The network is
// built again only when the start, the cursor or the drawing changed, not at every paint.
class TRulerRoute {
  public:
    TRulerRoute();
    ~TRulerRoute();
    TRulerRoute(const TRulerRoute&) = delete;
    TRulerRoute& operator=(const TRulerRoute&) = delete;

    // The vertex at `to` when the route network has one there (it may be unreached: its distance
    // is then 0), else null. `revision` changes whenever the drawing may have.
    const TRouteVertex* vertexAt(const TDocument& document, quint64 revision, const TPointF& from,
                                 const TPointF& to);
    // The network of the last vertexAt.
    const TVertexNetwork* network() const { return FNetwork.get(); }

  private:
    std::unique_ptr<TVertexNetwork> FNetwork;
    const TDocument* FDocument = nullptr;
    quint64 FRevision = 0;
    TPointF FFrom;
    TPointF FTo;
    const TRouteVertex* FEnd = nullptr;
};
