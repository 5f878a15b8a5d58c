#pragma once

#include "editor/document/Document.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <unordered_set>
#include <vector>

class TDocument;
class TKV_Path;
struct TPrintPage;

// Whether the commit finds the intersections of a shape the edit changes or adds. Mandala copies
// may go without them, so that drawings with many sets stay fast; the step is recorded all the
// same.
enum class TMeet { Find, Skip };

// The wheel's two kinds of steps that are recorded later, when the key is released.
enum class TWheelNotch { Rotate, Scale };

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
//
// Outlines change through change() (or a float, for a drag); looks through restyle(); selection
// and the marks a command leaves for the next click through mark(); what is worked out again
// without a step of its own through amend(). What names no shape (layers, print pages, the order
// of the shapes) has forms of its own below.
class TDocumentEdit {
  public:
    explicit TDocumentEdit(TDocument& document);
    ~TDocumentEdit();
    TDocumentEdit(const TDocumentEdit&) = delete;
    TDocumentEdit& operator=(const TDocumentEdit&) = delete;

    TDocument& document() const { return FDocument; }

    // ---- shapes ----
    // The shape with this id, about to change its outline: its intersections are dropped now and
    // found again at the commit (with TMeet::Skip never: the commit records the step but finds
    // none, and the mandala copies are not asked). Null when the drawing has no such shape.
    TKV_Path* change(int id, TMeet meet = TMeet::Find);
    // The same for many shapes at once: their intersections go in one pass over the records
    // (rotating hundreds of shapes at every wheel notch must not scan the records per shape).
    // Ids not in the drawing are skipped; returns the shapes found, in the order of the ids.
    std::vector<TKV_Path*> changeAll(const std::vector<int>& ids);
    // A shape this edit already changes or adds, for further changes without dropping anything
    // again (the mandala copies follow their leader through it); null for any other id.
    TKV_Path* changing(int id);
    // The shape with this id, about to change only how it looks (pen, opacity, links, group) or
    // whether it is selected, as part of a recorded step: its intersections stay. Null when the
    // drawing has no such shape.
    TKV_Path* restyle(int id);
    // A change of looks or selection made to shapes the command does not name one by one, or of
    // what names no shape (layers, order), to be recorded at the commit.
    void restyled() { FRestyled = true; }
    // The marks of the shape with this id: its selection and what a command leaves for the next
    // click (clicked point and piece, a manual click, the temporary flags). A change of the
    // selection, not of the drawing: nothing is recorded for it, not even at the commit, and the
    // shape keeps sharing its recorded copy with the undo snapshots. Null when the drawing has no
    // such shape.
    TShapeMarks* mark(int id);
    // The shape with this id, about to change in a way that is no undo step by itself: data
    // worked out again from what the shape holds (line parameters, stitch points, the centre a
    // template path stores from its box), or a turn that a later step of the command records.
    // Nothing is recorded for it, but the next snapshot records the shape afresh. Null when the
    // drawing has no such shape.
    TKV_Path* amend(int id);
    // Numbers the shape with the document's next id and appends it to the layer; null when the
    // drawing refused it. With TMeet::Skip the commit finds no intersections for it.
    TKV_Path* add(std::unique_ptr<TKV_Path> shape, int layerId, TMeet meet = TMeet::Find);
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

    // ---- intersections found again, nothing recorded ----
    // Drops the shape's records and finds its meeting points again now, against the drawing as
    // it stands: for shapes whose records may be missing (mandala copies made without them, a
    // trim's target) or that changed in this edit and are asked about before the commit (a
    // merged line). Nothing is recorded for it.
    void refindIntersections(int id);
    // Drops the shape's records (the mandala panel's "clear intersections"); nothing recorded.
    void forgetIntersections(int id);
    // Finds every intersection of the drawing afresh, on every layer; the commit records the
    // new list.
    void recalcAllIntersections();

    // ---- a drag ----
    // Lifts the shapes for a drag: their intersections go now, and the broad phase answers them
    // to every query instead of being rebuilt after each move. floating() lends them for every
    // move; nothing is recorded until they land. An edit that ends while shapes float leaves
    // them floating until the next commit or restore lands them.
    void floatShapes(const std::vector<int>& ids);
    // A floating shape for moving; null when the id names none.
    TKV_Path* floating(int id);
    // Puts the floating shapes down. When they moved, they are changed shapes of this edit and
    // it commits: one undo step. Otherwise their intersections are found again and nothing is
    // recorded. True when a step was recorded.
    bool land(bool moved);

    // ---- transient shapes ----
    // Adds a shape that a tool shows only while it works (the red line at a marking origin):
    // numbered with the next id, on the layer, its intersections found now. No undo snapshot,
    // save or autosave holds it, and neither adding nor removing it changes the changed flag;
    // nothing is recorded. Null when the drawing refused it.
    const TKV_Path* addTransient(std::unique_ptr<TKV_Path> shape, int layerId);
    // Takes the transient shape with this id out with its intersections; false when the id
    // names no transient shape (after a restore or in another drawing it may name the user's).
    bool removeTransient(int id);

    // ---- the commit ----
    bool hasChanges() const { return FRestyled || !FChanged.empty() || FRemoved || FAddedInOrder; }
    // Ends the edit as described above; false (nothing recorded) when nothing changed. A second
    // commit records only what changed since the first.
    bool commit();
    // Ends the edit as commit() does but records no undo step: the drawing only counts as
    // changed. For the wheel's rotation and scaling: countWheelNotch() counts the step, and
    // recordPending() records the notches as one when the key is released.
    bool commitWithoutSnapshot();
    // Counts a wheel step of rotation or scaling that a commitWithoutSnapshot() left unrecorded:
    // +1 or -1 per notch, so that notches that cancel each other leave nothing to record.
    void countWheelNotch(TWheelNotch kind, int notches);
    // Ends the edit with the intersections of its changed shapes found again, but without mandala
    // copies, repaint or undo step: the drawing counts as changed now, and the step waits for
    // recordPending() (a text's size or rotation while it is edited, recorded when the editing
    // ends). False when nothing changed.
    bool commitPending();
    // Takes the one undo step that commitPending() and the wheel notches left waiting; false
    // (nothing recorded) when none waits. Undo and redo record it first too.
    bool recordPending();

    // ---- what names no shape ----
    // These record nothing by themselves: a command that makes an undo step of them says
    // restyled() and commits (snapshots hold the layers, not the rest).
    //
    // The layers, as TShapeList's members of the same names.
    int addLayer(int layerId, const QString& name, bool visible);
    bool deleteLayer(int layerId);
    bool moveLayer(int curIndex, int newIndex);
    bool setLayerVisible(int layerId, bool visible);
    bool setIsIndependentLayer(int layerId, bool independent);
    bool setLayerName(int layerId, const QString& name);
    // Moves the shape with this id to the drawing index (its paint order); false when there is
    // no such shape or index.
    bool moveInOrder(int id, int newIndex);
    // The print pages and sub-groups, as TShapeList's members of the same names.
    TPrintPage* printPage(int index);
    int addPrintPage(const TPrintPage& page);
    bool deletePrintPage(int index);
    void clearPrintPagesInfo();
    // A sub-group of these shape ids; returns its index.
    int addSubGroup(std::vector<int> shapeIds);
    // Sets the changed flag without a change time (the print pages were edited).
    void flagChanged();
    // When the drawing was last written to a file.
    void setLastSavedTime(const QDateTime& time);
    // The language of the caption of new layers.
    void setLangID(const QString& langId);

  private:
    void noteChanged(int id);
    bool finish(bool snapshot);
    // Finds the intersections of the changed shapes and starts the list of changes afresh.
    void settleChanges();

    TDocument& FDocument;
    // Ids of the shapes whose outline changed or that were added, in the order first named, and
    // the same ids for lookup (a wheel notch names hundreds).
    std::vector<int> FChanged;
    std::unordered_set<int> FChangedSet;
    // Shapes floating for a drag, in the order given.
    std::vector<int> FFloating;
    std::unordered_set<int> FFloatingSet;
    bool FRestyled = false;
    bool FRemoved = false;
    bool FAddedInOrder = false;
    bool FIntersectionsCutShort = false;
};
