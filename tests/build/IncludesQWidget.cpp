// Compiled only by the HeadlessLibraries test, which expects this to fail: headless libraries
// must not be able to reach Qt Widgets.
#include <QWidget>

int probeWidgetSize()
{
    return static_cast<int>(sizeof(QWidget));
}
