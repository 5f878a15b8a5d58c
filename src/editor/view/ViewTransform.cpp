#include "editor/view/ViewTransform.h"

#include "editor/view/ViewBoundary.h"
#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"
#include "platform/Matrix.h"

#include <algorithm>
#include <cmath>

namespace {

// View All grows the drawing's box by this much on every side, in mm, and fits at least this
// width and height.
constexpr float kViewAllMargin = 5.0f;
constexpr double kViewAllMinSize = 10.0;
// The grown box's top-left corner lands this many pixels left of and above the canvas corner.
constexpr double kViewAllCornerPixels = 5.0;

// Nearest integer; exact halves go to the even one.
double roundTiesToEven(double v)
{
    if (std::fabs(v - std::trunc(v)) == 0.5)
        return 2.0 * std::round(v / 2.0);
    return std::round(v);
}

// Converted points are kept to a thousandth of a millimetre. A float times 1000 is exact in
// double, so a tie is decided on the stored value itself.
float roundToThousandth(float v)
{
    return float(roundTiesToEven(double(v) * 1000.0) / 1000.0);
}

bool isFinite(const TRectF& r)
{
    return std::isfinite(r.Left) && std::isfinite(r.Top) && std::isfinite(r.Right) &&
           std::isfinite(r.Bottom);
}

} // namespace

TPointF TViewTransform::realToScreen(const TPointF& real) const
{
    return {float(double(real.x) * FScale.x + FOffset.x),
            float(double(real.y) * FScale.y + FOffset.y)};
}

TPointF TViewTransform::screenToReal(const TPointF& screen, bool snap) const
{
    if (snap && FSnapping.findSnapPoint) {
        const std::optional<TPointF> target = FSnapping.findSnapPoint(screen);
        const bool ctrlHeld = FSnapping.isCtrlHeld && FSnapping.isCtrlHeld();
        if (target && !ctrlHeld)
            return *target;
    }
    return plainScreenToReal(screen);
}

TPointF TViewTransform::plainScreenToReal(const TPointF& screen) const
{
    const float x = float((double(screen.x) - FOffset.x) / FScale.x);
    const float y = float((double(screen.y) - FOffset.y) / FScale.y);
    return {roundToThousandth(x), roundToThousandth(y)};
}

TRectF TViewTransform::realRectToScreen(const TRectF& real) const
{
    return TRectF(realToScreen(real.topLeft()), realToScreen(real.bottomRight()));
}

TRectF TViewTransform::getVisibleRect(float canvasWidth, float canvasHeight) const
{
    const double s = FScale.x;
    return TRectF(float(-double(FOffset.x) / s), float(-double(FOffset.y) / s),
                  float((double(canvasWidth) - FOffset.x) / s),
                  float((double(canvasHeight) - FOffset.y) / s));
}

void TViewTransform::transformPathToScreen(TKV_Path& shape, const TPointF& offset) const
{
    TPathData& data = shape.editData(); // drops the shape's cached box
    if (FScale.x != 1.0f)
        data.ApplyMatrix(TMatrix::scaling(FScale.x, FScale.y));
    data.Translate(offset.x, offset.y);
}

void TViewTransform::resetViewTransform()
{
    FScale = TPointF(kInitialScale, kInitialScale);
    FOffset = TPointF();
}

bool TViewTransform::viewAll(const TShapeList& drawing, float canvasWidth, float canvasHeight)
{
    if (drawing.Count() == 0) {
        resetViewTransform();
        return true;
    }
    return fitBoundary(getBoundaryOfShapes(drawing), canvasWidth, canvasHeight);
}

bool TViewTransform::fitBoundary(const TRectF& boundary, float canvasWidth, float canvasHeight)
{
    // A canvas without area (a minimised window) would give the scale 0.
    if (!(canvasWidth > 0) || !(canvasHeight > 0) || !std::isfinite(canvasWidth) ||
        !std::isfinite(canvasHeight) || !isFinite(boundary))
        return false;
    const TRectF grown = boundary.inflated(kViewAllMargin, kViewAllMargin);
    const double w = std::max(double(grown.width()), kViewAllMinSize);
    const double h = std::max(double(grown.height()), kViewAllMinSize);
    const double fit = std::min(double(canvasWidth) / w, double(canvasHeight) / h);
    // The next multiple of 0.1 at or above fit + 0.05, so the drawing may overlap a little.
    const double s = roundTiesToEven((fit + 0.05) * 10.0) / 10.0;
    FScale = TPointF(float(s), float(s));
    FOffset = TPointF(float(roundTiesToEven(-double(grown.Left) * s) - kViewAllCornerPixels),
                      float(roundTiesToEven(-double(grown.Top) * s) - kViewAllCornerPixels));
    return true;
}

void TViewTransform::wheelZoom(const TPointF& lastMousePos, int delta)
{
    const TPointF underMouse = plainScreenToReal(lastMousePos);
    const double factor = std::pow(2.0, double(delta) / 500.0);
    FScale = TPointF(float(FScale.x * factor), float(FScale.y * factor));
    if (FScale.x < kMinWheelScale)
        FScale = TPointF(kMinWheelScale, kMinWheelScale);
    else if (FScale.x > kMaxWheelScale)
        FScale = TPointF(kMaxWheelScale, kMaxWheelScale);
    const TPointF moved = realToScreen(underMouse);
    FOffset = TPointF(float(double(FOffset.x) + lastMousePos.x - moved.x),
                      float(double(FOffset.y) + lastMousePos.y - moved.y));
}

void TViewTransform::wheelPanHorizontally(int delta)
{
    FOffset.x = float(double(FOffset.x) + delta / 2);
}

void TViewTransform::wheelPanVertically(int delta)
{
    // -(delta / 2) equals (-delta) / 2 when truncating, and cannot overflow.
    FOffset.y = float(double(FOffset.y) - delta / 2);
}

void TViewTransform::beginScreenDrag()
{
    FIsScreenDragging = true;
    FOriginalOffset = FOffset;
}

bool TViewTransform::dragScreen(const TPointF& firstMousePos, const TPointF& mousePos)
{
    if (!FIsScreenDragging)
        return false;
    FOffset = TPointF(float(double(FOriginalOffset.x) + mousePos.x - firstMousePos.x),
                      float(double(FOriginalOffset.y) + mousePos.y - firstMousePos.y));
    return true;
}
