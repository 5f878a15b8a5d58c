#pragma once

#include "model/language/MultiLang.h"
#include "model/language/TranslationFile.h"

#include <QByteArray>
#include <gtest/gtest.h>

// Fills a lookup with the phrases of a translation file's text, as the built-in loader does.
inline void addPhrasesOf(TMultiLang& lookup, const QByteArray& tsv)
{
    const TTranslationFileResult file = parseTranslationFile(tsv);
    ASSERT_TRUE(file.table.has_value()) << file.error.toStdString();
    for (auto language = file.table->cbegin(); language != file.table->cend(); ++language) {
        for (auto phrase = language->cbegin(); phrase != language->cend(); ++phrase)
            lookup.addTranslation(language.key(), phrase.key(), phrase.value());
    }
}

// The thirteen languages in their loading order with their menu names, and a few phrases: menu and
// action captions in Japanese, German and Russian.
inline const QByteArray kThirteenLanguages =
    "x\ttwo-letter-codes\tja\ten\tam\tde\tes\tfr\tit\tpl\tpb\tro\tru\ttr\tzh-cn\n"
    "x\tLanguageName\t日本語\tEnglish\tArmenian\tDeutsch\tEspañol\tFrançais\tItaliano\tPolski\t"
    "Brazilian Portuguese\tRomanian\tРусский\tTürkçe\tSimplified Chinese \n"
    "x\tmiFile\tファイル(&F)\t&File\t\t&Datei\t\t\t\t\t\t\t&Файл\t\t\n"
    "x\tmiEdit\t編集(&E)\t&Edit\t\t&Bearbeiten\t\t\t\t\t\t\t&Правка\t\t\n"
    "x\tactUndo\t元に戻す\tUndo\t\tRückgängig\t\t\t\t\t\t\tОтменить\t\t\n"
    "x\tactLayer_AddNewLayer\t新しいレイヤーを追加\tAdd a new layer\t\t\t\t\t\t\t\t\t\t\t\n"
    "x\tsbSelect\t選択\tSELECT\t\tAUSWAHL\t\t\t\t\t\t\tВЫБОР\t\t\n"
    "x\tlblDONATION_HowTo\t上記の選択肢から選んでください\tPlease select from the above "
    "options.\t\tBitte oben eine Möglichkeit wählen.\t\t\t\t\t\t\t\t\t\n";

// Loads kThirteenLanguages (a built-in loader for tests).
inline void loadThirteenLanguages(TMultiLang& lookup)
{
    addPhrasesOf(lookup, kThirteenLanguages);
}
