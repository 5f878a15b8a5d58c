#include "exchange/archives/BuiltInData.h"

#include "exchange/archives/EmbeddedArchives.h"
#include "exchange/archives/ZipBuilder.h"
#include "exchange/project/ProjectWriter.h"
#include "exchange/repository/PartFile.h"
#include "exchange/repository/RepositoryTree.h"
#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"
#include "model/irons/PrickingIron.h"
#include "model/paths/ShapesToPath.h"
#include "model/shape/KV_Path.h"
#include "platform/Guid.h"
#include "platform/JsonWriter.h"
#include "platform/NumberText.h"
#include "platform/Version.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The built-in files carry the version of the program that first shipped them, so that they
// stay the same bytes whatever version builds them.
const QString kBuiltInVersion = QStringLiteral("2.0.8");
constexpr float kBezierCircle = 0.5522847498f; // control distance of a quarter circle, per radius

std::unique_ptr<TKV_Path> builtInShape()
{
    return std::make_unique<TKV_Path>(0, 0xFF000000u, 0.25f, TStrokeDash::Solid, -1);
}

std::optional<float> tableNumber(const QString& text)
{
    const std::optional<double> value = numbertext::parse(text);
    if (!value || !(*value >= 0) || *value > 10000)
        return std::nullopt;
    return float(*value);
}

QStringList tableRows(const QString& text)
{
    QStringList rows;
    for (const QString& line : text.split(u'\n')) {
        const QString row = line.endsWith(u'\r') ? line.chopped(1) : line;
        if (!row.isEmpty() && !row.startsWith(u'#'))
            rows << row;
    }
    return rows;
}

// The outline of a row as closed figures, so that a placed copy can be filled: a rectangle
// (clockwise from the top-left corner, its corners quarter circles when rounded) or an ellipse,
// and for a ring its hole as a second figure, left open by the fill.
TPathData outlinePath(const TBuiltInPartRow& row)
{
    TPathData data;
    const float w = row.width;
    const float h = row.height;
    if (row.outline == QLatin1String("rect")) {
        const float r = std::min({row.cornerRadius, w / 2, h / 2});
        const float k = r * kBezierCircle;
        const TPointF corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        // Side i runs from corner i to corner i + 1; the corner arc follows it.
        const TPointF dirs[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        data.MoveTo(corners[0] + dirs[0] * r);
        for (int i = 0; i < 4; ++i) {
            const TPointF b = corners[(i + 1) % 4] - dirs[i] * r;
            if (r > 0) {
                const TPointF next = dirs[(i + 1) % 4];
                const TPointF end = corners[(i + 1) % 4] + next * r;
                data.LineTo(b);
                data.CurveTo(b + dirs[i] * k, end - next * k, end);
            } else if (i < 3) {
                data.LineTo(b); // the fourth side is the closing one
            }
        }
        data.ClosePath();
    } else {
        data.AddEllipse(TRectF(0, 0, w, h));
        data.ClosePath();
        if (row.outline == QLatin1String("ring") && row.holeDiameter > 0) {
            const float d = row.holeDiameter;
            data.AddEllipse(TRectF((w - d) / 2, (h - d) / 2, (w + d) / 2, (h + d) / 2));
            data.ClosePath();
        }
    }
    return data;
}

std::unique_ptr<TKV_Path> builtInPart(const TBuiltInPartRow& row)
{
    // Templates are drawn in their own colour: a grey that shows on the black and the white
    // canvas alike, with no palette entry of their own.
    auto part = templateFromPathText(outlinePath(row).Data(), [] {
        return std::make_unique<TKV_Path>(-1, 0xFF808080u, 0.5f, TStrokeDash::Solid, -1);
    });
    part->getBoundary(true);
    part->setGUID(*guidtext::parse(row.guid));
    part->setName(row.name);
    return part;
}

// The folder of the row as the repository holds it, with its parts and sub-folders in table order.
std::unique_ptr<TRepositoryTreeItem> folderItem(const TBuiltInTables& tables,
                                                const TBuiltInFolderRow& folder,
                                                const TRepositoryTreeItem::TParts& parts)
{
    auto item = std::make_unique<TRepositoryTreeItem>(&parts);
    item->FName = folder.name;
    item->FID = folder.id;
    item->FIsExpanded = folder.expanded;
    for (std::size_t i = 0; i < tables.parts.size(); ++i) {
        if (tables.parts[i].folderId == folder.id)
            item->FShapes.push_back(parts[i].get());
    }
    for (const TBuiltInFolderRow& sub : tables.folders) {
        if (sub.parentId == folder.id)
            item->FTreeItems.push_back(folderItem(tables, sub, parts));
    }
    return item;
}

QDateTime latestEntryTime(const TBuiltInTables& tables)
{
    QDateTime latest;
    for (const TBuiltInPartRow& part : tables.parts)
        latest = std::max(latest, part.entryTime);
    return latest;
}

} // namespace

std::optional<TBuiltInTables> readBuiltInTables(const QString& foldersText,
                                                const QString& partsText, QString* error)
{
    TBuiltInTables tables;
    const auto fail = [error](const QString& row) {
        if (error)
            *error = QStringLiteral("Row does not read: %1").arg(row);
        return std::nullopt;
    };
    for (const QString& row : tableRows(foldersText)) {
        const QStringList cells = row.split(u'\t');
        if (cells.size() != 4 || !guidtext::isValid(cells[0]))
            return fail(row);
        tables.folders.push_back({cells[0], cells[1] == QLatin1String("-") ? QString() : cells[1],
                                  cells[2], cells[3] == QLatin1String("1")});
    }
    for (const QString& row : tableRows(partsText)) {
        const QStringList cells = row.split(u'\t');
        if (cells.size() != 10 || !guidtext::isValid(cells[0]))
            return fail(row);
        TBuiltInPartRow part;
        part.guid = cells[0];
        part.folderId = cells[1];
        part.name = cells[2];
        part.outline = cells[3];
        const auto w = tableNumber(cells[4]);
        const auto h = tableNumber(cells[5]);
        const auto r = tableNumber(cells[6]);
        const auto hole = tableNumber(cells[7]);
        part.entryTime = QDateTime::fromString(cells[8], Qt::ISODate);
        part.source = cells[9];
        const bool known = part.outline == QLatin1String("rect") ||
                           part.outline == QLatin1String("ellipse") ||
                           part.outline == QLatin1String("ring");
        if (!w || !h || !r || !hole || !known || !part.entryTime.isValid() || *w <= 0 || *h <= 0)
            return fail(row);
        part.width = *w;
        part.height = *h;
        part.cornerRadius = *r;
        part.holeDiameter = *hole;
        tables.parts.push_back(part);
    }
    if (tables.folders.empty() || !tables.folders.front().parentId.isEmpty()) {
        if (error)
            *error = QStringLiteral("The folder table must start with the root folder.");
        return std::nullopt;
    }
    return tables;
}

std::optional<QByteArray> buildRepositoryArchive(const TBuiltInTables& tables, QString* error)
{
    const QDateTime stamp = latestEntryTime(tables);
    std::vector<TZipBuildEntry> entries;
    entries.push_back({QStringLiteral("repository/"), {}, stamp});
    QByteArray index;
    for (const TBuiltInPartRow& row : tables.parts)
        index += row.guid.toLatin1() + "\r\n";
    entries.push_back({QStringLiteral("repository/repository_index.txt"), index, stamp});
    TRepositoryTreeItem::TParts parts;
    for (const TBuiltInPartRow& row : tables.parts)
        parts.push_back(builtInPart(row));
    TJsonWriter tree;
    folderItem(tables, tables.folders.front(), parts)->toJson(tree);
    entries.push_back(
        {QStringLiteral("repository/repository_tree.json"), tree.finish(false), stamp});
    for (std::size_t i = 0; i < parts.size(); ++i) {
        entries.push_back({QStringLiteral("repository/") + partfile::fileNameOf(*parts[i]),
                           partfile::bytesOf(*parts[i], kBuiltInVersion),
                           tables.parts[i].entryTime});
    }
    return buildZipArchive(entries, error);
}

namespace {

struct TDemoTexts {
    QString cutLayer;
    QString stitchLayer;
    QString title;
    QString note;
    QString font;
};

TDemoTexts demoTexts(const QString& language)
{
    if (language == QLatin1String("ja"))
        return {QStringLiteral("裁断線"), QStringLiteral("縫い穴"), QStringLiteral("カードケース"),
                QStringLiteral("カード 85.6 × 54"), QStringLiteral("Noto Sans CJK JP")};
    return {QStringLiteral("Cut lines"), QStringLiteral("Stitching"), QStringLiteral("Card holder"),
            QStringLiteral("Card 85.6 x 54"), QStringLiteral("DejaVu Sans")};
}

void addRectangle(TShapeList& drawing, float x, float y, float w, float h, int layer)
{
    const TPointF corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (int i = 0; i < 4; ++i) {
        auto side = builtInShape();
        side->drawLinePath(corners[i], corners[(i + 1) % 4]);
        drawing.add(std::move(side), layer);
    }
}

// Holes along a stitch line of straight runs, each run a whole number of the iron's pitches
// long: one at every corner and end, the others a pitch apart between them.
void addStitchLine(TShapeList& drawing, TPrickingIron& iron, const std::vector<TPointF>& corners,
                   int layer)
{
    const auto addHole = [&](TPointF at, TPointF from, TPointF to) {
        const float angle = std::fabs(to.x - from.x) > std::fabs(to.y - from.y) ? 0.0f : 90.0f;
        auto hole = builtInShape();
        hole->createStichPath(at, false, &iron, angle, 0);
        drawing.add(std::move(hole), layer);
    };
    for (std::size_t run = 0; run + 1 < corners.size(); ++run) {
        const TPointF from = corners[run];
        const TPointF to = corners[run + 1];
        const int count = std::max(1, int(std::lround(distanceOf(from, to) / iron.Pitch())));
        const TPointF step = (to - from) * (1.0f / float(count));
        for (int i = 0; i < count; ++i)
            addHole(from + step * float(i), from, to);
        if (run + 2 == corners.size())
            addHole(to, from, to);
    }
}

} // namespace

QByteArray buildDemoProject(const TBuiltInTables& tables, const QString& language)
{
    const TDemoTexts texts = demoTexts(language);
    TShapeList drawing({}, language);
    drawing.setLayerName(0, texts.cutLayer);
    drawing.addLayer(1, texts.stitchLayer, true);

    // A card holder for one ID-1 card: a back panel 100 x 84 mm with a pocket over its lower
    // part, from the pocket's mouth at 36 mm down, sewn along three sides 4 mm in from the edges.
    // The card lies in the pocket 3.2 mm clear of the stitch line on three sides and stands
    // 13 mm out of the mouth, so that it can be taken out.
    constexpr float kWidth = 100;
    constexpr float kHeight = 84;
    constexpr float kMouth = 36;
    constexpr float kStitchInset = 4;
    constexpr float kCardClearance = 3.2f;
    addRectangle(drawing, 0, 0, kWidth, kHeight, 0);
    auto pocketTop = builtInShape();
    pocketTop->drawLinePath({0, kMouth}, {kWidth, kMouth});
    drawing.add(std::move(pocketTop), 0);
    TPrickingIron iron;
    iron.setBladeType(bladetype::French);
    iron.setPitch(4);
    const float seam = kHeight - kStitchInset;
    addStitchLine(drawing, iron,
                  {{kStitchInset, kMouth + kStitchInset},
                   {kStitchInset, seam},
                   {kWidth - kStitchInset, seam},
                   {kWidth - kStitchInset, kMouth + kStitchInset}},
                  1);

    auto title = builtInShape();
    title->drawTextPath(texts.title, {8, 8}, 8, 0, texts.font, 0, 1);
    drawing.add(std::move(title), 0);

    // The ID-1 card outline from the built-in parts, centred across the panel and clear of the
    // bottom seam, with its note on it.
    for (const TBuiltInPartRow& row : tables.parts) {
        if (!row.name.startsWith(QLatin1String("ID-1")))
            continue;
        auto card = builtInPart(row);
        const float left = (kWidth - row.width) / 2;
        const float top = seam - kCardClearance - row.height;
        card->editData().Translate(left, top);
        card->getBoundary(true);
        drawing.add(std::move(card), 1);
        auto note = builtInShape();
        note->drawTextPath(texts.note, {left + 4, top + 4}, 4, 0, texts.font, 0, 1);
        drawing.add(std::move(note), 1);
    }

    // Fixed ids and GUIDs, so that every build writes the same file: the GUIDs are name-based on
    // the language and the shape's place in the drawing.
    const QUuid space = *guidtext::parse(QStringLiteral("{6F1B2C1E-3A0D-4E55-9C2B-5B1D0A7E4C31}"));
    for (int i = 0; i < drawing.Count(); ++i) {
        TKV_Path* shape = drawing.at(i);
        drawing.updateShapeId(shape, i);
        shape->setGUID(QUuid::createUuidV5(space, QStringLiteral("%1/%2").arg(language).arg(i)));
    }
    TBackdropList backdrops;
    QByteArray bytes;
    projectFileBytes(drawing, backdrops, bytes, nullptr);
    // The version text of the program that first shipped the demo, whatever version builds it.
    const QByteArray current = QByteArray("\"version\":\"") + kAppVersion + "\"";
    const qsizetype at = bytes.indexOf(current);
    if (at >= 0)
        bytes.replace(at, current.size(), "\"version\":\"" + kBuiltInVersion.toLatin1() + "\"");
    return bytes;
}

std::optional<QByteArray> buildDemoArchive(const TBuiltInTables& tables, QString* error)
{
    const QDateTime stamp = latestEntryTime(tables);
    std::vector<TZipBuildEntry> entries;
    entries.push_back({QStringLiteral("demo/"), {}, stamp});
    entries.push_back({QStringLiteral("demo/") + QLatin1String(embeddedarchives::kDemoEnglish),
                       buildDemoProject(tables, QStringLiteral("en")), stamp});
    entries.push_back({QStringLiteral("demo/") + QLatin1String(embeddedarchives::kDemoJapanese),
                       buildDemoProject(tables, QStringLiteral("ja")), stamp});
    return buildZipArchive(entries, error);
}
