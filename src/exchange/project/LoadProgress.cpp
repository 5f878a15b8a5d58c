/*
 * Shows a load's progress in the status line, painting directly and skipping figures that come too
 * soon or do not rise.
 */
#include "exchange/project/LoadProgress.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/status/StatusInfo.h"
#include "platform/FileNames.h"

#include <algorithm>
#include <cmath>

namespace {

// Often enough to be seen moving, seldom enough to cost nothing.
constexpr qint64 kPaintEveryMs = 100;

QString progressText(const QString& fileName, int percent)
{
    return QStringLiteral("Opening %1: %2%").arg(fileName).arg(percent);
}

} // namespace

TLoadProgress::TLoadProgress(TEditor& editor, const QString& path)
    : FEditor(editor), FFileName(fileNameOfPath(path))
{
    FEditor.Status().setStatusText(progressText(FFileName, 0));
    FEditor.Host().paintWindowNow();
    FSincePainted.start();
}

void TLoadProgress::show(double done)
{
    const int percent = int(std::floor(std::clamp(done, 0.0, 1.0) * 100));
    // The shown figure never goes back: after 42, a value of 0.429 is floored to 42 and skipped. A
    // skipped figure is not painted later, so the last one shown may be below 100.
    if (percent <= FShownPercent || FSincePainted.elapsed() < kPaintEveryMs)
        return;
    FShownPercent = percent;
    FEditor.Status().setStatusText(progressText(FFileName, percent));
    FEditor.Host().paintStatusLineNow();
    FSincePainted.restart();
}
