#include "editor/ui/WindowFit.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>

void growToFitContents(QWidget& window)
{
    QLayout* layout = window.layout();
    if (!layout)
        return;
    // Texts changed while the window was hidden leave the sizes that the layouts keep of their
    // controls as they were: every control is measured again.
    for (QWidget* child : window.findChildren<QWidget*>())
        child->updateGeometry();
    for (QLayout* inner : window.findChildren<QLayout*>())
        inner->invalidate();
    layout->activate();
    // A window shown for the first time starts from the size it would open with anyway.
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QSize start = window.size();
    const int width = std::max(start.width(), layout->totalMinimumSize().width());
    const int needed = layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(width)
                                                   : layout->totalMinimumSize().height();
    const QSize size(width, std::max(start.height(), needed));
    if (size != start)
        window.resize(size);
}
