#pragma once

#include "platform/Canvas.h"

#include <QPolygonF>
#include <QSize>
#include <QStringList>
#include <vector>

enum class TCanvasCall {
    Clear,
    DrawLine,
    DrawRect,
    FillRect,
    DrawEllipse,
    FillEllipse,
    DrawPath,
    FillPath,
    FillPathWithImage,
    FillText,
    DrawImage,
};

// One recorded drawing call, its geometry already mapped to canvas pixels.
struct TCanvasEntry {
    TCanvasCall Call = TCanvasCall::Clear;
    // Line: its two ends. Rectangle, ellipse, text and image: the four corners of the
    // rectangle (top-left, top-right, bottom-right, bottom-left). Paths: none.
    QPolygonF Points;
    QPainterPath Path;
    // Box of the geometry; empty for Clear.
    QRectF Bounds;
    // Stroke colour of Draw calls; fill colour of Fill calls and text; the colour of Clear.
    TAlphaColor Color = 0;
    float Thickness = 0.0f;
    TStrokeDash Dash = TStrokeDash::Solid;
    TStrokeCap Cap = TStrokeCap::Flat;
    double Opacity = 1.0;

    QString Text;
    QString FontFamily;
    double FontSize = 0.0;
    TTextAlign HorizontalAlign = TTextAlign::Leading;
    TTextAlign VerticalAlign = TTextAlign::Leading;
    bool WordWrap = false;

    QSize ImageSize;
    QRectF ImageSource;

    // One line such as "DrawLine (10,10)-(20,10) FFFF0000 2px Dash opacity 0.5".
    QString describe() const;
};

QString canvasCallName(TCanvasCall call);

// A canvas that draws nothing and keeps every call, so tests can assert what was drawn and in
// which order. Strokes of thickness <= 0 draw nothing and are therefore not recorded.
// Text is measured with a fixed rule so that recorded text rectangles are predictable:
// every UTF-16 unit is 0.6 * size wide and a line is 1.2 * size high.
class TRecordingCanvas final : public TCanvas {
  public:
    explicit TRecordingCanvas(int width = 800, int height = 600);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    QSizeF textSize(const QString& text, const QString& family, double size) const override;

    const std::vector<TCanvasEntry>& entries() const { return m_entries; }
    void clearEntries() { m_entries.clear(); }
    int count(TCanvasCall call) const;
    // The entries of one kind, in drawing order.
    std::vector<const TCanvasEntry*> entriesOf(TCanvasCall call) const;
    // The first entry of that kind, or null.
    const TCanvasEntry* first(TCanvasCall call) const;
    std::vector<TCanvasCall> calls() const;
    QStringList describe() const;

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
    TCanvasEntry& record(TCanvasCall call, double opacity);
    TCanvasEntry& recordRect(TCanvasCall call, const QRectF& r, double opacity);
    TCanvasEntry& recordPath(TCanvasCall call, const QPainterPath& p, double opacity);

    int m_width;
    int m_height;
    std::vector<TCanvasEntry> m_entries;
};
