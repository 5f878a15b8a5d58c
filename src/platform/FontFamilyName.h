#pragma once

#include <QString>

// A font family as the user knows it: the font database lists a family that several foundries
// make as "C059 [UKWN]"; the name without the bracketed foundry is what texts and settings keep.
// Names without a trailing "[...]" come back unchanged (trimmed).
QString plainFontFamily(const QString& name);
