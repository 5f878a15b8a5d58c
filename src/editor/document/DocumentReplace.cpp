/*
 * Empties a document, lets the caller fill it and then closes the replacement with ids,
 * intersections, history and flags in that order. The options given to the constructor decide
 * which of these steps are left out. Two flags keep the closing steps from running twice, whether
 * the caller, finish() or the destructor gets there first.
 */
#include "editor/document/DocumentReplace.h"

#include "editor/document/Document.h"
#include "editor/document/LoadedIntersections.h"

#include <QDateTime>
#include <algorithm>

namespace {

int largestIdOf(const TShapeList& drawing)
{
    int largest = 0;
    for (const TKV_Path* shape : drawing.shapes())
        largest = std::max({largest, shape->ID(), shape->GroupID()});
    return largest;
}

} // namespace

TDocumentReplace::TDocumentReplace(TDocument& document, TOptions options)
    : FDocument(document), FOptions(options)
{
    // Done before the drawing is emptied, while the floating shapes still exist.
    FDocument.landShapes();
    if (FOptions.keepDrawing)
        return;
    FDocument.drawing().clearAll();
    FDocument.intersections().Clear();
}

TDocumentReplace::~TDocumentReplace()
{
    if (FFinished)
        return;
    try {
        finish();
    } catch (...) {
        // The failure that cut the replace short is already on its way to the user.
    }
}

TShapeList& TDocumentReplace::drawing()
{
    return FDocument.drawing();
}

void TDocumentReplace::renumber()
{
    FDocument.setLastID(largestIdOf(FDocument.PathList()));
    numberShapesWithoutId();
}

void TDocumentReplace::numberShapesWithoutId()
{
    TShapeList& drawing = FDocument.drawing();
    const TShapeList& reading = drawing;
    for (int i = 0; i < drawing.Count(); ++i) {
        if (reading.at(i)->ID() < 0)
            drawing.updateShapeId(drawing.at(i), FDocument.getNewID());
    }
}

bool TDocumentReplace::findIntersections()
{
    // Set before the search, so finish() does not repeat one that was cut short.
    FIntersectionsFound = true;
    return calcLoadedIntersections(FDocument.PathList(), FDocument.intersections());
}

void TDocumentReplace::finish()
{
    if (FFinished)
        return;
    // Set before the work, so the destructor does not start over when a step below throws.
    FFinished = true;
    // Every shape of the document is found by its id.
    numberShapesWithoutId();
    if (!FIntersectionsFound)
        findIntersections();
    if (!FOptions.keepHistory)
        FDocument.clearUndoList();
    FDocument.takeUndoSnapshot();
    // Follows the snapshot, so the flag ends up cleared whatever the steps above did to it.
    if (!FOptions.staysChanged)
        FDocument.setChanged(false);
    if (FOptions.clearTimes) {
        TShapeList& drawing = FDocument.drawing();
        drawing.setLastChangeTime(QDateTime());
        drawing.setLastSavedTime(QDateTime());
    }
}
