#pragma once

#include "drafting/irons/PrickingIronChoice.h"
#include "drafting/irons/PrickingIronLibrary.h"

#include <QString>
#include <QStringList>

// The pricking-iron library of the run with the stitching tool's choice in it, read from and
// written to the per-user folder. Lives for the whole run: holes point at its irons.
class TPrickingIrons {
  public:
    TPrickingIrons() = default;
    TPrickingIrons(const TPrickingIrons&) = delete;
    TPrickingIrons& operator=(const TPrickingIrons&) = delete;

    TPrickingIronLibrary& library() { return FLibrary; }
    const TPrickingIronLibrary& library() const { return FLibrary; }
    TPrickingIronChoice& choice() { return FChoice; }
    const TPrickingIronChoice& choice() const { return FChoice; }

    // Start-up: the groups of the file in `folder`; the built-in set (named in langID) when the
    // file gives none; then the default choice. Problems of the file are added to `problems`;
    // a file that did not read whole is first copied aside (the save at the end would replace it
    // by what was read), and the last problem names the copy.
    void load(const QString& folder, const QString& langID, QStringList* problems);
    // Shut-down: the listed groups replace the file in `folder`. False with a reason on failure.
    bool save(const QString& folder, QString* error) const;

  private:
    TPrickingIronLibrary FLibrary;
    TPrickingIronChoice FChoice{FLibrary};
};
