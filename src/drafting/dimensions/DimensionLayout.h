#pragma once

#include "platform/AlphaColor.h"
#include "platform/PointF.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TKV_Path;

// The dimension panel's choices that shape a dimension.
struct TDimensionStyle {
    double Gap = 0.5;      // mm between a measured point and its extension line
    double FontSize = 2.0; // text size
    double Precision = 1;  // digits after the point (its whole part, 0 .. 3)
    bool SingleLine = false;
    bool TextInside = false;
    bool TextReverse = false;
    bool ArrowOnly = false;
    // The line type of the dimension: its palette index and the entry's pen.
    int PalletIndex = 7;
    TAlphaColor Color = 0xFF000000;
    float Thickness = 1;
};

// One straight piece of a dimension, with an arrow head at its start or end.
struct TDimensionPiece {
    TPointF Start;
    TPointF End;
    bool ArrowAtStart = false;
    bool ArrowAtEnd = false;
};

// A dimension laid out in the drawing: its lines (the dimension line or its two halves, then the
// extension lines, or the leader of a radius) and its text shape, placed and in the dimension's
// pen, marked as a dimension shape, without an id.
struct TDimensionLayout {
    std::vector<TDimensionPiece> Pieces;
    std::unique_ptr<TKV_Path> Text;
    // The measured points, marked in the preview.
    std::vector<TPointF> EndDots;
};

// "40.0mm" / "R=12.5mm": the value with the style's digits, '.' as separator.
QString linearDimensionText(double length, double precision);
QString radiusDimensionText(double radius, double precision);

// A linear dimension from the first clicked point to the cursor (one point clicked), or between
// the two clicked points with its dimension line through the cursor, parallel to them. Nothing
// when the two points coincide (the offset has no direction then). Extension lines of no length
// are left out.
std::optional<TDimensionLayout> layoutLinearDimension(const std::vector<TPointF>& clicked,
                                                      const TPointF& cursor,
                                                      const TDimensionStyle& style);
// A radius dimension of an arc of `radius`: a leader from twice the gap off the clicked point on
// the arc towards the text, which is centred on `textAt`. Nothing when textAt is the clicked point.
std::optional<TDimensionLayout> layoutRadiusDimension(const TPointF& onArc, const TPointF& textAt,
                                                      float radius, const TDimensionStyle& style);
