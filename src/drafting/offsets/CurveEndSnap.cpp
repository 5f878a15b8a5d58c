#include "drafting/offsets/CurveEndSnap.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

namespace {

constexpr float kSnapDistance = 0.1f;

bool snapsTo(const TPointF& pt, const TPointF& target)
{
    return pt != target && distanceOf(pt, target) < kSnapDistance;
}

struct TCurveEnds {
    int id;
    TPointF start;
    TPointF end;
};

// The curve's ends moved onto the line ends near them, the lines in drawing order: the start to
// a line's start, else its end; the end to a line's end, else its start.
bool snapEnds(const TShapeList& drawing, const std::vector<int>& lineIndexes, TCurveEnds& ends)
{
    bool moved = false;
    for (const int index : lineIndexes) {
        const TKV_Path& line = *drawing.at(index);
        if (!line.is(TShapeKind::Line) || line.ID() == ends.id)
            continue;
        const TPointF lineStart = line.StartPt();
        const TPointF lineEnd = line.EndPt();
        if (snapsTo(ends.start, lineStart)) {
            ends.start = lineStart;
            moved = true;
        } else if (snapsTo(ends.start, lineEnd)) {
            ends.start = lineEnd;
            moved = true;
        }
        if (snapsTo(ends.end, lineEnd)) {
            ends.end = lineEnd;
            moved = true;
        } else if (snapsTo(ends.end, lineStart)) {
            ends.end = lineStart;
            moved = true;
        }
    }
    return moved;
}

TRectF around(const TPointF& pt, float margin)
{
    return TRectF(pt.x - margin, pt.y - margin, pt.x + margin, pt.y + margin);
}

} // namespace

void snapCurveEndsToLineEnds(TDocumentEdit& edit)
{
    TDocument& document = edit.document();
    const TShapeList& drawing = document.PathList();
    const TShapeBoxIndex& index = document.shapeIndex();
    // Worked out first and applied after: lines do not move, so the answers are those of one
    // pass, and the broad phase is asked before any shape changes.
    std::vector<TCurveEnds> moves;
    std::vector<int> near;
    std::vector<int> nearEnd;
    for (const auto& shape : drawing.shapes()) {
        if (!shape->is(TShapeKind::Arc) && !shape->is(TShapeKind::Bezier))
            continue;
        TCurveEnds ends{shape->ID(), shape->StartPt(), shape->EndPt()};
        // A moved end may meet a second line end up to twice the snap distance away.
        index.query(around(ends.start, 2 * kSnapDistance), near);
        index.query(around(ends.end, 2 * kSnapDistance), nearEnd);
        near.insert(near.end(), nearEnd.begin(), nearEnd.end());
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        if (snapEnds(drawing, near, ends))
            moves.push_back(ends);
    }
    for (const TCurveEnds& ends : moves) {
        TKV_Path* curve = edit.change(ends.id);
        if (!curve)
            continue;
        if (curve->is(TShapeKind::Bezier))
            curve->drawBezierPath(ends.start, curve->BezierCp1(), curve->BezierCp2(), ends.end);
        else
            curve->drawArcPath(curve->storedCenter(), TPointF(curve->Width(), curve->Height()),
                               ends.start, ends.end, curve->SweepAngle());
    }
}
