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

// The export rectangle of shapes whose box is `box`: renderers refuse a view box without width
// or height (a lone horizontal or vertical line), so only an extent of zero is widened, about its
// middle, to `strokeWidth` (the widest exported stroke), or to 0.1 mm when no stroke has a width.
TRectF widenedExportRect(const TRectF& box, double strokeWidth);

// The XML file: version 1.0, UTF-8, indented.
QByteArray svgDocumentBytes(const TExportElement& root);
