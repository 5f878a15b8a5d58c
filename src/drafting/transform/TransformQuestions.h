#pragma once

#include <QString>
#include <optional>

class TEditor;

// The commands that ask for an angle or a ratio in an input box (empty at the start) before
// turning or scaling the selection as one undo step. A cancelled or refused answer does nothing
// and says nothing.

// An angle strictly between -360 and 360 other than 0; a text that is no number is refused.
std::optional<float> acceptRotationAngle(const QString& text);
// A ratio from 0.1 to 10; a text that is no number is refused.
std::optional<float> acceptScaleRatio(const QString& text);

// "Specify rotation angle".
void actSpecifyRotationAngleExecute(TEditor& editor);
// "Scaling Ratio": the ratio scales x and/or y.
void actSpecifyScaleRatioExecute(TEditor& editor, bool scaleX, bool scaleY);
