/*
 * Computes synthetic drawings as plain lists of GeneratedShape, each with its measures and a path.
 * Two builders lay out panels on a grid, one panel after another, until the requested count is
 * reached, and then cut the list to exactly that count. A panel depends on its index alone and
 * nothing is random, so equal counts give equal drawings and a smaller drawing is the beginning of
 * a larger one. Lengths are in mm, y grows downwards and angles run clockwise from the x axis.
 */
#include "support/DrawingGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kFlatness = 0.3f;
constexpr float kStitchPitch = 3.85f; // mm between stitching holes
constexpr float kStitchInset = 4.0f;  // mm from the outline to the row of holes
constexpr int kPanelsPerRow = 8;

class WalletBuilder {
  public:
    explicit WalletBuilder(int shapeCount) : m_count(shapeCount)
    {
        // Whole panels are added, so the list may pass the count before it is cut; the extra room
        // avoids a regrowth for that.
        m_shapes.reserve(size_t(shapeCount) + 200);
    }

    std::vector<GeneratedShape> build()
    {
        for (int panel = 0; int(m_shapes.size()) < m_count; ++panel)
            addPanel(panel);
        // Only ever shortens the list, which may end in the middle of a panel. A count of 0 adds
        // no panel at all.
        m_shapes.resize(size_t(m_count));
        // Moves the list out, so a builder is good for one call.
        return std::move(m_shapes);
    }

  private:
    void addPanel(int index);
    void addLine(TPointF a, TPointF b);
    void addArc(TPointF center, float radius, float startAngle, float sweep);
    void addBezier(TPointF p1, TPointF p2, TPointF p3, TPointF p4);
    void addEllipse(GeneratedShape::Kind kind, TPointF center, float width, float height);
    void addText(const QString& text, TPointF leftMiddle, float fontSize);
    void addHole(TPointF center, bool round);
    // Holes every kStitchPitch along the lines of a flattened path.
    void addHolesAlong(const TPathData& flatPath, bool round);

    int m_count;
    std::vector<GeneratedShape> m_shapes;
};

TPointF arcPoint(TPointF center, float radius, float degrees)
{
    // With y downwards, -90 degrees is the top: centre (10, 10) and radius 6 give (10, 4).
    const double a = degrees * std::numbers::pi / 180.0;
    return {float(center.x + radius * std::cos(a)), float(center.y + radius * std::sin(a))};
}

// The outline of a rectangle with quarter-circle corners, clockwise from the top left.
TPathData roundedRectangle(float x, float y, float w, float h, float r)
{
    // Each line ends where the next arc begins, and the last arc ends at the starting point, so
    // the outline closes without a closing element.
    TPathData path;
    path.MoveTo({x + r, y});
    path.LineTo({x + w - r, y});
    path.AddArc({x + w - r, y + r}, {r, r}, -90, 90);
    path.LineTo({x + w, y + h - r});
    path.AddArc({x + w - r, y + h - r}, {r, r}, 0, 90);
    path.LineTo({x + r, y + h});
    path.AddArc({x + r, y + h - r}, {r, r}, 90, 90);
    path.LineTo({x, y + r});
    path.AddArc({x + r, y + r}, {r, r}, 180, 90);
    path.Flatten(kFlatness);
    return path;
}

void WalletBuilder::addPanel(int index)
{
    // Cells of 150 by 110 mm hold panels of at most 120 by 94 mm, so neighbours never touch. The
    // remainders vary the size: panel 9 sits at (150, 110) and measures 100 by 78 mm with corners
    // of 8 mm and round holes.
    const float x = float(index % kPanelsPerRow) * 150.0f;
    const float y = float(index / kPanelsPerRow) * 110.0f;
    const float w = 100.0f + 10.0f * float(index % 3);
    const float h = 70.0f + 8.0f * float(index % 4);
    const float r = 6.0f + 2.0f * float(index % 2);
    const bool roundHoles = index % 2 == 1;

    // Outline: four straight edges joined by quarter-circle corners.
    addLine({x + r, y}, {x + w - r, y});
    addArc({x + w - r, y + r}, r, -90, 90);
    addLine({x + w, y + r}, {x + w, y + h - r});
    addArc({x + w - r, y + h - r}, r, 0, 90);
    addLine({x + w - r, y + h}, {x + r, y + h});
    addArc({x + r, y + h - r}, r, 90, 90);
    addLine({x, y + h - r}, {x, y + r});
    addArc({x + r, y + r}, r, 180, 90);

    // The curved opening of a pocket across the panel.
    const float py = y + 0.4f * h;
    const TPointF p1{x + 8, py}, p2{x + 0.3f * w, py + 0.15f * h}, p3{x + 0.7f * w, py + 0.15f * h},
        p4{x + w - 8, py};
    addBezier(p1, p2, p3, p4);

    // Labels: a snap mark, a thumb cut-out and the panel's name.
    addEllipse(GeneratedShape::Circle, {x + 0.5f * w, y + 0.2f * h}, 8, 8);
    addEllipse(GeneratedShape::Ellipse, {x + 0.5f * w, py + 0.15f * h}, 24, 10);
    addText(QStringLiteral("Panel %1").arg(index + 1), {x + 10, y + 0.8f * h}, 5);

    // Stitching rows: along the outline, and below the pocket opening.
    const float in = kStitchInset;
    // The inset is taken off the corner radius too, which keeps the corners of the row concentric
    // with those of the outline: 6 mm becomes 2 and 8 becomes 4. The floor of 1 mm is there for
    // smaller corners.
    addHolesAlong(roundedRectangle(x + in, y + in, w - 2 * in, h - 2 * in, std::max(r - in, 1.0f)),
                  roundHoles);
    TPathData pocketRow;
    pocketRow.MoveTo(p1);
    pocketRow.CurveTo(p2, p3, p4);
    pocketRow.Translate(0, 3);
    pocketRow.Flatten(kFlatness);
    addHolesAlong(pocketRow, roundHoles);
}

void WalletBuilder::addLine(TPointF a, TPointF b)
{
    GeneratedShape s;
    s.kind = GeneratedShape::Line;
    s.p1 = a;
    s.p2 = b;
    s.path.MoveTo(a);
    s.path.LineTo(b);
    m_shapes.push_back(std::move(s));
}

void WalletBuilder::addArc(TPointF center, float radius, float startAngle, float sweep)
{
    GeneratedShape s;
    s.kind = GeneratedShape::Arc;
    s.center = center;
    // For an arc, width and height hold the radius; for circles and ellipses they hold the full
    // extent.
    s.radius = s.width = s.height = radius;
    s.startAngle = startAngle;
    s.sweep = sweep;
    // The end points come from the exact circle, not from the flattened path.
    s.p1 = arcPoint(center, radius, startAngle);
    s.p2 = arcPoint(center, radius, startAngle + sweep);
    s.path.AddArc(center, {radius, radius}, startAngle, sweep);
    s.path.Flatten(kFlatness);
    m_shapes.push_back(std::move(s));
}

void WalletBuilder::addBezier(TPointF p1, TPointF p2, TPointF p3, TPointF p4)
{
    GeneratedShape s;
    s.kind = GeneratedShape::Bezier;
    s.p1 = p1;
    s.p2 = p2;
    s.p3 = p3;
    s.p4 = p4;
    s.path.MoveTo(p1);
    s.path.CurveTo(p2, p3, p4);
    s.path.Flatten(kFlatness);
    m_shapes.push_back(std::move(s));
}

void WalletBuilder::addEllipse(GeneratedShape::Kind kind, TPointF center, float width, float height)
{
    GeneratedShape s;
    s.kind = kind;
    s.center = center;
    s.width = width;
    s.height = height;
    // A true ellipse has no single radius and stores 0.
    s.radius = kind == GeneratedShape::Circle ? width / 2 : 0;
    s.path.AddEllipse(TRectF(center.x - width / 2, center.y - height / 2, center.x + width / 2,
                             center.y + height / 2));
    s.path.Flatten(kFlatness);
    m_shapes.push_back(std::move(s));
}

void WalletBuilder::addText(const QString& text, TPointF leftMiddle, float fontSize)
{
    GeneratedShape s;
    s.kind = GeneratedShape::Text;
    s.text = text;
    s.p1 = leftMiddle;
    s.height = fontSize;
    // Estimates the width as 0.6 of the font size per character, so no font is needed: "Panel 1"
    // at size 5 gives 7 * 3 = 21 mm. The path is just the box around the text.
    s.width = 0.6f * fontSize * float(text.size());
    const float top = leftMiddle.y - fontSize / 2, bottom = leftMiddle.y + fontSize / 2;
    s.path.MoveTo({leftMiddle.x, top});
    s.path.LineTo({leftMiddle.x + s.width, top});
    s.path.LineTo({leftMiddle.x + s.width, bottom});
    s.path.LineTo({leftMiddle.x, bottom});
    s.path.ClosePath();
    s.center = {leftMiddle.x + s.width / 2, leftMiddle.y};
    m_shapes.push_back(std::move(s));
}

void WalletBuilder::addHole(TPointF center, bool round)
{
    GeneratedShape s;
    s.kind = GeneratedShape::Hole;
    s.center = center;
    if (round) {
        // An octagon of 1 mm across.
        s.width = s.height = 1.0f;
        for (int i = 0; i < 8; ++i) {
            const TPointF p = arcPoint(center, 0.5f, float(i) * 45.0f);
            if (i == 0)
                s.path.MoveTo(p);
            else
                s.path.LineTo(p);
        }
    } else {
        // A slanted diamond like the prong of a pricking iron.
        s.width = s.height = 1.2f;
        // The long diagonal runs at 45 degrees and measures 1.2 mm, the short one 0.5 mm.
        s.path.MoveTo(arcPoint(center, 0.6f, 45));
        s.path.LineTo(arcPoint(center, 0.25f, 135));
        s.path.LineTo(arcPoint(center, 0.6f, 225));
        s.path.LineTo(arcPoint(center, 0.25f, 315));
    }
    s.path.ClosePath();
    m_shapes.push_back(std::move(s));
}

// Walks the path with a constant spacing measured along it, starting with a hole on the first
// point. It joins the points of all elements by straight lines, so a curve has to be flattened
// first.
void WalletBuilder::addHolesAlong(const TPathData& flatPath, bool round)
{
    const auto& elements = flatPath.elements();
    if (elements.empty())
        return;
    TPointF previous = elements.front().Point;
    addHole(previous, round);
    // The distance still to go is carried over corners. With two segments of 5 mm, a hole falls at
    // 3.85 on the first, 1.15 remain, and the next one comes 2.70 into the second.
    double untilNext = kStitchPitch;
    for (size_t i = 1; i < elements.size(); ++i) {
        const TPointF next = elements[i].Point;
        const double dx = double(next.x) - previous.x, dy = double(next.y) - previous.y;
        const double length = std::hypot(dx, dy);
        double along = 0.0;
        // The distance to go stays above zero, so a segment without length never enters the loop
        // and is never divided by.
        while (length - along >= untilNext) {
            along += untilNext;
            untilNext = kStitchPitch;
            const double t = along / length;
            addHole({float(previous.x + t * dx), float(previous.y + t * dy)}, round);
        }
        untilNext -= length - along;
        previous = next;
    }
}

// The shapes of generateLinesDrawing, panel by panel.
class LinesBuilder {
  public:
    explicit LinesBuilder(int shapeCount) : m_count(shapeCount)
    {
        // A panel has exactly 12 shapes: ten polygon edges, a line and a circle.
        m_shapes.reserve(size_t(shapeCount) + 12);
    }

    std::vector<GeneratedShape> build()
    {
        for (int panel = 0; int(m_shapes.size()) < m_count; ++panel)
            addPanel(panel);
        m_shapes.resize(size_t(m_count));
        return std::move(m_shapes);
    }

  private:
    void addPanel(int index)
    {
        // Rows of 100 panels, each in a cell of 70 by 50 mm.
        const float x = float(index % 100) * 70.0f;
        const float y = float(index / 100) * 50.0f;
        const float w = 50.0f + 2.0f * float(index % 5);
        const float h = 36.0f + 2.0f * float(index % 3);
        const float cut = 5.0f;
        // A rectangle with its top left and bottom right corners cut off, which gives six edges.
        addPolygon({{x + cut, y}, {x + w, y}, {x + w, y + h - cut}, {x + w - cut, y + h},
                    {x, y + h}, {x, y + cut}});
        const float in = 4.0f;
        addPolygon({{x + in, y + in}, {x + w - in, y + in}, {x + w - in, y + h - in},
                    {x + in, y + h - in}});
        // Stops 1 mm short of the outline but crosses the top and bottom edges of the inner
        // rectangle, so each whole panel has crossings.
        addLine({x + 0.5f * w, y + 1.0f}, {x + 0.5f * w, y + h - 1.0f});
        GeneratedShape circle;
        circle.kind = GeneratedShape::Circle;
        circle.center = {x + 0.25f * w, y + 0.5f * h};
        circle.radius = 3.0f;
        circle.width = circle.height = 6.0f;
        circle.path.AddEllipse(TRectF(circle.center.x - 3, circle.center.y - 3,
                                      circle.center.x + 3, circle.center.y + 3));
        circle.path.Flatten(kFlatness);
        m_shapes.push_back(std::move(circle));
    }

    // The closed outline through the corners, one line per edge.
    void addPolygon(const std::vector<TPointF>& corners)
    {
        for (size_t i = 0; i < corners.size(); ++i)
            addLine(corners[i], corners[(i + 1) % corners.size()]);
    }

    void addLine(TPointF a, TPointF b)
    {
        GeneratedShape s;
        s.kind = GeneratedShape::Line;
        s.p1 = a;
        s.p2 = b;
        s.path.MoveTo(a);
        s.path.LineTo(b);
        m_shapes.push_back(std::move(s));
    }

    int m_count;
    std::vector<GeneratedShape> m_shapes;
};

} // namespace

std::vector<GeneratedShape> generateLinesDrawing(int shapeCount)
{
    // A negative count becomes 0 and gives an empty drawing; converted to size_t in the builder,
    // it would ask for an enormous reserve.
    return LinesBuilder(std::max(0, shapeCount)).build();
}

std::vector<GeneratedShape> generateWalletDrawing(int shapeCount)
{
    return WalletBuilder(std::max(0, shapeCount)).build();
}
