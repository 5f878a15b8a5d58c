#pragma once

#include "platform/PointF.h"

#include <cmath>

// A 2D affine transform in the platform's row-vector form: (x, y, 1) * M.
// m31/m32 hold the translation. Rotation by a turns (x, y) into
// (x cos a - y sin a, x sin a + y cos a): clockwise on screen for positive a, as y points down.
struct TMatrix {
    double m11 = 1, m12 = 0, m13 = 0;
    double m21 = 0, m22 = 1, m23 = 0;
    double m31 = 0, m32 = 0, m33 = 1;

    static TMatrix identity() { return {}; }
    static TMatrix rotation(double radians)
    {
        TMatrix m;
        const double c = std::cos(radians), s = std::sin(radians);
        m.m11 = c;
        m.m12 = s;
        m.m21 = -s;
        m.m22 = c;
        return m;
    }
    static TMatrix scaling(double sx, double sy)
    {
        TMatrix m;
        m.m11 = sx;
        m.m22 = sy;
        return m;
    }
    static TMatrix translation(double dx, double dy)
    {
        TMatrix m;
        m.m31 = dx;
        m.m32 = dy;
        return m;
    }

    // this, then o.
    TMatrix operator*(const TMatrix& o) const
    {
        TMatrix r;
        r.m11 = m11 * o.m11 + m12 * o.m21 + m13 * o.m31;
        r.m12 = m11 * o.m12 + m12 * o.m22 + m13 * o.m32;
        r.m13 = m11 * o.m13 + m12 * o.m23 + m13 * o.m33;
        r.m21 = m21 * o.m11 + m22 * o.m21 + m23 * o.m31;
        r.m22 = m21 * o.m12 + m22 * o.m22 + m23 * o.m32;
        r.m23 = m21 * o.m13 + m22 * o.m23 + m23 * o.m33;
        r.m31 = m31 * o.m11 + m32 * o.m21 + m33 * o.m31;
        r.m32 = m31 * o.m12 + m32 * o.m22 + m33 * o.m32;
        r.m33 = m31 * o.m13 + m32 * o.m23 + m33 * o.m33;
        return r;
    }

    TPointF map(const TPointF& p) const
    {
        const double x = p.x, y = p.y;
        return {float(x * m11 + y * m21 + m31), float(x * m12 + y * m22 + m32)};
    }
};
