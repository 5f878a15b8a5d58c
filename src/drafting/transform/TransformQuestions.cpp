/*
 * Asks for a number in an input box, checks it and passes it to the rotate or scale command with
 * the snapshot on. The checks are separate from the questions and need no editor, only the text.
 */
#include "drafting/transform/TransformQuestions.h"

#include "drafting/transform/RotateCommand.h"
#include "drafting/transform/ScaleCommand.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "platform/NumberText.h"

namespace {

constexpr double kFullTurn = 360;
constexpr double kMinRatio = 0.1;
constexpr double kMaxRatio = 10;

// The answer to the question, or none when it was cancelled.
std::optional<QString> ask(TEditor& editor, const char* captionKey, const char* caption,
                           const char* promptKey, const char* prompt)
{
    // Only cancelling gives no value. A blank answer is returned like any other text and left to
    // the accept functions.
    QString value;
    if (!editor.Host().inputQuery(
            editor.translate(QString::fromLatin1(captionKey), QString::fromLatin1(caption)),
            editor.translate(QString::fromLatin1(promptKey), QString::fromLatin1(prompt)), value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<float> acceptRotationAngle(const QString& text)
{
    // Text that cannot be read becomes 0, which is refused below together with a typed 0. Both
    // limits are excluded: 359.5 passes, while 360 would be a full turn that changes nothing.
    const double angle = numbertext::parse(text).value_or(0);
    if (angle <= -kFullTurn || angle >= kFullTurn || angle == 0)
        return std::nullopt;
    return float(angle);
}

std::optional<float> acceptScaleRatio(const QString& text)
{
    // Unreadable text becomes 0 here too and falls below the minimum. Both limits are included, so
    // 0.1 and 10 pass, and a negative ratio is refused.
    const double ratio = numbertext::parse(text).value_or(0);
    if (ratio < kMinRatio || ratio > kMaxRatio)
        return std::nullopt;
    return float(ratio);
}

void actSpecifyRotationAngleExecute(TEditor& editor)
{
    const std::optional<QString> answer =
        ask(editor, "askRotationAngle", "Specify rotation angle", "askRotationAngleBody",
            "Please specify the rotation angle:");
    if (!answer)
        return;
    if (const std::optional<float> angle = acceptRotationAngle(*answer))
        rotateSelectedShapes(editor, true, *angle);
}

void actSpecifyScaleRatioExecute(TEditor& editor, bool scaleX, bool scaleY)
{
    const std::optional<QString> answer =
        ask(editor, "askScalingRatio", "Scaling Ratio", "askScalingRatioBody",
            "Please specify the ratio for scaling (0.1x - 10x):");
    if (!answer)
        return;
    // An axis that was not chosen keeps the factor 1: a ratio of 2 for x alone scales by 2 and 1.
    if (const std::optional<float> ratio = acceptScaleRatio(*answer))
        scaleSelectedShapes(editor, true, scaleX ? *ratio : 1.0f, scaleY ? *ratio : 1.0f);
}
