#include "exchange/project/ProjectReader.h"

#include "model/backdrop/Backdrop.h"
#include "model/json/JsonValues.h"
#include "model/shape/KV_Path.h"
#include "platform/FileNames.h"
#include "platform/JsonRead.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <thread>
#include <unordered_set>

namespace {

std::optional<TLayer> readLayer(const QJsonObject& jo, bool& hasIndependence, QString& reason)
{
    const std::optional<int> id = readInt(jo.value(QLatin1String("id")));
    const QJsonValue name = jo.value(QLatin1String("nam"));
    const std::optional<bool> visible = readBool(jo.value(QLatin1String("chk")));
    if (!id || *id < 0 || !name.isString() || !visible) {
        reason = QStringLiteral("\"id\", \"nam\" or \"chk\" is missing or unreadable.");
        return std::nullopt;
    }
    TLayer layer;
    layer.ID = *id;
    layer.Name = name.toString();
    layer.Visible = *visible;
    const QJsonValue indp = jo.value(QLatin1String("indp"));
    hasIndependence = !indp.isUndefined();
    if (hasIndependence) {
        const std::optional<bool> independent = readBool(indp);
        if (!independent) {
            reason = QStringLiteral("\"indp\" is not a Boolean.");
            return std::nullopt;
        }
        layer.Independent = *independent;
    }
    return layer;
}

void readLayers(const QJsonValue& value, TProjectContents& contents)
{
    std::unordered_set<int> seen;
    const QJsonArray layers = value.toArray();
    for (qsizetype i = 0; i < layers.size(); ++i) {
        QString reason = QStringLiteral("not an object.");
        bool hasIndependence = false;
        std::optional<TLayer> layer;
        if (layers.at(i).isObject())
            layer = readLayer(layers.at(i).toObject(), hasIndependence, reason);
        if (layer && !seen.insert(layer->ID).second) {
            reason = QStringLiteral("its id %1 was used by an earlier layer.").arg(layer->ID);
            layer.reset();
        }
        if (!layer) {
            contents.LeftOut << leftOutLine("Layer", i, reason);
            continue;
        }
        contents.Layers.push_back(*layer);
        contents.HasIndependence.push_back(hasIndependence);
    }
}

// The share of the reading that parsing the text takes; reading the shape records takes the rest.
constexpr double kParsedPart = 0.4;
constexpr size_t kShapesBetweenReports = 1024;
// Fewer records than this a thread are read on this thread alone.
constexpr size_t kShapesPerThread = 4096;
constexpr unsigned kMostThreads = 8;

// The shapes of a run of records in file order, and the lines of those left out.
struct TShapeRun {
    std::vector<TProjectShapeRecord> Shapes;
    QStringList LeftOut;
    // A record is not JSON: the file is none.
    bool NotJson = false;
    std::exception_ptr Failure;
};

// Whether the text of an array or object passed over by the file's parse is JSON.
std::optional<TJsonTree> parseOnItsOwn(QByteArrayView text)
{
    return TJsonTree::parse(QByteArray::fromRawData(text.data(), text.size()), nullptr);
}

void readShapeRun(const std::vector<TJsonNode>& records, size_t begin, size_t end,
                  const TDrawPen& pen, TShapeRun& run, std::atomic<size_t>& done)
{
    try {
        for (size_t i = begin; i < end; ++i) {
            if ((i - begin) % kShapesBetweenReports == kShapesBetweenReports - 1)
                done += kShapesBetweenReports;
            if (!records[i].isObject()) {
                run.LeftOut << leftOutLine("Shape", qsizetype(i), QStringLiteral("not an object."));
                continue;
            }
            // The file's parse passed over the records; each is parsed (and checked) here, on the
            // thread that reads it.
            const std::optional<TJsonTree> tree = parseOnItsOwn(records[i].sourceBytes());
            if (!tree) {
                run.NotJson = true;
                return;
            }
            TProjectShapeRecord record;
            record.Position = qsizetype(i);
            record.Shape = std::make_unique<TKV_Path>(-1, pen.Color, pen.Thickness, pen.Dash, -1);
            QString reason;
            if (!record.Shape->loadJson(tree->root(), record.Iron, &reason)) {
                run.LeftOut << leftOutLine("Shape", qsizetype(i), reason);
                continue;
            }
            // The outline's segments and box, which the crossing search, View All and the first
            // paint need of every shape, are worked out here, beside the other runs.
            record.Shape->pathSegments();
            record.Shape->boundary();
            run.Shapes.push_back(std::move(record));
        }
    } catch (...) {
        run.Failure = std::current_exception();
    }
}

// The records of a large file are read on several threads, each a run of them in file order;
// the runs are put together in that order, so the result is the one a single pass gives. A
// shape that is read belongs to no drawing yet and shares nothing with the others. False when a
// record is not JSON.
bool readShapes(const TJsonNode& array, const TDrawPen& pen, TProjectContents& contents,
                const std::function<void(double)>& progress)
{
    const std::vector<TJsonNode> records = array.elements();
    const size_t count = records.size();
    const size_t threads = std::clamp<size_t>(
        std::min<size_t>(std::thread::hardware_concurrency(), kMostThreads), 1,
        std::max<size_t>(count / kShapesPerThread, 1));
    std::vector<TShapeRun> runs(threads);
    std::atomic<size_t> done{0};
    const auto runBounds = [&](size_t r) {
        return std::pair(count * r / threads, count * (r + 1) / threads);
    };
    {
        std::vector<std::jthread> helpers;
        for (size_t r = 1; r < threads; ++r) {
            helpers.emplace_back([&, r] {
                const auto [begin, end] = runBounds(r);
                readShapeRun(records, begin, end, pen, runs[r], done);
            });
        }
        // This thread reads the first run in steps, telling the progress of all in between.
        const auto [begin, end] = runBounds(0);
        for (size_t step = begin; step < end; step += kShapesBetweenReports) {
            if (progress)
                progress(kParsedPart + (1 - kParsedPart) * double(done) / double(count));
            readShapeRun(records, step, std::min(step + kShapesBetweenReports, end), pen, runs[0],
                         done);
            if (runs[0].Failure)
                std::rethrow_exception(runs[0].Failure);
            if (runs[0].NotJson)
                break;
        }
    }
    size_t read = 0;
    for (const TShapeRun& run : runs) {
        if (run.Failure)
            std::rethrow_exception(run.Failure);
        if (run.NotJson)
            return false;
        read += run.Shapes.size();
    }
    contents.Shapes.reserve(read);
    for (TShapeRun& run : runs) {
        std::move(run.Shapes.begin(), run.Shapes.end(), std::back_inserter(contents.Shapes));
        contents.LeftOut << run.LeftOut;
    }
    return true;
}

void readBackdrops(const QJsonValue& value, TProjectContents& contents)
{
    const QJsonArray backdrops = value.toArray();
    for (qsizetype i = 0; i < backdrops.size(); ++i) {
        const QJsonObject jo = backdrops.at(i).toObject();
        const QJsonValue fullPath = jo.value(QLatin1String("fullpath"));
        if (!backdrops.at(i).isObject() || !fullPath.isString()) {
            contents.LeftOut << leftOutLine("Tracing image", i, QStringLiteral("no \"fullpath\"."));
            continue;
        }
        auto backdrop = std::make_unique<TBackdrop>();
        backdrop->setFullPath(fileNameOfPath(fullPath.toString()));
        QString reason;
        // A record that only names its image file is checked here and placed once the file is
        // read.
        if (!backdrop->loadJson(jo, &reason)) {
            contents.LeftOut << leftOutLine("Tracing image", i, reason);
            continue;
        }
        TProjectBackdropRecord record;
        if (jo.contains(QLatin1String("zipbmp"))) {
            record.Embedded = std::move(backdrop);
        } else {
            record.FilePath = fullPath.toString();
            record.Record = jo;
        }
        contents.Backdrops.push_back(std::move(record));
    }
}

std::optional<TPrintPage> readPrintPage(const QJsonObject& jo)
{
    const std::optional<TPointF> offset = jsonToPointF(jo.value(QLatin1String("offset")));
    const std::optional<bool> target = readBool(jo.value(QLatin1String("target")));
    const std::optional<int> scalePos = readInt(jo.value(QLatin1String("scalepos")));
    if (!offset || !target || !scalePos)
        return std::nullopt;
    TPrintPage page;
    page.Offset = *offset;
    page.Target = *target;
    page.ScalePos = std::clamp(*scalePos, 0, 4);
    return page;
}

void readPrintPages(const QJsonValue& value, TProjectContents& contents)
{
    contents.HasPrintPages = true;
    const QJsonArray pages = value.toArray();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const std::optional<TPrintPage> page = readPrintPage(pages.at(i).toObject());
        if (!page) {
            contents.LeftOut << leftOutLine(
                "Print page", i,
                QStringLiteral("\"offset\", \"target\" or \"scalepos\" is missing or unreadable."));
            continue;
        }
        contents.PrintPages.push_back(*page);
    }
}

// The few records other than shapes are read by the readers that parts and the clipboard share,
// from the text of their array.
std::optional<QJsonValue> qtArrayOf(const TJsonNode& array)
{
    const QJsonDocument doc = QJsonDocument::fromJson(array.sourceBytes().toByteArray());
    if (!doc.isArray())
        return std::nullopt;
    return QJsonValue(doc.array());
}

} // namespace

QString leftOutLine(const char* kind, qsizetype position, const QString& reason)
{
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(kind)).arg(position + 1).arg(reason);
}

TProjectReadResult readProjectFile(const QByteArray& bytes, const TDrawPen& pen,
                                   TProjectContents& contents,
                                   const std::function<void(double)>& progress)
{
    // The members of the top object and the elements of its lists.
    constexpr int kRecordDepth = 2;
    const std::optional<TJsonTree> tree = TJsonTree::parse(bytes, nullptr, kRecordDepth);
    if (!tree || !tree->root().isObject())
        return TProjectReadResult::NotProject;
    if (progress)
        progress(kParsedPart);
    const TJsonNode top = tree->root();
    const TJsonNode layers = top.value(QLatin1String("layers"));
    const TJsonNode shapes = top.value(QLatin1String("shapes"));
    const TJsonNode meta = top.value(QLatin1String("meta"));
    const TJsonNode backdrops = top.value(QLatin1String("backdrops"));
    const TJsonNode pages = top.value(QLatin1String("printareas"));
    // Other files of the program (a catalog, the iron library) are objects with a "meta" too,
    // which names another file type.
    if (meta.isUndefined() && layers.isUndefined() && shapes.isUndefined())
        return TProjectReadResult::NotProject;
    // The parse passed over what its lists and the meta hold: the shape records are parsed as
    // they are read and the other lists below, the rest here. A file any of which is not JSON
    // is no project.
    const auto within = [](QByteArrayView text, const TJsonNode& list) {
        const QByteArrayView bytes = list.isArray() ? list.sourceBytes() : QByteArrayView();
        return !bytes.isEmpty() && text.data() > bytes.data() &&
               text.data() < bytes.data() + bytes.size();
    };
    for (const TJsonNode& passed : tree->passedOver()) {
        const QByteArrayView text = passed.sourceBytes();
        const bool readElsewhere = (passed.isObject() && within(text, shapes)) ||
                                   within(text, layers) || within(text, backdrops) ||
                                   within(text, pages);
        if (!readElsewhere && !parseOnItsOwn(text))
            return TProjectReadResult::NotProject;
    }
    const TJsonNode fileType = meta.value(QLatin1String("file_type"));
    if (fileType.isString() && fileType.toString() != QLatin1String("Tandrel"))
        return TProjectReadResult::NotProject;
    // The few lists other than shapes are read whole by the readers that parts and the
    // clipboard share; a list that is not JSON makes the file no project.
    const auto qtList = [](const TJsonNode& list) {
        return list.isArray() ? qtArrayOf(list) : std::optional<QJsonValue>(QJsonArray());
    };
    const std::optional<QJsonValue> layerList = qtList(layers);
    const std::optional<QJsonValue> backdropList = qtList(backdrops);
    const std::optional<QJsonValue> pageList = qtList(pages);
    if (!layerList || !backdropList || !pageList)
        return TProjectReadResult::NotProject;

    if (layers.isArray())
        readLayers(*layerList, contents);
    if (shapes.isArray() && !readShapes(shapes, pen, contents, progress))
        return TProjectReadResult::NotProject;
    if (backdrops.isArray())
        readBackdrops(*backdropList, contents);
    if (pages.isArray())
        readPrintPages(*pageList, contents);
    return TProjectReadResult::Read;
}
