#pragma once

#include "platform/AlphaColor.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The settings file: "[Section]" lines followed by "key=value" lines. The file is read once when
// the object is made and written as a whole by UpdateFile; everything the program does not write
// (unknown sections and keys, comments, other lines) is kept in place. Section and key names are
// compared without regard to case and keep the spelling they were first given.
class TIniFile {
  public:
    // Reads `fileName` when it exists (UTF-8; byte-order marks at the start are dropped); a
    // missing file gives an empty ini, a file above 1 MB a load error.
    explicit TIniFile(const QString& fileName);

    const QString& fileName() const { return m_fileName; }
    // Why the existing file could not be read; empty when it was read or did not exist.
    const QString& loadError() const { return m_loadError; }

    // Readers give `defaultValue` when the key is missing or its text does not convert.
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    qint64 ReadInt64(const QString& section, const QString& key, qint64 defaultValue) const;
    // Any whole number other than 0 is true.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // Accepts ',' as well as '.' as the decimal separator, so files edited under a locale with
    // decimal commas read correctly. Values beyond the range of a float give the default.
    float ReadFloat(const QString& section, const QString& key, float defaultValue) const;
    // A colour is stored as unsigned decimal; the number read is taken to its low 32 bits.
    TAlphaColor ReadColor(const QString& section, const QString& key,
                          TAlphaColor defaultValue) const;

    // Writers replace the key's value in place or add the key at the end of its section; a new
    // section is added at the end of the file.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value); // "1" or "0"
    // Up to 15 significant digits with '.' (0.1f is written 0.100000001490116).
    void WriteFloat(const QString& section, const QString& key, double value);
    void WriteColor(const QString& section, const QString& key, TAlphaColor value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // The key names of the section, in file order.
    QStringList ReadSection(const QString& section) const;
    void EraseSection(const QString& section);

    // Writes the whole file atomically with CR LF line ends. Refused when the existing file could
    // not be read, so that what it held is not lost.
    bool UpdateFile(QString* error) const;

    // The file's text as UpdateFile writes it. Should it pass the size a file may have when read
    // (1 MB), it keeps only section heads and entries.
    QByteArray toBytes() const;

  private:
    QByteArray textBytes(bool entriesOnly) const;
    struct Line {
        QString text; // the line as it stands in the file
        QString key;  // empty for lines that are not "key=value"
        QString value;
    };
    struct Section {
        QString name;
        QString header; // the "[name]" line as it stands in the file
        std::vector<Line> lines;
        QHash<QString, size_t> keyIndex; // case-folded key -> its first line
    };

    void parse(QStringView text);
    void addSection(Section&& section);
    void indexSections();
    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    Section& sectionForWriting(const QString& name);
    const Line* findEntry(const QString& section, const QString& key) const;

    QString m_fileName;
    QString m_loadError;
    std::vector<Line> m_preamble; // lines before the first section
    std::vector<Section> m_sections;
    QHash<QString, size_t> m_sectionIndex; // case-folded name -> its first section
};
