#pragma once

#include <vector>

class TShapeList;

// The duplicates of a drawing: later shapes identical (TKV_Path::isIdentical) to an earlier shape
// on the same layer. A plain shape counts by itself. A mandala set counts once, and only when
// every copy of it duplicates an earlier shape, so that deleting the set loses no outline.
struct TDuplicates {
    std::vector<int> ShapeIds;   // plain shapes, in drawing order
    std::vector<int> MandalaIds; // whole mandala sets, in the order first met
    int count() const { return int(ShapeIds.size() + MandalaIds.size()); }
};

// Shapes are compared only with earlier shapes of the same layer, type and rounded ends (or
// centre), which every identical pair shares, so a large drawing is not compared pair by pair.
TDuplicates findDuplicates(const TShapeList& drawing);
