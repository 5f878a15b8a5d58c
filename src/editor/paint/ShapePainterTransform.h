#pragma once

#include "platform/Canvas.h"

// Switches the canvas between raw pixels and the view transform while a shape painter runs, and
// gives the caller's transform back at the end.
class TShapePainterTransform {
  public:
    explicit TShapePainterTransform(TCanvas& canvas) : m_canvas(canvas), m_saved(canvas.transform())
    {
    }
    ~TShapePainterTransform() { m_canvas.setTransform(m_saved); }
    TShapePainterTransform(const TShapePainterTransform&) = delete;
    TShapePainterTransform& operator=(const TShapePainterTransform&) = delete;

    // Coordinates are canvas pixels.
    void pixels() { m_canvas.resetTransform(); }
    // Coordinates are millimetres: canvas = mm x scale + offset.
    void view(const TPointF& scale, const TPointF& offset)
    {
        m_canvas.setViewTransform(scale, offset);
    }

  private:
    TCanvas& m_canvas;
    QTransform m_saved;
};
