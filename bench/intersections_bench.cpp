// All meeting points of a large drawing (every pair i < j, as "Recalc Intersections" does), with
// the finder and with a plain loop that compares every piece of one outline with every piece of
// the other; the recalculation through the drawing's broad phase against the loop over every
// pair; the meeting points of one shape with the drawing, through the broad phase and with a loop
// over every shape; and what one rebuild of the broad phase costs. Before timing, each pair of
// ways must give exactly the same records, in the same order, on the generated drawings and on a
// dense random one; the program stops otherwise. The times are printed side by side.
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"
#include "support/TimingReporter.h"

#include "editor/document/IntersectionBookkeeping.h"
#include "model/drawing/ShapeBoxIndex.h"
#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"
#include "model/intersections/IntersectionFinder.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

// ---- the plain loops: the finder's rules without caches and without extra box tests ----

namespace plain {

bool meetsNothing(const TKV_Path& s)
{
    return s.is(TShapeKind::Other) || s.is(TShapeKind::Text) || s.is(TShapeKind::Hole) ||
           s.is(TShapeKind::Dot);
}

// Both points beyond one side of the box by more than 0.01.
bool beyondOneSide(const TPointF& a, const TPointF& b, const TRectF& box)
{
    const double l = double(box.Left) - 0.01, r = double(box.Right) + 0.01;
    const double t = double(box.Top) - 0.01, btm = double(box.Bottom) + 0.01;
    return (double(a.x) < l && double(b.x) < l) || (double(a.x) > r && double(b.x) > r) ||
           (double(a.y) < t && double(b.y) < t) || (double(a.y) > btm && double(b.y) > btm);
}

bool inRange(const TPointF& pt, const TPointF& a, const TPointF& b)
{
    return double(pt.x) >= double(std::min(a.x, b.x)) - 0.05 &&
           double(pt.x) <= double(std::max(a.x, b.x)) + 0.05 &&
           double(pt.y) >= double(std::min(a.y, b.y)) - 0.05 &&
           double(pt.y) <= double(std::max(a.y, b.y)) + 0.05;
}

bool isEndOf(const TPointF& pt, const TKV_Path& s)
{
    return isSamePoint(pt, s.StartPt(), 0) || isSamePoint(pt, s.EndPt(), 0);
}

// Some point that the stored outline passes through (no lone move, no curve control point)
// lies within 0.1 mm of p.
bool touchesOutline(const TKV_Path& s, const TPointF& p)
{
    const auto& el = s.Data().elements();
    int curveRun = 0;
    for (size_t i = 0; i < el.size(); ++i) {
        curveRun = el[i].Kind == TPathPointKind::CurveTo ? curveRun + 1 : 0;
        bool drawn = false;
        switch (el[i].Kind) {
        case TPathPointKind::MoveTo:
            drawn = i + 1 < el.size() && (el[i + 1].Kind == TPathPointKind::LineTo ||
                                          el[i + 1].Kind == TPathPointKind::CurveTo);
            break;
        case TPathPointKind::LineTo:
            drawn = true;
            break;
        case TPathPointKind::CurveTo:
            drawn = curveRun % 3 == 0;
            break;
        case TPathPointKind::Close:
            break;
        }
        if (drawn && isSamePoint(el[i].Point, p, 0.1f))
            return true;
    }
    return false;
}

std::vector<TIntersection> calcIntersections(const TKV_Path& path1, const TKV_Path& path2,
                                             const TShapeList* shapeList, bool force)
{
    std::vector<TIntersection> result;
    if (meetsNothing(path1) || meetsNothing(path2))
        return result;
    if (shapeList &&
        (shapeList->IsIndependentLayer(path1.LayerID()) ||
         shapeList->IsIndependentLayer(path2.LayerID())) &&
        path1.LayerID() != path2.LayerID())
        return result;

    const auto file = [&](const TPointF& pt, bool isCrossing) {
        for (const TIntersection& r : result)
            if (isSamePoint(r.Point, pt, 0.1f))
                return;
        result.push_back({pt, path1.ID(), path2.ID(), isCrossing});
    };

    const bool ellipse1 = path1.is(TShapeKind::Ellipse);
    const bool ellipse2 = path2.is(TShapeKind::Ellipse);
    bool matched1[2] = {false, false}; // start, end
    bool matched2[2] = {false, false};
    const TPointF ends1[2] = {path1.StartPt(), path1.EndPt()};
    const TPointF ends2[2] = {path2.StartPt(), path2.EndPt()};
    if (!ellipse1 && !ellipse2)
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                if (distanceOf(ends1[i], ends2[j]) < 0.1f) {
                    file(ends1[i], false);
                    matched1[i] = matched2[j] = true;
                }

    if (path1.IsDimensionLine() || path2.IsDimensionLine())
        return result;
    if (!force && !path1.doesItIntersectWith(path2))
        return result;

    const TRectF box1 = path1.boundary();
    const TRectF box2 = path2.boundary();
    const bool line1 = path1.is(TShapeKind::Line);
    const bool line2 = path2.is(TShapeKind::Line);
    const auto& el1 = path1.Data().elements();
    const auto& el2 = path2.Data().elements();
    std::vector<TIntersection> found;
    for (size_t i = 1; i < el1.size(); ++i) {
        if (el1[i].Kind != TPathPointKind::LineTo)
            continue;
        const TPointF a = el1[i - 1].Point, b = el1[i].Point;
        if (isSamePoint(a, b, 0.01f) || (!force && line1 && beyondOneSide(a, b, box2)))
            continue;
        for (size_t j = 1; j < el2.size(); ++j) {
            if (el2[j].Kind != TPathPointKind::LineTo)
                continue;
            const TPointF c = el2[j - 1].Point, d = el2[j].Point;
            if (c == d || (!force && line2 && beyondOneSide(c, d, box1)))
                continue;
            TPointF pt;
            if (isSamePoint(a, c, 0) || isSamePoint(a, d, 0))
                pt = a;
            else if (isSamePoint(b, c, 0) || isSamePoint(b, d, 0))
                pt = b;
            else if (!getCrossPoint(a, b, c, d, pt))
                continue;
            if (!force && !(inRange(pt, a, b) && inRange(pt, c, d)))
                continue;
            bool seen = false;
            for (const TIntersection& r : found)
                seen = seen || isSamePoint(r.Point, pt, 0);
            if (seen)
                continue;
            found.push_back(
                {pt, path1.ID(), path2.ID(), !(isEndOf(pt, path1) && isEndOf(pt, path2))});
        }
    }
    for (const TIntersection& r : found)
        file(r.Point, r.IsCrossing);

    if (!ellipse1)
        for (int i = 0; i < 2; ++i)
            if (!matched1[i] && touchesOutline(path2, ends1[i]))
                file(ends1[i], false);
    if (!ellipse2)
        for (int j = 0; j < 2; ++j)
            if (!matched2[j] && touchesOutline(path1, ends2[j]))
                file(ends2[j], false);
    return result;
}

} // namespace plain

// ---- drawings ----

// The generated drawing, its free paths (holes and texts) with their ends placed.
TShapeList* generatedDrawing(int shapeCount)
{
    static std::map<int, std::unique_ptr<TShapeList>> drawings;
    auto& d = drawings[shapeCount];
    if (!d) {
        d = std::make_unique<TShapeList>();
        auto shapes = buildShapes(generateWalletDrawing(shapeCount));
        placeTemplateEnds(shapes);
        for (auto& s : shapes)
            d->add(std::move(s), 0);
    }
    return d.get();
}

// Lines, arcs, Beziers, ellipses, circles, dots and dimension lines (or lines only) on a 2 mm
// grid in a 40 mm square, so that many ends coincide, touch or lie within 0.1 mm of another
// shape; a third of them on an independent layer.
std::unique_ptr<TShapeList> randomDrawing(int shapeCount, bool linesOnly)
{
    auto d = std::make_unique<TShapeList>();
    const int independent = d->addLayer(-1, {}, true);
    d->setIsIndependentLayer(independent, true);
    std::mt19937 random(20240611u);
    const auto coordinate = [&random] { return float(int(random() % 21u)) * 2.0f; };
    const auto point = [&] { return TPointF(coordinate(), coordinate()); };
    const auto nudge = [&random](TPointF p) {
        const float k = float(int(random() % 5u) - 2) * 0.04f; // up to 0.08 mm aside
        return TPointF(p.x + k, p.y - k);
    };
    for (int id = 1; id <= shapeCount; ++id) {
        auto s = std::make_unique<TKV_Path>(0, 0xFF000000u, 0.3f, TStrokeDash::Solid, id);
        const TPointF a = point();
        switch (linesOnly ? 0u : random() % 7u) {
        case 0:
        case 1:
            s->drawLinePath(a, id % 3 == 0 ? nudge(point()) : point());
            break;
        case 2: {
            const float r = 0.5f + float(random() % 20u) * 0.5f;
            const float sweep = float(int(random() % 540u)) - 270;
            const TPointF end = rotatePointAround({a.x + r, a.y}, a, sweep);
            s->drawArcPath(a, {r, r}, {a.x + r, a.y}, end, sweep);
            break;
        }
        case 3: {
            const TPointF c1 = point(), c2 = point(), b = point();
            s->drawBezierPath(a, c1, c2, b);
            break;
        }
        case 4: {
            const float w = 0.5f + float(random() % 30u) * 0.5f;
            s->drawEllipsePath(a, w, random() % 2u ? w : 0.5f + float(random() % 30u) * 0.5f);
            break;
        }
        case 5:
            s->drawDotPath(a, 0.5f);
            break;
        case 6:
            s->drawLinePath(a, point());
            s->setIsDimensionLine(true);
            break;
        }
        d->add(std::move(s), id % 3 == 0 ? independent : 0);
    }
    return d;
}

// ---- all pairs ----

template <typename Finder>
std::vector<TIntersection> allPairs(const TShapeList& drawing, Finder find, bool force = false)
{
    std::vector<TIntersection> all;
    const auto& shapes = drawing.shapes();
    for (size_t i = 0; i + 1 < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j)
            for (const TIntersection& r : find(*shapes[i], *shapes[j], &drawing, force))
                all.push_back(r);
    return all;
}

std::vector<TIntersection> finderAllPairs(const TShapeList& drawing, bool force = false)
{
    return allPairs(
        drawing,
        [](const TKV_Path& p1, const TKV_Path& p2, const TShapeList* list, bool f) {
            return calcIntersections(p1, p2, list, f);
        },
        force);
}

std::vector<TIntersection> plainAllPairs(const TShapeList& drawing, bool force = false)
{
    return allPairs(drawing, plain::calcIntersections, force);
}

bool sameRecords(const std::vector<TIntersection>& a, const std::vector<TIntersection>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TIntersection& x, const TIntersection& y) {
                          return x.Point.isExactly(y.Point) && x.PathID1 == y.PathID1 &&
                                 x.PathID2 == y.PathID2 && x.IsCrossing == y.IsCrossing;
                      });
}

void print(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

// Stops the program when the finder and the plain loops disagree on the drawing.
bool checkSameRecords(const QString& what, const TShapeList& drawing, bool force = false)
{
    const auto fast = finderAllPairs(drawing, force);
    const auto slow = plainAllPairs(drawing, force);
    const qsizetype crossings = std::count_if(fast.begin(), fast.end(),
                                              [](const TIntersection& r) { return r.IsCrossing; });
    const bool same = sameRecords(fast, slow);
    print(what + QStringLiteral(": ") + QString::number(fast.size()) +
          QStringLiteral(" records (") + QString::number(crossings) +
          QStringLiteral(" crossings), plain loops ") + QString::number(slow.size()) +
          (same ? QStringLiteral(", identical") : QStringLiteral(", DIFFERENT")));
    return same;
}

// ---- the bookkeeping: recalculation and one shape ----

// The broad phase over a generated drawing (which lives for the whole run), built once.
const TShapeBoxIndex& indexOf(const TShapeList& drawing)
{
    static std::map<const TShapeList*, std::unique_ptr<TShapeBoxIndex>> indexes;
    auto& index = indexes[&drawing];
    if (!index)
        index = std::make_unique<TShapeBoxIndex>();
    index->update(drawing);
    return *index;
}

// The kinds of shapes the one-shape benchmarks sample; "all" is every kind that meets others.
const TShapeKind kSampledKinds[] = {TShapeKind::Line, TShapeKind::Arc, TShapeKind::Bezier,
                                    TShapeKind::Ellipse};
const char* const kSampleNames[] = {"all", "lines", "arcs", "Beziers", "ellipses"};

// Every step-th shape of the drawing that meets others (holes and texts return at once), of the
// sampled kind (0 all, else 1 + its place in kSampledKinds).
std::vector<const TKV_Path*> sampleShapes(const TShapeList& drawing, int step, int kind = 0)
{
    std::vector<const TKV_Path*> sample;
    for (int i = 0; i < drawing.Count(); i += step) {
        const TKV_Path& s = *drawing.at(i);
        for (int k = 0; k < int(std::size(kSampledKinds)); ++k)
            if (s.is(kSampledKinds[k]) && (kind == 0 || kind == k + 1))
                sample.push_back(&s);
    }
    return sample;
}

// Stops the program when the recalculation through the broad phase, the loop over every pair
// with the same finder and the plain loops disagree; and when the records of single shapes found
// through the broad phase differ from those of the loop over all shapes.
bool checkBookkeeping(const QString& what, const TShapeList& drawing, int sampleStep)
{
    TShapeBoxIndex index;
    index.update(drawing);
    TIntersections broad, loop;
    recalcIntersections(drawing, broad, &index);
    recalcIntersections(drawing, loop);
    const auto plain = plainAllPairs(drawing);
    const bool sameRecalc =
        sameRecords(broad.items(), loop.items()) && sameRecords(broad.items(), plain);

    bool sameShapes = true;
    const auto sample = sampleShapes(drawing, sampleStep);
    for (const TKV_Path* shape : sample) {
        TIntersections viaIndex, viaLoop;
        calcIntersectionsOfShape(drawing, viaIndex, *shape, &index);
        calcIntersectionsOfShape(drawing, viaLoop, *shape);
        sameShapes = sameShapes && sameRecords(viaIndex.items(), viaLoop.items());
    }
    print(what + QStringLiteral(": recalculation ") + QString::number(broad.Count()) +
          QStringLiteral(" records, every pair ") + QString::number(loop.Count()) +
          QStringLiteral(", plain loops ") + QString::number(plain.size()) +
          (sameRecalc ? QStringLiteral(", identical") : QStringLiteral(", DIFFERENT")) +
          QStringLiteral("; ") + QString::number(sample.size()) +
          QStringLiteral(" single shapes ") +
          (sameShapes ? QStringLiteral("identical") : QStringLiteral("DIFFERENT")));
    return sameRecalc && sameShapes;
}

// ---- benchmarks ----

void BM_FinderAllPairs(benchmark::State& state)
{
    const TShapeList& drawing = *generatedDrawing(int(state.range(0)));
    for (auto _ : state) {
        auto records = finderAllPairs(drawing);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_FinderAllPairs)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PlainAllPairs(benchmark::State& state)
{
    const TShapeList& drawing = *generatedDrawing(int(state.range(0)));
    for (auto _ : state) {
        auto records = plainAllPairs(drawing);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_PlainAllPairs)->Arg(2000)->Unit(benchmark::kMillisecond);
// Slow: a few rounds only.
BENCHMARK(BM_PlainAllPairs)->Arg(10000)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_RecalcBroadPhase(benchmark::State& state)
{
    const TShapeList& drawing = *generatedDrawing(int(state.range(0)));
    const TShapeBoxIndex& index = indexOf(drawing);
    TIntersections list;
    for (auto _ : state) {
        recalcIntersections(drawing, list, &index);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_RecalcBroadPhase)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RecalcEveryPair(benchmark::State& state)
{
    const TShapeList& drawing = *generatedDrawing(int(state.range(0)));
    TIntersections list;
    for (auto _ : state) {
        recalcIntersections(drawing, list);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_RecalcEveryPair)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcEveryPair)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// One shape after another of a sample spread over the drawing, each into an emptied list.
template <bool viaIndex> void shapeRecords(benchmark::State& state)
{
    const TShapeList& drawing = *generatedDrawing(int(state.range(0)));
    const TShapeBoxIndex& index = indexOf(drawing);
    const auto sample = sampleShapes(drawing, 7, int(state.range(1)));
    TIntersections list;
    size_t next = 0;
    for (auto _ : state) {
        list.Clear();
        calcIntersectionsOfShape(drawing, list, *sample[next], viaIndex ? &index : nullptr);
        next = (next + 1) % sample.size();
        benchmark::DoNotOptimize(list.Count());
    }
}

void BM_ShapeBroadPhase(benchmark::State& state)
{
    shapeRecords<true>(state);
}
BENCHMARK(BM_ShapeBroadPhase)
    ->ArgsProduct({{10000}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond);

void BM_ShapeEveryShape(benchmark::State& state)
{
    shapeRecords<false>(state);
}
BENCHMARK(BM_ShapeEveryShape)
    ->ArgsProduct({{10000}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond);

// The same shapes against every other shape with the plain finder (no caches, no box tests), under
// the pairing rules of a new shape (visible layers, the independent-layer rule). It leaves out the
// circle-end records, which only make the bookkeeping's own loop slower.
void BM_ShapePlain(benchmark::State& state)
{
    TShapeList& drawing = *generatedDrawing(int(state.range(0)));
    const auto sample = sampleShapes(drawing, 7, int(state.range(1)));
    size_t next = 0;
    for (auto _ : state) {
        const TKV_Path& shape = *sample[next];
        size_t records = 0;
        for (const auto& other : drawing.shapes()) {
            if (other == &shape || !drawing.layerVisible(other->LayerID()))
                continue;
            records += plain::calcIntersections(*other, shape, &drawing, false).size();
        }
        next = (next + 1) % sample.size();
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_ShapePlain)->ArgsProduct({{10000}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMicrosecond);

void BM_IndexRebuild(benchmark::State& state)
{
    const TShapeList& drawing = *generatedDrawing(int(state.range(0)));
    for (auto _ : state) {
        TShapeBoxIndex index;
        index.update(drawing);
        benchmark::DoNotOptimize(index.count());
    }
}
BENCHMARK(BM_IndexRebuild)->Arg(10000)->Unit(benchmark::kMillisecond);

// Two ellipses 30 mm wide and 190 m tall, the second shifted by a tenth of a millimetre: their
// outlines are flattened into 250,000 pieces each and lie over one another all along.
void BM_FinderLongOutlinesOverEachOther(benchmark::State& state)
{
    const auto ellipse = [](int id, float x) {
        auto s =
            std::make_unique<TKV_Path>(0, TAlphaColor(0xFF000000u), 0.5f, TStrokeDash::Solid, id);
        s->drawEllipsePath({x, 0}, 30, 190000);
        return s;
    };
    const auto first = ellipse(1, 0);
    const auto second = ellipse(2, 0.1f);
    size_t records = 0;
    for (auto _ : state)
        records = calcIntersections(*first, *second, nullptr, false).size();
    state.counters["pieces"] = double(first->pathSegments().segments.size());
    state.counters["records"] = double(records);
}
BENCHMARK(BM_FinderLongOutlinesOverEachOther)->Unit(benchmark::kMillisecond);

// Keeps the time of every run to print the finder and the plain loops side by side.
class TSideBySideReporter : public TTimingReporter {
  public:
    void printTable() const override
    {
        print(QStringLiteral("\nAll pairs, finder against the plain loop"));
        print(QStringLiteral("shapes   finder ms   plain ms   plain / finder"));
        for (const auto& [shapes, runs] : times()) {
            const double finder = timeOf(runs, "BM_FinderAllPairs");
            const double loops = timeOf(runs, "BM_PlainAllPairs");
            if (finder > 0 && loops > 0)
                print(QString::fromStdString(shapes).leftJustified(9) + column(finder, 10) +
                      column(loops, 11) + column(loops / finder, 17));
        }

        print(QStringLiteral("\nRecalculation, broad phase against every pair (same finder) and "
                             "the plain loop"));
        print(QStringLiteral("shapes   broad ms   every pair ms   plain ms   every pair / broad"
                             "   plain / broad"));
        for (const auto& [shapes, runs] : times()) {
            const double broad = timeOf(runs, "BM_RecalcBroadPhase");
            const double everyPair = timeOf(runs, "BM_RecalcEveryPair");
            const double loops = timeOf(runs, "BM_PlainAllPairs");
            if (broad > 0 && everyPair > 0 && loops > 0)
                print(QString::fromStdString(shapes).leftJustified(9) + column(broad, 8, 2) +
                      column(everyPair, 16) + column(loops, 11) + column(everyPair / broad, 21) +
                      column(loops / broad, 16));
        }

        print(QStringLiteral("\nOne shape's records, broad phase (warm) against every shape (same "
                             "finder) and the plain loop"));
        print(QStringLiteral("shapes   sample     broad us   every shape us   plain us"
                             "   every shape / broad   plain / broad"));
        for (const auto& [args, runs] : times()) {
            const double broad = timeOf(runs, "BM_ShapeBroadPhase");
            const double everyShape = timeOf(runs, "BM_ShapeEveryShape");
            const double loops = timeOf(runs, "BM_ShapePlain");
            const QStringList shapesAndKind = QString::fromStdString(args).split(u'/');
            if (broad > 0 && everyShape > 0 && loops > 0 && shapesAndKind.size() == 2)
                print(shapesAndKind[0].leftJustified(9) +
                      QString::fromLatin1(kSampleNames[shapesAndKind[1].toInt()]).leftJustified(9) +
                      column(broad, 10, 2) + column(everyShape, 17) + column(loops, 11) +
                      column(everyShape / broad, 22) + column(loops / broad, 16));
        }

        print(QStringLiteral("\nOne rebuild of the broad phase"));
        for (const auto& [shapes, runs] : times())
            if (const double rebuild = timeOf(runs, "BM_IndexRebuild"); rebuild > 0)
                print(QString::fromStdString(shapes).leftJustified(9) + column(rebuild, 8, 2) +
                      QStringLiteral(" ms"));
    }

  private:
    static QString column(double value, int width, int decimals = 1)
    {
        return numbertext::fixed(value, decimals).rightJustified(width);
    }
};

} // namespace

int main(int argc, char** argv)
{
    bool same = checkSameRecords(QStringLiteral("2,000 shapes"), *generatedDrawing(2000));
    same = checkSameRecords(QStringLiteral("10,000 shapes"), *generatedDrawing(10000)) && same;
    same =
        checkSameRecords(QStringLiteral("600 random shapes"), *randomDrawing(600, false)) && same;
    // Forced is how two lines are brought to their crossing.
    same = checkSameRecords(QStringLiteral("300 random lines, forced"), *randomDrawing(300, true),
                            true) &&
           same;
    same = checkBookkeeping(QStringLiteral("2,000 shapes"), *generatedDrawing(2000), 1) && same;
    same = checkBookkeeping(QStringLiteral("10,000 shapes"), *generatedDrawing(10000), 10) && same;
    same = checkBookkeeping(QStringLiteral("600 random shapes"), *randomDrawing(600, false), 1) &&
           same;
    if (!same)
        return 1;

    TSideBySideReporter reporter;
    return reporter.runBenchmarks(argc, argv);
}
