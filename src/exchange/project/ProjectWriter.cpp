#include "exchange/project/ProjectWriter.h"

#include "model/backdrop/Backdrop.h"
#include "model/drawing/ShapeList.h"
#include "model/json/JsonValues.h"
#include "platform/JsonWriter.h"
#include "platform/Version.h"

namespace {

void writeLayers(TJsonWriter& out, const std::vector<TLayer>& layers)
{
    out.key(u"layers");
    out.beginArray();
    for (const TLayer& layer : layers) {
        out.beginObject();
        out.key(u"id");
        out.integer(layer.ID);
        out.key(u"chk");
        out.string(layer.Visible ? u"-1" : u"0");
        out.key(u"nam");
        out.string(layer.Name);
        out.key(u"indp");
        out.string(layer.Independent ? u"-1" : u"0");
        out.endObject();
    }
    out.endArray();
}

// Shapes is a range of pointers to shapes (plain or shared).
template <typename Shapes>
void writeShapes(TJsonWriter& out, const Shapes& shapes,
                 const std::function<bool(const TKV_Path&)>& leaveOut)
{
    out.key(u"shapes");
    out.beginArray();
    for (const auto& shape : shapes) {
        if (!leaveOut || !leaveOut(*shape))
            shape->toJson(out);
    }
    out.endArray();
}

bool writeBackdrops(TJsonWriter& out, TBackdropList& backdrops, QString* error)
{
    out.key(u"backdrops");
    out.beginArray();
    for (const auto& backdrop : backdrops) {
        QString reason;
        if (!backdrop->ToJson(out, &reason)) {
            if (error)
                *error = QStringLiteral("The tracing image %1 could not be stored: %2")
                             .arg(backdrop->FullPath(), reason);
            return false;
        }
    }
    out.endArray();
    return true;
}

void writePrintPages(TJsonWriter& out, const std::vector<TPrintPage>& pages)
{
    out.key(u"printareas");
    out.beginArray();
    for (const TPrintPage& page : pages) {
        out.beginObject();
        out.key(u"offset");
        pointFToJson(out, page.Offset);
        out.key(u"target");
        out.boolean(page.Target);
        out.key(u"scalepos");
        out.integer(page.ScalePos);
        out.endObject();
    }
    out.endArray();
}

template <typename Shapes>
bool writeProjectFile(const std::vector<TLayer>& layers, const Shapes& shapes,
                      const std::vector<TPrintPage>& pages, TBackdropList& backdrops,
                      QByteArray& bytes, QString* error,
                      const std::function<bool(const TKV_Path&)>& leaveOut)
{
    TJsonWriter out;
    out.beginObject();
    writeFileMeta(out, u"Tandrel", QString::fromLatin1(kAppVersion));
    writeLayers(out, layers);
    writeShapes(out, shapes, leaveOut);
    if (!writeBackdrops(out, backdrops, error))
        return false;
    writePrintPages(out, pages);
    out.endObject();
    bytes = out.finish(true);
    return true;
}

} // namespace

TProjectSnapshot projectSnapshot(const TShapeList& drawing,
                                 const std::function<bool(const TKV_Path&)>& leaveOut)
{
    TProjectSnapshot snapshot;
    snapshot.Layers = drawing.Layers();
    snapshot.PrintPages = drawing.PrintPages();
    snapshot.Shapes.reserve(std::size_t(drawing.Count()));
    for (int i = 0; i < drawing.Count(); ++i) {
        if (!leaveOut || !leaveOut(*drawing.at(i)))
            snapshot.Shapes.push_back(drawing.recordedCopy(i));
    }
    return snapshot;
}

bool projectFileBytes(const TShapeList& drawing, TBackdropList& backdrops, QByteArray& bytes,
                      QString* error, const std::function<bool(const TKV_Path&)>& leaveOut)
{
    return writeProjectFile(drawing.Layers(), drawing.shapes(), drawing.PrintPages(), backdrops,
                            bytes, error, leaveOut);
}

bool projectFileBytes(const TProjectSnapshot& snapshot, TBackdropList& backdrops, QByteArray& bytes,
                      QString* error)
{
    return writeProjectFile(snapshot.Layers, snapshot.Shapes, snapshot.PrintPages, backdrops,
                            bytes, error, {});
}
