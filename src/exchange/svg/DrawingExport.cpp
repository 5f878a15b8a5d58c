#include "exchange/svg/DrawingExport.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewBoundary.h"
#include "exchange/svg/DxfDocument.h"
#include "exchange/svg/ExportSelection.h"
#include "exchange/svg/SvgDocument.h"
#include "model/export/ShapeDxf.h"
#include "model/export/ShapeSvg.h"
#include "model/geometry/Geometry.h"
#include "model/paths/ChainSearch.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <unordered_set>

namespace {

const QString kDxfLayer = QStringLiteral("Layer 1");

// Gives a stitching hole the canvas's hole colour while it is written, and its own colour back
// however the writing ends.
class THoleColourForExport {
  public:
    THoleColourForExport(TKV_Path& shape, TAlphaColor holeColour)
        : FShape(shape), FOwnColour(shape.Color()), FSwapped(shape.is(TShapeKind::Hole))
    {
        if (FSwapped)
            FShape.setColor(holeColour);
    }
    ~THoleColourForExport()
    {
        if (FSwapped)
            FShape.setColor(FOwnColour);
    }
    THoleColourForExport(const THoleColourForExport&) = delete;
    THoleColourForExport& operator=(const THoleColourForExport&) = delete;

  private:
    TKV_Path& FShape;
    TAlphaColor FOwnColour;
    bool FSwapped;
};

// Whether a piece may continue the path from the end before it without a move of its own: ends
// less than half a thousandth of a millimetre apart are one point to the file's three decimals.
bool endsMeet(const TPointF& end, const TPointF& start)
{
    return pointDistance(end, start) < 0.0005;
}

// Whether the export leaves the shape out although it is a candidate.
bool isLeftOut(const TKV_Path& shape, const TExportChoices& choices)
{
    if (shape.is(TShapeKind::Other))
        return !choices.withTemplates;
    if (shape.is(TShapeKind::Text) || shape.IsDimensionLine())
        return !choices.withTextShapes;
    return false;
}

class TExportWriter {
  public:
    TExportWriter(TEditor& editor, const TExportChoices& choices, TExportFormat format)
        : FChoices(choices), FIsSVG(format == TExportFormat::SVG),
          FHoleColour(editor.Display().BackgroundColors().Color_StitchingHole),
          FGroup{QStringLiteral("g"), {}, {}}
    {
    }

    void writeBucket(const std::vector<TKV_Path*>& bucket);
    int count() const { return FCount; }
    QByteArray fileBytes(const TRectF& box);

  private:
    void writeSingle(TKV_Path& shape);
    void writeDxfPiece(TKV_Path& shape);
    void endChain(const TKV_Path& last);
    void noteStroke(const TKV_Path& shape)
    {
        FWidestStroke = std::max(FWidestStroke, double(shape.Thickness()) * 0.1);
    }
    float dotRadius() const { return FChoices.dotDiameter / 2; }

    const TExportChoices& FChoices;
    bool FIsSVG;
    TAlphaColor FHoleColour;
    TExportElement FGroup;
    TDxfGroups FDxf;
    QString FChainText;
    int FCount = 0;
    double FWidestStroke = 0;
};

void TExportWriter::writeBucket(const std::vector<TKV_Path*>& bucket)
{
    TChainSearch search(bucket);
    std::unordered_set<const TKV_Path*> taken;
    size_t first = 0; // bucket[first] is the first shape not yet taken, when any is left
    const auto take = [&](TKV_Path* shape) {
        taken.insert(shape);
        search.take(shape);
        while (first < bucket.size() && taken.count(bucket[first]))
            ++first;
    };
    TKV_Path* prev = nullptr;
    TKV_Path* next = nullptr;
    while (first < bucket.size()) {
        TKV_Path* cur = next;
        if (!cur) {
            cur = bucket[first];
            if (isLeftOut(*cur, FChoices)) {
                take(cur);
                continue;
            }
            cur = search.findChainStart(cur);
        }
        next = search.findNextInChain(cur);
        if (!prev && !next) { // a piece alone, or no piece of a chain at all
            writeSingle(*cur);
        } else {
            // A piece whose start lies off the end before it (joined within the gap) begins a
            // subpath of its own, so that it is written where it was drawn.
            const bool continues = prev && endsMeet(prev->EndPt(), cur->StartPt());
            if (const std::optional<QString> text = ToSVG_path(*cur, continues)) {
                FChainText += *text;
                ++FCount;
                noteStroke(*cur);
            }
            if (!FIsSVG)
                writeDxfPiece(*cur);
            prev = cur;
            if (!next) {
                endChain(*cur);
                prev = nullptr;
            }
        }
        take(cur);
    }
}

void TExportWriter::writeSingle(TKV_Path& shape)
{
    const THoleColourForExport colour(shape, FHoleColour);
    const bool written = FIsSVG ? addToSVG(shape, FGroup, FChoices.holesAsDots, dotRadius())
                                : addToDXF(shape, FDxf, FChoices.holesAsDots, dotRadius(),
                                           kDxfLayer, FChoices.dxfInvertY);
    if (written) {
        ++FCount;
        noteStroke(shape);
    }
}

void TExportWriter::writeDxfPiece(TKV_Path& shape)
{
    const THoleColourForExport colour(shape, FHoleColour);
    addToDXF(shape, FDxf, FChoices.holesAsDots, dotRadius(), kDxfLayer, FChoices.dxfInvertY);
}

// The chain's "path" takes the pen of its last piece; a translucent colour loses its alpha.
void TExportWriter::endChain(const TKV_Path& last)
{
    if (FIsSVG && !FChainText.isEmpty()) {
        TExportElement& path = FGroup.addChild(QStringLiteral("path"));
        path.setAttribute(QStringLiteral("d"), FChainText);
        path.setAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        setDashArrayForSVG(last, path);
        path.setAttribute(QStringLiteral("stroke"), u'#' + alphacolor::hexDigits(last.Color(), 6));
        path.setAttribute(QStringLiteral("stroke-width"),
                          numbertext::fixed(double(last.Thickness()) * 0.1, 3));
    }
    FChainText.clear();
}

QByteArray TExportWriter::fileBytes(const TRectF& box)
{
    if (!FIsSVG) {
        TDxfGroups file;
        writeDXFHeader(file);
        file.insert(file.end(), FDxf.begin(), FDxf.end());
        writeDXFFooter(file);
        return dxfFileBytes(file);
    }
    TExportElement root = makeSVGRoot(widenedExportRect(box, FWidestStroke));
    exportGroupOf(root) = std::move(FGroup);
    return svgDocumentBytes(root);
}

} // namespace

TExportResult exportSVGOrDXF(TEditor& editor, const TExportChoices& choices, TExportFormat format)
{
    TDocumentEdit marks(editor.Document());
    const std::vector<TKV_Path*> candidates = chooseExportCandidates(editor, marks, choices);
    const TRectF box = getBoundaryOfShapes(candidates);
    TExportWriter writer(editor, choices, format);
    for (const std::vector<TKV_Path*>& bucket : exportBuckets(editor, candidates))
        writer.writeBucket(bucket);
    TExportResult result;
    result.count = writer.count();
    if (result.count > 0)
        result.bytes = writer.fileBytes(box);
    return result;
}
