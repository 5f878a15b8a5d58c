/*
 * Sets a tab widget's minimum width from its current page and keeps it in step as the page
 * changes.
 */
#include "editor/ui/TabsToCurrentPage.h"

#include <QStyle>
#include <QTabWidget>

void fitTabsToCurrentPage(QTabWidget* tabs)
{
    const QWidget* page = tabs->currentWidget();
    const int frame = 2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    // A page hint of 200 with a frame width of 2 gives 204; with no page the minimum drops to 0.
    tabs->setMinimumWidth(page ? page->sizeHint().width() + frame : 0);
}

void sizeTabsToCurrentPage(QTabWidget* tabs)
{
    // The pages' own hints do not count; the minimum width set here does.
    QSizePolicy policy = tabs->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    tabs->setSizePolicy(policy);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs,
                     [tabs] { fitTabsToCurrentPage(tabs); });
    // currentChanged reports later switches, so the page already showing is fitted here.
    fitTabsToCurrentPage(tabs);
}
