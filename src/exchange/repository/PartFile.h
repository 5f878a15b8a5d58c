#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class TKV_Path;
class TPrickingIronLibrary;
struct TIronRef;

// The file of one template part, "{GUID}.kvdr": a UTF-8 byte-order mark, one line of JSON and
// CR LF, {"meta": {"file_type": "Tandrel_Repository", "version": ...}, "repository": {shape}}.
namespace partfile {

inline constexpr qint64 kMaxPartFileBytes = 32 * 1024 * 1024;

QString fileNameOf(const TKV_Path& part);

// The bytes of the part's file, with `version` as the meta version text.
QByteArray bytesOf(const TKV_Path& part, const QString& version);

// Fills `part` (made with the current pen, palette index -1) from a part file. The iron the record
// names is looked up in the library: a group with that blade letter and exactly that pitch, else
// the library's unlisted iron "Unknown <pitch>mm" (a record without an iron asks for blade "" and
// pitch 0). With no library the part keeps no iron. False, with the reason, for a file that is
// not JSON, has no "repository" object, or whose shape record does not read.
bool readInto(TKV_Path& part, const QByteArray& bytes, TPrickingIronLibrary* irons, QString* error);

} // namespace partfile
