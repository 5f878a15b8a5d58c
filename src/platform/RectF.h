#pragma once

#include "platform/PointF.h"

#include <QRectF>
#include <algorithm>

// An axis-aligned rectangle in millimetres (left/top/right/bottom, single precision).
// Empty means zero or negative width or height.
struct TRectF {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;

    constexpr TRectF() = default;
    constexpr TRectF(float l, float t, float r, float b) : Left(l), Top(t), Right(r), Bottom(b) {}
    TRectF(const TPointF& topLeft, const TPointF& bottomRight)
        : Left(topLeft.x), Top(topLeft.y), Right(bottomRight.x), Bottom(bottomRight.y) {}

    float width() const { return Right - Left; }
    float height() const { return Bottom - Top; }
    TPointF topLeft() const { return {Left, Top}; }
    TPointF bottomRight() const { return {Right, Bottom}; }
    TPointF centerPoint() const
    {
        return {float((double(Left) + Right) / 2.0), float((double(Top) + Bottom) / 2.0)};
    }
    bool isEmpty() const { return !(Right > Left) || !(Bottom > Top); }

    // Inclusive containment, so points on the border count.
    bool contains(const TPointF& p) const
    {
        return p.x >= Left && p.x <= Right && p.y >= Top && p.y <= Bottom;
    }
    // Overlap test that also accepts rectangles that only touch (degenerate boxes of
    // horizontal or vertical lines must still meet).
    bool touches(const TRectF& o) const
    {
        return Left <= o.Right && o.Left <= Right && Top <= o.Bottom && o.Top <= Bottom;
    }
    TRectF inflated(float dx, float dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }
    TRectF normalized() const
    {
        return {std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right), std::max(Top, Bottom)};
    }
    // Smallest rectangle holding both.
    TRectF united(const TRectF& o) const
    {
        return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
                std::max(Bottom, o.Bottom)};
    }
    TRectF united(const TPointF& p) const
    {
        return {std::min(Left, p.x), std::min(Top, p.y), std::max(Right, p.x), std::max(Bottom, p.y)};
    }
    bool operator==(const TRectF& o) const
    {
        return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
    }

    QRectF toQRectF() const { return QRectF(QPointF(Left, Top), QPointF(Right, Bottom)); }
    static TRectF fromPoints(const TPointF& a, const TPointF& b) { return TRectF(a, b).normalized(); }
};
