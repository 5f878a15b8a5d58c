#include "editor/ui/EditorDialogs.h"
#include "editor/ui/MainWindow.h"
#include "platform/Random.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tandrel"));
    // Qt sets the C locale from the environment; numbers must always use '.'.
    std::setlocale(LC_NUMERIC, "C");

    TRandom::instance().randomize();

    TEditorEnvironment environment;
    environment.arguments = QApplication::arguments().mid(1);
    TfrmTandrel window(std::move(environment));
    connectEditorDialogs(window);
    window.start();
    window.show();
    return QApplication::exec();
}
