#pragma once

#include <QString>
#include <optional>

class TEditor;

// The number boxes of the drawing tools' panels, headless: what a typed text becomes, and the
// boxes whose Enter also resizes the selected shapes.

// Gives every selected line (dots and holes left out, one copy per mandala set) the length,
// keeping its start point. A line of length 0 has no direction and stays as it is. One undo
// step when a line changed.
void setLengthOfSelectedLines(TEditor& editor, double length);
// Gives every selected ellipse the width and height about its centre. One undo step when an
// ellipse changed.
void setEllipseSize(TEditor& editor, double width, double height);

// The user left the box `boxName` after typing `text`: the text is evaluated as arithmetic,
// clamped to the box's range and becomes its value in the control values. Nothing for an
// unknown box or a text that does not evaluate. Returns the value the box holds now.
std::optional<double> commitNumberBox(TEditor& editor, const QString& boxName, const QString& text);
// Enter in the box: as commitNumberBox, but a text that does not evaluate is reported; then
// the line-length box sets the length of the selected lines and the ellipse boxes the size of the
// selected ellipses, as their check boxes say. Returns the value the box holds now.
std::optional<double> nbLineLengthKeyDown(TEditor& editor, const QString& boxName,
                                          const QString& text);
