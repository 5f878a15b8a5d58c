/*
 * Keeps a QTimer for each timer name and hands its timeouts to the registry under that name;
 * starting a name again reuses its timer.
 */
#include "editor/ui/QtTimerDriver.h"

#include "editor/ui/GuardedCall.h"

#include <QTimer>

TQtTimerDriver::TQtTimerDriver(TTimerRegistry& timers, IEditorHost& host, QObject* parent)
    : QObject(parent), FTimers(timers), FHost(host)
{
}

void TQtTimerDriver::start(const QString& name, int ms, bool singleShot)
{
    // A new name inserts a null entry, which the reference then fills with the timer.
    QTimer*& timer = FQTimers[name];
    if (!timer) {
        timer = new QTimer(this);
        timer->setObjectName(name);
        connectGuarded(timer, &QTimer::timeout, this, FHost, [this, name] { FTimers.fire(name); });
    }
    timer->setSingleShot(singleShot);
    timer->setInterval(ms);
    timer->start();
}

void TQtTimerDriver::stop(const QString& name)
{
    // value() gives null for an unknown name without inserting it.
    if (QTimer* timer = FQTimers.value(name))
        timer->stop();
}
