/*
 * Makes ready-drawn lines and curves that the caller owns, and derives from a list of owners the
 * plain pointer list that the path functions take.
 */
#pragma once

#include "model/shape/KV_Path.h"

#include <memory>
#include <vector>

// Free-standing shapes for the path tests: lines and curves with a chosen colour.
inline std::unique_ptr<TKV_Path> makeLine(TPointF a, TPointF b, TAlphaColor color = 0xFF000000u,
                                          int id = 0)
{
    auto line = std::make_unique<TKV_Path>(0, color, 1.0f, TStrokeDash::Solid, id);
    line->drawLinePath(a, b);
    return line;
}

inline std::unique_ptr<TKV_Path> makeBezier(TPointF a, TPointF c1, TPointF c2, TPointF b,
                                            int id = 0)
{
    auto curve = std::make_unique<TKV_Path>(0, 0xFF000000u, 1.0f, TStrokeDash::Solid, id);
    curve->drawBezierPath(a, c1, c2, b);
    return curve;
}

// The pointers keep the order of `shapes` and only borrow, so the vector must outlive the result.
inline std::vector<TKV_Path*> pointers(const std::vector<std::unique_ptr<TKV_Path>>& shapes)
{
    std::vector<TKV_Path*> result;
    for (const auto& shape : shapes)
        result.push_back(shape.get());
    return result;
}
