#pragma once

#include "model/shape/ArcBeziers.h"

#include <QString>
#include <memory>
#include <vector>

class TKV_Path;

// Joins shapes into one template path (a shape of type OTHER holding path text). The shapes are
// taken group by group (in the order of `groupIds`, the ungrouped and unknown groups last); in
// each group, lines, Bezier curves and arcs that touch end to end become one subpath each, closed
// with "z" when `closeLoops` and the chain returns to its start; every other shape is a subpath
// of its own. Templates and dimension lines are skipped. The search may reverse shapes in place
// (see TChainSearch).
//
// `shapes` is emptied and refilled with the shapes that went into the template, in the order
// they were written. The template comes from `newShape` (pen and id); null when nothing was
// written.
std::unique_ptr<TKV_Path> convertShapesToPath(std::vector<TKV_Path*>& shapes,
                                              const std::vector<int>& groupIds,
                                              const TNewShape& newShape, bool closeLoops);

// A template shape (type OTHER) from `newShape` holding the path text, stray moves to the origin
// in front of its first figure removed.
std::unique_ptr<TKV_Path> templateFromPathText(const QString& text, const TNewShape& newShape);

// The path text of the template above: the subpaths joined with one blank; empty when nothing was
// written. `shapes` is refilled as above.
QString shapesToPathText(std::vector<TKV_Path*>& shapes, const std::vector<int>& groupIds,
                         bool closeLoops);
