#pragma once

#include "platform/Matrix.h"
#include "platform/PointF.h"
#include "platform/RectF.h"

#include <QPainterPath>
#include <QSharedDataPointer>
#include <QString>
#include <vector>

enum class TPathPointKind : quint8 { MoveTo, LineTo, CurveTo, Close };

// One element of a path. A cubic curve takes three consecutive CurveTo elements:
// first control point, second control point, end point. A Close carries the start of its figure.
struct TPathPoint {
    TPathPointKind Kind = TPathPointKind::MoveTo;
    TPointF Point;
};

// A shape's outline: a list of move, line, curve and close elements in millimetres.
// Implicitly shared: copies are cheap until one of them is changed.
class TPathData {
  public:
    TPathData();
    TPathData(const TPathData&);
    TPathData& operator=(const TPathData&);
    ~TPathData();

    void Clear();
    void MoveTo(const TPointF& p);
    void LineTo(const TPointF& p);
    // A line to the last point + d.
    void LineToRel(const TPointF& d);
    void CurveTo(const TPointF& c1, const TPointF& c2, const TPointF& p);
    void ClosePath();

    // A move to the left middle of `rect`, then four cubic curves clockwise on screen through
    // the top, right and bottom back to the left middle.
    void AddEllipse(const TRectF& rect);
    // The elliptic arc of radii radius.x/radius.y from startAngle over sweepAngle degrees
    // (0 at +x, positive clockwise on screen) as cubics of at most 90 degrees; begins with a
    // move to the arc's start when the path is empty. Sweeps beyond ten turns are cut to ten.
    void AddArc(const TPointF& center, const TPointF& radius, float startAngle, float sweepAngle);

    // Replaces every cubic curve by straight pieces of about max(flatness, 0.05) mm. A path that
    // would take more than 250,000 pieces gets coarser ones, each curve its share of them.
    void Flatten(float flatness);
    void Translate(float dx, float dy);
    void ApplyMatrix(const TMatrix& m);

    int Count() const;
    const TPathPoint& Points(int i) const;
    const std::vector<TPathPoint>& elements() const;
    bool IsEmpty() const { return Count() == 0; }
    // Whether every element's point has finite coordinates.
    bool isFinite() const;
    // The last element's point, or (0, 0) for an empty path.
    TPointF LastPoint() const;
    // The box of all element points (control points included); empty rect for an empty path.
    TRectF GetBounds() const;

    // The path as SVG path data: absolute commands, "Mx,y Lx,y Cx1,y1 x2,y2 x3,y3 Z ",
    // one blank after every element, numbers with up to 15 significant digits.
    QString Data() const;
    // Reads any SVG path data (relative commands, H/V, S, Q/T and A become cubics, implicit
    // repeats, "1E-5", ".5.5"). On malformed text the path keeps what was read before the fault
    // and false is returned with a message in `error` when given.
    bool SetData(const QString& text, QString* error = nullptr);

    QPainterPath toPainterPath() const;

    // Both paths share their element storage (for tests of the sharing).
    bool sharesDataWith(const TPathData& other) const;

  private:
    // Where the current figure began: the last move, else the first element, else (0, 0).
    TPointF figureStart() const;
    // Puts `points` in place of the elements without copying storage that others share.
    void replaceElements(std::vector<TPathPoint>&& points);

    class Private;
    QSharedDataPointer<Private> d;
};
