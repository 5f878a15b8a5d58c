#pragma once

#include <QString>

// A pricking iron's name in the language: for "ja" the English blade words become Japanese ones
// ("Diamond 3mm" -> "菱目 3mm"), for every other code the Japanese words English ones ("菱目 3mm"
// -> "Diamond 3mm"). Each word's first occurrence is replaced (case matters) by the word and a
// blank, then every double blank becomes one, so that "丸目3mm" reads "Round 3mm". Names the user
// gave that contain these words change too.
QString ironNameForLanguage(const QString& name, const QString& langId);
