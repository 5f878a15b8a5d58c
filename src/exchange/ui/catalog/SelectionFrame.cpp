/*
 * Lets the user drag a rectangle about and pull it by its corners, the widget's own geometry being
 * the result. A press records the grip, the pointer and the geometry; each move works out a new
 * geometry from those three, and a release clears the grip. While no grip is held, moves only
 * choose the cursor.
 */
#include "exchange/ui/catalog/SelectionFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// How near a corner a press grabs it, in pixels.
constexpr int kCornerReach = 8;

} // namespace

TSelectionFrame::TSelectionFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Selection1"));
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // on hovering.
    setMouseTracking(true);
    setGeometry(0, 0, 400, 400);
}

void TSelectionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(QColor(0xFFFF0000), 2, Qt::DashLine);
    painter.setPen(pen);
    // Drawn one pixel inside, as half of the two-pixel pen falls outside the line and would be cut
    // off.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(0xFFFF0000), 1));
    painter.setBrush(Qt::white);
    const int g = kGripSize;
    for (const QPoint& c : {rect().topLeft(), rect().topRight(), rect().bottomLeft(),
                            rect().bottomRight()}) {
        // Moves each grip's centre inward so that the square is not clipped: at width 400 the
        // right corner 399 becomes 396.
        const QPoint inside(std::clamp(c.x(), g, width() - 1 - g),
                            std::clamp(c.y(), g, height() - 1 - g));
        painter.drawRect(QRect(inside - QPoint(g, g), QSize(2 * g, 2 * g)));
    }
}

// At width 400, x from 0 to 7 counts as left and from 392 as right. An edge between two corners
// moves the frame.
TSelectionFrame::TGrip TSelectionFrame::gripAt(const QPoint& p) const
{
    const bool left = p.x() < kCornerReach;
    const bool right = p.x() >= width() - kCornerReach;
    const bool top = p.y() < kCornerReach;
    const bool bottom = p.y() >= height() - kCornerReach;
    if (top && left)
        return TGrip::TopLeft;
    if (top && right)
        return TGrip::TopRight;
    if (bottom && left)
        return TGrip::BottomLeft;
    if (bottom && right)
        return TGrip::BottomRight;
    return TGrip::Move;
}

void TSelectionFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    FGrip = gripAt(event->position().toPoint());
    // Kept in screen coordinates, since the widget moves under the pointer and local ones would
    // shift with it.
    FPressGlobal = event->globalPosition().toPoint();
    FPressGeometry = geometry();
}

void TSelectionFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (FGrip == TGrip::None) {
        const TGrip grip = gripAt(event->position().toPoint());
        setCursor(grip == TGrip::Move                                       ? Qt::SizeAllCursor
                  : grip == TGrip::TopLeft || grip == TGrip::BottomRight ? Qt::SizeFDiagCursor
                                                                           : Qt::SizeBDiagCursor);
        return;
    }
    const QPoint delta = event->globalPosition().toPoint() - FPressGlobal;
    QRect r = FPressGeometry;
    const int m = kMinimumSize;
    switch (FGrip) {
    case TGrip::Move:
        r.translate(delta);
        break;
    case TGrip::TopLeft:
        r.setTopLeft(r.topLeft() + delta);
        // QRect counts its right edge as inside, hence the 1: with right at 399 and a minimum of
        // 100, left stops at 300. The opposite corner stays put.
        r.setLeft(std::min(r.left(), r.right() - m + 1));
        r.setTop(std::min(r.top(), r.bottom() - m + 1));
        break;
    case TGrip::TopRight:
        r.setTopRight(r.topRight() + delta);
        r.setRight(std::max(r.right(), r.left() + m - 1));
        r.setTop(std::min(r.top(), r.bottom() - m + 1));
        break;
    case TGrip::BottomLeft:
        r.setBottomLeft(r.bottomLeft() + delta);
        r.setLeft(std::min(r.left(), r.right() - m + 1));
        r.setBottom(std::max(r.bottom(), r.top() + m - 1));
        break;
    case TGrip::BottomRight:
        r.setBottomRight(r.bottomRight() + delta);
        r.setRight(std::max(r.right(), r.left() + m - 1));
        r.setBottom(std::max(r.bottom(), r.top() + m - 1));
        break;
    case TGrip::None:
        break;
    }
    setGeometry(r);
}

void TSelectionFrame::mouseReleaseEvent(QMouseEvent*)
{
    FGrip = TGrip::None;
}
