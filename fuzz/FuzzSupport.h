#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a headless Qt application (fonts and images need one), the C
// number locale, Qt's messages silenced (they only slow the run down), and a private file for
// readers that take a path.
namespace fuzzsupport {

// Starts Qt once; later calls do nothing.
void startQt();

// The input as bytes, without a copy.
QByteArray bytesOf(const uint8_t* data, size_t size);

// Writes the input to this process's own scratch file and returns its path.
QString writeScratchFile(const uint8_t* data, size_t size, const QString& name);

} // namespace fuzzsupport
