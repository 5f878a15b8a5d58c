#pragma once

#include "model/export/ExportElement.h"
#include "platform/AlphaColor.h"

#include <QString>
#include <optional>

class TKV_Path;

// What one shape contributes to an SVG export: its own element, and its outline as path text
// for joining touching shapes into one cut. Coordinates are millimetres with three decimals.

// Appends the shape's element to `svgNode`:
//   LINE "line"; BEZIER, and an ARC of at most 180 degrees as one Bezier curve, "path";
//   ELLIPSE "ellipse", or "circle" when its width equals its height; a longer ARC, TEXT, OTHER
//   and a stitching hole "path" of the stored outline; DOT, and a hole when ConvertHolesToDots,
//   "circle" of radius DotSize. Every element gets the stroke of `setStrokeForSVG`.
// False, with nothing appended, for any other type tag and for a shape with a number that is
// not finite (logged).
bool addToSVG(const TKV_Path& shape, TExportElement& svgNode, bool ConvertHolesToDots,
              float DotSize);

// "stroke-dasharray" of the shape's dash ("3 1", "1", "3 1 1 1", "3 1 1 1 1 1"), set only when
// the shape's ExportStrokeDashToSVG is on; solid and custom dashes set nothing.
void setDashArrayForSVG(const TKV_Path& shape, TExportElement& node);

// "stroke", then "stroke-opacity" for a translucent colour, then "stroke-width" = thickness / 10.
void setStrokeForSVG(TExportElement& node, TAlphaColor color, float thickness);

// The SVG paint of a colour: "#RRGGBB" (upper-case digits, alpha left out) or "none" for colour
// 0. SVG renderers read eight hexadecimal digits as RRGGBBAA, so alpha goes to
// `alphaColorOpacityForSvg` instead.
QString alphaColorToSvg(TAlphaColor color);
// alpha / 255 with three decimals for a translucent colour; nothing for an opaque colour and
// for colour 0 (whose paint is "none").
std::optional<QString> alphaColorOpacityForSvg(TAlphaColor color);

// The outline as SVG path text to join into one path, each step followed by a blank:
//   "Mx,y " (left out with Skip_M), then "Lx,y " for a LINE, "Cx1,y1 x2,y2 x,y " for a BEZIER;
//   an ARC as Bezier pieces of at most 90 degrees with four decimals; other types only the move.
// Nothing for a shape with a number that is not finite (logged), so no such text reaches a file.
std::optional<QString> ToSVG_path(const TKV_Path& shape, bool Skip_M);
