/*
 * Turns the text of the version page into catalog entries and a version marker. catalogLines()
 * cuts the page into lines and hands those that mention a catalog to splitFields(), while
 * latestMarker() searches the page as a whole. versionToCode() and codeToVersion() are plain
 * arithmetic between version texts, codes and parts.
 */
#include "exchange/update/UpdatePage.h"

#include "platform/NumberText.h"

#include <QRegularExpression>

namespace updatepage {

namespace {

bool isFieldBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= u' ';
}

} // namespace

QStringList splitFields(const QString& line)
{
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype at = 0;
    while (at < n && isFieldBlank(line[at]))
        ++at;
    // Each pass appends one field and then steps over at most one comma, so a,,b gives a, an empty
    // field and b, while a b gives two fields. An unclosed quote takes the rest of the line.
    while (at < n) {
        QString field;
        if (line[at] == u'"') {
            ++at;
            while (at < n) {
                if (line[at] == u'"') {
                    if (at + 1 < n && line[at + 1] == u'"') {
                        field += u'"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += line[at++];
            }
        } else {
            const qsizetype start = at;
            while (at < n && !isFieldBlank(line[at]) && line[at] != u',' && line[at] != QChar())
                ++at;
            field = line.mid(start, at - start);
            // A zero character ends the line here. It is neither blank nor comma, so without this
            // jump the loop would append empty fields forever.
            if (at < n && line[at] == QChar())
                at = n;
        }
        fields.append(field);
        while (at < n && isFieldBlank(line[at]))
            ++at;
        if (at < n && line[at] == u',') {
            if (at + 1 == n)
                fields.append(QString());
            ++at;
            while (at < n && isFieldBlank(line[at]))
                ++at;
        }
    }
    return fields;
}

std::vector<TCatalogLine> catalogLines(const QString& page)
{
    // CR LF stands first so that the pair counts as one break.
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\n|\r"));
    std::vector<TCatalogLine> lines;
    for (const QString& line : page.split(kLineBreak)) {
        if (!line.contains(QLatin1String("catalog")))
            continue;
        const QStringList fields = splitFields(line);
        if (fields.size() < 4 || fields[0] != QLatin1String("catalog"))
            continue;
        lines.push_back({fields[1], fields[2], fields[3]});
    }
    return lines;
}

std::optional<QString> latestMarker(const QString& page)
{
    static const QRegularExpression kLatest(QStringLiteral("latest=(\\d+)"));
    const QRegularExpressionMatch match = kLatest.match(page);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

int versionToCode(const QString& version)
{
    const QStringList parts = version.split(u'.');
    if (parts.size() != 3)
        return -1;
    qint64 code = 0;
    for (const QString& part : parts) {
        const std::optional<qint64> value = numbertext::parseInteger(part);
        // These bounds keep the sum far inside qint64; the int range is tested after the loop.
        if (!value || *value < -1000000 || *value > 1000000)
            return -1;
        // For 2.4.2 the code grows from 2 to 204 to 20402.
        code = code * 100;
        code += *value;
    }
    // major x 10000 + minor x 100 + patch, as the loop builds it.
    if (code < 0 || code > 2147483647)
        return -1;
    return int(code);
}

TVersion codeToVersion(int code)
{
    TVersion v;
    // For 20402: major 2, minor 402 / 100 = 4, patch 20402 - 20000 - 400 = 2. This reverses
    // versionToCode() while minor and patch are below 100.
    v.Major = code / 10000;
    v.Minor = (code - v.Major * 10000) / 100;
    v.Patch = code - v.Major * 10000 - v.Minor * 100;
    return v;
}

} // namespace updatepage
