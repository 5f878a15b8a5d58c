#pragma once

#include "model/drawing/ConstShapeRange.h"
#include "model/drawing/Layer.h"
#include "model/drawing/PrintPage.h"
#include "model/shape/KV_Path.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// The shape ids of one sub-group. Ids rather than pointers, so that a sub-group never refers to
// a freed shape: an id whose shape has left the drawing is simply not found.
using TShapeIdList = std::vector<int>;

// The caption of new layers in a language ("Layer" in English); the drawing appends the number.
using TLayerCaptionLookup = std::function<QString(const QString& langId)>;

// A drawing: its shapes in drawing order (later shapes are painted over earlier ones), its
// layers, sub-groups, print pages and change bookkeeping. It owns its shapes.
//
// Shape ids from 0 up are unique within a drawing and found through a hash. A negative id means
// "not numbered yet": such shapes may repeat it and are never found by id. Change the id of a
// shape that is in the drawing only through updateShapeId, so that the lookup stays right.
//
// Undo snapshots share the shapes that did not change: recordedCopy makes an unchanging copy of
// a shape the first time one is asked for and hands the same copy out until the shape may have
// changed. Every accessor that lends a shape for changing (the non-const ones but marksOf) drops
// its copy, so the next snapshot records it afresh; read through a const drawing wherever nothing
// changes. The marks of a shape (selection, clicks) are no part of its record: marksOf lends
// only them and keeps the copy.
class TShapeList {
  public:
    // What addLayer returns when it adds nothing.
    static constexpr int kNoLayer = -1;

    // A drawing without shapes and print pages, with one default layer (id 0).
    // Without a caption lookup new layers are captioned "Layer".
    explicit TShapeList(TLayerCaptionLookup layerCaption = {},
                        const QString& langId = QStringLiteral("en"));
    ~TShapeList();
    TShapeList(const TShapeList&) = delete;
    TShapeList& operator=(const TShapeList&) = delete;
    TShapeList(TShapeList&&) = default;
    TShapeList& operator=(TShapeList&&) = default;

    // ---- shapes ----
    int Count() const { return int(FShapes.size()); }
    // The shape at index, or null outside the list. Read-only through a const drawing; the
    // changing forms are for drawings the caller owns (the document hands out a const one).
    const TKV_Path* at(int index) const;
    TKV_Path* at(int index);
    TConstShapeRange shapes() const { return TConstShapeRange(FShapes); }
    // An unchanging copy of the shape at index as it is now (as createCopy makes it, without
    // marks), shared with earlier callers while the shape has not been lent for changing since;
    // null outside. The reference stays valid while the shape is in the drawing and not lent for
    // changing.
    const std::shared_ptr<const TKV_Path>& recordedCopy(int index) const;
    // How many recorded copies the drawing has made so far: what snapshots cost beyond pointers.
    quint64 RecordedCopiesMade() const { return FRecordedCopiesMade; }
    // The marks of the shape with this id, for changing (it keeps its recorded copy); null for a
    // negative id or an id the drawing does not have.
    TShapeMarks* marksOf(int id) { return lookUpId(id); }

    // The lender of a recorded shape by its position.
    using TRecordAt = std::function<const std::shared_ptr<const TKV_Path>&(std::size_t)>;
    // Puts `count` recorded shapes in place of the drawing's shapes, in their order, each on its
    // recorded layer, without marks but the selection: selected are those whose positions
    // `selected` holds (ascending). A shape of the drawing that still holds the record it is to
    // become is kept as it is, with its index entries; only the others are made afresh, sharing
    // their records. While the shapes keep their count and every kept shape its index, the
    // broad phase only boxes the new ones again (the layout revision stands). The new shapes are
    // made before the drawing changes, so that a failure leaves it as it was.
    void restoreShapes(std::size_t count, const TRecordAt& recordAt,
                       const std::vector<int>& selected);
    // Puts the shape on the layer and appends it; returns its index. A recorded copy it brings
    // stays with it unless its layer changes. A null shape or one whose
    // id (0 or more) the drawing already has is refused: -1, and the shape is freed.
    int add(std::unique_ptr<TKV_Path> shape, int layer);
    // Inserts the shape at index (0 to Count), keeping its layer. Refused like add.
    bool insert(int index, std::unique_ptr<TKV_Path> shape);
    // Takes the shape out of the drawing and hands it to the caller (without a recorded copy,
    // since the caller may change it); null outside the list.
    std::unique_ptr<TKV_Path> takeAt(int index);
    // Takes this shape out of the drawing; null when it is not in it.
    std::unique_ptr<TKV_Path> remove(const TKV_Path* shape);
    int indexOf(const TKV_Path* shape) const;
    // Moves the shape at curIndex so that it ends up at newIndex; false for an index outside.
    bool move(int curIndex, int newIndex);
    bool exchange(int index1, int index2);
    // The shape with this id; null for a negative id or an id the drawing does not have.
    const TKV_Path* findShapeByID(int id) const;
    TKV_Path* findShapeByID(int id);
    // The shape with this id for reading, also through a drawing the caller may change.
    const TKV_Path* constShapeByID(int id) const { return findShapeByID(id); }
    // Gives a shape of the drawing a new id. False when the shape is not in the drawing or
    // another of its shapes has that id (0 or more).
    bool updateShapeId(TKV_Path* shape, int newId);

    // ---- layers (in layer order) ----
    const std::vector<TLayer>& Layers() const { return FLayers; }
    // Position of the layer in the layer order; -1 when the drawing has no such layer.
    int indexOfLayer(int layerId) const;
    bool moveLayer(int curIndex, int newIndex);
    // layerId < 0: a new visible layer with the next id (largest id + 1, or 0) and the default
    // caption plus its number (id + 1); name and visible are not used. Otherwise the layer as
    // given. Appended, not independent; returns its id, or kNoLayer when the id exists already
    // or no next id is left.
    int addLayer(int layerId, const QString& name, bool visible);
    // Removes the layer; its shapes stay as they are. False when there is no such layer.
    bool deleteLayer(int layerId);
    // Appends a visible, not independent layer "Layer <id + 1>" for every layer id that a shape
    // uses and the drawing lacks, in shape order.
    void restoreLayers();
    // Replaces the layers by a copy of the other drawing's layers.
    void copyLayersFrom(const TShapeList& other);
    // False / "" for an unknown layer; the setters return false for it and add nothing.
    bool layerVisible(int layerId) const;
    bool setLayerVisible(int layerId, bool visible);
    bool IsIndependentLayer(int layerId) const;
    bool setIsIndependentLayer(int layerId, bool independent);
    QString LayerName(int layerId) const;
    bool setLayerName(int layerId, const QString& name);

    // ---- print pages ----
    const std::vector<TPrintPage>& PrintPages() const { return FPrintPages; }
    // The page at index, or null outside the list.
    const TPrintPage* printPage(int index) const;
    TPrintPage* printPage(int index);
    int addPrintPage(const TPrintPage& page);
    bool deletePrintPage(int index);
    void setPrintPages(std::vector<TPrintPage> pages);
    // Leaves the single default page: offset (0, 0), printed, scale position 0.
    void clearPrintPagesInfo();

    // ---- sub-groups ----
    const std::vector<TShapeIdList>& SubGroups() const { return FSubGroups; }
    int addSubGroup(TShapeIdList shapeIds);
    bool deleteSubGroup(int index);
    // The shapes of the sub-group that are in the drawing, in the sub-group's order.
    std::vector<const TKV_Path*> shapesOfSubGroup(int index) const;
    std::vector<TKV_Path*> shapesOfSubGroup(int index);

    // ---- geometry revision ----
    // Moves on whenever a shape is added, taken out, reordered or renumbered, or a shape of the
    // drawing changes its outline or a point that grips, snaps or picks: caches of the drawing's
    // geometry (the broad-phase index) compare it to know when they are stale.
    quint64 GeometryRevision() const { return FGeometryRevision ? *FGeometryRevision : 0; }
    // The geometry revision at which shapes were last added, taken out, reordered or renumbered:
    // while it stands, the shapes keep their indexes and only their outlines may have changed.
    quint64 LayoutRevision() const { return FLayoutRevision; }
    // Appends to `out` the indexes of the shapes whose outline changed, or that were added,
    // after geometry revision `revision`, in drawing order; stops (false) once `out` would hold
    // more than `limit`.
    bool changedSince(quint64 revision, std::vector<int>& out, size_t limit) const;

    // ---- change bookkeeping (a null time means none) ----
    bool IsChanged() const { return FIsChanged; }
    void setIsChanged(bool v) { FIsChanged = v; }
    const QDateTime& LastChangeTime() const { return FLastChangeTime; }
    void setLastChangeTime(const QDateTime& v) { FLastChangeTime = v; }
    const QDateTime& LastSavedTime() const { return FLastSavedTime; }
    void setLastSavedTime(const QDateTime& v) { FLastSavedTime = v; }
    const QDateTime& LastOperatedTime() const { return FLastOperatedTime; }
    void setLastOperatedTime(const QDateTime& v) { FLastOperatedTime = v; }
    // Language of the caption of new layers.
    const QString& LangID() const { return FLangID; }
    void setLangID(const QString& v) { FLangID = v; }

    // Frees every shape; one default layer (id 0 again), one default print page, unchanged,
    // no times. The sub-groups stay.
    void clearAll();

  private:
    // The shape reports its geometry changes to this drawing.
    void adopt(TKV_Path& shape);
    // The shape, lent for changing: its recorded copy goes.
    static TKV_Path* forChanging(TKV_Path* shape);
    // A shape of the drawing's own made from a recorded copy, sharing it, with no marks.
    static std::unique_ptr<TKV_Path> copyOfRecord(const std::shared_ptr<const TKV_Path>& record);
    void noteGeometry();
    bool acceptsShape(const TKV_Path* shape) const;
    bool containsShape(const TKV_Path* shape) const;
    void indexShape(TKV_Path* shape);
    void unindexShape(TKV_Path* shape);
    void rebuildIdIndex() const;
    TKV_Path* lookUpId(int id) const;

    TLayer* findLayer(int layerId);
    const TLayer* findLayer(int layerId) const;
    QString defaultLayerName(int layerId) const;

    std::vector<std::unique_ptr<TKV_Path>> FShapes;
    // On the heap, so that it stays where the shapes point when the drawing is moved.
    std::unique_ptr<quint64> FGeometryRevision = std::make_unique<quint64>(0);
    quint64 FLayoutRevision = 0;
    mutable quint64 FRecordedCopiesMade = 0;
    // id -> shape for the ids from 0 up; the first shape in drawing order wins.
    mutable std::unordered_map<int, TKV_Path*> FIdIndex;
    std::vector<TLayer> FLayers;
    TLayerCaptionLookup FLayerCaption;
    QString FLangID;
    std::vector<TShapeIdList> FSubGroups;
    std::vector<TPrintPage> FPrintPages;
    bool FIsChanged = false;
    QDateTime FLastChangeTime;
    QDateTime FLastSavedTime;
    QDateTime FLastOperatedTime;
};
