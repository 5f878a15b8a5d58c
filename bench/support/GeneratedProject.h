#pragma once

#include "support/DrawingGenerator.h"

#include <QString>
#include <vector>

// Writes a generated drawing to `path` as the program saves a project, its shapes built as the
// drawing tools build them and its template paths with their ends (placeTemplateEnds); false with
// the reason in `error`.
bool writeGeneratedProject(const std::vector<GeneratedShape>& drawing, const QString& path,
                           QString* error);
