#pragma once

#include "model/backdrop/Backdrop.h"
#include "model/drawing/Layer.h"
#include "model/drawing/PrintPage.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TKV_Path;
class TShapeList;

using TBackdropList = std::vector<std::unique_ptr<TBackdrop>>;

// What a project file holds of the drawing, as it stood when taken: the layers, the print pages
// and the recorded (unchanging) copies of the shapes to write, shared with the drawing and its
// undo snapshots. Taking it costs a pointer per shape; later changes of the drawing leave it as
// it is, so the file can be written from it while the user goes on drawing.
struct TProjectSnapshot {
    std::vector<TLayer> Layers;
    std::vector<std::shared_ptr<const TKV_Path>> Shapes;
    std::vector<TPrintPage> PrintPages;
};

// The drawing as it is now, without the shapes for which `leaveOut` is true.
TProjectSnapshot projectSnapshot(const TShapeList& drawing,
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
// The same bytes, written from a snapshot.
bool projectFileBytes(const TProjectSnapshot& snapshot, TBackdropList& backdrops, QByteArray& bytes,
                      QString* error);
