#pragma once

#include "model/export/ExportElement.h"
#include "platform/RectF.h"

#include <QByteArray>

// The SVG file around the exported elements: a root "svg" in millimetres whose view box is the
// export rectangle, a "desc" naming the program, and one "g" that holds the elements.

// The root element for the export rectangle, with its "desc" and its empty "g" (the last child).
TExportElement makeSVGRoot(const TRectF& rect);
// The group of a root made by makeSVGRoot, which receives the exported elements.
TExportElement& exportGroupOf(TExportElement& root);

// The export rectangle of shapes whose box is `box`: widened by half of `strokeWidth` (the widest
// exported stroke) on every side, so that a renderer shows the whole line at the edges. Renderers
// refuse a view box without width or height, so an extent that stays zero (no stroke has a width)
// is widened about its middle to 0.1 mm.
TRectF widenedExportRect(const TRectF& box, double strokeWidth);

// The XML file: version 1.0, UTF-8, indented.
QByteArray svgDocumentBytes(const TExportElement& root);
