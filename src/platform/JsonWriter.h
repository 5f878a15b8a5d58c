#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

// Writes JSON in the exact form of the program's files: members in the order written, no blanks,
// every character of a string outside 32..127 as a \u escape of its UTF-16 code unit (so the text
// is pure ASCII), and `finish` frames the one line with an optional UTF-8 byte-order mark and
// CR LF. Commas are placed by the writer; the caller only opens, names and closes.
class TJsonWriter {
  public:
    // Told about a non-finite number that was written as 0, with the name of the member last
    // named (empty before the first).
    using NonFiniteHandler = std::function<void(QStringView key)>;

    TJsonWriter();

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // Names the next value of the open object.
    void key(QStringView name);

    void string(QStringView text);
    // A number whose text the caller has already formatted (numbertext::fileText and friends).
    void numberText(QStringView text);
    void integer(qint64 value);
    void boolean(bool value);
    void null();

    // A float in the file's number form ("10.0", "0.30000001192092896") as a JSON number, and the
    // same text inside a JSON string, as the records store single numbers. A non-finite value is
    // written as 0 and reported.
    void floatNumber(float value);
    void floatString(float value);

    // Replaces the default report (a warning in the log) for non-finite numbers.
    void setNonFiniteHandler(NonFiniteHandler handler);

    // The finished file: optional byte-order mark, the JSON text, CR LF. Every opened object and
    // array must be closed.
    QByteArray finish(bool withBom) const;

  private:
    void beforeValue();
    void appendEscaped(QStringView text);
    void appendLatin1(QStringView text);
    QString guardedFileText(float value);

    QByteArray m_out;
    // One entry per open object or array: true until its first member or element is written.
    std::vector<bool> m_firstInLevel;
    bool m_afterKey = false;
    // Where the name of the last member lies in m_out, for reporting non-finite numbers.
    qsizetype m_lastKeyStart = 0;
    qsizetype m_lastKeyEnd = 0;
    NonFiniteHandler m_nonFinite;
};

// The "meta" member that opens each of the program's files: {"file_type": ..., "version": ...}.
void writeFileMeta(TJsonWriter& out, QStringView fileType, QStringView version);
