#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/NumberText.h"

#include <QDebug>
#include <QFileInfo>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace {

// Far above any settings file the program writes (a few kilobytes); a larger file is not taken
// for one.
constexpr qint64 kMaxIniBytes = 1024 * 1024;

// Section and key names are looked up by their case-folded form.
QString folded(const QString& name)
{
    return name.toCaseFolded();
}

// The first of several equal names wins, as in a search from the top.
void indexFirst(QHash<QString, size_t>& index, const QString& name, size_t at)
{
    const QString key = folded(name);
    if (!index.contains(key))
        index.insert(key, at);
}

bool isBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

} // namespace

TIniFile::TIniFile(const QString& fileName) : m_fileName(fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    const std::optional<QByteArray> bytes = readFileLimited(fileName, kMaxIniBytes, &m_loadError);
    if (!bytes)
        return;
    const QString text = QString::fromUtf8(*bytes);
    // Every mark at the start goes, so that the first line reads (and is written back) as it is.
    qsizetype marks = 0;
    while (marks < text.size() && text.at(marks) == QChar(0xFEFF))
        ++marks;
    parse(QStringView(text).mid(marks));
}

void TIniFile::parse(QStringView text)
{
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype end = text.indexOf(u'\n', begin);
        if (end < 0)
            end = text.size();
        QStringView rawView = text.mid(begin, end - begin);
        begin = end + 1; // the end of the last line is no empty line after it
        if (rawView.endsWith(u'\r'))
            rawView.chop(1);
        const QString raw = rawView.toString();
        const QString trimmed = raw.trimmed();
        const qsizetype close = trimmed.indexOf(u']');
        if (trimmed.startsWith(u'[') && close > 0) {
            addSection({trimmed.mid(1, close - 1).trimmed(), raw, {}, {}});
            continue;
        }
        Line line{raw, {}, {}};
        const qsizetype equals = trimmed.indexOf(u'=');
        if (!trimmed.startsWith(u';') && equals > 0) {
            line.key = trimmed.left(equals).trimmed();
            line.value = trimmed.mid(equals + 1).trimmed();
        }
        // Comments and other lines stay where they are, as they were.
        if (m_sections.empty()) {
            m_preamble.push_back(std::move(line));
            continue;
        }
        Section& section = m_sections.back();
        if (!line.key.isEmpty())
            indexFirst(section.keyIndex, line.key, section.lines.size());
        section.lines.push_back(std::move(line));
    }
}

void TIniFile::addSection(Section&& section)
{
    indexFirst(m_sectionIndex, section.name, m_sections.size());
    m_sections.push_back(std::move(section));
}

void TIniFile::indexSections()
{
    m_sectionIndex.clear();
    for (size_t i = 0; i < m_sections.size(); ++i)
        indexFirst(m_sectionIndex, m_sections[i].name, i);
}

const TIniFile::Section* TIniFile::findSection(const QString& name) const
{
    const auto it = m_sectionIndex.constFind(folded(name));
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[*it];
}

TIniFile::Section* TIniFile::findSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

const TIniFile::Line* TIniFile::findEntry(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    const auto it = s->keyIndex.constFind(folded(key));
    return it == s->keyIndex.cend() ? nullptr : &s->lines[*it];
}

TIniFile::Section& TIniFile::sectionForWriting(const QString& name)
{
    if (Section* s = findSection(name))
        return *s;
    // A blank line sets a new section apart from what comes before it.
    std::vector<Line>& before = m_sections.empty() ? m_preamble : m_sections.back().lines;
    const bool fileHasText = !m_preamble.empty() || !m_sections.empty();
    if (fileHasText && (before.empty() || !isBlank(before.back().text)))
        before.push_back({});
    addSection({name, QLatin1Char('[') + name + QLatin1Char(']'), {}, {}});
    return m_sections.back();
}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const
{
    const Line* line = findEntry(section, key);
    return line ? line->value : defaultValue;
}

qint64 TIniFile::ReadInt64(const QString& section, const QString& key, qint64 defaultValue) const
{
    const Line* line = findEntry(section, key);
    if (!line)
        return defaultValue;
    return numbertext::parseInteger(line->value).value_or(defaultValue);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const qint64 value = ReadInt64(section, key, defaultValue);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return defaultValue;
    return int(value);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    return ReadInt64(section, key, defaultValue ? 1 : 0) != 0;
}

float TIniFile::ReadFloat(const QString& section, const QString& key, float defaultValue) const
{
    const Line* line = findEntry(section, key);
    if (!line)
        return defaultValue;
    QString text = line->value;
    text.replace(u',', u'.');
    const std::optional<double> value = numbertext::parse(text);
    if (!value || !std::isfinite(float(*value)))
        return defaultValue;
    return float(*value);
}

TAlphaColor TIniFile::ReadColor(const QString& section, const QString& key,
                                TAlphaColor defaultValue) const
{
    return TAlphaColor(quint64(ReadInt64(section, key, qint64(defaultValue))) & 0xFFFFFFFFu);
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // A line break inside a value would start a new line of the file and could forge a section.
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');

    Section& s = sectionForWriting(section);
    const QString foldedKey = folded(key);
    if (const auto it = s.keyIndex.constFind(foldedKey); it != s.keyIndex.cend()) {
        Line& line = s.lines[*it];
        line.value = oneLine;
        line.text = line.key + QLatin1Char('=') + oneLine;
        return;
    }
    // After the section's last non-blank line, so a blank line before the next section stays
    // where it is. Only blank lines follow, so no indexed line moves.
    auto at = s.lines.end();
    while (at != s.lines.begin() && isBlank(std::prev(at)->text))
        --at;
    s.keyIndex.insert(foldedKey, size_t(at - s.lines.begin()));
    s.lines.insert(at, Line{key + QLatin1Char('=') + oneLine, key, oneLine});
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, numbertext::general15(double(value)));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    if (!std::isfinite(value)) {
        qWarning().noquote() << "Non-finite setting written as 0:" << section << key;
        value = 0.0;
    }
    WriteString(section, key, numbertext::general15(value));
}

void TIniFile::WriteColor(const QString& section, const QString& key, TAlphaColor value)
{
    WriteString(section, key, numbertext::general15(double(value)));
}

bool TIniFile::SectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return findEntry(section, key) != nullptr;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = findSection(section))
        for (const Line& line : s->lines)
            if (!line.key.isEmpty())
                keys.append(line.key);
    return keys;
}

void TIniFile::EraseSection(const QString& section)
{
    const QString name = folded(section);
    if (!m_sectionIndex.contains(name))
        return;
    std::erase_if(m_sections, [&](const Section& s) { return folded(s.name) == name; });
    indexSections();
}

QByteArray TIniFile::toBytes() const
{
    QByteArray bytes = textBytes(false);
    // Line ends written as CR LF can double a file read with line feeds; what would pass the
    // size limit keeps only its sections and entries, so that the next start can read it.
    if (bytes.size() > kMaxIniBytes)
        bytes = textBytes(true);
    return bytes;
}

QByteArray TIniFile::textBytes(bool entriesOnly) const
{
    QString text;
    const auto appendLine = [&text](const QString& line) {
        text += line;
        text += QLatin1String("\r\n");
    };
    const auto appendLines = [&](const std::vector<Line>& lines) {
        for (const Line& line : lines)
            if (!entriesOnly || !line.key.isEmpty())
                appendLine(line.text);
    };
    appendLines(m_preamble);
    for (const Section& s : m_sections) {
        appendLine(s.header);
        appendLines(s.lines);
    }
    // UTF-8 without byte-order mark: other readers of the file would take the mark for part of
    // the first line, and ours accepts either.
    return text.toUtf8();
}

bool TIniFile::UpdateFile(QString* error) const
{
    if (!m_loadError.isEmpty()) {
        if (error)
            *error = m_loadError + QLatin1String(" The file is not written over, so that what it "
                                                 "holds is not lost.");
        return false;
    }
    return writeFileAtomically(m_fileName, toBytes(), error);
}
