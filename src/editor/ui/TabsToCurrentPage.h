#pragma once

class QTabWidget;

// Makes the tab widget take the width its current page needs, instead of that of its widest
// page: a side panel showing a small page leaves the rest of the window to the canvas. Follows
// every change of the current page.
void sizeTabsToCurrentPage(QTabWidget* tabs);
// The same once, now: after a page was added.
void fitTabsToCurrentPage(QTabWidget* tabs);
