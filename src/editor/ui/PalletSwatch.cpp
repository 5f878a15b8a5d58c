/*
 * Paints one entry of a shared palette list and turns left presses and double clicks into signals
 * that carry its index. The entry is fetched anew at each paint, so a changed one shows at the
 * next update. The swatch itself changes nothing in the list.
 */
#include "editor/ui/PalletSwatch.h"

#include "editor/pallets/PalletList.h"
#include "editor/pallets/PalletPainting.h"
#include "platform/NumberText.h"
#include "platform/PainterCanvas.h"

#include <QMouseEvent>
#include <QPainter>

TPalletSwatch::TPalletSwatch(const TPalletList& pallets, int index, QWidget* parent)
    : QWidget(parent), m_pallets(pallets), m_index(index)
{
    const QString number = numbertext::general(double(index), 15);
    // Pads to two digits: index 7 gives pbPallet07, index 12 gives pbPallet12.
    setObjectName(QStringLiteral("pbPallet") + (index < 10 ? QStringLiteral("0") : QString()) +
                  number);
    setMinimumSize(40, 16);
    setCursor(Qt::PointingHandCursor);
}

void TPalletSwatch::setLineFactor(float factor)
{
    if (factor == m_lineFactor)
        return;
    m_lineFactor = factor;
    update();
}

void TPalletSwatch::paintEvent(QPaintEvent*)
{
    const TDrawPallet* pallet = m_pallets.at(m_index);
    if (!pallet)
        return;
    QPainter painter(this);
    TPainterCanvas canvas(painter);
    paintPalletSwatch(canvas, *pallet, m_lineFactor);
}

void TPalletSwatch::mousePressEvent(QMouseEvent* event)
{
    // Other buttons go to the base class, which ignores the event so that the parent can have it.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT pressed(m_index, event->modifiers());
}

void TPalletSwatch::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    Q_EMIT doubleClicked(m_index);
}
