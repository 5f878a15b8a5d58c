#pragma once

class TDocument;
class TShapeList;

// The one way to put a whole drawing in place: New, Open, Clear all, the first drawing at
// start-up, the recovery of an autosave file (an Open), and the loads of demo and repository
// projects. The steps come in this order:
//
//     TDocumentReplace replace(document, TDocumentReplace::open());   // lands, empties
//     TShapeList& drawing = replace.drawing();   // no shapes, one default layer
//     ... layers, shapes and print pages go in ...
//     replace.renumber();                        // ids for the shapes that have none
//     const bool complete = replace.findIntersections();
//     replace.finish();                          // undo history, one snapshot, changed flag
//
// The constructor lands shapes floating for a drag and, unless the options keep it, empties the
// drawing (no shapes, one default layer, one default print page, unchanged, no times; the
// sub-groups stay) and its intersections. finish() numbers shapes still without an id (the
// counter going on), finds the intersections when that was not asked for yet, clears the undo
// history, takes one snapshot (the observer hears of it once) and marks the drawing unchanged, all
// as the options say. A replace destroyed without finish() finishes, so that a load that fails half
// way still leaves a drawing with its undo entry.
class TDocumentReplace {
  public:
    struct TOptions {
        // Start from the drawing as it is (at start-up the document's fresh one, which has no
        // print pages yet) instead of an emptied one.
        bool keepDrawing = false;
        // The history stays and the replace is one more undo step (Clear all); otherwise the new
        // drawing is the only undo entry.
        bool keepHistory = false;
        // The drawing counts as changed afterwards (Clear all, which can be undone); otherwise
        // it is unchanged.
        bool staysChanged = false;
        // The change and saved times are cleared (a drawing read from a file).
        bool clearTimes = false;
    };
    // New: an empty drawing as the only undo entry, unchanged; the id counter goes on, so that
    // new shapes get ids above those of the drawing before.
    static TOptions newDrawing() { return {}; }
    // Open (also the recovery of an autosave file, and the demo and repository projects): the
    // read drawing as the only undo entry, unchanged, without change and saved times.
    static TOptions open() { return {.clearTimes = true}; }
    // Clear all: an empty drawing as one more undo step; the drawing stays changed.
    static TOptions clearAll() { return {.keepHistory = true, .staysChanged = true}; }
    // Start-up: the document's fresh drawing as the first undo entry, unchanged.
    static TOptions startup() { return {.keepDrawing = true}; }

    TDocumentReplace(TDocument& document, TOptions options);
    ~TDocumentReplace();
    TDocumentReplace(const TDocumentReplace&) = delete;
    TDocumentReplace& operator=(const TDocumentReplace&) = delete;

    // The drawing being put in place, for filling: layers, shapes (numbered or with id -1),
    // print pages. Its intersections are found afterwards, so shapes go in as plain list entries.
    TShapeList& drawing();
    // Sets the id counter to the largest id or group id of the drawing, then numbers the shapes
    // without an id (negative) in drawing order.
    void renumber();
    // Finds the intersections of the whole drawing as if each shape had been added in drawing
    // order, in one pass within the search budget of a load; false when the searches were cut
    // short and some records are missing.
    bool findIntersections();
    // Ends the replace as described above. Runs once.
    void finish();

  private:
    // Numbers the shapes without an id in drawing order, the counter going on.
    void numberShapesWithoutId();

    TDocument& FDocument;
    TOptions FOptions;
    bool FIntersectionsFound = false;
    bool FFinished = false;
};
