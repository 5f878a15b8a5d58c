#pragma once

#include "support/DrawingGenerator.h"

#include "model/KV_Path.h"

#include <memory>
#include <vector>

// The program's shapes for a generated drawing, built as the drawing tools build them: lines,
// arcs, Beziers and ellipses (circles too) by their builders; holes and texts as free paths
// ("OTHER") holding the generated outline. Ids count from 1 in drawing order.
std::vector<std::unique_ptr<TKV_Path>> buildShapes(const std::vector<GeneratedShape>& drawing);
