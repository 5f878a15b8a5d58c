#pragma once

#include "model/backdrop/Backdrop.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TKV_Path;
class TShapeList;

using TBackdropList = std::vector<std::unique_ptr<TBackdrop>>;

// The bytes of a project file (.kvd): a UTF-8 byte-order mark, one line of JSON and CR LF,
// {"meta": {"file_type": "Tandrel", "version": "2.4.2"}, "layers": [...], "shapes": [...],
//  "backdrops": [...], "printareas": [...]}, members in that order.
//
// False with a reason when a backdrop's image cannot be encoded: the file would lose it.
// Backdrops are not const because their stored image is built on the first save and kept.
// Shapes for which `leaveOut` is true (a tool's temporary marks) are not written.
bool projectFileBytes(const TShapeList& drawing, TBackdropList& backdrops, QByteArray& bytes,
                      QString* error, const std::function<bool(const TKV_Path&)>& leaveOut = {});
