#pragma once

#include "platform/PointF.h"

#include <QString>
#include <vector>

class TDocumentEdit;
class TKV_Path;
class TPalletList;
class TShapeList;

// Questions about groups, mandala sets and the selection that the selection commands and others
// ask of a drawing. Lists are in drawing order; the shapes stay the drawing's.

// The distinct group ids (1 and up) of the selected shapes.
std::vector<int> getSelectedGroupIDs(const TShapeList& drawing);
// The distinct group ids (1 and up) of all shapes.
std::vector<int> getGroupIDs(const TShapeList& drawing);
std::vector<const TKV_Path*> getShapesOfGroup(const TShapeList& drawing, int groupId);
// The shapes of `shapes` that belong to the mandala set `mandalaId`.
std::vector<const TKV_Path*> getMandalaItems(const std::vector<const TKV_Path*>& shapes,
                                             int mandalaId);
std::vector<const TKV_Path*> getMandalaItems(const TShapeList& drawing, int mandalaId);
// The number of selected shapes of the type tag ("S_HOLE", ...).
int countSelectedShapesOfType(const TShapeList& drawing, const QString& shapeType);
// The centre of the box around the shapes (getBoundaryOfShapes).
TPointF getCenterOfShapes(const std::vector<const TKV_Path*>& shapes);
// Selects or deselects every shape of the group (a mark of the edit); true when a flag changed.
bool setGroupSelected(TDocumentEdit& edit, int groupId, bool value);

// The shape's line type (the palette entry of its stroke) exists and is hidden.
bool isOfHiddenLineType(const TPalletList& pallets, const TKV_Path& shape);
