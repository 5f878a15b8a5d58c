#include "editor/ui/CanvasWidget.h"

#include "editor/Editor.h"
#include "platform/PainterCanvas.h"

#include <QMouseEvent>
#include <QPainter>

TCanvasWidget::TCanvasWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbox"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

TCanvasWidget::TCacheKey TCanvasWidget::currentKey() const
{
    TCacheKey key;
    key.revision = FEditor->StaticRevision();
    key.size = size();
    key.pixelRatio = devicePixelRatioF();
    key.scaleX = FEditor->View().Scale().x;
    key.scaleY = FEditor->View().Scale().y;
    key.offsetX = FEditor->View().Offset().x;
    key.offsetY = FEditor->View().Offset().y;
    return key;
}

void TCanvasWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

void TCanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved(event->position(), event->modifiers());
}

void TCanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!FEditor || !FEditor->IsCreated()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const TCacheKey key = currentKey();
    if (FStaticImage.isNull() || !(key == FStaticKey)) {
        // A pan or zoom repaints into the same image; only a new size needs a new one.
        const QSize pixels = (QSizeF(size()) * key.pixelRatio).toSize();
        if (FStaticImage.size() != pixels)
            FStaticImage = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        FStaticImage.setDevicePixelRatio(key.pixelRatio);
        QPainter imagePainter(&FStaticImage);
        TPainterCanvas staticCanvas(imagePainter);
        FEditor->paintStaticLayers(staticCanvas);
        FStaticKey = key;
    }
    painter.drawImage(QPoint(0, 0), FStaticImage);
    TPainterCanvas canvas(painter);
    FEditor->paintOverlays(canvas);
}
