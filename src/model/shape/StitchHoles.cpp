// Stitching holes: the outline one blade of a pricking iron cuts, and the two points where the
// thread enters and leaves the hole.
#include "model/irons/BladeSizes.h"
#include "model/irons/PrickingIron.h"
#include "model/shape/KV_Path.h"

#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// The fields every hole builder sets, and the iron the hole is made with.
void beginHole(TKV_Path& hole, const TPointF& pt, TPrickingIron& iron, const QString& letter,
               float rotation)
{
    hole.resetBoundary();
    hole.setDash(TStrokeDash::Solid);
    hole.setCenter(pt);
    hole.SetRotation(rotation);
    hole.setShapeType(shapetype::Hole);
    hole.setStitchType(letter);
    hole.setWidth(iron.Width());
    hole.setHeight(iron.Height());
    hole.setPrickingIron(&iron);
}

// The measuring cross of the toolbox preview around `center`; nothing when rulerLen is not > 0.
void addMeasuringCross(TPathData& path, const TPointF& center, float rulerLen)
{
    if (!(rulerLen > 0))
        return;
    path.MoveTo({center.x - rulerLen, center.y});
    path.LineTo({center.x + rulerLen, center.y});
    path.MoveTo({center.x, center.y - rulerLen});
    path.LineTo({center.x, center.y + rulerLen});
}

// A blade of width 0 cuts a single line across the stitch line.
void addCutLine(TPathData& path, float height)
{
    path.MoveTo({0, -height / 2});
    path.LineTo({0, height / 2});
}

void addDiamondOutline(TPathData& path, float width, float height)
{
    if (width == 0) {
        addCutLine(path, height);
        return;
    }
    path.MoveTo({0, -height / 2});
    path.LineTo({width / 2, 0});
    path.LineTo({0, height / 2});
    path.LineTo({-width / 2, 0});
    path.LineTo({0, -height / 2});
}

void addRectangleOutline(TPathData& path, float width, float height)
{
    if (width == 0) {
        addCutLine(path, height);
        return;
    }
    path.MoveTo({-width / 2, -height / 2});
    path.LineToRel({width, 0});
    path.LineToRel({0, height});
    path.LineToRel({-width, 0});
    path.LineTo({-width / 2, -height / 2});
}

// The slant of a diamond or French blade: the iron's angle, mirrored unless the hole is inverted.
double slantedTurn(float rotation, const TPrickingIron& iron, bool isInverted)
{
    const double slant = iron.Angle();
    return double(rotation) + (isInverted ? slant : -slant);
}

// Turns a path built in the hole's own frame by `angle` degrees and moves it to the centre.
void placeInHoleFrame(TPathData& path, double angle, const TPointF& center)
{
    path.ApplyMatrix(TMatrix::rotation(angle * kRadiansPerDegree));
    path.Translate(center.x, center.y);
}

} // namespace

bool TKV_Path::createStichPath(const TPointF& center, bool IsInverted, TPrickingIron* APrickingIron,
                               float rotation, float rulerLen)
{
    if (!APrickingIron)
        return false;
    const QString& letter = APrickingIron->BladeType();
    if (letter == bladetype::Diamond)
        setAsDiamondHole(center, APrickingIron, IsInverted, rotation, rulerLen);
    else if (letter == bladetype::French)
        setAsFrenchHole(center, APrickingIron, IsInverted, rotation, rulerLen);
    else if (letter == bladetype::Flat)
        setAsFlatHole(center, APrickingIron, rotation, rulerLen);
    else if (letter == bladetype::Round)
        setAsRoundHole(center, APrickingIron, rotation, rulerLen);
    else
        return false; // an empty outline would leave a hole nobody can see or pick
    FPrickingIron = APrickingIron;
    FStartPt = center;
    FCenter = center;
    FThickness = 1;
    FLine_param_a = 0;
    FLine_param_b = 0;
    FIsHorizontalLine = false;
    FIsVerticalLine = false;
    FRotation = rotation;
    return true;
}

void TKV_Path::setAsDiamondHole(const TPointF& pt, TPrickingIron* PrickingIron, bool IsInverted,
                                float rotation, float rulerLen)
{
    if (!PrickingIron)
        return;
    beginHole(*this, pt, *PrickingIron, bladetype::Diamond, rotation);
    FStitchInversed = IsInverted;
    TPathData path;
    addMeasuringCross(path, TPointF(), rulerLen);
    addDiamondOutline(path, PrickingIron->Width(), PrickingIron->Height());
    placeInHoleFrame(path, slantedTurn(rotation, *PrickingIron, IsInverted), pt);
    setData(path);
    calcStitchInOutPos();
}

void TKV_Path::setAsFrenchHole(const TPointF& pt, TPrickingIron* PrickingIron, bool IsInverted,
                               float rotation, float rulerLen)
{
    if (!PrickingIron)
        return;
    beginHole(*this, pt, *PrickingIron, bladetype::French, rotation);
    FStitchInversed = IsInverted;
    TPathData path;
    addMeasuringCross(path, TPointF(), rulerLen);
    addRectangleOutline(path, PrickingIron->Width(), PrickingIron->Height());
    placeInHoleFrame(path, slantedTurn(rotation, *PrickingIron, IsInverted), pt);
    setData(path);
    calcStitchInOutPos();
}

void TKV_Path::setAsFlatHole(const TPointF& pt, TPrickingIron* PrickingIron, float rotation,
                             float rulerLen)
{
    if (!PrickingIron)
        return;
    beginHole(*this, pt, *PrickingIron, bladetype::Flat, rotation);
    TPathData path;
    addMeasuringCross(path, TPointF(), rulerLen);
    addRectangleOutline(path, PrickingIron->Width(), PrickingIron->Height());
    placeInHoleFrame(path, rotation, pt);
    setData(path);
    calcStitchInOutPos();
}

void TKV_Path::setAsRoundHole(const TPointF& pt, TPrickingIron* PrickingIron, float rotation,
                              float rulerLen)
{
    if (!PrickingIron)
        return;
    // A round blade has no direction and only one size: its width is the diameter.
    beginHole(*this, pt, *PrickingIron, bladetype::Round, rotation);
    const float diameter = PrickingIron->Width();
    FHeight = diameter;
    TPathData path;
    addMeasuringCross(path, pt, rulerLen);
    const TPointF half(diameter / 2, diameter / 2);
    path.AddEllipse(TRectF(pt - half, pt + half));
    setData(path);
    calcStitchInOutPos();
}

void TKV_Path::calcStitchInOutPos()
{
    double slant = 0;
    if (FPrickingIron)
        slant = FStitchInversed ? FPrickingIron->Angle() : -double(FPrickingIron->Angle());

    // Where the thread enters, in the hole's own frame; it leaves at the opposite point.
    const double w = FWidth, h = FHeight;
    double inX = 0.05 * w, inY = -0.375 * h;
    if (FStitchType == bladetype::Round) {
        inX = 0;
    } else if (FStitchType == bladetype::Diamond) {
        inX = 0.15 * w;
        inY = -0.325 * h;
    } else if (FStitchType == bladetype::French) {
        inX = 0.15 * w;
    }

    const TMatrix turn = TMatrix::rotation((double(FRotation) + slant) * kRadiansPerDegree);
    const double dx = inX * turn.m11 + inY * turn.m21;
    const double dy = inX * turn.m12 + inY * turn.m22;
    FStitchIn = TPointF(float(FCenter.x + dx), float(FCenter.y + dy));
    FStitchOut = TPointF(float(FCenter.x - dx), float(FCenter.y - dy));
}

void getDefaultBladeSize(const QString& bladeType, float& width, float& height, float& angle)
{
    struct TBladeSize {
        float width, height, angle;
    };
    TBladeSize size{1.0f, 1.0f, 0.0f};
    if (bladeType == bladetype::Diamond)
        size = {0.8f, 2.2f, 32.0f};
    else if (bladeType == bladetype::French)
        size = {0.25f, 2.0f, 45.0f};
    else if (bladeType == bladetype::Flat)
        size = {0.3f, 2.0f, 0.0f};
    else if (bladeType == bladetype::Round)
        size = {1.2f, 1.2f, 0.0f};
    width = size.width;
    height = size.height;
    angle = size.angle;
}
