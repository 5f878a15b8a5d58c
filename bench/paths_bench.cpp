// Joining exploded outlines again: the chain search over a hash grid of shape ends beside the
// plain scan of the bucket that it replaces.
#include "support/TimingReporter.h"

#include "model/geometry/Geometry.h"
#include "model/paths/ChainSearch.h"
#include "model/paths/ShapesToPath.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using TShapes = std::vector<std::unique_ptr<TKV_Path>>;

// A closed polygon of `count` lines round (100, 100), every second line drawn backwards, listed
// in a scrambled order, as exploding a path and selecting the pieces leaves them.
TShapes explodedPolygon(int count)
{
    TShapes shapes;
    const auto corner = [count](int i) {
        const double angle = 2 * std::numbers::pi * i / count;
        return TPointF(float(100 + 80 * std::cos(angle)), float(100 + 80 * std::sin(angle)));
    };
    for (int i = 0; i < count; ++i) {
        auto line = std::make_unique<TKV_Path>(0, 0xFF000000u, 1.0f, TStrokeDash::Solid, i + 1);
        if (i % 2)
            line->drawLinePath(corner(i + 1), corner(i));
        else
            line->drawLinePath(corner(i), corner(i + 1));
        shapes.push_back(std::move(line));
    }
    TShapes scrambled(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        scrambled[size_t((i * 7919) % count)] = std::move(shapes[size_t(i)]);
    return scrambled;
}

std::vector<TKV_Path*> bucketOf(const TShapes& shapes)
{
    std::vector<TKV_Path*> bucket;
    for (const auto& shape : shapes)
        bucket.push_back(shape.get());
    return bucket;
}

// The nearer of the candidate's two ends to `point`.
double nearerEnd(const TKV_Path& candidate, const TPointF& point)
{
    return std::min(double(distanceOf(candidate.StartPt(), point)),
                    double(distanceOf(candidate.EndPt(), point)));
}

// The plain scan: the candidate of the bucket whose end lies nearest within the gap, the first
// in order of equally near ones, as a loop.
template <class TAccept>
TKV_Path* plainNearest(const TPointF& point, const std::vector<TKV_Path*>& bucket,
                       const TAccept& accept)
{
    TKV_Path* found = nullptr;
    double foundDistance = 0;
    for (TKV_Path* candidate : bucket) {
        const double distance = nearerEnd(*candidate, point);
        if (distance < TChainSearch::kChainGap && (!found || distance < foundDistance) &&
            accept(candidate)) {
            found = candidate;
            foundDistance = distance;
        }
    }
    return found;
}

TKV_Path* plainChainStart(TKV_Path* shape, const std::vector<TKV_Path*>& bucket)
{
    std::vector<TKV_Path*> visited{shape};
    TKV_Path* current = shape;
    for (;;) {
        const TPointF start = current->StartPt();
        TKV_Path* found = plainNearest(start, bucket, [&](TKV_Path* candidate) {
            return std::find(visited.begin(), visited.end(), candidate) == visited.end() &&
                   isSameStroke(*candidate, *current);
        });
        if (!found)
            return current;
        if (distanceOf(found->EndPt(), start) > distanceOf(found->StartPt(), start))
            found->reversePath();
        visited.push_back(found);
        current = found;
    }
}

TKV_Path* plainNextInChain(TKV_Path* shape, const std::vector<TKV_Path*>& bucket)
{
    const TPointF end = shape->EndPt();
    TKV_Path* found =
        plainNearest(end, bucket, [shape](TKV_Path* candidate) { return candidate != shape; });
    if (found && distanceOf(found->StartPt(), end) > distanceOf(found->EndPt(), end))
        found->reversePath();
    return found;
}

// The ids in the order in which joining consumes the bucket.
std::vector<int> joinWithGrid(std::vector<TKV_Path*> bucket)
{
    TChainSearch search(bucket);
    std::vector<int> order;
    TKV_Path* next = nullptr;
    while (!bucket.empty()) {
        TKV_Path* item = next ? next : search.findChainStart(bucket.front());
        next = search.findNextInChain(item);
        order.push_back(item->ID());
        search.take(item);
        std::erase(bucket, item);
    }
    return order;
}

std::vector<int> joinWithPlainScan(std::vector<TKV_Path*> bucket)
{
    std::vector<int> order;
    TKV_Path* next = nullptr;
    while (!bucket.empty()) {
        TKV_Path* item = next ? next : plainChainStart(bucket.front(), bucket);
        next = plainNextInChain(item, bucket);
        order.push_back(item->ID());
        std::erase(bucket, item);
    }
    return order;
}

// Both searches must consume the same shapes in the same order before either is timed.
void checkSameOrder(int count)
{
    const TShapes forGrid = explodedPolygon(count);
    const TShapes forScan = explodedPolygon(count);
    if (joinWithGrid(bucketOf(forGrid)) != joinWithPlainScan(bucketOf(forScan))) {
        std::cerr << "the chain search and the plain scan disagree\n";
        std::abort();
    }
}

void BM_JoinExplodedLines(benchmark::State& state)
{
    const int count = int(state.range(0));
    checkSameOrder(count);
    const TShapes shapes = explodedPolygon(count);
    for (auto _ : state)
        benchmark::DoNotOptimize(joinWithGrid(bucketOf(shapes)));
}
BENCHMARK(BM_JoinExplodedLines)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_JoinExplodedLinesPlainScan(benchmark::State& state)
{
    const TShapes shapes = explodedPolygon(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(joinWithPlainScan(bucketOf(shapes)));
}
BENCHMARK(BM_JoinExplodedLinesPlainScan)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The whole joining of the exploded lines into path text, as the join command runs it.
void BM_RejoinExplodedLinesToPathText(benchmark::State& state)
{
    const TShapes shapes = explodedPolygon(int(state.range(0)));
    for (auto _ : state) {
        std::vector<TKV_Path*> list = bucketOf(shapes);
        benchmark::DoNotOptimize(shapesToPathText(list, {}, true));
    }
}
BENCHMARK(BM_RejoinExplodedLinesToPathText)->Arg(1000)->Unit(benchmark::kMillisecond);

class TSideBySideReporter : public TTimingReporter {
  public:
    void printTable() const override
    {
        std::cout << "\nlines   grid ms   plain scan ms   plain / grid\n";
        for (const auto& [args, runs] : times()) {
            const double grid = timeOf(runs, "BM_JoinExplodedLines");
            const double plain = timeOf(runs, "BM_JoinExplodedLinesPlainScan");
            if (grid <= 0 || plain <= 0)
                continue;
            std::cout << QString::fromStdString(args).rightJustified(5).toStdString()
                      << numbertext::fixed(grid, 2).rightJustified(10).toStdString()
                      << numbertext::fixed(plain, 2).rightJustified(16).toStdString()
                      << numbertext::fixed(plain / grid, 1).rightJustified(15).toStdString()
                      << std::endl;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    TSideBySideReporter reporter;
    return reporter.runBenchmarks(argc, argv);
}
