#pragma once

#include "editor/TimerRegistry.h"

#include <QHash>
#include <QObject>

class IEditorHost;
class QTimer;

// Drives the editor's timer registry with one QTimer per entry, made when the entry first starts.
// A timer's run goes through the guard, so an error in it becomes a message.
class TQtTimerDriver : public QObject, public ITimerDriver {
    Q_OBJECT
  public:
    // `parent` owns the driver and its timers.
    TQtTimerDriver(TTimerRegistry& timers, IEditorHost& host, QObject* parent);

    void start(const QString& name, int ms, bool singleShot) override;
    void stop(const QString& name) override;

  private:
    TTimerRegistry& FTimers;
    IEditorHost& FHost;
    QHash<QString, QTimer*> FQTimers;
};
