#include "model/language/TranslationFile.h"

#include "platform/AtomicFile.h"

#include <QStringDecoder>
#include <QStringList>

namespace {

const QString kLanguageCodesKey = QStringLiteral("two-letter-codes");

// Minimum number of TAB-separated fields of a data row: free text, key and two phrases.
constexpr qsizetype kMinFields = 4;
constexpr qsizetype kFirstPhraseField = 2;

// The built-in table of every language takes under 200 KB; a file far larger is not a
// translation file, and reading it would take the memory of the drawing.
constexpr qint64 kMaxTranslationFileBytes = 16 * 1024 * 1024;

} // namespace

bool addPhrase(TLangTable& table, const QString& langId, const QString& key, const QString& phrase)
{
    TIndividualLang& lang = table[langId];
    if (lang.contains(key))
        return false;
    lang.insert(key, phrase);
    return true;
}

TTranslationFileResult readTranslationFile(const QString& filename)
{
    QString error;
    const std::optional<QByteArray> bytes =
        readFileLimited(filename, kMaxTranslationFileBytes, &error);
    if (!bytes)
        return {std::nullopt, error};
    return parseTranslationFile(*bytes);
}

TTranslationFileResult parseTranslationFile(const QByteArray& content)
{
    QStringDecoder decoder(QStringConverter::Utf8); // drops an initial byte-order mark
    const QString text = decoder.decode(content);
    if (decoder.hasError())
        return {std::nullopt, QStringLiteral("The translation file is not UTF-8 text.")};

    TLangTable table;
    QStringList languages;
    const QStringList lines = text.split(u'\n');
    for (qsizetype lineNo = 0; lineNo < lines.size(); ++lineNo) {
        QString line = lines[lineNo];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(QStringLiteral("//")))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < kMinFields)
            continue;
        const QString& key = fields[1];
        if (key == kLanguageCodesKey)
            languages += fields.mid(kFirstPhraseField);
        for (qsizetype i = kFirstPhraseField; i < fields.size(); ++i) {
            const qsizetype langIndex = i - kFirstPhraseField;
            const QString& phrase = fields[i];
            if (phrase.isEmpty() || langIndex >= languages.size() || languages[langIndex].isEmpty())
                continue;
            if (!addPhrase(table, languages[langIndex], key, phrase))
                return {std::nullopt,
                        QStringLiteral("Line %1 of the translation file gives the key \"%2\" a "
                                       "second time for the language \"%3\".")
                            .arg(QString::number(lineNo + 1), key, languages[langIndex])};
        }
    }
    return {std::move(table), {}};
}
