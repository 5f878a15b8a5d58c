#pragma once

#include <QElapsedTimer>
#include <QString>

class TEditor;

// The progress of a load in the status line: "Opening <file name>: <n>%". The event loop waits
// while a load runs, so the window is painted at once: whole when the load starts (the emptied
// canvas, and what a closed file dialog covered), then the status line at each new figure, a few
// times a second at most.
class TLoadProgress {
  public:
    TLoadProgress(TEditor& editor, const QString& path);
    TLoadProgress(const TLoadProgress&) = delete;
    TLoadProgress& operator=(const TLoadProgress&) = delete;

    // `done` of the whole load is done, from 0 to 1.
    void show(double done);

  private:
    TEditor& FEditor;
    QString FFileName;
    QElapsedTimer FSincePainted;
    int FShownPercent = 0;
};
