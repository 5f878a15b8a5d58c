#pragma once

class QWidget;

// Grows a window whose layout needs more room than the window has: as wide as the layout's
// minimum width, and as tall as its contents need at that width (wrapped texts included, which
// the window's own minimum size leaves out). A window that is large enough keeps its size; one
// shown for the first time starts from the size it would open with anyway (adjustSize).
void growToFitContents(QWidget& window);
