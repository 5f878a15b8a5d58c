#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

// The phrases of one language: key -> phrase. Keys compare exactly (case matters, no trimming).
using TIndividualLang = QHash<QString, QString>;
// The phrases of every language: language code -> its phrases.
using TLangTable = QHash<QString, TIndividualLang>;

// Adds key -> phrase to the language, which is created on first use. A key the language already
// has is refused (false) and its phrase stays.
bool addPhrase(TLangTable& table, const QString& langId, const QString& key, const QString& phrase);

// A translation file read as a whole: the table of its phrases, or why it was refused.
struct TTranslationFileResult {
    std::optional<TLangTable> table;
    QString error; // in plain words; empty when there is a table
};

// What a translation file may hold at most: far more than any real table (the built-in one has
// 13 languages and under 6,000 phrases), few enough that reading any file costs a bounded time
// and memory and that the language menu can list every language.
struct TTranslationFileLimits {
    qsizetype languages = 1000;
    qsizetype phrases = 1000000;
};

// Reads a translation file: UTF-8 text (an initial byte-order mark is allowed), lines ending in
// LF or CR LF. Lines starting with "//" are comments. Other lines are split at every TAB; lines
// with fewer than 4 fields are skipped. Field 1 is ignored, field 2 is the key, fields 3, 4, ...
// are phrases, one per language of the list. The row with the key "two-letter-codes" appends its
// codes to that list (each code becomes its own language's phrase of that key); rows before it
// add nothing. Empty cells and cells beyond the list add nothing. A key given twice for one
// language refuses the whole file, and so does a file beyond `limits` (more codes in its list
// than the languages, counted before any language is made, or more phrases); the error names the
// line. What is not a file, or a file above 16 MB, is refused unread.
TTranslationFileResult readTranslationFile(const QString& filename);
TTranslationFileResult parseTranslationFile(const QByteArray& content,
                                            const TTranslationFileLimits& limits = {});
