#pragma once

#include "platform/PathData.h"

#include <QString>
#include <QStringView>
#include <vector>

// Reading SVG path data into path elements, and the cubic pieces of an elliptic arc that the
// reader and TPathData::AddArc share.
namespace pathtext {

// Appends the elements of the SVG path data `text` to `out`: relative commands become absolute,
// H/V become lines, Q/T and S become cubics, A becomes cubics of at most 90 degrees. Only whole
// segments are appended, so on malformed text `out` holds what was read before the fault; then
// false is returned and `error` (when given) receives a message naming the fault and its position.
bool read(QStringView text, std::vector<TPathPoint>& out, QString* error = nullptr);

// Appends the three CurveTo elements of each piece of the elliptic arc with centre (cx, cy),
// radii rx/ry, its x axis turned by `phi` radians, from angle `theta` over `sweep` radians
// (angles measured from the arc's own x axis, positive towards +y). The arc is cut into equal
// pieces of at most 90 degrees; a zero sweep appends nothing.
void appendArc(std::vector<TPathPoint>& out, double cx, double cy, double rx, double ry, double phi,
               double theta, double sweep);

} // namespace pathtext
