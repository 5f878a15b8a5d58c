#pragma once

#include "model/backdrop/Backdrop.h"
#include "model/drawing/Layer.h"
#include "model/drawing/PrintPage.h"
#include "model/irons/PrickingIronJson.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TKV_Path;
class TShapeList;

using TBackdropList = std::vector<std::unique_ptr<TBackdrop>>;

// What a project file holds of the drawing, as it stood when taken: the layers, the print pages
// and the recorded (unchanging) copies of the shapes to write, shared with the drawing and its
// undo snapshots; the records of the irons that the shapes' holes name, and copies of the
// tracing backdrops (their images shared). Taking it costs a pointer per shape; later changes of
// the drawing, the irons or the backdrops leave it as it is, so that the file can be written from
// it on another thread while the user goes on drawing.
struct TProjectSnapshot {
    std::vector<TLayer> Layers;
    std::vector<std::shared_ptr<const TKV_Path>> Shapes;
    // By the address of the live iron, which the writer compares but never reads.
    std::unordered_map<const TPrickingIron*, TIronRef> Irons;
    std::vector<TBackdrop> Backdrops;
    std::vector<TPrintPage> PrintPages;
    // When it was taken: the time stamp of a backdrop's stored image built from it.
    QDateTime TakenAt;
};

// The drawing and the backdrops as they are now, without the shapes for which `leaveOut` is true.
TProjectSnapshot projectSnapshot(const TShapeList& drawing, const TBackdropList& backdrops,
                                 const std::function<bool(const TKV_Path&)>& leaveOut = {});

// The bytes of a project file (.kvd): a UTF-8 byte-order mark, one line of JSON and CR LF,
// {"meta": {"file_type": "Tandrel", "version": "2.4.2"}, "layers": [...], "shapes": [...],
//  "backdrops": [...], "printareas": [...]}, members in that order.
//
// False with a reason when a backdrop's image cannot be encoded: the file would lose it.
// Backdrops are not const because their stored image is built on the first save and kept.
// Shapes for which `leaveOut` is true (a tool's temporary marks) are not written.
bool projectFileBytes(const TShapeList& drawing, TBackdropList& backdrops, QByteArray& bytes,
                      QString* error, const std::function<bool(const TKV_Path&)>& leaveOut = {});
// The same bytes, written from a snapshot; reads nothing but the snapshot, so it may run on any
// thread. The snapshot's backdrops keep the stored images built for it.
bool projectFileBytes(TProjectSnapshot& snapshot, QByteArray& bytes, QString* error);
// Hands the stored images that writing the snapshot built to the backdrops that still show the
// same images, so that later saves need not build them again.
void keepStoredImages(const TProjectSnapshot& snapshot, TBackdropList& backdrops);
