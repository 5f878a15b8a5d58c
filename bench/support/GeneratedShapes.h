#pragma once

#include "support/DrawingGenerator.h"

#include "model/shape/KV_Path.h"

#include <memory>
#include <vector>

// The program's shapes for a generated drawing, built as the drawing tools build them: lines,
// arcs, Beziers and ellipses (circles too) by their builders; holes and texts as free paths
// ("OTHER") holding the generated outline. Ids count from 1 in drawing order.
std::vector<std::unique_ptr<TKV_Path>> buildShapes(const std::vector<GeneratedShape>& drawing);

// Gives the free paths the ends and centre that the program gives a template path it makes: the
// corners of its box and the mean of its points. As built above they stay at the origin, where
// every query near it would find them all.
void placeTemplateEnds(std::vector<std::unique_ptr<TKV_Path>>& shapes);
