#pragma once

class TDocumentEdit;
class TKV_Path;
class TMandalaSetIndex;

// Brings every other copy of the shape's mandala set in step with the shape, through the edit:
// each copy is the shape turned from the shape's section into its own about the set's centre (the
// shape's own mandala fields, not the panel's), in the shape's pen and on its layer. A missing
// copy is made again with a new id. Nothing for a shape of no set, or whose section count is not
// 2..36 or whose section is not one of its count. With skipIntersections the copies keep no
// intersections.
void updateMandalaSet(TDocumentEdit& edit, TMandalaSetIndex& index, TKV_Path& shape,
                      bool skipIntersections);

// The shape belongs to a mandala set whose fields can be trusted.
bool isValidMandalaMember(const TKV_Path& shape);
