#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One stamp of a letter-stamp set: its letter (" " for the space stamp), the width of its
// impression and how many the user owns.
struct TLetterStamp {
    QString FLetter;
    float FWidth = 5.0f;
    int FQuantity = 5;
    int FUsedCount = 0; // what the last calculation needed; not stored
};

// A named set of stamps and the font family its letters are shown in.
struct TLS_FontSet {
    std::vector<TLetterStamp> FLetterStamps;
    QString FName;
    QString FFontFace = QStringLiteral("Arial");

    // The first stamp whose letter is exactly `letter`, else null.
    TLetterStamp* findLetterStamp(const QString& letter);
    const TLetterStamp* findLetterStamp(const QString& letter) const;
    // One more use of the letter's stamp; null when the set has none.
    TLetterStamp* addCount(const QString& letter);
    void clearUsedCount();
};

// The content of a letter-stamp file ("vure_fontsets.kvls", its exports and imports).
struct TLetterStampFile {
    double letterHeight = 7;
    double gap = 0;
    std::vector<TLS_FontSet> sets;
    // The values the file holds that could not be read, in plain words, one a line, each saying
    // what is used in its place (the first few, then how many more); empty when all were read.
    QString unreadValues;
};

// Reads a letter-stamp file. Nothing, with the reason, when the text is no JSON object. Missing
// or null values take their defaults (heights 7 and 0, font "Arial", width 5, quantity 5, no
// stamps) without a word. A value that is there but cannot be read (a width "4,0", a quantity
// 2.5, a name that is no text, a "font_sets" or "stamps" that is no array, an element that is no
// object, a stamp without a letter) is named in `unreadValues`; the default takes its place, or
// the element is left out. Every set is kept under a name of its own: one without a name is
// called "Font set <n>", a name the file repeats gets " (<n>)", with the smallest n that no other
// set of the file has.
std::optional<TLetterStampFile> readLetterStampFile(const QByteArray& bytes,
                                                    QString* error = nullptr);
// The file's bytes: UTF-8 with byte-order mark, one line of JSON ending in CR LF, whole numbers
// without a fraction.
QByteArray writeLetterStampFile(const TLetterStampFile& file);

// One row of the edit page's grid as the user typed it.
struct TStampGridRow {
    QString letter;   // "SPACE" for the space stamp
    QString quantity; // a whole number
    QString width;    // mm, '.' as separator
};

// The stamps of the grid's rows: empty letter cells are skipped, "SPACE" is the space stamp,
// any other cell gives its first character, and the first row of a letter wins. Every row is
// read before anything is taken, so a bad cell (a quantity that is no whole number, a width that
// is no finite number) gives nothing and names the row in `error`.
std::optional<std::vector<TLetterStamp>> stampsFromGrid(const std::vector<TStampGridRow>& rows,
                                                        QString* error);
// The grid rows of a set's stamps (the space stamp shown as "SPACE").
std::vector<TStampGridRow> gridRowsOf(const TLS_FontSet& set);
// The 94 letters a new set's grid starts with: A-Z, a-z, 0-9, 31 signs and "SPACE".
QStringList defaultGridLetters();

// The report of a calculation and the size of the stamped block.
struct TStampUsage {
    QStringList report;
    float frameWidth = 0;
    float frameHeight = 0;
};

// Counts the stamps the text needs, line by line: letters without a stamp are reported and do
// not count; lines without any known letter count neither for the width nor for the height. The
// set's used counts are left as counted.
TStampUsage calculateStampUsage(TLS_FontSet& set, const QStringList& lines, double letterHeight,
                                double lineGap);
