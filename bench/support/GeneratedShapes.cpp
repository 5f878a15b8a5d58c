/*
 * Builds one owned shape per generated one, in the same order, choosing the drawing call by kind;
 * placeTemplateEnds is a separate pass that changes the finished free paths in place.
 */
#include "support/GeneratedShapes.h"

namespace {

constexpr TAlphaColor kBlack = 0xFF000000u;
constexpr float kPenThickness = 0.3f;

std::unique_ptr<TKV_Path> buildShape(const GeneratedShape& g, int id)
{
    auto s = std::make_unique<TKV_Path>(0, kBlack, kPenThickness, TStrokeDash::Solid, id);
    switch (g.kind) {
    case GeneratedShape::Line:
        s->drawLinePath(g.p1, g.p2);
        break;
    case GeneratedShape::Arc:
        // The one radius serves both axes; the sweep goes along because two end points alone leave
        // open which way round the arc runs.
        s->drawArcPath(g.center, {g.radius, g.radius}, g.p1, g.p2, g.sweep);
        break;
    case GeneratedShape::Bezier:
        s->drawBezierPath(g.p1, g.p2, g.p3, g.p4);
        break;
    case GeneratedShape::Ellipse:
    case GeneratedShape::Circle:
        s->drawEllipsePath(g.center, g.width, g.height);
        break;
    case GeneratedShape::Hole:
    case GeneratedShape::Text:
        s->setData(g.path);
        break;
    }
    return s;
}

} // namespace

std::vector<std::unique_ptr<TKV_Path>> buildShapes(const std::vector<GeneratedShape>& drawing)
{
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    shapes.reserve(drawing.size());
    int id = 0;
    for (const GeneratedShape& g : drawing)
        shapes.push_back(buildShape(g, ++id));
    return shapes;
}

void placeTemplateEnds(std::vector<std::unique_ptr<TKV_Path>>& shapes)
{
    for (auto& shape : shapes) {
        // Called for its effect on the shape; any result is dropped.
        if (shape->is(TShapeKind::Other))
            shape->getBoundary(true);
    }
}
