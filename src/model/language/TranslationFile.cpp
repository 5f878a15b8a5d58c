#include "model/language/TranslationFile.h"

#include "platform/AtomicFile.h"

#include <QStringDecoder>
#include <QStringList>
#include <iterator>
#include <vector>

namespace {

const QString kLanguageCodesKey = QStringLiteral("two-letter-codes");

// Minimum number of TAB-separated fields of a data row: free text, key and two phrases.
constexpr qsizetype kMinFields = 4;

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

TTranslationFileResult parseTranslationFile(const QByteArray& content,
                                            const TTranslationFileLimits& limits)
{
    QStringDecoder decoder(QStringConverter::Utf8); // drops an initial byte-order mark
    const QString text = decoder.decode(content);
    if (decoder.hasError())
        return {std::nullopt, QStringLiteral("The translation file is not UTF-8 text.")};

    const auto refused = [](qsizetype lineNo, const QString& what) {
        return TTranslationFileResult{std::nullopt,
                                      QStringLiteral("Line %1 of the translation file %2")
                                          .arg(QString::number(lineNo), what)};
    };
    TLangTable table;
    // The list of languages as its codes that are not empty, each with its column, and the
    // list's length: a list of a million empty codes costs nothing.
    struct TLanguageColumn {
        qsizetype column;
        QString code;
    };
    std::vector<TLanguageColumn> languages;
    qsizetype listLength = 0;
    qsizetype phrases = 0;
    qsizetype lineNo = 0;
    // Lines and fields are looked at in place: a line of a million fields is never copied into
    // a million strings.
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        ++lineNo;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u"//") || line.count(u'\t') + 1 < kMinFields)
            continue;
        auto fields = line.tokenize(u'\t');
        auto field = fields.begin();
        const QString key = (++field)->toString();
        if (key == kLanguageCodesKey) {
            // Counted before any language is made, so that a file declaring more languages than
            // a real table could hold costs nothing.
            qsizetype declared = qsizetype(languages.size());
            for (auto code = std::next(field); code != fields.end(); ++code)
                declared += code->isEmpty() ? 0 : 1;
            if (declared > limits.languages)
                return refused(
                    lineNo, QStringLiteral("declares %1 languages in all; a translation file "
                                           "may hold at most %2.")
                                .arg(QString::number(declared), QString::number(limits.languages)));
            for (auto code = std::next(field); code != fields.end(); ++code, ++listLength) {
                if (!code->isEmpty())
                    languages.push_back({listLength, code->toString()});
            }
        }
        auto language = languages.cbegin();
        qsizetype column = 0;
        for (++field; field != fields.end() && language != languages.cend(); ++field, ++column) {
            if (column < language->column)
                continue;
            const QString& langId = (language++)->code;
            if (field->isEmpty())
                continue;
            if (++phrases > limits.phrases)
                return refused(lineNo, QStringLiteral("gives more phrases than the %1 a "
                                                      "translation file may hold.")
                                           .arg(QString::number(limits.phrases)));
            if (!addPhrase(table, langId, key, field->toString()))
                return refused(lineNo, QStringLiteral("gives the key \"%1\" a second time for the "
                                                      "language \"%2\".")
                                           .arg(key, langId));
        }
    }
    return {std::move(table), {}};
}
