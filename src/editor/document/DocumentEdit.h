#pragma once

#include <memory>
#include <vector>

class TDocument;
class TKV_Path;

// The one way a command changes the drawing. The command names each shape it changes, adds or
// removes, changes it, and commits once:
//
//     TDocumentEdit edit(editor.Document());
//     if (TKV_Path* shape = edit.change(id))
//         shape->drawLinePath(a, b);
//     edit.commit();
//
// change() drops the shape's intersections; commit() brings the mandala copies of the changed
// shapes in step, finds the intersections of every changed or added shape that is still in the
// drawing, takes one undo snapshot and tells the document's observer (repaint, action states).
// An edit that changed nothing records nothing. An edit destroyed without a commit commits what
// it holds, so that a command that fails half way still leaves an undo step for what it did.
class TDocumentEdit {
  public:
    explicit TDocumentEdit(TDocument& document);
    ~TDocumentEdit();
    TDocumentEdit(const TDocumentEdit&) = delete;
    TDocumentEdit& operator=(const TDocumentEdit&) = delete;

    TDocument& document() const { return FDocument; }

    // The shape with this id, about to change its outline: its intersections are dropped now and
    // found again at the commit. Null when the drawing has no such shape.
    TKV_Path* change(int id);
    // The same for many shapes at once: their intersections go in one pass over the records
    // (rotating hundreds of shapes at every wheel notch must not scan the records per shape).
    // Ids not in the drawing are skipped.
    void changeAll(const std::vector<int>& ids);
    // The shape with this id, about to change only how it looks or whether it is selected (pen,
    // opacity, selection): its intersections stay. Null when the drawing has no such shape.
    TKV_Path* restyle(int id);
    // A change of looks or selection made to shapes the command does not name one by one.
    void restyled() { FRestyled = true; }
    // Numbers the shape with the document's next id and appends it to the layer; null when the
    // drawing refused it.
    TKV_Path* add(std::unique_ptr<TKV_Path> shape, int layerId);
    // Numbers the shapes and appends them to the layer in order, each meeting the drawing as it
    // stood before it was added (the shapes added before it included), the way shapes drawn one
    // after another meet; their intersections are found here, through the broad phase, and not
    // again at the commit. Returns the added shapes; the drawing may refuse some.
    std::vector<TKV_Path*> addInOrder(std::vector<std::unique_ptr<TKV_Path>> shapes, int layerId);
    // Whether addInOrder's searches were cut short, so that some intersections are missing.
    bool intersectionsCutShort() const { return FIntersectionsCutShort; }
    // Takes the shape and its intersections out of the drawing; false when there is no such
    // shape.
    bool remove(int id);

    bool hasChanges() const { return FRestyled || !FChanged.empty() || FRemoved || FAddedInOrder; }
    // Ends the edit as described above; false (nothing recorded) when nothing changed. A second
    // commit records only what changed since the first.
    bool commit();
    // Ends the edit as commit() does but records no undo step: the drawing only counts as
    // changed. For steps that the caller records later as one (the wheel's rotation and scaling,
    // recorded when the key is released).
    bool commitWithoutSnapshot();

  private:
    void noteChanged(int id);
    bool finish(bool snapshot);

    TDocument& FDocument;
    // Ids of the shapes whose outline changed or that were added, in the order first named.
    std::vector<int> FChanged;
    bool FRestyled = false;
    bool FRemoved = false;
    bool FAddedInOrder = false;
    bool FIntersectionsCutShort = false;
};
