#pragma once

#include <QString>

// True for the addresses a link may open: absolute http and https addresses with a host, and
// mailto addresses with a recipient. Links also come from downloaded files, so nothing else (local
// files, programs, other schemes, relative or malformed text) is ever handed to the system.
bool isOpenableAddress(const QString& url);
