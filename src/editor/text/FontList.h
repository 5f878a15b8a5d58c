#pragma once

#include <QString>
#include <QStringList>

class TEditor;

// The installed families as the font combo offers them: vertical variants (names beginning with
// '@') left out, each name once, sorted without regard to case.
QStringList systemFontFamilies(const QStringList& installed);
// The families that lines of the font-list dialog name: trimmed, empty lines left out, in order.
QStringList fontNamesFromLines(const QStringList& lines);
// The preview's sample text: capitals, small letters, digits, punctuation, and a Japanese line
// when the interface language is "ja".
QStringList fontPreviewLines(const QString& langId);

// "Edit Available Font List": the font-list dialog edits the fonts the Text tab offers; on OK the
// combo holds its lines and the first is selected.
void actEditFontListExecute(TEditor& editor);
