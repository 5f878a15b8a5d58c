#include "localization/BuiltInTable.h"

#include <QFile>

namespace {

const char* const kBuiltInTablePath = ":/translations/builtin.tsv";

// The table parsed once per run; the lookup is refilled from it after an import that yields
// nothing. A table that cannot be read (a broken build) gives no phrases: lookups then fall back
// to the texts the controls already show.
const TLangTable& parsedBuiltInTable()
{
    static const TLangTable table = [] {
        TTranslationFileResult file = parseTranslationFile(builtInTableText());
        return file.table ? std::move(*file.table) : TLangTable();
    }();
    return table;
}

} // namespace

QByteArray builtInTableText()
{
    QFile file(QString::fromLatin1(kBuiltInTablePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void loadBuiltInTable(TMultiLang& lookup)
{
    const TLangTable& table = parsedBuiltInTable();
    for (auto lang = table.cbegin(); lang != table.cend(); ++lang)
        for (auto phrase = lang->cbegin(); phrase != lang->cend(); ++phrase)
            lookup.addTranslation(lang.key(), phrase.key(), phrase.value());
}
