#pragma once

#include <vector>

class TKV_Path;
class TSnapping;

// The shapes of the closed chain of lines, Bezier curves and arcs through `shape`, starting with
// it; empty when the chain is open or branches (some joint does not join exactly two shape ends
// within 0.1 mm). A single closed shape (its start on its end) is a chain of its own.
std::vector<const TKV_Path*> findClosedChain(const TSnapping& snapping, const TKV_Path& shape);
