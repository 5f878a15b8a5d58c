// Route searches over the 2,000-shape generated drawing, as the ruler and the stitching tool run
// them at every repaint.
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"

#include "model/drawing/ShapeList.h"
#include "model/intersections/IntersectionFinder.h"
#include "model/network/VertexNetwork.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kShapes = 2000;

// Every pair of shapes through the program's intersection finder, filed as the drawing keeps
// them.
TIntersections intersectionsOf(const TShapeList& shapes)
{
    TIntersections out;
    for (int i = 0; i < shapes.Count(); ++i) {
        for (int j = i + 1; j < shapes.Count(); ++j) {
            for (const TIntersection& ict :
                 calcIntersections(*shapes.at(i), *shapes.at(j), &shapes, false))
                out.Add(ict);
        }
    }
    return out;
}

// The outline edges of each panel, in the generator's order: top, right, bottom, left.
struct Panel {
    const GeneratedShape* top;
    const GeneratedShape* right;
    const GeneratedShape* bottom;
    const GeneratedShape* left;
};

std::vector<Panel> panelsOf(const std::vector<GeneratedShape>& generated)
{
    std::vector<const GeneratedShape*> lines;
    for (const GeneratedShape& g : generated) {
        if (g.kind == GeneratedShape::Line)
            lines.push_back(&g);
    }
    std::vector<Panel> panels;
    // The last panel may be cut short by the shape count: leave it out.
    for (size_t i = 0; i + 4 < lines.size(); i += 4)
        panels.push_back({lines[i], lines[i + 1], lines[i + 2], lines[i + 3]});
    return panels;
}

struct RouteDrawing {
    TShapeList shapes;
    TIntersections intersections;
    std::vector<Panel> panels;
};

// The generated drawing; with `connected`, a line also joins each panel's top-right corner to
// the next panel's top-left corner, so a route can cross the whole drawing.
RouteDrawing makeDrawing(bool connected)
{
    static const std::vector<GeneratedShape> generated = generateWalletDrawing(kShapes);
    RouteDrawing d;
    for (auto& s : buildShapes(generated))
        d.shapes.add(std::move(s), 0);
    d.panels = panelsOf(generated);
    if (connected) {
        int id = kShapes;
        for (size_t i = 0; i + 1 < d.panels.size(); ++i) {
            auto link = std::make_unique<TKV_Path>(0, 0xFF000000u, 0.3f, TStrokeDash::Solid, ++id);
            link->drawLinePath(d.panels[i].right->p1, d.panels[i + 1].left->p2);
            d.shapes.add(std::move(link), 0);
        }
    }
    d.intersections = intersectionsOf(d.shapes);
    return d;
}

const RouteDrawing& drawing()
{
    static const RouteDrawing d = makeDrawing(false);
    return d;
}

const RouteDrawing& connectedDrawing()
{
    static const RouteDrawing d = makeDrawing(true);
    return d;
}

void runRoute(benchmark::State& state, const RouteDrawing& d, TPointF start, TPointF goal)
{
    bool connected = false;
    float distance = 0;
    int vertices = 0;
    // The results are read after the loop; DoNotOptimize is not used on the float distance, as
    // the installed benchmark library's version of it garbles floats under GCC.
    for (auto _ : state) {
        TVertexNetwork net(d.shapes, d.intersections);
        connected = net.dpConnect(start, goal);
        distance = connected ? net.EndVertex()->MinDist() : 0;
        vertices = net.Count();
    }
    state.counters["connected"] = connected;
    state.counters["distance_mm"] = distance;
    state.counters["vertices"] = vertices;
}

// Round a panel from its top-left corner to the opposite corner: the ruler's usual question.
void BM_RouteAcrossPanel(benchmark::State& state)
{
    const RouteDrawing& d = drawing();
    const Panel& p = d.panels[d.panels.size() / 2];
    runRoute(state, d, p.top->p1, p.bottom->p1);
}
BENCHMARK(BM_RouteAcrossPanel)->Unit(benchmark::kMicrosecond);

// From the middle of an edge (no end, no intersection there).
void BM_RouteFromEdgeBody(benchmark::State& state)
{
    const RouteDrawing& d = drawing();
    const Panel& p = d.panels[d.panels.size() / 2];
    const TPointF middle = (p.top->p1 + p.top->p2) / 2;
    runRoute(state, d, middle, p.bottom->p1);
}
BENCHMARK(BM_RouteFromEdgeBody)->Unit(benchmark::kMicrosecond);

// A goal in another panel, which no route reaches.
void BM_RouteToUnreachableGoal(benchmark::State& state)
{
    const RouteDrawing& d = drawing();
    const Panel& p = d.panels[d.panels.size() / 2];
    runRoute(state, d, p.top->p1, d.panels.front().bottom->p1);
}
BENCHMARK(BM_RouteToUnreachableGoal)->Unit(benchmark::kMicrosecond);

// From the first panel to the last one, over every panel of the connected drawing.
void BM_RouteAcrossDrawing(benchmark::State& state)
{
    const RouteDrawing& d = connectedDrawing();
    runRoute(state, d, d.panels.front().top->p1, d.panels.back().bottom->p1);
}
BENCHMARK(BM_RouteAcrossDrawing)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
