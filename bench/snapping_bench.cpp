// What every mouse move over the canvas asks: one hit test (the 10-pixel setting of a click,
// with its disambiguation) and one snap search (5 pixels), on the generated drawings of 10,000
// and 100,000 shapes with their intersections, at the view a user works in (10 pixels per mm)
// and at View All. The editor's queries (broad phase over the drawing, an index of the
// intersection points) are set beside plain loops over every shape and every intersection that
// follow the picking rules word by word. Before timing, both must give the same answers at every
// mouse position (the same shapes in the same order, the same clicked segments, the same snap
// point); the program stops otherwise. The times per move are printed side by side with the goal.
#include "editor/document/Document.h"
#include "editor/layers/LayerModes.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/Pallets.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "support/BenchEditor.h"
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"
#include "support/TimingReporter.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"
#include "editor/tools/SelectTool.h"
#include "model/geometry/Geometry.h"
#include "model/intersections/IntersectionFinder.h"
#include "platform/NumberText.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <random>

namespace {

// Each size gets its own scene, and both the comparison in main and the benchmarks run over these
// sizes.
constexpr int kSizes[] = {10000, 100000};
constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr int kPositions = 512;

void print(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

// ---- the plain loops: the picking rules over every shape, without any index ----

namespace plain {

// Picks the candidate nearest the mouse within the radius: points of the shapes first, then
// intersections, and a grid node only when neither gave one. x and y are screen pixels, the result
// is in drawing units, and pt stays untouched when the answer is false.
bool findSnapPoint(const TEditor& editor, const TShapeList& list, bool excludeSelected, float x,
                   float y, float radiusPx, TPointF& pt, bool excludeHoles)
{
    const TViewTransform& view = editor.View();
    const TPointF c = view.screenXYToReal(x, y, false);
    // The pixel radius in drawing units: 5 pixels at 10 pixels per mm give 0.5 mm.
    const double R = double(radiusPx) / view.Scale().x;
    bool taken = false;
    double best = 0;
    const auto tryPoint = [&](const TPointF& p, double radius) {
        const double d = std::hypot(double(c.x) - p.x, double(c.y) - p.y);
        // A point exactly under the mouse (distance 0) is no candidate. The strict comparison with
        // best keeps the first of two equally near points, so the order of the loops below is part
        // of the rule.
        if (d > 0 && d <= radius && (!taken || d < best)) {
            taken = true;
            best = d;
            pt = p;
        }
    };
    for (const auto& owned : list.shapes()) {
        const TKV_Path& s = *owned;
        // A shape skipped here also skips the editor's own snap points at the end of the loop
        // body.
        if ((excludeSelected && s.Selected()) || s.is(TShapeKind::Other))
            continue;
        if (s.is(TShapeKind::Text)) {
            // A text offers one point, its start moved right by the text radius, and none when
            // that radius is zero.
            if (s.TextRadius() > 0)
                tryPoint(s.StartPt() + TPointF{s.TextRadius(), 0}, R);
        } else if (s.is(TShapeKind::Hole) && excludeHoles) {
            continue;
        } else {
            for (const TPointF& p : s.getControlPoints(true, false))
                tryPoint(p, R);
            if (s.is(TShapeKind::Bezier)) {
                tryPoint(s.BezierCp1(), R);
                tryPoint(s.BezierCp2(), R);
            }
        }
        // These points do not depend on the shape. Trying them again for the next shape cannot
        // change the answer, since an equal distance never replaces the best, but they are reached
        // only if at least one shape gets past the skips above.
        for (const TPointF& p : editor.Snap().snapPoints())
            tryPoint(p, R);
    }
    const TDocument& document = editor.Document();
    for (const TIntersection& ict : document.Intersections()) {
        if (excludeSelected) {
            const TKV_Path* s1 = document.findShapeByID(ict.PathID1);
            const TKV_Path* s2 = document.findShapeByID(ict.PathID2);
            // One selected shape is enough to leave its intersection out. A shape that is not
            // found counts as not selected.
            if ((s1 && s1->Selected()) || (s2 && s2->Selected()))
                continue;
        }
        tryPoint(ict.Point, R);
    }
    const TSnapGestures& gestures = editor.Snapping().Gestures();
    // The grid is a fallback: it never competes with a point already taken, however near its node
    // is. While the select tool is pressed it counts only during one of the three drags named
    // here.
    if (!taken && editor.Display().ShowGrid() &&
        (!editor.Tools().isPressed(TSelectTool::toolName()) || gestures.ControlPointDragging ||
         gestures.EdgeDragging || gestures.MandalaCenterMoving)) {
        const double tick = editor.Painter().GridTick();
        // Rounds each coordinate to the nearest multiple of the tick: with a tick of 5, 12.6 / 5 =
        // 2.52 rounds to 3 and gives 15. While a whole shape is dragged the node attracts from a
        // third of the radius only.
        tryPoint({float(std::nearbyint(double(c.x) / tick) * tick),
                  float(std::nearbyint(double(c.y) / tick) * tick)},
                 gestures.ShapeDragging ? R / 3 : R);
    }
    return taken;
}

// The clicked segment index is the document's mark, as the editor leaves it.
std::vector<const TKV_Path*> findShapesAt(TEditor& editor, const TShapeList& list, bool use7px,
                                          const TPointF& pt, bool tenPx, bool includeOther,
                                          bool allLayers)
{
    const TViewTransform& view = editor.View();
    // The 7-pixel setting wins when both flags are set; with neither, the setting is 4 pixels.
    const float c = use7px ? 7 : tenPx ? 10 : 4;
    const TPointF o = view.screenXYToReal(0, 0, false);
    const TPointF e = view.screenXYToReal(c, c, false);
    // The radius is the diagonal of a square of c pixels, not c itself: 10 pixels at 10 pixels per
    // mm span 1 mm each way, which makes r about 1.41 mm. Subtracting the two converted points
    // cancels the offset of the view.
    const double r = std::hypot(double(o.x) - e.x, double(o.y) - e.y);
    const TShapeList& drawing = editor.Document().PathList();
    const TPalletList& pallets = editor.PalletList();

    std::vector<const TKV_Path*> hits;
    const TKV_Path* nearest = nullptr;
    double nearestDistance = 0;
    // Runs from the last shape to the first, which fixes the order of the hits. On equal distances
    // the shape later in the list stays the nearest.
    for (int i = list.Count() - 1; i >= 0; --i) {
        const TKV_Path* s = list.at(i);
        const TDrawPallet* pallet = pallets.at(pallets.findPalletOfShape(*s));
        // A hidden pallet hides only shapes without a catalog GUID; the others are still tested.
        if (pallet && !pallet->IsVisible() && s->CatalogGUID().isNull())
            continue;
        if (!drawing.layerVisible(s->LayerID()))
            continue;
        if (!allLayers && s->LayerID() != editor.Layers().ActiveLayer())
            continue;
        bool hit = false;
        const auto& el = s->Data().elements();
        for (size_t j = 1; j < el.size(); ++j) {
            // Element j stands for the segment from point j - 1 to point j, so the stored indexes
            // start at 1. Other kinds of element are not tested as segments.
            if (el[j].Kind != TPathPointKind::LineTo)
                continue;
            const TPointF a = el[j - 1].Point, b = el[j].Point;
            const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
            // t is the projection of the mouse on the segment times its length, so comparing it
            // with 0 and the squared length L tells which part is nearest without dividing. For a
            // = (0, 0), b = (10, 0) and pt = (3, 4), t = 30 lies between 0 and L = 100, and the
            // distance is 40 / 10 = 4.
            const double t = (double(pt.x) - a.x) * dx + (double(pt.y) - a.y) * dy;
            const double L = dx * dx + dy * dy;
            if (L == 0)
                continue; // no length, no direction: never hit
            double d;
            if (t < 0)
                d = std::hypot(double(pt.x) - a.x, double(pt.y) - a.y);
            else if (t > L)
                d = std::hypot(double(pt.x) - b.x, double(pt.y) - b.y);
            else
                d = std::fabs((double(a.x) - pt.x) * dy - (double(a.y) - pt.y) * dx) / std::sqrt(L);
            // The loop goes on after a hit, because a later segment of the same shape may be
            // nearer; the flag keeps the shape from entering the list twice.
            if (r > d) {
                if (!hit)
                    hits.push_back(s);
                hit = true;
                if (!nearest || d < nearestDistance) {
                    nearest = s;
                    nearestDistance = d;
                    // Written only when this segment is the nearest so far over all shapes. A
                    // shape that was nearest for a while keeps its mark after another one beats
                    // it, so the marks depend on the order of the loops too.
                    TDocumentEdit(editor.Document()).mark(s->ID())->setClickedPathIndex(int(j));
                }
            }
        }
        if (hit)
            continue;
        // Reached only when no segment was hit. Dots and holes can then be picked by their centre,
        // within the same radius, and compete for nearest like segments do.
        if (s->is(TShapeKind::Dot) || s->is(TShapeKind::Hole)) {
            const TPointF m = s->storedCenter();
            const double d = std::hypot(double(pt.x) - m.x, double(pt.y) - m.y);
            if (d < r) {
                hits.push_back(s);
                if (!nearest || d < nearestDistance) {
                    nearest = s;
                    nearestDistance = d;
                }
            }
        } else if (s->is(TShapeKind::Ellipse)) {
            // Ellipses here, and the texts and other shapes below, join the hits without becoming
            // the nearest.
            if (isSamePoint(s->storedCenter(), pt, 0))
                hits.push_back(s);
        } else if (s->is(TShapeKind::Text) || (s->is(TShapeKind::Other) && includeOther)) {
            if (s->isAPointInsideShape(pt))
                hits.push_back(s);
        }
    }
    // Several shapes under a 10-pixel click are thinned out: the nearest stays, and so do those
    // that start or end at the snap point.
    if (tenPx && hits.size() >= 2) {
        const TPointF screen = view.realToScreen(pt);
        TPointF z;
        // Searches the whole drawing, not the list given, within 5 pixels. Without a snap point,
        // the click position itself, taken to the screen and back, serves as the point to compare.
        if (!findSnapPoint(editor, drawing, false, screen.x, screen.y, 5, z, false))
            z = view.screenToReal(screen, false);
        // Going backwards keeps the remaining indexes valid after an erase. The size check always
        // leaves one shape, which matters when only ellipses or texts were hit: nearest is null
        // then and protects none of them.
        for (int k = int(hits.size()) - 1; k >= 0 && hits.size() > 1; --k) {
            const TKV_Path* h = hits[size_t(k)];
            if (h != nearest && !isSamePoint(z, h->StartPt(), 0) && !isSamePoint(z, h->EndPt(), 0))
                hits.erase(hits.begin() + k);
        }
    }
    return hits;
}

} // namespace plain

// ---- the scene ----

enum TView { WorkView, ViewAll };

// An editor holding one generated drawing, with the two views and the mouse positions for each.
// The arrays are indexed by TView, so its values must stay 0 and 1.
struct TSnappingScene : TBenchEditor {
    TPointF scale[2], offset[2];
    std::vector<TPointF> positions[2];

    explicit TSnappingScene(int shapeCount) : TBenchEditor(kWidth, kHeight)
    {
        auto shapes = buildShapes(generateWalletDrawing(shapeCount));
        placeTemplateEnds(shapes);
        // Opened as a file: the intersections are those a load finds.
        {
            TDocumentReplace open(editor->Document(), TDocumentReplace::open());
            for (auto& shape : shapes)
                open.drawing().add(std::move(shape), 0);
            open.renumber();
        }

        // Must come before the middle is computed below, since the visible rectangle is read from
        // the view set at that moment.
        editor->actResetViewExecute();
        scale[ViewAll] = editor->View().Scale();
        offset[ViewAll] = editor->View().Offset();
        // The work view: 10 pixels per mm, over the shape nearest the middle of the drawing
        // (the middle itself may fall between panels).
        const TPointF middle =
            nearestStartTo(editor->View().getVisibleRect(kWidth, kHeight).centerPoint());
        scale[WorkView] = {10, 10};
        // Puts the chosen point in the middle of the canvas: for middle.x = 200 the offset is 800
        // - 2000 = -1200, and 200 * 10 - 1200 gives pixel 800 of 1600.
        offset[WorkView] = {kWidth / 2.0f - middle.x * 10, kHeight / 2.0f - middle.y * 10};
        for (const TView view : {WorkView, ViewAll})
            positions[view] = mousePositions(view);
    }

    // The start point of the shape that begins nearest to p, or p itself when the drawing is
    // empty.
    TPointF nearestStartTo(const TPointF& p) const
    {
        TPointF nearest = p;
        double best = std::numeric_limits<double>::infinity();
        for (const TKV_Path* s : editor->PathList().shapes()) {
            const double d = std::hypot(double(s->StartPt().x) - p.x, double(s->StartPt().y) - p.y);
            if (d < best) {
                best = d;
                nearest = s->StartPt();
            }
        }
        return nearest;
    }

    // Scenes are shared and keep the view of their last user, so the comparison and the benchmarks
    // call this before their first move.
    void setView(TView view)
    {
        editor->View().setScale(scale[view]);
        editor->View().setOffset(offset[view]);
        editor->repaintCanvas();
    }

    // Half of the positions anywhere on the canvas, half a few pixels from a grip point of a shape
    // in view.
    std::vector<TPointF> mousePositions(TView view)
    {
        setView(view);
        // A fixed seed for each view, 1234 and 1235, repeats the same positions in each run, so
        // that times and any mismatch can be compared between runs.
        std::mt19937 random(1234u + unsigned(view));
        std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), jitter(-8, 8);
        const TRectF visible = editor->View().getVisibleRect(kWidth, kHeight);
        std::vector<const TKV_Path*> inView;
        for (const TKV_Path* s : editor->PathList().shapes()) {
            if (visible.contains(s->StartPt()))
                inView.push_back(s);
        }
        std::vector<TPointF> result;
        while (int(result.size()) < kPositions) {
            // Even places get a position anywhere on the canvas, odd ones a grip point. With no
            // shape starting in view, all of them are taken anywhere.
            if (result.size() % 2 == 0 || inView.empty()) {
                result.push_back({x(random), y(random)});
                continue;
            }
            const TKV_Path* s = inView[random() % inView.size()];
            const std::vector<TPointF> grips = s->getControlPoints(true, false);
            const TPointF p = editor->View().realToScreen(grips[random() % grips.size()]);
            // The jitter of up to 8 pixels each way lands on both sides of the 5-pixel snap
            // radius, so hits and misses both occur.
            result.push_back({p.x + jitter(random), p.y + jitter(random)});
        }
        return result;
    }
};

// One scene per drawing size, made when first asked for.
TSnappingScene& scene(int shapeCount)
{
    static std::map<int, std::unique_ptr<TSnappingScene>> made;
    // Inserts an empty pointer for a new size, which the next lines fill. The scene lives on the
    // heap, so references to it stay valid when other sizes are added.
    auto& s = made[shapeCount];
    if (!s)
        s = std::make_unique<TSnappingScene>(shapeCount);
    return *s;
}

// ---- one move ----

struct TMoveAnswer {
    std::vector<const TKV_Path*> hits;
    // The snap point below has a meaning only when this is true.
    bool snapped = false;
    TPointF snap;
};

TMoveAnswer fastMove(TEditor& editor, const TPointF& mouse)
{
    TMoveAnswer answer;
    // The hit test takes the mouse in drawing units, while the snap search takes it in screen
    // pixels and converts it itself.
    const TPointF pt = editor.View().screenToReal(mouse, false);
    answer.hits = editor.Snapping().findShapesAt(editor.PathList(), false, pt, true, false, false);
    answer.snapped = editor.Snapping().findSnapPoint(editor.PathList(), false, mouse.x, mouse.y, 5,
                                                     answer.snap, false);
    return answer;
}

// The same two questions put to the plain loops. The flags and the radius must match those in
// fastMove, or the comparison would report differences that are not in the algorithms.
TMoveAnswer plainMove(TEditor& editor, const TPointF& mouse)
{
    TMoveAnswer answer;
    const TPointF pt = editor.View().screenToReal(mouse, false);
    answer.hits = plain::findShapesAt(editor, editor.PathList(), false, pt, true, false, false);
    answer.snapped = plain::findSnapPoint(editor, editor.PathList(), false, mouse.x, mouse.y, 5,
                                          answer.snap, false);
    return answer;
}

// Segment indexes start at 1, so this value shows that a move left the shape's mark alone.
constexpr int kUnmarked = -7;

// Runs a move with every clicked segment index reset first, and returns them all after it.
template <typename Move>
std::vector<int> clickedIndexesAfter(TEditor& editor, Move move, TMoveAnswer& answer)
{
    const TShapeList& drawing = editor.PathList();
    {
        // Without the reset, marks left by the first search would still be there after the second
        // and could hide that it set none. The block ends this edit before the move makes edits of
        // its own.
        TDocumentEdit marks(editor.Document());
        for (const TKV_Path* s : drawing.shapes()) {
            // Only shapes marked by an earlier move are edited, which spares a change to every
            // shape for each mouse position.
            if (s->ClickedPathIndex() != kUnmarked)
                marks.mark(s->ID())->setClickedPathIndex(kUnmarked);
        }
    }
    answer = move();
    std::vector<int> indexes;
    indexes.reserve(size_t(drawing.Count()));
    for (const auto& s : drawing.shapes())
        indexes.push_back(s->ClickedPathIndex());
    return indexes;
}

// Puts each mouse position to both searches, prints one summary line and returns true when no
// position differed. The counts of hits and snaps show that the comparison had something to
// compare.
bool checkSameAnswers(int shapeCount, TView view, const QString& name)
{
    TSnappingScene& s = scene(shapeCount);
    s.setView(view);
    TEditor& editor = *s.editor;
    int hits = 0, snaps = 0, mismatches = 0;
    for (const TPointF& mouse : s.positions[view]) {
        TMoveAnswer fast, slow;
        const auto fastIndexes = clickedIndexesAfter(
            editor, [&] { return fastMove(editor, mouse); }, fast);
        const auto slowIndexes = clickedIndexesAfter(
            editor, [&] { return plainMove(editor, mouse); }, slow);
        // The hits are compared as pointers in order, so the same shapes in another order count as
        // a mismatch. The snap points must be exactly equal, but are looked at only when both
        // searches snapped.
        const bool same = fast.hits == slow.hits && fast.snapped == slow.snapped &&
                          (!fast.snapped || fast.snap.isExactly(slow.snap)) &&
                          fastIndexes == slowIndexes;
        mismatches += same ? 0 : 1;
        hits += int(fast.hits.size());
        snaps += fast.snapped ? 1 : 0;
    }
    print(QString::number(shapeCount) + QStringLiteral(" shapes, ") + name +
          QStringLiteral(" (scale ") + numbertext::fixed(editor.View().Scale().x, 1) +
          QStringLiteral("): ") + QString::number(s.positions[view].size()) +
          QStringLiteral(" mouse positions, ") + QString::number(hits) +
          QStringLiteral(" shapes hit, ") + QString::number(snaps) + QStringLiteral(" snaps, ") +
          (mismatches == 0 ? QStringLiteral("identical to the plain loops")
                           : QString::number(mismatches) + QStringLiteral(" DIFFERENT")));
    return mismatches == 0;
}

// ---- benchmarks: the arguments are the drawing's size and the view ----

template <typename Move> void runMoves(benchmark::State& state, Move move)
{
    // The first argument is the drawing's size, the second the TView value. Scene and view are
    // ready before the loop, so neither is timed.
    TSnappingScene& s = scene(int(state.range(0)));
    const TView view = TView(state.range(1));
    s.setView(view);
    const std::vector<TPointF>& positions = s.positions[view];
    size_t k = 0;
    for (auto _ : state) {
        TMoveAnswer answer = move(*s.editor, positions[k]);
        benchmark::DoNotOptimize(answer.hits.data());
        // Wraps around after the last position, so any number of iterations spreads evenly over
        // the 512 moves.
        k = (k + 1) % positions.size();
    }
    state.counters["scale"] = s.editor->View().Scale().x;
}

void BM_SnappingMove(benchmark::State& state)
{
    runMoves(state, fastMove);
}
// Both sizes with both views make four runs, named by their arguments, such as
// BM_SnappingMove/100000/1 for View All. printTable builds the same text to find the times.
BENCHMARK(BM_SnappingMove)
    ->ArgsProduct({{kSizes[0], kSizes[1]}, {WorkView, ViewAll}})
    ->Unit(benchmark::kMicrosecond);

void BM_PlainMove(benchmark::State& state)
{
    runMoves(state, plainMove);
}
BENCHMARK(BM_PlainMove)
    ->ArgsProduct({{kSizes[0], kSizes[1]}, {WorkView, ViewAll}})
    ->Unit(benchmark::kMicrosecond);

// Keeps the time of every run to print the editor's queries and the plain loops side by side.
class TSideBySideReporter : public TTimingReporter {
  public:
    void printTable() const override
    {
        print(QStringLiteral("\nshapes  view (per mouse move)   snapping us   plain us   plain / "
                             "snapping   goal us"));
        for (const int n : kSizes) {
            for (const TView view : {WorkView, ViewAll}) {
                const std::string args = std::to_string(n) + "/" + std::to_string(int(view));
                const double fast = timeOf("BM_SnappingMove", args);
                const double loops = timeOf("BM_PlainMove", args);
                // Leaves out a row unless both times are above zero, which also keeps the ratio
                // below from dividing by zero.
                if (fast <= 0 || loops <= 0)
                    continue;
                const QString name =
                    view == WorkView ? QStringLiteral("10 px/mm") : QStringLiteral("View All");
                // The goal is stated for the largest drawing at View All alone; the other rows
                // leave the column blank.
                const QString goal =
                    n == 100000 && view == ViewAll ? QStringLiteral("<= 50") : QString();
                print(QString::number(n).rightJustified(6) + QStringLiteral("  ") +
                      name.leftJustified(22) + numbertext::fixed(fast, 1).rightJustified(14) +
                      numbertext::fixed(loops, 1).rightJustified(11) +
                      numbertext::fixed(loops / fast, 1).rightJustified(19) +
                      goal.rightJustified(10));
            }
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is created, which picks its platform then.
    // Offscreen lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bool same = true;
    for (const int n : kSizes) {
        // The first call builds the scene, so this cost falls before any timing.
        print(QString::number(scene(n).editor->PathList().Count()) + QStringLiteral(" shapes, ") +
              QString::number(scene(n).editor->Document().Intersections().Count()) +
              QStringLiteral(" intersections"));
        // The check stands left of the && so that it runs even after an earlier mismatch, and all
        // four summaries are printed.
        same = checkSameAnswers(n, WorkView, QStringLiteral("10 px/mm")) && same;
        same = checkSameAnswers(n, ViewAll, QStringLiteral("View All")) && same;
    }
    if (!same)
        return 1;

    TSideBySideReporter reporter;
    return reporter.runBenchmarks(argc, argv);
}
