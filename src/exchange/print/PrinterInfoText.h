#pragma once

#include <QList>
#include <QString>

// The print preview's line about the printer: which of the printer's listed resolutions is in use
// (the first that reaches `wanted`, or one past the last when none does), the resolution itself
// and the page size in printer pixels. A printer that lists no resolutions (a PDF file) gets the
// resolution in use without a position in a list.
QString printerInfoText(const QList<int>& resolutions, int wanted, int resolution, int pageWidth,
                        int pageHeight);
