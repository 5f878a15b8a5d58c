#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

// Keeps a key's command from running twice for one press, when both the action shortcut and the
// key handler receive it. Times come from the program's monotonic clock.
class TKeyRepeatGuard {
  public:
    // Records now for `name`; true when the previous call for `name` was less than `ms` ago.
    // Every call records its time, so a held key keeps being refused while its repeats come
    // faster than `ms`.
    bool isRepeatedTooSoon(const QString& name, qint64 ms);

  private:
    QHash<QString, qint64> FStopwatchDict;
};
