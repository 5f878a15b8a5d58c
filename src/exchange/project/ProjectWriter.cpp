/*
 * Turns a drawing and its tracing backdrops into the bytes of a project file, either straight from
 * the live objects or from a snapshot taken beforehand. Both routes end in one template that fixes
 * the order of the members and takes the writers of shapes and backdrops as callables, so the
 * layout is the same for both. On the snapshot route the snapshot is taken first, written next,
 * possibly on another thread, and its stored images are handed back to the live backdrops last.
 */
#include "exchange/project/ProjectWriter.h"

#include "model/backdrop/Backdrop.h"
#include "model/drawing/ShapeList.h"
#include "model/json/JsonValues.h"
#include "model/shape/KV_Path.h"
#include "platform/Clock.h"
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
        // Layer flags are the strings "-1" and "0", whereas a print page's target is a JSON
        // Boolean; the project reader takes both through readBool.
        out.string(layer.Visible ? u"-1" : u"0");
        out.key(u"nam");
        out.string(layer.Name);
        // Written also when false, because the reader notes whether the key is present apart from
        // its value.
        out.key(u"indp");
        out.string(layer.Independent ? u"-1" : u"0");
        out.endObject();
    }
    out.endArray();
}

void writeShapes(TJsonWriter& out, const TConstShapeRange& shapes,
                 const std::function<bool(const TKV_Path&)>& leaveOut)
{
    out.key(u"shapes");
    out.beginArray();
    for (const TKV_Path* shape : shapes) {
        // An empty `leaveOut` has to be tested first, since calling an empty std::function throws;
        // without one every shape is written.
        if (!leaveOut || !leaveOut(*shape))
            shape->toJson(out);
    }
    out.endArray();
}

// The shapes of a snapshot with the iron records taken with them: the live irons are not read.
void writeShapes(TJsonWriter& out, const TProjectSnapshot& snapshot)
{
    out.key(u"shapes");
    out.beginArray();
    for (const auto& shape : snapshot.Shapes) {
        // Stays null for a shape without an iron as well as for one whose iron has no record in
        // the snapshot.
        const TIronRef* iron = nullptr;
        if (const TPrickingIron* live = shape->PrickingIron()) {
            const auto found = snapshot.Irons.find(live);
            if (found != snapshot.Irons.end())
                iron = &found->second;
        }
        shape->toJson(out, iron);
    }
    out.endArray();
}

// The two overloads let writeBackdrops run over the live list of owning pointers and over the
// snapshot's list of values alike; a pointer in the live list must not be null.
TBackdrop& backdropOf(const std::unique_ptr<TBackdrop>& backdrop)
{
    return *backdrop;
}
TBackdrop& backdropOf(TBackdrop& backdrop)
{
    return backdrop;
}

// On failure the array and the object around it stay open, so the caller must abandon the writer.
template <typename Backdrops>
bool writeBackdrops(TJsonWriter& out, Backdrops& backdrops, QString* error)
{
    out.key(u"backdrops");
    out.beginArray();
    for (auto& entry : backdrops) {
        TBackdrop& backdrop = backdropOf(entry);
        QString reason;
        if (!backdrop.ToJson(out, &reason)) {
            if (error)
                *error = QStringLiteral("The tracing image %1 could not be stored: %2")
                             .arg(backdrop.FullPath(), reason);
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

// The file around its members; `writeShapes` and `writeBackdrops` write those two (the
// backdrops' one may fail).
template <typename ShapesWriter, typename BackdropsWriter>
bool writeProjectFile(const std::vector<TLayer>& layers, const ShapesWriter& writeShapeMember,
                      const BackdropsWriter& writeBackdropMember,
                      const std::vector<TPrintPage>& pages, QByteArray& bytes)
{
    TJsonWriter out;
    out.beginObject();
    writeFileMeta(out, u"Tandrel", QString::fromLatin1(kAppVersion));
    writeLayers(out, layers);
    writeShapeMember(out);
    // `bytes` is assigned only after the last member, so a failure here leaves the caller's old
    // content untouched and the half-written text goes with the local writer.
    if (!writeBackdropMember(out))
        return false;
    writePrintPages(out, pages);
    out.endObject();
    bytes = out.finish(true);
    return true;
}

} // namespace

TProjectSnapshot projectSnapshot(const TShapeList& drawing, const TBackdropList& backdrops,
                                 const std::function<bool(const TKV_Path&)>& leaveOut)
{
    TProjectSnapshot snapshot;
    snapshot.Layers = drawing.Layers();
    snapshot.PrintPages = drawing.PrintPages();
    snapshot.Shapes.reserve(std::size_t(drawing.Count()));
    const TPrickingIron* lastIron = nullptr;
    for (int i = 0; i < drawing.Count(); ++i) {
        const TKV_Path& shape = *drawing.at(i);
        if (leaveOut && leaveOut(shape))
            continue;
        // The index is that of the drawing: once a shape has been left out, positions in the
        // snapshot lag behind it.
        snapshot.Shapes.push_back(drawing.recordedCopy(i));
        // Runs of holes share their iron: look each up once per run.
        const TPrickingIron* iron = shape.PrickingIron();
        // Comparing with the previous shape's iron saves the map lookup within a run, and the map
        // catches an iron that returns later. For irons A, A, B, A the second is skipped by the
        // comparison and the fourth by the count, so ironRefOf runs twice.
        if (iron && iron != lastIron && !snapshot.Irons.count(iron))
            snapshot.Irons.emplace(iron, ironRefOf(*iron));
        lastIron = iron;
    }
    snapshot.Backdrops.reserve(backdrops.size());
    for (const auto& backdrop : backdrops)
        snapshot.Backdrops.push_back(*backdrop);
    snapshot.TakenAt = TClock::now();
    return snapshot;
}

// Reads the live drawing throughout, so nothing may change it until this returns. An image that
// cannot be stored is met after the layers and shapes have been written, unlike in the snapshot
// overload.
bool projectFileBytes(const TShapeList& drawing, TBackdropList& backdrops, QByteArray& bytes,
                      QString* error, const std::function<bool(const TKV_Path&)>& leaveOut)
{
    return writeProjectFile(
        drawing.Layers(), [&](TJsonWriter& out) { writeShapes(out, drawing.shapes(), leaveOut); },
        [&](TJsonWriter& out) { return writeBackdrops(out, backdrops, error); },
        drawing.PrintPages(), bytes);
}

bool projectFileBytes(TProjectSnapshot& snapshot, QByteArray& bytes, QString* error)
{
    // Stored images are built with the snapshot's time: the program's clock is not read here.
    for (TBackdrop& backdrop : snapshot.Backdrops) {
        QString reason;
        // All images are converted before any text is written, so a failure costs no wasted
        // output. The result stays in the snapshot's own copies, where keepStoredImages finds it.
        if (!backdrop.convertBitmapToBase64Zip(snapshot.TakenAt, &reason)) {
            if (error)
                *error = QStringLiteral("The tracing image %1 could not be stored: %2")
                             .arg(backdrop.FullPath(), reason);
            return false;
        }
    }
    return writeProjectFile(
        snapshot.Layers, [&](TJsonWriter& out) { writeShapes(out, snapshot); },
        [&](TJsonWriter& out) { return writeBackdrops(out, snapshot.Backdrops, error); },
        snapshot.PrintPages, bytes);
}

// Call this once the writing of the snapshot has ended, as it reads the copies that the writing
// changes. Each live backdrop is offered every copy instead of the one at its index, because the
// list may have been reordered, grown or shrunk since the snapshot; takeStoredFormOf decides
// whether they match.
void keepStoredImages(const TProjectSnapshot& snapshot, TBackdropList& backdrops)
{
    for (const auto& live : backdrops) {
        for (const TBackdrop& copy : snapshot.Backdrops)
            live->takeStoredFormOf(copy);
    }
}
