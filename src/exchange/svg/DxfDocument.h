#pragma once

#include "model/export/DxfGroup.h"

#include <QByteArray>

// The DXF file (release 12) around the exported entities.

// A comment naming the program, the header with the release, and the start of the entities.
void writeDXFHeader(TDxfGroups& dxf);
// The end of the entities and of the file.
void writeDXFFooter(TDxfGroups& dxf);
// The groups as the file's lines: the code, then the value, each line ended by CR LF.
QByteArray dxfFileBytes(const TDxfGroups& dxf);
