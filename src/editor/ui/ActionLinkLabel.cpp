/*
 * Keeps a label in step with a QAction. setAction() connects to the action's change signal, and
 * each change runs showAction(), which copies caption, enabled state and cursor. FAction is a
 * QPointer and turns null when the action is deleted, so it is tested before each use.
 */
#include "editor/ui/ActionLinkLabel.h"

#include <QAction>
#include <QMouseEvent>

TActionLinkLabel::TActionLinkLabel(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // The link colour while enabled; a disabled label greys out as any other.
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::WindowText, colours.color(group, QPalette::Link));
    setPalette(colours);
    setEnabled(false);
}

void TActionLinkLabel::setAction(QAction* action)
{
    // Without this, changes of the former action would go on calling showAction().
    if (FAction)
        disconnect(FAction, nullptr, this, nullptr);
    FAction = action;
    if (FAction)
        connect(FAction, &QAction::changed, this, [this] { showAction(); });
    showAction();
}

void TActionLinkLabel::showAction()
{
    // The action's caption without the access key's mark (its icon text).
    setText(FAction ? FAction->iconText() : QString());
    const bool enabled = FAction && FAction->isEnabled();
    setEnabled(enabled);
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TActionLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The release must fall inside the label, so dragging away before letting go calls the click
    // off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        FAction && FAction->isEnabled())
        FAction->trigger();
}
