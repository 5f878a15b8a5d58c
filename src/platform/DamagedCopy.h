#pragma once

#include <QString>
#include <optional>

// Keeping a file the program could not read before anything writes over it.

// Most bytes a kept copy may have: far beyond any file the program writes, and small enough that
// copying it at start-up stays quick.
inline constexpr qint64 kMaxDamagedCopyBytes = qint64(1) << 30;

// Copies `path` beside itself as "<path>.damaged" and returns the copy's path. An earlier copy is
// never written over: when "<path>.damaged" holds other bytes the copy is "<path>.damaged2", then
// 3 and so on, and a copy that holds the same bytes already is taken as it is. The file is copied
// as bytes, piece by piece, whatever it holds; only a regular file (or a link to one) of at most
// `maxBytes` bytes is copied. Nothing, with the reason in plain words, when no copy could be made.
std::optional<QString> keepDamagedCopy(const QString& path, qint64 maxBytes, QString* error);

// Copies the bytes of `from` (a regular file, at most `maxBytes` bytes) to `to` through the atomic
// writer: `to` is replaced by the whole copy or left as it was. False, with the reason as part of
// a sentence ("it cannot be read: ...", "\"<to>\" cannot be written: ..."), when it could not be.
bool copyFileAtomically(const QString& from, const QString& to, qint64 maxBytes, QString* error);
