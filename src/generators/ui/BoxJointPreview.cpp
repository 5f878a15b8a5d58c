/*
 * Draws the box-joint sheet from a stored set of values and paths. showBox computes the paths once
 * and asks for a repaint; paintEvent then only scales and draws what is stored, so resizing does
 * not rebuild the pattern. Lines and panel areas go through one transform, while pens and fonts
 * stay in widget pixels.
 */
#include "generators/ui/BoxJointPreview.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The panel names, by panel index, with the translation keys of their thickness captions.
const char* const kPanelKeys[] = {"lblBJ_Bottom", "lblBJ_Right", "lblBJ_Front",
                                  "lblBJ_Back",   "lblBJ_Left",  "lblBJ_Top"};
// Same order as kPanelKeys, and the index is also the one passed to getPanelRect, so the two
// tables must change together.
const char* const kPanelNames[] = {"Bottom:", "Right:", "Front:", "Back:", "Left:", "Top:"};

} // namespace

TBoxJointPreview::TBoxJointPreview(TTranslate translate, QWidget* parent)
    : QWidget(parent), FTranslate(std::move(translate))
{
    setObjectName(QStringLiteral("pbBoxJoint"));
    setMinimumSize(640, 420);
    // Without this Qt would not fill the widget with the palette's black window colour set below.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
}

void TBoxJointPreview::showBox(const TBoxJointValues& values)
{
    FValues = values;
    FPaths = makeBoxJointPaths(values);
    update();
}

void TBoxJointPreview::paintEvent(QPaintEvent*)
{
    const TRectF bounds = FPaths.CutPath.GetBounds();
    const double w = bounds.width();
    const double h = bounds.height();
    // Written as !(w > 0) so that NaN is caught along with zero; either would spoil the division
    // below.
    if (FPaths.CutPath.IsEmpty() || !(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
        return;
    // The tighter direction decides: a 500 x 300 sheet in a 640 x 420 widget gives min(1.28, 1.4)
    // * 0.85 = 1.088.
    const double scale = 0.85 * std::min(width() / w, height() / h);
    QTransform transform;
    // Read from the bottom up: the sheet's middle goes to the origin, is scaled, then moved to the
    // widget's middle. Only the size enters, so the layout is taken to start at (0, 0).
    transform.translate(width() / 2.0, height() / 2.0);
    transform.scale(scale, scale);
    transform.translate(-w / 2, -h / 2);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto stroke = [&](const TPathData& path, QColor colour) {
        QPen pen(colour, 1.5);
        painter.setPen(pen);
        // Maps the path and not the painter, which keeps the pen 1.5 wide at any scale.
        painter.drawPath(transform.map(path.toPainterPath()));
    };
    stroke(FPaths.CutPath, QColor(0xFF, 0xFF, 0xFF));
    stroke(FPaths.ScorePath, QColor(0x80, 0x00, 0x80));
    stroke(FPaths.EngravePath, QColor(0xFF, 0xFF, 0x00));

    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    const TTranslate translate =
        FTranslate ? FTranslate : [](const QString&, const QString& english) { return english; };
    painter.setPen(QColor(0xFF, 0xFF, 0x00));
    // drawText takes the baseline, so adding the ascent puts the top of the text 3 pixels down.
    painter.drawText(QPointF(10, 3 + painter.fontMetrics().ascent()),
                     innerDimensionText(FValues, translate));

    painter.setPen(QColor(0x87, 0xCE, 0xEB));
    const bool hasTop = FValues.Lid != TBoxLid::NoLid;
    for (int panel = 0; panel < 6; ++panel) {
        if (panel == boxjoint::kTop && !hasTop)
            continue;
        QString name = translate(QString::fromLatin1(kPanelKeys[panel]),
                                 QString::fromLatin1(kPanelNames[panel]));
        // The captions are shared with the thickness labels; "Bottom:" becomes "Bottom".
        while (name.endsWith(u':'))
            name.chop(1);
        const TRectF r = getPanelRect(FValues, panel);
        const QRectF area = transform.mapRect(QRectF(r.Left, r.Top, r.width(), r.height()));
        painter.drawText(area, Qt::AlignCenter, name);
    }
}
