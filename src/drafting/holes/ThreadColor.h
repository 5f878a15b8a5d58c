#pragma once

#include "platform/AlphaColor.h"

#include <optional>

class TEditor;

// The colour picker that chooses the thread colour of the stitch simulator: it starts at
// `start`; the chosen colour on OK, nothing on Cancel.
class IThreadColorDialog {
  public:
    virtual ~IThreadColorDialog() = default;
    virtual std::optional<TAlphaColor> pickThreadColor(TAlphaColor start) = 0;
};

// "Change thread color for stitching simulator": the picker starts at the first thread colour
// of the selected holes and is shown only when a hole is selected; every selected hole of
// another colour takes the chosen one, in one undo step.
void actChangeThreadColorExecute(TEditor& editor);
