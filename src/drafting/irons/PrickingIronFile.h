#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class TPrickingIronLibrary;

// The pricking-iron file "prickingirons.kvdp" of the per-user folder: one JSON object on one line,
// {"meta": {"file_type": "Tandrel_PrickingIronGroups", "version": the program's},
//  "pricking_iron_groups": [group objects, in list order]},
// pure ASCII (other characters as \u escapes), with a UTF-8 byte-order mark and CR LF.

inline constexpr char kPrickingIronFileName[] = "prickingirons.kvdp";

// The bytes of the file for the listed groups of the library.
QByteArray prickingIronFileBytes(const TPrickingIronLibrary& library);

// Replaces the file at `path` with the library, atomically: a failure leaves the old file as it
// was. False with a reason when it could not be written.
bool savePrickingIrons(const TPrickingIronLibrary& library, const QString& path, QString* error);

// Appends the groups of the file at `path` to the library and returns how many. A missing file
// gives none and no problem. A file that cannot be read or parsed, or holds no group array, gives
// none with a problem; a group element that cannot be read is skipped with a problem, and the
// others still load. Problems are plain-words lines for the log.
int loadPrickingIrons(TPrickingIronLibrary& library, const QString& path, QStringList* problems);
