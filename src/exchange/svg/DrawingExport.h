#pragma once

#include "exchange/svg/ExportChoices.h"

#include <QByteArray>

class TEditor;

// The drawing as an SVG or DXF file.
struct TExportResult {
    // The number of exported items: single elements and chain pieces.
    int count = 0;
    // The file; empty when nothing was exported.
    QByteArray bytes;
};

// Chooses the shapes (ExportSelection.h), orders them by group and writes them: lines, Bezier
// curves and arcs that touch end to end become one SVG "path" each (in DXF every piece stays an
// entity of its own, only oriented), a piece that begins off the end before it with a move to its
// own start; every other shape its own element or entities. Stitching holes are written in the
// canvas's hole colour. Searching the chains reverses pieces in the drawing itself, without
// marking it changed or taking an undo snapshot.
TExportResult exportSVGOrDXF(TEditor& editor, const TExportChoices& choices, TExportFormat format);
