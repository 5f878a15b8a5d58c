/*
 * Only logs: callers drop the shape themselves, and noquote prints the id without quotation marks.
 */
#include "model/export/ExportNumbers.h"

#include <QDebug>

void reportNonFiniteExport(int shapeId, const char* format)
{
    qWarning().noquote() << "Shape" << numbertext::general15(shapeId) << "has a number that is not"
                         << "finite and was left out of the" << format << "export.";
}
