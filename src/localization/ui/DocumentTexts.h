#pragma once

#include <QString>

// The texts of the documents dialog's four memos: the release notes and the licence terms, each in
// Japanese and in English.
QString releaseNotesJapanese();
QString releaseNotesEnglish();
QString licenseTermsJapanese();
QString licenseTermsEnglish();
