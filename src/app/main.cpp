#include "editor/ui/MainWindow.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tandrel"));
    // Qt sets the C locale from the environment; numbers must always use '.'.
    std::setlocale(LC_NUMERIC, "C");

    TfrmTandrel window;
    window.show();
    return QApplication::exec();
}
