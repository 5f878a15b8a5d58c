#include "model/export/ShapeDxf.h"

#include "model/export/ExportNumbers.h"
#include "model/shape/KV_Path.h"

#include <cmath>
#include <iterator>

namespace {

// The flatness of the measuring routines: DXF gets the same straight pieces they measure.
constexpr float kSegmentFlatness = 0.25f;

// Writes entities on one layer, with y negated when the file's y axis points up.
class TDxfEntityWriter {
  public:
    TDxfEntityWriter(TDxfGroups& out, const QString& layer, bool flipY)
        : FOut(out), FLayer(layer), FYFactor(flipY ? -1.0 : 1.0)
    {
    }

    void line(const TPointF& from, const TPointF& to)
    {
        begin(QStringLiteral("LINE"));
        point(10, 20, from);
        point(11, 21, to);
    }

    void circle(const TPointF& center, double radius)
    {
        begin(QStringLiteral("CIRCLE"));
        point(10, 20, center);
        // A radius is a size: a negative one is written as its magnitude.
        FOut.push_back({40, FNumbers.mm(std::fabs(radius))});
    }

    bool allFinite() const { return FNumbers.allFinite(); }

  private:
    void begin(const QString& entity)
    {
        FOut.push_back({0, entity});
        FOut.push_back({8, FLayer});
    }

    void point(int xCode, int yCode, const TPointF& p)
    {
        FOut.push_back({xCode, FNumbers.mm(p.x)});
        FOut.push_back({yCode, FNumbers.mm(FYFactor * double(p.y))});
    }

    TDxfGroups& FOut;
    const QString& FLayer;
    double FYFactor;
    TExportNumbers FNumbers;
};

// One LINE per straight piece of the flattened outline. A close element closes its figure with
// a piece back to the figure's start, as the outline is drawn; pieces of length zero (the
// flattening starts every curve with one) would only leave stray points for a cutter.
void writeOutlineLines(TDxfEntityWriter& writer, const TPathData& outline)
{
    TPathData flat = outline;
    flat.Flatten(kSegmentFlatness);
    TPointF current;
    for (const TPathPoint& e : flat.elements()) {
        if (e.Kind != TPathPointKind::MoveTo && !e.Point.isExactly(current))
            writer.line(current, e.Point);
        current = e.Point; // a close element carries its figure's start
    }
}

} // namespace

bool addToDXF(const TKV_Path& shape, TDxfGroups& dxf, bool ConvertHolesToDots, float DotSize,
              const QString& LayerName, bool FlipYAxis)
{
    // Built apart first, so that a shape with a number that is not finite adds nothing.
    TDxfGroups entities;
    TDxfEntityWriter writer(entities, LayerName, FlipYAxis);
    switch (shape.Kind()) {
    case TShapeKind::Line:
        writer.line(shape.StartPt(), shape.EndPt());
        break;
    case TShapeKind::Dot:
        writer.circle(shape.storedCenter(), DotSize);
        break;
    case TShapeKind::Hole:
        if (ConvertHolesToDots)
            writer.circle(shape.storedCenter(), DotSize);
        else
            writeOutlineLines(writer, shape.Data());
        break;
    case TShapeKind::Ellipse:
        if (shape.Width() == shape.Height())
            writer.circle(shape.storedCenter(), double(shape.Width()) / 2);
        else
            writeOutlineLines(writer, shape.Data());
        break;
    case TShapeKind::Bezier:
    case TShapeKind::Arc:
    case TShapeKind::Other:
    case TShapeKind::Text:
        writeOutlineLines(writer, shape.Data());
        break;
    case TShapeKind::Unknown: // a type this program does not know adds nothing
        break;
    }
    if (entities.empty())
        return false;
    if (!writer.allFinite()) {
        reportNonFiniteExport(shape.ID(), "DXF");
        return false;
    }
    dxf.insert(dxf.end(), std::make_move_iterator(entities.begin()),
               std::make_move_iterator(entities.end()));
    return true;
}
