#include "editor/dragging/CircleTangentSnap.h"

#include "editor/Editor.h"
#include "model/KV_Path.h"
#include "model/PerpendicularFoot.h"
#include "platform/Canvas.h"

#include <cmath>

namespace {

// A circle snaps onto a line within this many pixels.
constexpr double kTangentSnapRadius = 8;
constexpr float kCircleSizeTolerance = 0.001f;
constexpr TAlphaColor kGuideColor = 0xFFFF0000;
constexpr float kGuideThickness = 1.5f;
constexpr TAlphaColor kTouchColor = 0xFFEE82EE;
constexpr double kTouchMarkRadius = 4;
constexpr float kTouchTolerance = 0.01f;

struct TNearLine {
    const TKV_Path* line = nullptr;
    float dist = 0;
};

void paintGuide(TCanvas& canvas, const TViewTransform& view, const TPointF& centre,
                const TCircleTangentSnap& snap, const TKV_Path& line, float radius)
{
    TPointF dir, foot;
    float dist = 0;
    calcPerpendicularFoot(centre + snap.Millimetres, line, dir, foot, dist);
    const TPointF from = view.realToScreen(centre) + snap.Pixels;
    const TPointF to = view.realToScreen(foot);
    canvas.setStrokeColor(kGuideColor);
    canvas.setStrokeDash(TStrokeDash::Dot);
    canvas.setStrokeThickness(kGuideThickness);
    canvas.DrawLine(from, to, 1.0);
    if (std::fabs(dist - radius) <= kTouchTolerance) {
        canvas.setFillColor(kTouchColor);
        canvas.FillEllipse(QRectF(to.x - kTouchMarkRadius, to.y - kTouchMarkRadius,
                                  2 * kTouchMarkRadius, 2 * kTouchMarkRadius),
                           1.0);
    }
}

} // namespace

TCircleTangentSnap snapCircleTangentToLines(const TEditor& editor, const TKV_Path& circle,
                                            TCanvas* canvas)
{
    TCircleTangentSnap snap;
    if (!circle.is(TShapeKind::Ellipse) ||
        std::fabs(circle.Width() - circle.Height()) > kCircleSizeTolerance)
        return snap;
    const TViewTransform& view = editor.View();
    const double scale = view.Scale().x;
    const float r = circle.Width() / 2;
    const TPointF centre = circle.storedCenter();
    TNearLine nearest, second;
    for (const auto& owned : editor.Document().PathList().shapes()) {
        const TKV_Path& line = *owned;
        if (!line.is(TShapeKind::Line) || line.Selected())
            continue;
        TPointF u, f;
        float dist = 0;
        if (!calcPerpendicularFoot(centre + snap.Millimetres, line, u, f, dist))
            continue;
        if (!nearest.line || dist < nearest.dist) {
            second = nearest;
            nearest = {&line, dist};
        } else if (!second.line || dist < second.dist) {
            second = {&line, dist};
        }
        const TPointF q = centre + u * r;
        const double gap = (f - q).length() * scale;
        if (gap >= kTangentSnapRadius)
            continue;
        const TPointF fs = view.realToScreen(f);
        const TPointF qs = view.realToScreen(q) + snap.Pixels;
        const float g = float((fs - qs).length());
        if (r > dist)
            snap.Pixels -= u * g;
        else
            snap.Pixels += u * g;
        snap.Millimetres = snap.Pixels / float(scale);
        snap.Found = true;
    }
    if (canvas) {
        const TAlphaColor stroke = canvas->strokeColor();
        const float thickness = canvas->strokeThickness();
        for (const TNearLine& near : {nearest, second}) {
            if (near.line)
                paintGuide(*canvas, view, centre, snap, *near.line, r);
        }
        canvas->setStrokeColor(stroke);
        canvas->setStrokeThickness(thickness);
    }
    return snap;
}
