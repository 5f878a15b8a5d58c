#pragma once

class TIntersections;
class TShapeList;

// The intersections of a drawing that was just read, as if each shape had been added in drawing
// order and met the shapes before it: every pair once, found by the later shape. One broad phase
// over the whole drawing serves every shape, so a large file loads without a rebuild per shape.
// False when the searches took more work than any real drawing needs (long outlines lying over
// one another many times) and were stopped: then some records are missing.
bool calcLoadedIntersections(const TShapeList& drawing, TIntersections& list);
