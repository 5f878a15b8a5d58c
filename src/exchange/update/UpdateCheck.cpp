#include "exchange/update/UpdateCheck.h"

#include "editor/Editor.h"

namespace {

constexpr int kFirstCheckMs = 3000;
constexpr int kCheckIntervalMs = 24 * 60 * 60 * 1000;

} // namespace

void connectUpdateCheck(TEditor& editor)
{
    TTimerEntry timer;
    timer.name = QStringLiteral("TimerUpdateCheck");
    timer.firstIntervalMs = kFirstCheckMs;
    timer.intervalMs = kCheckIntervalMs;
    timer.runsFromStart = true;
    timer.onTimer = [] {};
    editor.Timers().add(std::move(timer));
}
