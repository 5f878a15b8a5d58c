#pragma once

#include <QPointF>
#include <algorithm>
#include <cmath>

// A point or vector in millimetres, single precision like the stored drawing.
// Arithmetic helpers compute in double and store the result as float.
struct TPointF {
    float x = 0.0f;
    float y = 0.0f;

    constexpr TPointF() = default;
    constexpr TPointF(float ax, float ay) : x(ax), y(ay) {}

    // The platform's point equality: each coordinate pair agrees within a relative
    // 1.25e-6 of the larger magnitude (two zeros are equal). Not transitive; use
    // `isExactly` where bit equality is meant.
    bool operator==(const TPointF& o) const { return sameValue(x, o.x) && sameValue(y, o.y); }
    bool operator!=(const TPointF& o) const { return !(*this == o); }
    bool isExactly(const TPointF& o) const { return x == o.x && y == o.y; }

    TPointF operator+(const TPointF& o) const { return {x + o.x, y + o.y}; }
    TPointF operator-(const TPointF& o) const { return {x - o.x, y - o.y}; }
    TPointF operator-() const { return {-x, -y}; }
    TPointF operator*(float k) const { return {x * k, y * k}; }
    TPointF operator/(float k) const { return {x / k, y / k}; }
    TPointF& operator+=(const TPointF& o) { x += o.x; y += o.y; return *this; }
    TPointF& operator-=(const TPointF& o) { x -= o.x; y -= o.y; return *this; }

    double length() const { return std::hypot(double(x), double(y)); }
    bool isZero() const { return *this == TPointF(); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    QPointF toQPointF() const { return {double(x), double(y)}; }
    static TPointF fromQPointF(const QPointF& p) { return {float(p.x()), float(p.y())}; }

  private:
    static bool sameValue(float a, float b)
    {
        const double da = a, db = b;
        return std::fabs(da - db) <= std::max(std::fabs(da), std::fabs(db)) * 1.25e-6;
    }
};
