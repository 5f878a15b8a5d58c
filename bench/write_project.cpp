// Writes a generated drawing as a project file, to open in the program as a user does:
//   write_project <shapes> <path> [lines|wallet]
// "lines" (the default) is a pattern drawn mostly with the Line tool, "wallet" the wallet-like
// pattern with rows of stitching holes that the benchmarks use.
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"

#include "exchange/project/ProjectWriter.h"
#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"
#include "platform/AtomicFile.h"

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
    auto shapes = buildShapes(kind == QLatin1String("lines") ? generateLinesDrawing(count)
                                                             : generateWalletDrawing(count));
    placeTemplateEnds(shapes);
    TShapeList drawing;
    for (auto& shape : shapes)
        drawing.add(std::move(shape), 0);
    TBackdropList backdrops;
    QByteArray bytes;
    QString error;
    if (!projectFileBytes(drawing, backdrops, bytes, &error) ||
        !writeFileAtomically(arguments[2], bytes, &error)) {
        std::cerr << error.toStdString() << "\n";
        return 1;
    }
    return 0;
}
