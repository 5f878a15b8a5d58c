#pragma once

#include "platform/PointF.h"

#include <optional>
#include <vector>

class TEditor;
class TKV_Path;

// The point that rotation and scaling of the selection turn about. Once found it is kept in the
// selection's rotation centre, so that repeated steps (key presses, wheel notches) turn about the
// same point until the selection is cleared.

// The centre for `shapes`: the one already set; else a single template's own centre; else the
// middle of the box around the shapes. It is kept as set. None (and nothing kept) for no shapes.
std::optional<TPointF> fixRotationCentre(TEditor& editor,
                                         const std::vector<const TKV_Path*>& shapes);

// A release of the mouse: a centre that was not placed by hand is dropped, so that the next
// rotation finds the centre of the selection as it is then.
void dropAutomaticRotationCentre(TEditor& editor);

// "Set as rotation center": the snap point shown, else the drawing point under the mouse,
// becomes the centre, placed by hand (a release does not clear it).
void actSetAsRotationCenterExecute(TEditor& editor);
