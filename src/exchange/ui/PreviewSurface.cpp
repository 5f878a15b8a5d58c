/*
 * Shows a prepared picture with the print pages painted over it and passes mouse events to a drag
 * helper. The helper reports whether something changed, and only then is the surface repainted.
 */
#include "exchange/ui/PreviewSurface.h"

#include "exchange/print/PreviewPageDrag.h"
#include "exchange/print/PreviewPagesPainter.h"
#include "exchange/print/PrintLayout.h"
#include "platform/PainterCanvas.h"

#include <QMouseEvent>
#include <QPainter>

TPreviewSurface::TPreviewSurface(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbPreview"));
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Defined here because the header only declares TPreviewPageDrag, and unique_ptr needs the
// complete type to delete it.
TPreviewSurface::~TPreviewSurface() = default;

void TPreviewSurface::setPrintLayout(TPrintLayout* layout)
{
    FLayout = layout;
    // The helper is bound to one layout, so it is replaced with it; without a layout the mouse
    // handlers do nothing.
    FDrag = layout ? std::make_unique<TPreviewPageDrag>(*layout) : nullptr;
}

void TPreviewSurface::setCache(QImage cache)
{
    FCache = std::move(cache);
    update();
}

void TPreviewSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!FLayout)
        return;
    // Stretched to the whole widget, so a picture made for an earlier size still fills it.
    if (!FCache.isNull())
        painter.drawImage(rect(), FCache);
    TPainterCanvas canvas(painter);
    paintPreviewPages(canvas, *FLayout);
}

void TPreviewSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

void TPreviewSurface::mousePressEvent(QMouseEvent* event)
{
    if (FDrag && FDrag->press(event->button() == Qt::RightButton, event->position()))
        update();
}

void TPreviewSurface::mouseMoveEvent(QMouseEvent* event)
{
    if (FDrag && FDrag->move(event->position()))
        update();
}

void TPreviewSurface::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag here tells the left button, while the one passed to press() tells the right.
    if (FDrag && FDrag->release(event->button() == Qt::LeftButton, event->position()))
        update();
}
