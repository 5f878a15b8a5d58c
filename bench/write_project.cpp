// Writes a generated drawing as a project file, to open in the program as a user does:
//   write_project <shapes> <path> [lines|wallet]
// "lines" (the default) is a pattern drawn mostly with the Line tool, "wallet" the wallet-like
// pattern with rows of stitching holes that the benchmarks use.
#include "support/DrawingGenerator.h"
#include "support/GeneratedProject.h"

#include <QCoreApplication>
#include <QString>
#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const int count = arguments.size() >= 3 ? arguments[1].toInt(&isNumber) : 0;
    const QString kind = arguments.size() >= 4 ? arguments[3] : QStringLiteral("lines");
    if (!isNumber || count < 0 || (kind != QLatin1String("lines") && kind != QLatin1String("wallet"))) {
        std::cerr << "usage: write_project <shapes> <path> [lines|wallet]\n";
        return 2;
    }
    QString error;
    if (!writeGeneratedProject(kind == QLatin1String("lines") ? generateLinesDrawing(count)
                                                              : generateWalletDrawing(count),
                               arguments[2], &error)) {
        std::cerr << error.toStdString() << "\n";
        return 1;
    }
    return 0;
}
