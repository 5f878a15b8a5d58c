/*
 * Passes Qt's mouse and wheel events to the editor and paints its picture. The handlers turn an
 * event into plain values and hand them on through toEditor(), which drops them while no editor is
 * set or the editor is not yet created. paintEvent() makes the same check before it puts the
 * picture together from the editor's painter, the cached image and the overlays.
 */
#include "editor/ui/CanvasWidget.h"

#include "editor/Editor.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/QtEventValues.h"
#include "platform/PainterCanvas.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TCanvasWidget::TCanvasWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbox"));
    // Qt no longer clears the background before paintEvent(), which therefore has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves must arrive with no button held too, or previews could not follow the mouse between
    // clicks.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TCanvasWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

void TCanvasWidget::toEditor(const std::function<void(TEditor&)>& handler)
{
    if (FEditor && FEditor->IsCreated())
        runGuarded(FEditor->Host(), [&] { handler(*FEditor); });
}

void TCanvasWidget::releaseNumberBoxFocus()
{
    // A number box of the window's panels commits what was typed into it when it loses the
    // focus: moving onto the canvas does that, so the value holds before the next click.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        // The focus can sit on a child of the number box, hence the climb through the parents.
        if (auto* box = qobject_cast<QAbstractSpinBox*>(w)) {
            if (box->window() == window())
                box->clearFocus();
            // The first number box met ends the search; one that belongs to another window keeps
            // its focus.
            return;
        }
    }
}

void TCanvasWidget::mousePressEvent(QMouseEvent* event)
{
    const std::optional<TMouseButton> button = mouseButtonOf(event->button());
    // A button without a counterpart in the editor's own values goes no further.
    if (!button)
        return;
    const QPointF p = event->position();
    const TShiftState shift = shiftStateOf(event->modifiers(), event->buttons());
    toEditor([&](TEditor& editor) { editor.pboxMouseDown(*button, shift, p.x(), p.y()); });
}

void TCanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    releaseNumberBoxFocus();
    const QPointF p = event->position();
    const TShiftState shift = shiftStateOf(event->modifiers(), event->buttons());
    toEditor([&](TEditor& editor) { editor.pboxMouseMove(shift, p.x(), p.y()); });
}

void TCanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<TMouseButton> button = mouseButtonOf(event->button());
    if (!button)
        return;
    const QPointF p = event->position();
    // Qt leaves the button just released out of buttons(), so it is passed on separately.
    const TShiftState shift = shiftStateOf(event->modifiers(), event->buttons());
    toEditor([&](TEditor& editor) { editor.pboxMouseUp(*button, shift, p.x(), p.y()); });
}

void TCanvasWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press: it is that press, and for the left button a
    // double click after it.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        toEditor([](TEditor& editor) { editor.pboxDblClick(); });
}

void TCanvasWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = wheelDeltaOf(*event);
    const TShiftState shift = shiftStateOf(event->modifiers(), event->buttons());
    toEditor([&](TEditor& editor) { editor.pboxMouseWheel(shift, delta); });
    // An accepted wheel event does not travel on to the parent widget, even when no editor took
    // it.
    event->accept();
}

void TCanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!FEditor || !FEditor->IsCreated()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    FStaticLayers.update(FEditor->Painter(), size(), devicePixelRatioF());
    if (FEditor->Painter().LiveUnderlay()) {
        // Saving and restoring keeps painter settings made for the underlay from affecting the
        // image drawn next.
        painter.save();
        TPainterCanvas underlay(painter);
        FEditor->Painter().paintUnderlay(underlay);
        painter.restore();
    }
    // The order decides what covers what: this image goes over the underlay, and the overlays go
    // over both.
    painter.drawImage(QPoint(0, 0), FStaticLayers.image());
    TPainterCanvas canvas(painter);
    FEditor->paintOverlays(canvas);
}
