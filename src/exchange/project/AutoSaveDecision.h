#pragma once

#include <QtGlobal>
#include <optional>

// What the autosave timer looks at on each tick; times are monotonic milliseconds, absent for
// "never".
struct TAutoSaveFacts {
    bool HasDocument = false;
    bool Changed = false;
    // A modal dialog is open, a long operation runs, or the program is saving or loading.
    bool Busy = false;
    qint64 Now = 0;
    std::optional<qint64> LastChange;
    std::optional<qint64> LastOperation;
    std::optional<qint64> LastSave;
    // The last autosave that failed; nothing is tried again until the next change.
    std::optional<qint64> LastFailure;
};

// The drawing is saved automatically once the user has left it alone for this long, and no
// sooner than this after the last save.
inline constexpr qint64 kAutoSaveIdleMs = 3000;

// True when the tick should save: the drawing is changed, the change is newer than the last save
// and the last failed attempt, nothing else is going on, and both the last operation and the
// last save lie at least kAutoSaveIdleMs back.
bool shouldAutoSave(const TAutoSaveFacts& facts);
