#pragma once

#include <memory>

class TKV_Path;

// A new shape without an id or outline, drawn with the pen of `source` (palette entry, colour,
// thickness, dash). Pieces cut from a shape and arcs made at its corners take it.
std::unique_ptr<TKV_Path> newShapeWithPenOf(const TKV_Path& source);
