/*
 * Carries out drawing calls on a QPainter, using the colours, stroke and transform found in
 * state(). A shape method calls prepare for transform and opacity, then useStroke or useFill for
 * pen and brush, and then draws. m_mode records which pen and brush pair the painter holds, so a
 * run of like shapes skips setting them; code that puts in others must set it to Unknown. Pens,
 * the fill brush and the font are kept and rebuilt when the values behind them change. The painter
 * belongs to the caller and must outlive the canvas.
 */
#include "platform/PainterCanvas.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace {

// Dash patterns for flat caps, dashes in units of the pen width.
QList<qreal> dashPattern(TStrokeDash dash)
{
    // Entries alternate dash and gap, so their number must be even. At a thickness of 2, Dash
    // gives strokes of 6 pixels with gaps of 2. Custom returns the empty list like Solid and is
    // drawn as an unbroken line.
    switch (dash) {
    case TStrokeDash::Dash:
        return {3, 1};
    case TStrokeDash::Dot:
        return {1, 1};
    case TStrokeDash::DashDot:
        return {3, 1, 1, 1};
    case TStrokeDash::DashDotDot:
        return {3, 1, 1, 1, 1, 1};
    case TStrokeDash::Solid:
    case TStrokeDash::Custom:
        break;
    }
    return {};
}

Qt::Alignment alignment(TTextAlign horizontal, TTextAlign vertical)
{
    Qt::Alignment a;
    switch (horizontal) {
    case TTextAlign::Leading:
        a |= Qt::AlignLeft;
        break;
    case TTextAlign::Center:
        a |= Qt::AlignHCenter;
        break;
    case TTextAlign::Trailing:
        a |= Qt::AlignRight;
        break;
    }
    switch (vertical) {
    case TTextAlign::Leading:
        a |= Qt::AlignTop;
        break;
    case TTextAlign::Center:
        a |= Qt::AlignVCenter;
        break;
    case TTextAlign::Trailing:
        a |= Qt::AlignBottom;
        break;
    }
    return a;
}

constexpr int kDefaultDpi = 96;

} // namespace

TPainterCanvas::TPainterCanvas(QPainter& painter) : m_painter(painter)
{
    // These hints are set on the caller's painter and stay set after the canvas is gone.
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

int TPainterCanvas::width() const
{
    // A painter that is not active has no device; the size then reads as 0 and doClear fills an
    // empty rectangle.
    const QPaintDevice* device = m_painter.device();
    return device ? device->width() : 0;
}

int TPainterCanvas::height() const
{
    const QPaintDevice* device = m_painter.device();
    return device ? device->height() : 0;
}

double TPainterCanvas::pixelRatio() const
{
    const QPaintDevice* device = m_painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

QSizeF TPainterCanvas::textSize(const QString& text, const QString& family, double size) const
{
    // Written as a negated comparison so that NaN is turned away as well.
    if (!(size > 0.0))
        return {0.0, 0.0};
    const QFont& font = fontFor(family, size);
    QPaintDevice* device = m_painter.device();
    // Measured for the painter's device, so the result fits what is drawn at that resolution. The
    // height is that of one line of the font, even for an empty text.
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void TPainterCanvas::doClear(TAlphaColor color)
{
    // save and restore bracket the changes of transform, clip, opacity and composition mode.
    // fillRect takes its colour directly and leaves pen and brush alone, so m_mode still holds
    // afterwards.
    m_painter.save();
    // The fill has to cover the device from its own origin, whatever view transform or clip is in
    // force.
    m_painter.resetTransform();
    m_painter.setClipping(false);
    m_painter.setOpacity(1.0);
    // Replace the pixels (a translucent colour must not blend with the old picture) where
    // the device can; printers only know painting over.
    const QPaintEngine* engine = m_painter.paintEngine();
    if (engine && engine->hasFeature(QPaintEngine::PorterDuff))
        m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.fillRect(QRect(0, 0, width(), height()), alphacolor::toQColor(color));
    m_painter.restore();
}

void TPainterCanvas::doDrawLine(const QPointF& a, const QPointF& b, double opacity)
{
    // prepare has to come first: on a change of opacity it removes pen and brush, and after
    // useStroke that would leave the line without a pen.
    prepare(opacity);
    useStroke();
    m_painter.drawLine(a, b);
}

void TPainterCanvas::doDrawRect(const QRectF& r, double opacity)
{
    prepare(opacity);
    useStroke();
    m_painter.drawRect(r);
}

void TPainterCanvas::doFillRect(const QRectF& r, double opacity)
{
    // useFill sets no pen, so drawRect paints the inside without an outline.
    prepare(opacity);
    useFill();
    m_painter.drawRect(r);
}

void TPainterCanvas::doDrawEllipse(const QRectF& r, double opacity)
{
    prepare(opacity);
    useStroke();
    m_painter.drawEllipse(r);
}

void TPainterCanvas::doFillEllipse(const QRectF& r, double opacity)
{
    prepare(opacity);
    useFill();
    m_painter.drawEllipse(r);
}

void TPainterCanvas::doDrawPath(const QPainterPath& p, double opacity)
{
    prepare(opacity);
    useStroke();
    m_painter.drawPath(p);
}

void TPainterCanvas::doFillPath(const QPainterPath& p, double opacity)
{
    prepare(opacity);
    useFill();
    m_painter.drawPath(p);
}

void TPainterCanvas::doFillPathWithImage(const QPainterPath& p, const QImage& image, double opacity)
{
    const QRectF bounds = p.boundingRect();
    // The test comes before the divisions by the image size, and an empty box would give the
    // texture a scale of 0.
    if (image.isNull() || bounds.isEmpty())
        return;
    QBrush texture(image);
    // Stretches one copy of the image over the path's bounding box. An image of 100 by 50 on a box
    // of 200 by 200 at (10, 20) is scaled by 2 and 4, so its far corner lands at (210, 220).
    texture.setTransform(QTransform(bounds.width() / image.width(), 0, 0,
                                    bounds.height() / image.height(), bounds.left(), bounds.top()));
    prepare(opacity);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(texture);
    // The painter now holds the texture brush, so the next fill must put its own back even if its
    // colour has not changed.
    m_mode = TPainterMode::Unknown;
    m_painter.drawPath(p);
}

void TPainterCanvas::doFillText(const QRectF& rect, const QString& text, const QString& family,
                                double size, TTextAlign horizontal, TTextAlign vertical,
                                bool wordWrap, double opacity)
{
    if (text.isEmpty() || !(size > 0.0))
        return;
    prepare(opacity);
    // The painter writes text with its pen; ours is filled like the platform's.
    const TAlphaColor color = state().FillColor;
    // The flag is needed besides the colour: before the first text there is no pen to match,
    // whatever value m_textPenColor starts with.
    if (!m_textPenBuilt || m_textPenColor != color) {
        m_textPen = QPen(alphacolor::toQColor(color));
        m_textPenColor = color;
        m_textPenBuilt = true;
    }
    m_painter.setPen(m_textPen);
    // The text pen has replaced the stroke pen or the empty pen of a fill, so the next shape has
    // to set its pair again.
    m_mode = TPainterMode::Unknown;
    m_painter.setFont(fontFor(family, size));
    // Text larger than the rectangle runs over its edges instead of being cut.
    int flags = int(alignment(horizontal, vertical)) | Qt::TextDontClip;
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    m_painter.drawText(rect, flags, text);
}

void TPainterCanvas::doDrawImage(const QImage& image, const QRectF& source, const QRectF& dest,
                                 double opacity)
{
    if (image.isNull())
        return;
    // Drawing an image needs neither pen nor brush, so m_mode is left to prepare. `source` is in
    // the image's own coordinates, `dest` in canvas ones.
    prepare(opacity);
    m_painter.drawImage(dest, image, source);
}

void TPainterCanvas::prepare(double opacity)
{
    // Compared with the painter's own values, not a remembered copy, so a change made by a restore
    // is noticed too.
    if (m_painter.worldTransform() != state().Transform)
        m_painter.setWorldTransform(state().Transform);
    if (m_painter.opacity() != opacity) {
        m_painter.setOpacity(opacity);
        // Qt's PDF output takes a new opacity only with a new pen or brush: without this a fill
        // after a translucent one of the same colour (white margins after a white mark) would
        // stay translucent on paper.
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(Qt::NoBrush);
        // Pen and brush are gone now, so useStroke and useFill must set theirs even when the mode
        // would have stayed the same.
        m_mode = TPainterMode::Unknown;
    }
}

void TPainterCanvas::useStroke()
{
    // Works in two steps: rebuild m_pen if a stroke field of the state has changed, then hand it
    // to the painter if that does not hold it yet. A new transform or fill colour does not cause a
    // rebuild.
    const TState& s = state();
    if (!m_penBuilt || m_penState.StrokeColor != s.StrokeColor ||
        m_penState.StrokeThickness != s.StrokeThickness || m_penState.Dash != s.Dash ||
        m_penState.DashOffset != s.DashOffset || m_penState.Cap != s.Cap) {
        // Cosmetic: the thickness is in canvas pixels, not scaled by the view transform.
        m_pen = QPen(alphacolor::toQColor(s.StrokeColor), double(s.StrokeThickness), Qt::SolidLine,
                     s.Cap == TStrokeCap::Round ? Qt::RoundCap : Qt::FlatCap, Qt::MiterJoin);
        m_pen.setCosmetic(true);
        const QList<qreal> pattern = dashPattern(s.Dash);
        // Without a pattern the pen stays solid and the offset is ignored. The division turns an
        // offset in pixels into pen widths: 6 at a thickness of 2 becomes 3, and at a thickness of
        // 0.5 it stays 6.
        if (!pattern.isEmpty()) {
            m_pen.setDashPattern(pattern);
            // The painter counts a cosmetic pen's offset in widths of at least a pixel.
            if (s.DashOffset != 0.0f)
                m_pen.setDashOffset(double(s.DashOffset) / std::max(1.0, double(s.StrokeThickness)));
        }
        m_penState = s;
        m_penBuilt = true;
        // The painter has its own copy of the former pen, so even in Stroke mode the new one must
        // be handed over.
        m_mode = TPainterMode::Unknown;
    }
    if (m_mode != TPainterMode::Stroke) {
        m_painter.setPen(m_pen);
        m_painter.setBrush(Qt::NoBrush);
        m_mode = TPainterMode::Stroke;
    }
}

void TPainterCanvas::useFill()
{
    const TAlphaColor color = state().FillColor;
    if (!m_fillBrushBuilt || m_fillBrushColor != color) {
        m_fillBrush = QBrush(alphacolor::toQColor(color));
        m_fillBrushColor = color;
        m_fillBrushBuilt = true;
        // As with the pen, the painter still holds the former brush, so Fill mode alone no longer
        // proves that the colour is right.
        m_mode = TPainterMode::Unknown;
    }
    if (m_mode != TPainterMode::Fill) {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(m_fillBrush);
        m_mode = TPainterMode::Fill;
    }
}

// Keeps a single font, the last one asked for. The reference returned points at that member, so a
// later call with another family or size changes what it refers to.
const QFont& TPainterCanvas::fontFor(const QString& family, double size) const
{
    if (m_fontSize != size || m_fontFamily != family) {
        const QPaintDevice* device = m_painter.device();
        const int dpi = device ? device->logicalDpiY() : kDefaultDpi;
        // No family: the application's font (an empty family name would pick a serif one).
        m_font = family.isEmpty() ? QFont() : QFont(family);
        // Point size from user units at the device's resolution, so that fractional sizes
        // stay exact (QFont takes whole pixel sizes only).
        m_font.setPointSizeF(size * 72.0 / (dpi > 0 ? dpi : kDefaultDpi));
        m_fontFamily = family;
        m_fontSize = size;
    }
    return m_font;
}
