#include "editor/ui/CanvasWidget.h"

#include <QPainter>

TCanvasWidget::TCanvasWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbox"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TCanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
