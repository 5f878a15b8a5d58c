/*
 * Turns drawing calls into a list of entries and renders those entries as text. Every drawing
 * override goes through record, which appends an entry and copies the stroke or fill settings
 * current at that moment; geometry is then mapped through the current transform, so later changes
 * to either leave the entry as it was. The queries walk the same list in drawing order. Pointers
 * handed out by them point into that list and hold only until the next recorded call or
 * clearEntries.
 */
#include "platform/RecordingCanvas.h"

#include "platform/NumberText.h"

namespace {

QString num(double v)
{
    return numbertext::general(v, 6);
}

QString point(const QPointF& p)
{
    return '(' + num(p.x()) + ',' + num(p.y()) + ')';
}

QString box(const QRectF& r)
{
    return point(r.topLeft()) + '-' + point(r.bottomRight());
}

QString argbText(TAlphaColor c)
{
    static const char digits[] = "0123456789ABCDEF";
    QString s(8, QChar('0'));
    // Filled from the lowest four bits upwards, which keeps leading zeros: 0xFF0000 becomes
    // 00FF0000.
    for (int i = 7; i >= 0; --i, c >>= 4)
        s[i] = QChar(digits[c & 0xFu]);
    return s;
}

// Decides both which colour record stores and whether describe prints thickness, dash and cap. An
// outline call left out here would be recorded with the fill colour.
bool isStroke(TCanvasCall call)
{
    return call == TCanvasCall::DrawLine || call == TCanvasCall::DrawRect ||
           call == TCanvasCall::DrawEllipse || call == TCanvasCall::DrawPath;
}

// Four points, left open; building the polygon straight from the rectangle would repeat the first
// corner as a fifth.
QPolygonF corners(const QRectF& r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

} // namespace

QString canvasCallName(TCanvasCall call)
{
    // Without a default label, compilers that check enum switches can report a call that has no
    // name yet.
    switch (call) {
    case TCanvasCall::Clear:
        return QStringLiteral("Clear");
    case TCanvasCall::DrawLine:
        return QStringLiteral("DrawLine");
    case TCanvasCall::DrawRect:
        return QStringLiteral("DrawRect");
    case TCanvasCall::FillRect:
        return QStringLiteral("FillRect");
    case TCanvasCall::DrawEllipse:
        return QStringLiteral("DrawEllipse");
    case TCanvasCall::FillEllipse:
        return QStringLiteral("FillEllipse");
    case TCanvasCall::DrawPath:
        return QStringLiteral("DrawPath");
    case TCanvasCall::FillPath:
        return QStringLiteral("FillPath");
    case TCanvasCall::FillPathWithImage:
        return QStringLiteral("FillPathWithImage");
    case TCanvasCall::FillText:
        return QStringLiteral("FillText");
    case TCanvasCall::DrawImage:
        return QStringLiteral("DrawImage");
    }
    return {};
}

QString TCanvasEntry::describe() const
{
    QString s = canvasCallName(Call);
    // A line prints its two ends in drawing order because its box would lose the direction: one
    // drawn from (20,10) to (10,10) reads that way round.
    if (Call == TCanvasCall::DrawLine && Points.size() == 2)
        s += ' ' + point(Points[0]) + '-' + point(Points[1]);
    else if (Call != TCanvasCall::Clear)
        s += ' ' + box(Bounds);
    if (Call == TCanvasCall::FillText)
        s += " \"" + Text + "\" " + FontFamily + ' ' + num(FontSize);
    // Image calls carry colour 0, so the image's size in pixels is printed in its place.
    if (Call == TCanvasCall::DrawImage || Call == TCanvasCall::FillPathWithImage)
        s += " image " + num(ImageSize.width()) + 'x' + num(ImageSize.height());
    else
        s += ' ' + argbText(Color);
    if (isStroke(Call)) {
        s += ' ' + num(Thickness) + "px " + strokeDashName(Dash);
        if (Cap == TStrokeCap::Round)
            s += " round";
    }
    if (Opacity != 1.0)
        s += " opacity " + num(Opacity);
    return s;
}

TRecordingCanvas::TRecordingCanvas(int width, int height) : m_width(width), m_height(height) {}

QSizeF TRecordingCanvas::textSize(const QString& text, const QString&, double size) const
{
    // The negated test also catches NaN, which a plain size <= 0 would let through.
    if (!(size > 0.0))
        return {0.0, 0.0};
    // Three units at size 10 measure 18 by 12; the font family plays no part.
    return {0.6 * size * double(text.size()), 1.2 * size};
}

int TRecordingCanvas::count(TCanvasCall call) const
{
    int n = 0;
    for (const TCanvasEntry& e : m_entries)
        if (e.Call == call)
            ++n;
    return n;
}

std::vector<const TCanvasEntry*> TRecordingCanvas::entriesOf(TCanvasCall call) const
{
    std::vector<const TCanvasEntry*> found;
    for (const TCanvasEntry& e : m_entries)
        if (e.Call == call)
            found.push_back(&e);
    return found;
}

const TCanvasEntry* TRecordingCanvas::first(TCanvasCall call) const
{
    for (const TCanvasEntry& e : m_entries)
        if (e.Call == call)
            return &e;
    return nullptr;
}

std::vector<TCanvasCall> TRecordingCanvas::calls() const
{
    std::vector<TCanvasCall> result;
    result.reserve(m_entries.size());
    for (const TCanvasEntry& e : m_entries)
        result.push_back(e.Call);
    return result;
}

QStringList TRecordingCanvas::describe() const
{
    QStringList lines;
    for (const TCanvasEntry& e : m_entries)
        lines << e.describe();
    return lines;
}

void TRecordingCanvas::doClear(TAlphaColor color)
{
    // The entry arrives holding the current fill colour, which the clearing colour must replace.
    TCanvasEntry& e = record(TCanvasCall::Clear, 1.0);
    e.Color = color;
}

void TRecordingCanvas::doDrawLine(const QPointF& a, const QPointF& b, double opacity)
{
    TCanvasEntry& e = record(TCanvasCall::DrawLine, opacity);
    e.Points = transform().map(QPolygonF({a, b}));
    // A horizontal or vertical line gets a box of zero height or width, so an empty Bounds does
    // not mean that nothing was drawn.
    e.Bounds = e.Points.boundingRect();
}

void TRecordingCanvas::doDrawRect(const QRectF& r, double opacity)
{
    recordRect(TCanvasCall::DrawRect, r, opacity);
}

void TRecordingCanvas::doFillRect(const QRectF& r, double opacity)
{
    recordRect(TCanvasCall::FillRect, r, opacity);
}

void TRecordingCanvas::doDrawEllipse(const QRectF& r, double opacity)
{
    recordRect(TCanvasCall::DrawEllipse, r, opacity);
}

void TRecordingCanvas::doFillEllipse(const QRectF& r, double opacity)
{
    recordRect(TCanvasCall::FillEllipse, r, opacity);
}

void TRecordingCanvas::doDrawPath(const QPainterPath& p, double opacity)
{
    recordPath(TCanvasCall::DrawPath, p, opacity);
}

void TRecordingCanvas::doFillPath(const QPainterPath& p, double opacity)
{
    recordPath(TCanvasCall::FillPath, p, opacity);
}

void TRecordingCanvas::doFillPathWithImage(const QPainterPath& p, const QImage& image,
                                           double opacity)
{
    TCanvasEntry& e = recordPath(TCanvasCall::FillPathWithImage, p, opacity);
    // The pixels come from the image, so the fill colour stored by record is dropped.
    e.Color = 0;
    e.ImageSize = image.size();
    e.ImageSource = QRectF(QPointF(0, 0), QSizeF(image.size()));
}

void TRecordingCanvas::doFillText(const QRectF& rect, const QString& text, const QString& family,
                                  double size, TTextAlign horizontal, TTextAlign vertical,
                                  bool wordWrap, double opacity)
{
    // Bounds will be the box of the layout rectangle passed in, not of the glyphs, whatever the
    // alignment or wrapping.
    TCanvasEntry& e = recordRect(TCanvasCall::FillText, rect, opacity);
    e.Text = text;
    e.FontFamily = family;
    e.FontSize = size;
    e.HorizontalAlign = horizontal;
    e.VerticalAlign = vertical;
    e.WordWrap = wordWrap;
}

void TRecordingCanvas::doDrawImage(const QImage& image, const QRectF& source, const QRectF& dest,
                                   double opacity)
{
    TCanvasEntry& e = recordRect(TCanvasCall::DrawImage, dest, opacity);
    e.Color = 0;
    e.ImageSize = image.size();
    // Stays in the image's own coordinates; only the destination is mapped by the transform.
    e.ImageSource = source;
}

TCanvasEntry& TRecordingCanvas::record(TCanvasCall call, double opacity)
{
    // The reference stays good only until the next append, which may move the entries, so callers
    // fill in their fields before recording anything else.
    TCanvasEntry& e = m_entries.emplace_back();
    e.Call = call;
    e.Color = isStroke(call) ? strokeColor() : fillColor();
    // Stroke settings are stored for fills as well, where describe leaves them out.
    e.Thickness = strokeThickness();
    e.Dash = strokeDash();
    e.Cap = strokeCap();
    e.Opacity = opacity;
    return e;
}

TCanvasEntry& TRecordingCanvas::recordRect(TCanvasCall call, const QRectF& r, double opacity)
{
    TCanvasEntry& e = record(call, opacity);
    // Mapping the corners keeps a turned rectangle's shape, while Bounds is only the upright box
    // around it: a 10 by 10 square turned by 45 degrees gets a box about 14.14 wide.
    e.Points = transform().map(corners(r));
    e.Bounds = e.Points.boundingRect();
    return e;
}

TCanvasEntry& TRecordingCanvas::recordPath(TCanvasCall call, const QPainterPath& p, double opacity)
{
    TCanvasEntry& e = record(call, opacity);
    e.Path = transform().map(p);
    // Taken after mapping and from the curve itself, so control points lying off the curve do not
    // widen the box, and neither does stroke thickness.
    e.Bounds = e.Path.boundingRect();
    return e;
}
