#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Reading the version page of the update check: the latest version marker, the catalog lines,
// and the arithmetic of version codes (major x 10000 + minor x 100 + patch).
namespace updatepage {

// The page's fields of one line: separated by commas or runs of blanks, each optionally in
// double quotes (two quotes inside stand for one); a comma right before the end gives an empty
// last field.
QStringList splitFields(const QString& line);

// One line "catalog,GUID,version,address[,...]" of the page, fields as written.
struct TCatalogLine {
    QString Guid;
    QString Version;
    QString Address;
};
// The catalog lines of the page in order (lines end with CR LF, LF or CR); other lines and
// lines with fewer than four fields are skipped.
std::vector<TCatalogLine> catalogLines(const QString& page);

// The digits after the first "latest=" that is followed by at least one digit; nothing when the
// page has no such marker.
std::optional<QString> latestMarker(const QString& page);

// The code of a version text "major.minor.patch": -1 when it has other than three parts or one
// of them is not a whole number, or when the code would not fit.
int versionToCode(const QString& version);
struct TVersion {
    int Major = 0;
    int Minor = 0;
    int Patch = 0;
};
TVersion codeToVersion(int code);

} // namespace updatepage
