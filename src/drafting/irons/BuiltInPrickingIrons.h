#pragma once

#include <QString>

class TPrickingIronLibrary;

// Appends the 14 built-in irons (diamond, French, flat and round irons of the usual pitches), each
// a built-in group with its blade counts. Their names are in Japanese when langID is "ja", else in
// English.
void createDefaultPrickingIrons(TPrickingIronLibrary& library, const QString& langID);
