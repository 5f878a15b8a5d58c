// The forms of TDocumentEdit for transient shapes and for what names no shape: layers, paint
// order, print pages and the drawing's bookkeeping.
#include "editor/document/DocumentEdit.h"

#include "editor/document/Document.h"

// ---- transient shapes ----

const TKV_Path* TDocumentEdit::addTransient(std::unique_ptr<TKV_Path> shape, int layerId)
{
    if (!shape)
        return nullptr;
    const int id = FDocument.getNewID();
    shape->updateId(id);
    TShapeList& drawing = FDocument.drawing();
    // Remembered before the add and put back after it: a drawing that was unchanged still counts
    // as unchanged with the helper shape in it, and one with unsaved changes keeps its flag.
    const bool wasChanged = drawing.IsChanged();
    if (drawing.add(std::move(shape), layerId) < 0)
        return nullptr;
    drawing.setIsChanged(wasChanged);
    // The unique_ptr was moved into the drawing, so the shape is found again by the id it was
    // given above.
    const TKV_Path* added = drawing.findShapeByID(id);
    if (added) {
        // Marked before its intersections are found, so the shape is already known as transient
        // when its records are made.
        FDocument.setTransient(*added, true);
        FDocument.calcIntersectionsOfShape(*added);
    }
    return added;
}

bool TDocumentEdit::removeTransient(int id)
{
    const TKV_Path* shape = FDocument.findShapeByID(id);
    // The transient mark is checked as well as the id, so an id that now belongs to an ordinary
    // shape removes nothing.
    if (!shape || !FDocument.isTransient(*shape))
        return false;
    TShapeList& drawing = FDocument.drawing();
    const bool wasChanged = drawing.IsChanged();
    // The mark and the records go while the shape is still in the drawing; after remove() the
    // pointer must not be used.
    FDocument.setTransient(*shape, false);
    FDocument.deleteIntersectionsOfShape(id);
    drawing.remove(shape);
    drawing.setIsChanged(wasChanged);
    return true;
}

// ---- layers and paint order ----

int TDocumentEdit::addLayer(int layerId, const QString& name, bool visible)
{
    return FDocument.drawing().addLayer(layerId, name, visible);
}

bool TDocumentEdit::deleteLayer(int layerId)
{
    return FDocument.drawing().deleteLayer(layerId);
}

bool TDocumentEdit::moveLayer(int curIndex, int newIndex)
{
    return FDocument.drawing().moveLayer(curIndex, newIndex);
}

bool TDocumentEdit::setLayerVisible(int layerId, bool visible)
{
    return FDocument.drawing().setLayerVisible(layerId, visible);
}

bool TDocumentEdit::setIsIndependentLayer(int layerId, bool independent)
{
    return FDocument.drawing().setIsIndependentLayer(layerId, independent);
}

bool TDocumentEdit::setLayerName(int layerId, const QString& name)
{
    return FDocument.drawing().setLayerName(layerId, name);
}

bool TDocumentEdit::moveInOrder(int id, int newIndex)
{
    TShapeList& drawing = FDocument.drawing();
    const TKV_Path* shape = drawing.constShapeByID(id);
    // The id is turned into the shape's present index first: a shape at index 4 sent to 0 becomes
    // move(4, 0). An unknown id stops at the null check and gives false.
    return shape && drawing.move(drawing.indexOf(shape), newIndex);
}

// ---- print pages and bookkeeping ----

TPrintPage* TDocumentEdit::printPage(int index)
{
    return FDocument.drawing().printPage(index);
}

int TDocumentEdit::addPrintPage(const TPrintPage& page)
{
    return FDocument.drawing().addPrintPage(page);
}

bool TDocumentEdit::deletePrintPage(int index)
{
    return FDocument.drawing().deletePrintPage(index);
}

void TDocumentEdit::clearPrintPagesInfo()
{
    FDocument.drawing().clearPrintPagesInfo();
}

int TDocumentEdit::addSubGroup(std::vector<int> shapeIds)
{
    // The list is taken by value and moved on, so a caller that passes a temporary pays for no
    // copy.
    return FDocument.drawing().addSubGroup(std::move(shapeIds));
}

void TDocumentEdit::flagChanged()
{
    // Goes to the drawing's own flag and not through FDocument.setChanged(), which a commit
    // without snapshot uses.
    FDocument.drawing().setIsChanged(true);
}

void TDocumentEdit::setLastSavedTime(const QDateTime& time)
{
    FDocument.drawing().setLastSavedTime(time);
}

void TDocumentEdit::setLangID(const QString& langId)
{
    FDocument.drawing().setLangID(langId);
}
