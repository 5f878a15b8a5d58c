/*
 * Lets the user choose a colour with the mouse from a saturation/value square and a hue strip.
 * Both pickers turn a press or drag into fractions of their size and pass them to the chooser
 * through onPick; the chooser updates its hue, saturation, value and packed colour, then pushes
 * the new state back to the pickers to paint. The three components are stored beside the packed
 * colour because it can't restore them: a grey carries no hue, and black no saturation either.
 */
#include "editor/ui/ColorChooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// The mouse position as fractions of the widget's width and height, clamped to 0..1.
QPointF fractionOf(const QWidget& widget, const QPointF& pos)
{
    // Dividing by size minus one lets the last pixel reach 1: in a width of 150, x = 149 gives 149
    // / 149. The lower bound of 1 prevents a division by zero in a widget one pixel wide.
    const double w = std::max(1, widget.width() - 1);
    const double h = std::max(1, widget.height() - 1);
    return {clamp01(pos.x() / w), clamp01(pos.y() / h)};
}

// A widget that reports left-button presses and drags as fractions of its size.
class TFractionPicker : public QWidget {
  public:
    std::function<void(QPointF)> onPick;

  protected:
    using QWidget::QWidget;

    void mousePressEvent(QMouseEvent* event) override { pick(event); }
    void mouseMoveEvent(QMouseEvent* event) override { pick(event); }

  private:
    void pick(QMouseEvent* event)
    {
        // Tests buttons(), the buttons held down, because button() is NoButton in a move event and
        // drags would be ignored.
        if (!(event->buttons() & Qt::LeftButton) || !onPick)
            return;
        onPick(fractionOf(*this, event->position()));
        event->accept();
    }
};

} // namespace

// Saturation grows to the right, value upwards; the hue is the strip's.
class TSatValSquare : public TFractionPicker {
  public:
    explicit TSatValSquare(QWidget* parent) : TFractionPicker(parent)
    {
        setObjectName(QStringLiteral("ColorQuad1"));
        setFixedSize(150, 150);
        setCursor(Qt::CrossCursor);
    }

    void setHsv(double hue, double saturation, double value)
    {
        m_hue = hue;
        m_saturation = saturation;
        m_value = value;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRectF r = rect();
        p.fillRect(r, QColor::fromHsvF(float(m_hue), 1.0f, 1.0f));
        // Two gradients over the pure hue build the square: white fading out to the right lowers
        // saturation on the left, then black growing downwards lowers the value. Black comes last
        // so that the whole bottom edge is black.
        QLinearGradient toWhite(r.topLeft(), r.topRight());
        toWhite.setColorAt(0, Qt::white);
        toWhite.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(r, toWhite);
        QLinearGradient toBlack(r.topLeft(), r.bottomLeft());
        toBlack.setColorAt(0, QColor(0, 0, 0, 0));
        toBlack.setColorAt(1, Qt::black);
        p.fillRect(r, toBlack);

        // The inverse of the pick: value is flipped because y grows downwards. Saturation 0.5 with
        // value 1 puts the mark at x = 74.5, y = 0.
        const QPointF mark(m_saturation * (width() - 1), (1.0 - m_value) * (height() - 1));
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(m_value > 0.5 ? Qt::black : Qt::white, 1.5));
        p.drawEllipse(mark, 4, 4);
    }

  private:
    double m_hue = 0.0;
    double m_saturation = 0.0;
    double m_value = 1.0;
};

// Hues from top (red) through the spectrum back to red at the bottom.
class THueStrip : public TFractionPicker {
  public:
    explicit THueStrip(QWidget* parent) : TFractionPicker(parent)
    {
        setObjectName(QStringLiteral("ColorPicker1"));
        setFixedSize(20, 150);
        setCursor(Qt::PointingHandCursor);
    }

    void setHue(double hue)
    {
        m_hue = hue;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient hues(0, 0, 0, height());
        // Seven stops cover six equal steps of hue; i % 6 turns the last one back into hue 0, so
        // the strip ends in red.
        for (int i = 0; i <= 6; ++i)
            hues.setColorAt(i / 6.0, QColor::fromHsvF(float(i % 6) / 6.0f, 1.0f, 1.0f));
        p.fillRect(rect(), hues);
        // Adding 0.5 before the cast rounds to the nearest pixel: hue 0.25 at height 150 gives
        // 37.75, so y = 37.
        const int y = int(m_hue * (height() - 1) + 0.5);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(0, y - 2, width() - 1, 4);
    }

  private:
    double m_hue = 0.0;
};

TColorChooser::TColorChooser(QWidget* parent) : QWidget(parent)
{
    m_square = new TSatValSquare(this);
    m_strip = new THueStrip(this);
    m_box = new QLabel(this);
    m_box->setObjectName(QStringLiteral("ColorBox1"));
    m_box->setFixedSize(40, 24);
    m_box->setFrameShape(QFrame::Box);
    // showColor sets the palette's Window colour, which the label fills its background with only
    // when this is on.
    m_box->setAutoFillBackground(true);

    // Each picker supplies its own components and passes the others on as they are at the time of
    // the pick. The top of the square, y = 0, means value 1.
    m_square->onPick = [this](QPointF f) { pickHsv(m_hue, f.x(), 1.0 - f.y()); };
    m_strip->onPick = [this](QPointF f) { pickHsv(f.y(), m_saturation, m_value); };

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_square);
    row->addWidget(m_strip);
    auto* boxColumn = new QVBoxLayout;
    boxColumn->addWidget(m_box);
    boxColumn->addStretch();
    row->addLayout(boxColumn);
    showColor();
}

void TColorChooser::setColor(TAlphaColor color)
{
    // Stored as given instead of being rebuilt from the HSV values, so rounding in the conversion
    // can't alter it.
    m_color = color;
    float h = 0, s = 0, v = 0;
    alphacolor::toQColor(color).getHsvF(&h, &s, &v);
    // A grey has no hue of its own (-1): the strip keeps its place.
    if (h >= 0 && s > 0)
        m_hue = double(h);
    m_saturation = double(s);
    m_value = double(v);
    showColor();
}

void TColorChooser::pickHsv(double hue, double saturation, double value)
{
    // m_hue may stay at exactly 1, which keeps the strip's mark at the bottom while the colour
    // below is computed with hue 0.
    m_hue = clamp01(hue);
    m_saturation = clamp01(saturation);
    m_value = clamp01(value);
    // The hue strip runs from red to red: its bottom end is hue 0 again.
    const double hue01 = m_hue >= 1.0 ? 0.0 : m_hue;
    const QColor picked = QColor::fromHsvF(float(hue01), float(m_saturation), float(m_value));
    const TAlphaColor rgb = alphacolor::fromQColor(picked) & 0x00FFFFFFu;
    // The top eight bits come from the present colour, so picking on 0x80FFFFFF keeps the alpha
    // 0x80.
    const TAlphaColor color = (m_color & 0xFF000000u) | rgb;
    const bool changed = color != m_color;
    m_color = color;
    // Runs even when the colour is the same: on black, a drag along the strip moves the mark and
    // changes the square's hue without a new colour to report.
    showColor();
    if (changed)
        Q_EMIT colorChanged(m_color);
}

void TColorChooser::showColor()
{
    m_square->setHsv(m_hue, m_saturation, m_value);
    m_strip->setHue(m_hue);
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Window, alphacolor::toQColor(m_color));
    m_box->setPalette(palette);
}
