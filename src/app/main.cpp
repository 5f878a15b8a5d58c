/*
 * Prepares the Qt application, the number format and the random generator, then builds the
 * program, starts it and runs the event loop.
 */
#include "app/Program.h"
#include "editor/Editor.h"
#include "localization/BuiltInTable.h"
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
    // Drops the first argument, the program's own name.
    environment.arguments = QApplication::arguments().mid(1);
    environment.builtInPhrases = loadBuiltInTable;
    TProgram program(std::move(environment));
    program.start();
    return QApplication::exec();
}
