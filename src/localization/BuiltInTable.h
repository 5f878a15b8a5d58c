#pragma once

#include "model/language/MultiLang.h"

#include <QByteArray>

// The program's own phrases in thirteen languages, kept as a translation file among the
// program's resources.

// The raw text of the built-in translation file.
QByteArray builtInTableText();

// Adds every phrase of the built-in table to the lookup. The lookup must hold none of the
// table's keys yet in the languages it fills (as after creation or clearLanguages).
void loadBuiltInTable(TMultiLang& lookup);
