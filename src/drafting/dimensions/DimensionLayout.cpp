/*
 * Computes the parts of a dimension, namely its end dots, its text and its line pieces, and
 * returns them without touching the document. Both layouts follow the same path: find the
 * direction, lay out the text to learn its size, move it to its final centre, then add the lines.
 * The text has to be laid out before the linear pieces are placed, because its width sets the gap
 * between them. An empty result means that the points give no usable direction or crossing.
 */
#include "drafting/dimensions/DimensionLayout.h"

#include "editor/mandala/MandalaGeometry.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QString kLinearFont = QStringLiteral("Yu Gothic UI");
const QString kRadiusFont = QStringLiteral("Arial");
// The text keeps this far from each half of a two-part dimension line (mm).
constexpr double kTextClearance = 0.5;
// The text of a single-line dimension sits this many text heights inside (1.0 outside).
constexpr double kInsideFactor = -1.05;
// The leader of a radius ends this far along the way to the text.
constexpr double kLeaderShare = 0.85;

// The fraction is dropped and the rest limited to 0 to 3: 2.9 gives 2, -1 gives 0 and 7 gives 3.
// Non-finite values are caught first, as converting NaN to int is undefined.
int digitsOf(double precision)
{
    if (!std::isfinite(precision))
        return 0;
    return int(std::clamp(std::trunc(precision), 0.0, 3.0));
}

std::unique_ptr<TKV_Path> newText(const TDimensionStyle& style)
{
    auto text = std::make_unique<TKV_Path>(style.PalletIndex, style.Color, style.Thickness,
                                           TStrokeDash::Solid, -1);
    text->setIsDimensionLine(true);
    return text;
}

// The height of the text laid out level (measureTextExtent).
double textHeight(const QString& text, const QString& family, double size)
{
    // A throwaway text at rotation 0 is measured, because the bounds of a turned text would mix
    // its width into the height.
    TKV_Path probe(0, 0, 1, TStrokeDash::Solid, -1);
    probe.drawTextPath(text, {0, 0}, float(size), 0, family, 0, 1.0f);
    const TRectF box = probe.Data().GetBounds();
    return double(box.Bottom) - box.Top;
}

// Moves the laid-out text so that the centre of its outline lies on `centre`; its start and end
// points and its centre go along.
void centreText(TKV_Path& text, const TPointF& centre)
{
    // The shift is measured from the outline, not from the start point: an outline centred on (12,
    // 3) and wanted at (10, 5) moves everything by (-2, 2).
    const TPointF d = centre - text.Data().GetBounds().centerPoint();
    text.editData().Translate(d.x, d.y);
    text.setStartPt(text.StartPt() + d);
    text.setEndPt(text.EndPt() + d);
    text.setCenter(centre);
    text.resetBoundary();
}

// The start and end are set along the x axis, whatever the rotation. centreText has to come
// afterwards, as it shifts these points together with the outline.
void layOutText(TKV_Path& text, const QString& value, const TPointF& at, double size,
                float rotation, const QString& family)
{
    text.drawTextPath(value, at, float(size), rotation, family, 0, 1.0f);
    text.setStartPt(at);
    text.setEndPt(at + TPointF(text.Width(), 0));
}

} // namespace

QString linearDimensionText(double length, double precision)
{
    return numbertext::fixed(length, digitsOf(precision)) + QStringLiteral("mm");
}

QString radiusDimensionText(double radius, double precision)
{
    return QStringLiteral("R=") + numbertext::fixed(radius, digitsOf(precision)) +
           QStringLiteral("mm");
}

std::optional<TDimensionLayout> layoutLinearDimension(const std::vector<TPointF>& clicked,
                                                      const TPointF& cursor,
                                                      const TDimensionStyle& style)
{
    if (clicked.empty())
        return std::nullopt;
    TDimensionLayout layout;
    const TPointF p1 = clicked[0];
    layout.EndDots.push_back(p1);
    // With a single clicked point the line runs straight from it to the cursor; a second point
    // replaces these ends with offset ones.
    TPointF e1 = p1, e2 = cursor, s1 = p1, s2 = cursor;
    const bool measured = clicked.size() >= 2;
    if (measured) {
        const TPointF p2 = clicked[1];
        layout.EndDots.push_back(p2);
        const TPointF u = calcUnitVector(p1, p2);
        TPointF foot;
        // The foot is where the perpendicular through the cursor meets the measured line. For
        // points (0, 0) and (10, 0) and the cursor at (4, 6) it is (4, 0), so the dimension line
        // runs from (0, 6) to (10, 6).
        if (!calcLinesCrossing(p1, u, foot, cursor, calcPerpendicular(u, false)))
            return std::nullopt;
        const TPointF e = calcUnitVector(foot, cursor);
        const float h = distanceOf(cursor, foot);
        e1 = p1 + e * h;
        e2 = p2 + e * h;
        s1 = p1 + e * float(style.Gap);
        s2 = p2 + e * float(style.Gap);
    }
    const double length = distanceOf(e1, e2);
    const QString value = linearDimensionText(length, style.Precision);

    // Swapping the ends turns the text half round; the line pieces are not affected.
    const TPointF a = style.TextReverse ? e2 : e1;
    const TPointF b = style.TextReverse ? e1 : e2;
    const float rotation = float(calcVectorAngle(calcUnitVector(a, b)) * 180 / std::numbers::pi);
    auto text = newText(style);
    layOutText(*text, value, cursor, style.FontSize, rotation, kLinearFont);
    const double w = text->Width();

    const TPointF along = calcUnitVector(e1, e2);
    // For length 20 and text width 8 this is 10 - 4 - 0.5 = 5.5, so the halves leave a 9 mm gap.
    // For length 6 it is -1.5, and t1 and t2 lie outside the ends.
    const float d = float(length / 2 - w / 2 - kTextClearance);
    const TPointF t1 = e1 + along * d;
    const TPointF t2 = e2 - along * d;

    TPointF centre = (e1 + e2) / 2;
    // The text moves off the line along the direction from the measured point to it: with a height
    // of 4 it goes 4 mm beyond the line, or 4.2 mm back towards the measured points when inside.
    if (style.SingleLine) {
        const double h = textHeight(value, kLinearFont, style.FontSize);
        const double factor = style.TextInside ? kInsideFactor : 1.0;
        centre = centre + calcUnitVector(p1, e1) * float(h * factor);
    }
    centreText(*text, centre);
    layout.Text = std::move(text);

    if (style.SingleLine) {
        layout.Pieces.push_back({e1, e2, true, true});
    } else {
        layout.Pieces.push_back({t1, e1, false, true});
        layout.Pieces.push_back({t2, e2, false, true});
    }
    // Only two measured points have lines leading to the dimension line. One is left out when the
    // dimension line lies just Gap away, as it would have no length.
    if (measured && !style.ArrowOnly) {
        for (const auto& [from, to] : {std::pair{s1, e1}, std::pair{s2, e2}}) {
            if (!isSamePoint(from, to, kSameToHundredth))
                layout.Pieces.push_back({from, to});
        }
    }
    return layout;
}

std::optional<TDimensionLayout> layoutRadiusDimension(const TPointF& onArc, const TPointF& textAt,
                                                      float radius, const TDimensionStyle& style)
{
    // Coinciding points give the leader no direction.
    if (isSamePoint(onArc, textAt, kSameToHundredth))
        return std::nullopt;
    TDimensionLayout layout;
    layout.EndDots = {onArc, textAt};
    const TPointF u = calcUnitVector(onArc, textAt);
    // The leader starts two gaps off the arc and covers 0.85 of the remaining way. From (0, 0) to
    // a text at (20, 0) with Gap 1 it runs from x = 2 to 2 + 0.85 * 18 = 17.3.
    const TPointF s = onArc + u * float(2 * style.Gap);
    const TPointF e = s + u * float(kLeaderShare * distanceOf(s, textAt));

    auto text = newText(style);
    layOutText(*text, radiusDimensionText(radius, style.Precision), textAt, style.FontSize, 0,
               kRadiusFont);
    centreText(*text, textAt);
    layout.Text = std::move(text);
    // A text placed two gaps from the arc leaves no room for a leader; the layout then has the
    // text and dots alone.
    if (!isSamePoint(s, e, kSameToHundredth))
        layout.Pieces.push_back({s, e, true, false});
    return layout;
}
