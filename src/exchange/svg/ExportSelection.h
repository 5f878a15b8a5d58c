#pragma once

#include <vector>

class TDocumentEdit;
class TEditor;
class TKV_Path;
struct TExportChoices;

// The shapes an export considers, in drawing order: every shape but dimension lines while they
// are hidden, shapes of hidden line types (when the choices say so), shapes on hidden layers and,
// with "only the selected", the unselected ones. Every shape of the drawing, chosen or not, first
// takes the dash flag of the choices, which its own SVG writer reads. The shapes are lent through
// the edit's marks: what the export leaves on them (that flag, the direction a chain runs in)
// is no undo step.
std::vector<TKV_Path*> chooseExportCandidates(TEditor& editor, TDocumentEdit& marks,
                                              const TExportChoices& choices);

// The candidates split by group: one bucket per group id of the drawing, in the drawing's order
// of group ids, each in candidate order; then the ungrouped rest. No bucket is empty.
std::vector<std::vector<TKV_Path*>> exportBuckets(TEditor& editor,
                                                  const std::vector<TKV_Path*>& candidates);
