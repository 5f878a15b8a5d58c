#pragma once

#include <utility>
#include <vector>

class TKV_Path;

// Both are lines whose directions (start to end, as unit vectors to the hundredth) are equal or
// opposite.
bool isParallelLine(const TKV_Path& line1, const TKV_Path& line2);
// Two different lines that share an end (to the hundredth) and are not parallel: a corner.
bool isCornerPair(const TKV_Path& line1, const TKV_Path& line2);
// The index pairs (i < j) of the lines that form corners, in the order of a loop over every pair
// (i, then j). Only lines that share a rounded end point are compared, found through a hash of
// those points.
std::vector<std::pair<int, int>> findCornerPairs(const std::vector<const TKV_Path*>& lines);
