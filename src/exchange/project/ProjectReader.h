#pragma once

#include "editor/pallets/PalletList.h"
#include "exchange/project/ProjectWriter.h"
#include "model/drawing/Layer.h"
#include "model/drawing/PrintPage.h"
#include "model/irons/PrickingIronJson.h"
#include "model/shape/KV_Path.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One shape as read, with the iron its record names (looked up in the library by the loader).
struct TProjectShapeRecord {
    std::unique_ptr<TKV_Path> Shape;
    std::optional<TIronRef> Iron;
    // Where the record stands in the file's list of shapes, from 0.
    qsizetype Position = 0;
};

// A backdrop record as read: the backdrop with its embedded image, or the path of the image file
// that the record only names, with the record that places it once the file is read.
struct TProjectBackdropRecord {
    std::unique_ptr<TBackdrop> Embedded;
    QString FilePath;
    QJsonObject Record;
};

// What a project file holds, record by record, before the loader repairs and installs it.
struct TProjectContents {
    std::vector<TLayer> Layers;
    // Whether a record gave the layer's independence ("indp"), by position in Layers.
    std::vector<bool> HasIndependence;
    std::vector<TProjectShapeRecord> Shapes;
    // The backdrop records in file order. Those whose image the file embeds are ready to show
    // (their path is the file name only); the others name an image file.
    std::vector<TProjectBackdropRecord> Backdrops;
    // Whether the file has a "printareas" array, and its pages.
    bool HasPrintPages = false;
    std::vector<TPrintPage> PrintPages;
    // One line per record that was left out because it was damaged or cannot be loaded yet.
    QStringList LeftOut;
};

// A line of LeftOut: "<kind> <position + 1>: <reason>".
QString leftOutLine(const char* kind, qsizetype position, const QString& reason);

enum class TProjectReadResult {
    Read,
    // Not JSON, not an object, or an object with none of "meta", "layers" and "shapes".
    NotProject,
};

// Reads the bytes of a project file (a UTF-8 byte-order mark is dropped). New shapes start with
// the given pen, palette index -1 and id -1 before their record fills them. Every damaged record
// (a shape, layer, print page or backdrop whose reading fails, an element that is no object, a
// layer id that came before) is left out and named in LeftOut, and the rest is read. A print
// page's scale position is clamped to 0..4. `progress`, when given, hears now and then which part
// of the reading is done, from 0 to 1.
TProjectReadResult readProjectFile(const QByteArray& bytes, const TDrawPen& pen,
                                   TProjectContents& contents,
                                   const std::function<void(double)>& progress = {});
