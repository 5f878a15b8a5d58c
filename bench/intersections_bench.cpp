// All meeting points of a large drawing (every pair i < j, as "Recalc Intersections" does), with
// the finder and with a plain loop that compares every piece of one outline with every piece of
// the other. Before timing, both must give exactly the same records on the generated drawings
// and on a dense random one; the program stops otherwise. The times are printed side by side.
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"

#include "model/Geometry.h"
#include "model/IntersectionFinder.h"
#include "model/KV_Path.h"
#include "model/ShapeList.h"
#include "platform/NumberText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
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

std::vector<TIntersection> calcIntersections(TKV_Path& path1, TKV_Path& path2,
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

    const TRectF box1 = path1.getBoundary(false);
    const TRectF box2 = path2.getBoundary(false);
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

TShapeList* generatedDrawing(int shapeCount)
{
    static std::map<int, std::unique_ptr<TShapeList>> drawings;
    auto& d = drawings[shapeCount];
    if (!d) {
        d = std::make_unique<TShapeList>();
        for (auto& s : buildShapes(generateWalletDrawing(shapeCount)))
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
        [](TKV_Path& p1, TKV_Path& p2, const TShapeList* list, bool f) {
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

// Keeps the time of every run to print the finder and the plain loops side by side.
class TSideBySideReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                FTimes[run.run_name.args][run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    void printTable() const
    {
        print(QStringLiteral("\nshapes   finder ms   plain ms   plain / finder"));
        for (const auto& [shapes, times] : FTimes) {
            const auto finder = times.find("BM_FinderAllPairs");
            const auto loops = times.find("BM_PlainAllPairs");
            if (finder == times.end() || loops == times.end())
                continue;
            print(QString::fromStdString(shapes).leftJustified(9) +
                  numbertext::fixed(finder->second, 1).rightJustified(10) +
                  numbertext::fixed(loops->second, 1).rightJustified(11) +
                  numbertext::fixed(loops->second / finder->second, 1).rightJustified(17));
        }
    }

  private:
    std::map<std::string, std::map<std::string, double>> FTimes;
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
    if (!same)
        return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TSideBySideReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printTable();
    return 0;
}
