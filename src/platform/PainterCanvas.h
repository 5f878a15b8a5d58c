#pragma once

#include "platform/Canvas.h"

#include <QBrush>
#include <QFont>
#include <QPen>

class QPainter;

// A canvas over a QPainter that the caller owns and has begun on a widget, image, preview or
// printer page; the caller also ends it. Turns antialiasing on. Pen, brush, font and
// transform are handed to the painter only when they differ from what it already holds, so
// the caller must not change the painter's pen or brush while it paints through the canvas.
class TPainterCanvas final : public TCanvas {
  public:
    explicit TPainterCanvas(QPainter& painter);

    int width() const override;
    int height() const override;
    double pixelRatio() const override;
    QSizeF textSize(const QString& text, const QString& family, double size) const override;

  protected:
    void doClear(TAlphaColor color) override;
    void doDrawLine(const QPointF& a, const QPointF& b, double opacity) override;
    void doDrawRect(const QRectF& r, double opacity) override;
    void doFillRect(const QRectF& r, double opacity) override;
    void doDrawEllipse(const QRectF& r, double opacity) override;
    void doFillEllipse(const QRectF& r, double opacity) override;
    void doDrawPath(const QPainterPath& p, double opacity) override;
    void doFillPath(const QPainterPath& p, double opacity) override;
    void doFillPathWithImage(const QPainterPath& p, const QImage& image, double opacity) override;
    void doFillText(const QRectF& rect, const QString& text, const QString& family, double size,
                    TTextAlign horizontal, TTextAlign vertical, bool wordWrap,
                    double opacity) override;
    void doDrawImage(const QImage& image, const QRectF& source, const QRectF& dest,
                     double opacity) override;

  private:
    // What the painter currently holds as pen and brush.
    enum class TPainterMode { Unknown, Stroke, Fill };

    void prepare(double opacity);
    void useStroke();
    void useFill();
    const QFont& fontFor(const QString& family, double size) const;

    QPainter& m_painter;
    TPainterMode m_mode = TPainterMode::Unknown;

    // The pen is rebuilt only when the stroke state differs from the one it was built for.
    QPen m_pen;
    TState m_penState;
    bool m_penBuilt = false;

    QBrush m_fillBrush;
    TAlphaColor m_fillBrushColor = 0;
    bool m_fillBrushBuilt = false;

    QPen m_textPen;
    TAlphaColor m_textPenColor = 0;
    bool m_textPenBuilt = false;

    mutable QFont m_font;
    mutable QString m_fontFamily;
    mutable double m_fontSize = -1.0;
};
