#pragma once

#include <QString>
#include <functional>
#include <vector>

// One timer of the program: what runs when it goes off, and how often.
struct TTimerEntry {
    QString name;       // "TimerAutoSave"
    int intervalMs = 0; // between two runs
    // The wait before the first run after a start, when it differs from the interval; 0: the
    // interval.
    int firstIntervalMs = 0;
    bool singleShot = false;    // one run per start
    bool runsFromStart = false; // started as soon as the window drives the timers
    std::function<void()> onTimer;
};

// What counts the time for the registry: the main window keeps one timer per entry; tests use a
// fake. It calls TTimerRegistry::fire when a timer goes off.
class ITimerDriver {
  public:
    virtual ~ITimerDriver() = default;
    // Starts the named timer anew: it goes off after `ms`, then every `ms` unless `singleShot`.
    virtual void start(const QString& name, int ms, bool singleShot) = 0;
    virtual void stop(const QString& name) = 0;
};

// The program's named timers. Each subsystem adds the entries it needs when the program starts
// (autosave, the print job, the update check); the window drives them. Whether a run may start
// work while a modal dialog is open or long work runs is the entry's own decision
// (IEditorHost::isBusy).
class TTimerRegistry {
  public:
    // Adds the entry, or replaces the entry of the same name (stopping it first). An entry that
    // runs from the start is started once there is a driver.
    void add(TTimerEntry entry);
    // The driver that counts the time; the running entries start on it. Not owned; null for none.
    void setDriver(ITimerDriver* driver);

    // Starts the named timer anew (a running one starts counting again). False for an unknown
    // name.
    bool start(const QString& name);
    bool stop(const QString& name);
    // The named timer went off: runs its entry. A single-shot entry stops; a repeating one goes
    // on at its interval after its first run. False for an unknown name.
    bool fire(const QString& name);

    const TTimerEntry* find(const QString& name) const;
    bool isRunning(const QString& name) const;

  private:
    struct TTimer {
        TTimerEntry entry;
        bool running = false;
        bool firstRunPending = false;
    };
    TTimer* findTimer(const QString& name);
    void startOnDriver(TTimer& timer);

    std::vector<TTimer> FTimers;
    ITimerDriver* FDriver = nullptr;
};
