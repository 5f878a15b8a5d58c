/*
 * Turns watch and wrist sizes into strap lengths, then into the shapes of a strap pattern.
 * calculateWatchBand must run first, because makeWatchBandShapes uses the stored lengths without
 * checking them. The strap starts at x = 0, with its tip at positive x, its fold at negative x and
 * its width along y.
 */
#include "generators/watchband/WatchBand.h"

#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

namespace {

// The share of the wrist that the two straps take: 0.827027 at a 185 mm wrist, growing by this
// much for every millimetre less.
constexpr float kRatioSlope = -0.0011869273f;
constexpr float kRatioAt185 = 0.827027f;
// The space on each side of the watch body.
constexpr float kLugSpace = 4;
constexpr float kTaperLen = 20;
constexpr float kFoldLen = 10;
constexpr float kHolePitch = 7;
constexpr float kHoleRadius = 0.5f;

std::unique_ptr<TKV_Path> line(const TNewShape& newShape, TPointF a, TPointF b)
{
    std::unique_ptr<TKV_Path> shape = newShape();
    shape->drawLinePath(a, b);
    return shape;
}

} // namespace

void calculateWatchBand(TWatchWizardValues& v)
{
    v.FEndTaperLen = 23;
    v.FCenterToEndLen = 55;
    const float w = float(v.nbWristLength);
    // Moves the line's known point from 185 to 0, giving about 1.0466. A 170 mm wrist then has a
    // ratio of about 0.8448, and the straps take about 143.6 mm.
    const float c0 = kRatioAt185 - kRatioSlope * 185;
    const float ratio = w * kRatioSlope + c0;
    v.FA_plus_B = w * ratio;
    // The straps share the length 3 to 2, and the buckle's length counts towards the longer part.
    // For 143.6 mm that is 86.2 mm less the buckle, and 57.4 mm.
    v.FA_Len = v.FA_plus_B / 5 * 3 - float(v.nbBackleLen);
    v.FB_Len_center = v.FA_plus_B / 5 * 2;
    v.FB_Len_end = v.FB_Len_center + v.FCenterToEndLen;
    v.FY_Center = float(v.nbBandWidthWatch) / 2;
    const float total = float(v.nbWatchLength) + kLugSpace + kLugSpace + v.FA_plus_B;
    v.Memo1 << QStringLiteral("Total len = ") + numbertext::shortest(total) + QStringLiteral("mm");
    v.IsCalculated = true;
}

std::vector<std::unique_ptr<TKV_Path>> makeWatchBandShapes(const TWatchWizardValues& v,
                                                           const TNewShape& newShape,
                                                           const TNewShape& newFoldShape)
{
    const float w = float(v.nbBandWidthWatch);
    const float wb = float(v.nbBandWidthBucke);
    // Centres the narrower end: widths of 20 and 16 give 2, so the strap runs from y = 2 to y =
    // 18.
    const float d = (w - wb) / 2;
    const float bc = v.FB_Len_center;
    const float le = v.FB_Len_end;
    const float tip = v.FEndTaperLen;
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    shapes.push_back(line(newShape, {0, 0}, {kTaperLen, d}));
    shapes.push_back(line(newShape, {kTaperLen, d}, {le - tip, d}));
    shapes.push_back(line(newShape, {le - tip, d}, {le, w / 2}));
    shapes.push_back(line(newShape, {le, w / 2}, {le - tip, wb + d}));
    shapes.push_back(line(newShape, {le - tip, wb + d}, {kTaperLen, wb + d}));
    shapes.push_back(line(newShape, {kTaperLen, wb + d}, {0, w}));
    for (int i = 0; i < 5; ++i) {
        std::unique_ptr<TKV_Path> hole = newShape();
        // The five holes lie at -14, -7, 0, 7 and 14 mm from bc, so the middle one is at the
        // calculated length.
        hole->drawDotPath({bc - 2 * kHolePitch + kHolePitch * float(i), w / 2}, kHoleRadius);
        shapes.push_back(std::move(hole));
    }
    shapes.push_back(line(newShape, {0, 0}, {-kFoldLen, 0}));
    shapes.push_back(line(newShape, {0, w}, {-kFoldLen, w}));
    shapes.push_back(line(newFoldShape, {0, 0}, {0, w}));
    shapes.push_back(line(newFoldShape, {-kFoldLen, 0}, {-kFoldLen, w}));
    // The centre line runs from the middle of the fold to 5 mm past the tip.
    shapes.push_back(line(newFoldShape, {-kFoldLen / 2, w / 2}, {le + 5, w / 2}));
    return shapes;
}
