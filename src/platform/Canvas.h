#pragma once

#include "platform/AlphaColor.h"
#include "platform/PathData.h"
#include "platform/PointF.h"
#include "platform/RectF.h"
#include "platform/StrokeDash.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <limits>
#include <vector>

enum class TStrokeCap { Flat, Round };
enum class TTextAlign { Leading, Center, Trailing };

// What the painters draw on: the screen, an image, the print preview or a printer page.
//
// Coordinates are user units that the view transform maps to canvas pixels
// (canvas = p * scale + offset). With the identity transform user units are canvas pixels,
// which is how overlays such as labels and the scale bar are drawn.
// Stroke thickness is always in canvas pixels, whatever the transform: the painters compute
// the on-screen thickness themselves. A stroke of thickness <= 0 draws nothing.
// Font sizes are in user units. Each drawing call takes its own opacity (0..1, default 1).
class TCanvas {
  public:
    virtual ~TCanvas() = default;

    // Size of the paint surface in canvas pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Device pixels per unit of the canvas (2 on a high-density screen).
    virtual double pixelRatio() const { return 1.0; }

    // --- View transform
    void setTransform(const QTransform& userToCanvas) { m_state.Transform = userToCanvas; }
    // canvas = p * scale + offset, per axis.
    void setViewTransform(const TPointF& scale, const TPointF& offset)
    {
        m_state.Transform = QTransform(scale.x, 0, 0, scale.y, offset.x, offset.y);
    }
    // Paint in raw canvas pixels.
    void resetTransform() { m_state.Transform.reset(); }
    const QTransform& transform() const { return m_state.Transform; }

    // --- Stroke and fill state
    void setStrokeColor(TAlphaColor c) { m_state.StrokeColor = c; }
    void setStrokeThickness(float pixels) { m_state.StrokeThickness = pixels; }
    // Dashes are patterns in units of the thickness: Dash 3-1, Dot 1-1, DashDot 3-1-1-1,
    // DashDotDot 3-1-1-1-1-1. Custom has no pattern of its own and draws solid.
    void setStrokeDash(TStrokeDash dash) { m_state.Dash = dash; }
    // How far into its pattern a dashed stroke starts, in canvas pixels (0: at its start).
    void setStrokeDashOffset(float pixels) { m_state.DashOffset = pixels; }
    void setStrokeCap(TStrokeCap cap) { m_state.Cap = cap; }
    void setFillColor(TAlphaColor c) { m_state.FillColor = c; }

    TAlphaColor strokeColor() const { return m_state.StrokeColor; }
    float strokeThickness() const { return m_state.StrokeThickness; }
    TStrokeDash strokeDash() const { return m_state.Dash; }
    float strokeDashOffset() const { return m_state.DashOffset; }
    TStrokeCap strokeCap() const { return m_state.Cap; }
    TAlphaColor fillColor() const { return m_state.FillColor; }

    // Keeps the transform, stroke and fill; restore brings back the last one saved
    // (and does nothing when none is saved).
    void save() { m_saved.push_back(m_state); }
    void restore()
    {
        if (m_saved.empty())
            return;
        m_state = m_saved.back();
        m_saved.pop_back();
    }

    // --- Drawing
    // Fills the whole surface with `color`, replacing what is there; ignores the transform.
    void Clear(TAlphaColor color) { doClear(color); }

    void DrawLine(const QPointF& a, const QPointF& b, double opacity = 1.0)
    {
        if (strokeDraws())
            doDrawLine(a, b, clampOpacity(opacity));
    }
    void DrawRect(const QRectF& r, double opacity = 1.0)
    {
        if (strokeDraws())
            doDrawRect(r, clampOpacity(opacity));
    }
    void FillRect(const QRectF& r, double opacity = 1.0) { doFillRect(r, clampOpacity(opacity)); }
    // The ellipse inscribed in `r`.
    void DrawEllipse(const QRectF& r, double opacity = 1.0)
    {
        if (strokeDraws())
            doDrawEllipse(r, clampOpacity(opacity));
    }
    void FillEllipse(const QRectF& r, double opacity = 1.0)
    {
        doFillEllipse(r, clampOpacity(opacity));
    }
    void DrawPath(const QPainterPath& p, double opacity = 1.0)
    {
        if (strokeDraws())
            doDrawPath(p, clampOpacity(opacity));
    }
    void FillPath(const QPainterPath& p, double opacity = 1.0)
    {
        doFillPath(p, clampOpacity(opacity));
    }
    // Fills the path with `image` stretched over the path's bounding box (a leather texture).
    void FillPathWithImage(const QPainterPath& p, const QImage& image, double opacity = 1.0)
    {
        doFillPathWithImage(p, image, clampOpacity(opacity));
    }

    // Millimetre-model conveniences.
    void DrawLine(const TPointF& a, const TPointF& b, double opacity = 1.0)
    {
        DrawLine(a.toQPointF(), b.toQPointF(), opacity);
    }
    void DrawRect(const TRectF& r, double opacity = 1.0) { DrawRect(r.toQRectF(), opacity); }
    void FillRect(const TRectF& r, double opacity = 1.0) { FillRect(r.toQRectF(), opacity); }
    void DrawEllipse(const TRectF& r, double opacity = 1.0) { DrawEllipse(r.toQRectF(), opacity); }
    void FillEllipse(const TRectF& r, double opacity = 1.0) { FillEllipse(r.toQRectF(), opacity); }
    void DrawPath(const TPathData& p, double opacity = 1.0)
    {
        DrawPath(p.toPainterPath(), opacity);
    }
    void FillPath(const TPathData& p, double opacity = 1.0)
    {
        FillPath(p.toPainterPath(), opacity);
    }

    // Writes `text` into `rect` in the fill colour, aligned horizontally and vertically. An empty
    // family is the program's own user-interface font.
    // Without word wrap the text stays on one line and may run out of the rectangle.
    void FillText(const QRectF& rect, const QString& text, const QString& family, double size,
                  TTextAlign horizontal, TTextAlign vertical, bool wordWrap = false,
                  double opacity = 1.0)
    {
        doFillText(rect, text, family, size, horizontal, vertical, wordWrap, clampOpacity(opacity));
    }
    // Width and line height of one line of `text`, in user units.
    virtual QSizeF textSize(const QString& text, const QString& family, double size) const = 0;

    // Draws the `source` part of `image` (image pixels) into `dest` (user units).
    void DrawImage(const QImage& image, const QRectF& source, const QRectF& dest,
                   double opacity = 1.0)
    {
        doDrawImage(image, source, dest, clampOpacity(opacity));
    }

  protected:
    struct TState {
        QTransform Transform;
        TAlphaColor StrokeColor = alphacolor::Black;
        float StrokeThickness = 1.0f;
        TStrokeDash Dash = TStrokeDash::Solid;
        float DashOffset = 0.0f;
        TStrokeCap Cap = TStrokeCap::Flat;
        TAlphaColor FillColor = alphacolor::Black;
    };
    const TState& state() const { return m_state; }

    virtual void doClear(TAlphaColor color) = 0;
    virtual void doDrawLine(const QPointF& a, const QPointF& b, double opacity) = 0;
    virtual void doDrawRect(const QRectF& r, double opacity) = 0;
    virtual void doFillRect(const QRectF& r, double opacity) = 0;
    virtual void doDrawEllipse(const QRectF& r, double opacity) = 0;
    virtual void doFillEllipse(const QRectF& r, double opacity) = 0;
    virtual void doDrawPath(const QPainterPath& p, double opacity) = 0;
    virtual void doFillPath(const QPainterPath& p, double opacity) = 0;
    virtual void doFillPathWithImage(const QPainterPath& p, const QImage& image,
                                     double opacity) = 0;
    virtual void doFillText(const QRectF& rect, const QString& text, const QString& family,
                            double size, TTextAlign horizontal, TTextAlign vertical, bool wordWrap,
                            double opacity) = 0;
    virtual void doDrawImage(const QImage& image, const QRectF& source, const QRectF& dest,
                             double opacity) = 0;

  private:
    // A zero-width pen would still draw a hairline; strokes of no (or no finite) thickness
    // are dropped here so that every canvas agrees.
    bool strokeDraws() const
    {
        const float t = m_state.StrokeThickness;
        return t > 0.0f && t <= std::numeric_limits<float>::max();
    }
    static double clampOpacity(double opacity)
    {
        if (!(opacity > 0.0))
            return 0.0;
        return opacity < 1.0 ? opacity : 1.0;
    }

    TState m_state;
    std::vector<TState> m_saved;
};
