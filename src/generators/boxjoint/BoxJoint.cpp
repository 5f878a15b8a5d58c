/*
 * Turns the box-joint values into a flat sheet of paths to cut, score and engrave.
 * makeBoxJointPaths reads the values once into TBoxSizes, lists the panel edges as TEdge rows and
 * has drawJointEdge append them to the cut path, then adds the extra parts of a lid plate or
 * sliding lid. Panel corners come from getPanelRect and pin counts from calcNumOfPins, so two
 * edges that meet share one count. The inner size for the heading is worked out straight from the
 * values and needs no paths.
 */
#include "generators/boxjoint/BoxJoint.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace boxjoint;

namespace {

// The sizes of the box as the pattern uses them, read once from the controls.
struct TBoxSizes {
    float W, H, D;
    std::array<float, 6> T;
    float p, ov, k, b0, go, gd;
    // Inner width and depth: the outer size less the two walls, 45 - 3 - 3 = 39 mm wide by
    // default.
    float Win, Din;
    bool closed;
    // Pin counts of the edges that run along the width, the depth and the height.
    int NW, ND, NH;
    TPointF O[6];
};

TBoxSizes readSizes(const TBoxJointValues& v)
{
    TBoxSizes s{};
    s.W = float(v.nbBJ_BoxWidth);
    s.H = float(v.nbBJ_BoxHeight);
    s.D = float(v.nbBJ_BoxDepth);
    for (size_t i = 0; i < 6; ++i)
        s.T[i] = float(v.nbBJ_Thickness[i]);
    s.p = float(v.nbBJ_PinWidth);
    s.ov = float(v.nbBJ_PinOverhang);
    s.k = float(v.nbBJ_Kerf);
    s.b0 = float(v.nbBJ_BottomOffset);
    s.go = float(v.nbBJ_GrooveOffset);
    s.gd = float(v.nbBJ_GrooveDepth);
    s.closed = v.Lid == TBoxLid::Closed;
    s.Win = s.W - s.T[kLeft] - s.T[kRight];
    s.Din = s.D - s.T[kFront] - s.T[kBack];
    s.NW = calcNumOfPins(s.W, s.T[kLeft], s.T[kRight], s.p);
    s.ND = calcNumOfPins(s.D, s.T[kFront], s.T[kBack], s.p);
    // The top board takes part of the height only in a closed box. With the defaults a closed box
    // gets trunc(39 / 10) = 3 pins up its corners, an open one trunc(42 / 10) = 4.
    s.NH = calcNumOfPins(s.H, s.T[kBottom], s.closed ? s.T[kTop] : 0, s.p);
    for (int i = 0; i < 6; ++i)
        s.O[i] = getPanelRect(v, i).topLeft();
    return s;
}

// A pin edge has fingers standing out from its base line; a socket edge has notches, or slots,
// going into the panel.
enum class TEdgeKind { Pin, Socket };

// One edge of a panel: start, direction along it, direction of the fingers, length, finger
// depth, slot offset, end cut and pin count.
struct TEdge {
    TPointF S;
    TPointF u;
    // Points out of the panel on a pin edge and into it on a socket edge.
    TPointF v;
    float L;
    float t;
    // Above 0, the sockets become closed slots this far inside a straight edge.
    float b;
    // Length taken off the top of the front panel to let a sliding lid pass; 0 on the other edges.
    float a;
    int n;
    TEdgeKind kind;
};

// Appends one edge to the path (see the header of makeBoxJointPaths for its forms).
void drawJointEdge(TPathData& path, const TBoxSizes& s, TEdge e)
{
    const float p = s.p;
    const float k = s.k;
    // Span from the first finger to the last: n fingers and n - 1 gaps, all one pin wide. The rest
    // of the edge is split evenly into the margins m; 3 pins of 5 mm span 25 mm, which leaves 7 mm
    // at each end of a 39 mm edge.
    const float f = e.n >= 1 ? float(2 * e.n - 1) * p : 0.0f;
    const float m = (e.L - f) / 2;
    TPointF w = e.v;
    // From here w points out of the panel for both kinds. The overhang lengthens pins but leaves
    // socket depth alone.
    if (e.kind == TEdgeKind::Pin)
        e.t += s.ov;
    else
        w = -e.v;
    // The outline starts one kerf outside the panel and one kerf before the edge, so it meets the
    // neighbouring edges at the widened corner.
    const TPointF start = e.S - e.u * k + w * k;
    // No pins means a plain edge, as at the top of an open box. A cut a moves the whole line up
    // the sheet, which shortens the front panel at its top.
    if (e.n == 0) {
        path.MoveTo(e.a > 0 ? start - TPointF{0, e.a} : start);
        path.LineToRel(e.u * (e.L + 2 * k));
        return;
    }
    if (e.b > 0) {
        path.MoveTo(start);
        path.LineToRel(e.u * (e.L + 2 * k));
        for (int i = 0; i < e.n; ++i) {
            // Slots are holes, so the kerf shrinks them on all four sides: a 5 mm by 3 mm slot
            // with kerf 0.1 is drawn 4.8 by 2.8.
            const float along = m + float(2 * i) * p + k;
            path.MoveTo(e.S + e.u * along + e.v * (e.b + k));
            path.LineToRel(e.v * (e.t - 2 * k));
            path.LineToRel(e.u * (p - 2 * k));
            path.LineToRel(e.v * -(e.t - 2 * k));
            path.LineToRel(e.u * -(p - 2 * k));
        }
        return;
    }
    const bool pin = e.kind == TEdgeKind::Pin;
    path.MoveTo(start);
    // The line began at -k, so a pin starts at m - k and a socket at m + k. Pins are therefore
    // drawn 2k wider and sockets 2k narrower, and the gaps between them change the opposite way to
    // keep the pitch at 2p.
    path.LineToRel(e.u * (pin ? m : m + 2 * k));
    for (int i = 0; i < e.n; ++i) {
        path.LineToRel(e.v * e.t);
        path.LineToRel(e.u * (pin ? p + 2 * k : p - 2 * k));
        path.LineToRel(e.v * -e.t);
        if (i < e.n - 1)
            path.LineToRel(e.u * (pin ? p - 2 * k : p + 2 * k));
    }
    // The advances add up to L + 2k, less a on a socket edge. Since a comes off the end, the
    // front's side edges must run from bottom to top; with the defaults and a sliding lid the last
    // margin is 7.5 - 5 = 2.5 mm.
    path.LineToRel(e.u * (pin ? m : m - e.a + 2 * k));
}

void rectangle(TPathData& path, const TPointF& corner, float width, float height)
{
    path.MoveTo(corner);
    path.LineToRel({width, 0});
    path.LineToRel({0, height});
    path.LineToRel({-width, 0});
    path.LineToRel({0, -height});
}

void crossMark(TPathData& path, const TPointF& c)
{
    path.MoveTo(c + TPointF{-2, -2});
    path.LineTo(c + TPointF{2, 2});
    path.MoveTo(c + TPointF{2, -2});
    path.LineTo(c + TPointF{-2, 2});
}

// Draws two plates in the place of the top panel: one of the box's outer size with the inner
// outline scored on it, and below it one of the inner size that fits between the walls. The right
// wall's thickness is the left margin because the top lies beside the right panel on the sheet.
void addLidPlates(TBoxJointPaths& paths, const TBoxSizes& s)
{
    const TPointF o6 = s.O[kTop];
    const float k = s.k;
    const TPointF kk{k, k};
    rectangle(paths.CutPath, o6 - kk, s.W + 2 * k, s.D + 2 * k);
    rectangle(paths.ScorePath, o6 - kk + TPointF{s.T[kRight], s.T[kBack]}, s.Win, s.Din);
    crossMark(paths.ScorePath, o6 - kk + TPointF{s.W / 2, s.D / 2});
    rectangle(paths.CutPath, o6 + TPointF{s.T[kRight], s.D + 5 + s.T[kBack]} - kk, s.Win + 2 * k,
              s.Din + 2 * k);
    crossMark(paths.ScorePath, o6 + TPointF{0, s.D + 5} - kk + TPointF{s.W / 2, s.D / 2});
}

void addSlidingLid(TBoxJointPaths& paths, const TBoxSizes& s)
{
    const TPointF o6 = s.O[kTop];
    const float k = s.k;
    const float gd = s.gd;
    const float go = s.go;
    const float tTop = s.T[kTop];
    TPathData& cut = paths.CutPath;
    // Walks round the lid from its lower right corner. A full-width band as deep as the front wall
    // comes first, then a narrower board that slides in the grooves; the steps cancel out, so the
    // line ends where it began.
    cut.MoveTo(o6 + TPointF{s.W + 2 * k, s.D + 2 * k});
    cut.LineToRel({-(s.W + 2 * k), 0});
    cut.LineToRel({0, -(s.T[kFront] + 2 * k)});
    cut.LineToRel({s.T[kLeft] - gd, 0});
    // The board reaches gd beyond the inner space at the back and on both sides. With the defaults
    // and no kerf it is 39 + 2 * 1.4 = 41.8 mm wide.
    cut.LineToRel({0, -(s.Din + gd)});
    cut.LineToRel({s.Win + 2 * gd + 2 * k, 0});
    cut.LineToRel({0, s.Din + gd});
    cut.LineToRel({s.T[kRight] - gd, 0});
    cut.LineToRel({0, s.T[kFront] + 2 * k});
    // A strip as high as the groove offset. With the lid's thickness it makes up the height that
    // was taken off the front panel.
    rectangle(cut, o6 + TPointF{0, s.D + 5}, s.W + 2 * k, go + 2 * k);

    // The grooves: the lid's board with 0.1 mm clearance on each side, not kerf compensated.
    TPathData& engrave = paths.EngravePath;
    const float groove = tTop + 0.2f;
    rectangle(engrave, s.O[kBack] + TPointF{s.T[kLeft] - gd - 0.1f, go - 0.1f},
              s.Win + 2 * gd + 0.2f, groove);
    // The right panel has its top at x = H and the left panel at x = 0, so this groove is measured
    // back from the far side and the next one forward from the near side.
    engrave.MoveTo(s.O[kRight] + TPointF{s.H - go + 0.1f, s.T[kBack]});
    engrave.LineToRel({0, s.Din});
    engrave.LineToRel({-groove, 0});
    engrave.LineToRel({0, -s.Din});
    engrave.LineToRel({groove, 0});
    engrave.MoveTo(s.O[kLeft] + TPointF{go - 0.1f, s.T[kBack]});
    engrave.LineToRel({0, s.Din});
    engrave.LineToRel({groove, 0});
    engrave.LineToRel({0, -s.Din});
    engrave.LineToRel({-groove, 0});
}

} // namespace

int calcNumOfPins(float length, float t1, float t2, float pin)
{
    // A pin width of 0 gives an infinity or a NaN, and a box too small for its pins a value below
    // 1; both end as one pin. The upper limit keeps the conversion to int in range and the edge
    // loops finite.
    const double n = std::trunc((double(length) - t1 - t2 - pin) / (2.0 * pin));
    if (!std::isfinite(n) || n < 1)
        return 1;
    return int(std::min(n, 100000.0));
}

// Lays the panels out as a cross: left, bottom, right and top in one row, the back above the
// bottom and the front below it. With the defaults the bottom starts at (55, 55), the right panel
// at (105, 55) and the top at (160, 55). An index outside 0 to 4 gives the top panel.
TRectF getPanelRect(const TBoxJointValues& v, int panel)
{
    const float W = float(v.nbBJ_BoxWidth);
    const float H = float(v.nbBJ_BoxHeight);
    const float D = float(v.nbBJ_BoxDepth);
    const float g = 5 + float(v.nbBJ_PinOverhang);
    const auto rect = [](float x, float y, float w, float h) { return TRectF(x, y, x + w, y + h); };
    switch (panel) {
    case kBottom:
        return rect(H + g, H + g, W, D);
    case kRight:
        return rect(H + W + 2 * g, H + g, H, D);
    case kFront:
        return rect(H + g, H + D + 2 * g, W, H);
    case kBack:
        return rect(H + g, 0, W, H);
    case kLeft:
        return rect(0, H + g, H, D);
    default:
        return rect(2 * H + W + 3 * g, H + g, W, D);
    }
}

TBoxJointPaths makeBoxJointPaths(const TBoxJointValues& values)
{
    const TBoxSizes s = readSizes(values);
    const bool open = !s.closed;
    // The front is lowered by the lid's thickness and the groove offset, 3 + 2 = 5 mm by default,
    // so the lid can slide in over it.
    const float a = values.Lid == TBoxLid::SlidingLid ? s.T[kTop] + s.go : 0;
    const auto& T = s.T;
    const auto& O = s.O;
    const float Win = s.Win;
    const float Din = s.Din;
    const float W = s.W;
    const float H = s.H;
    const TPointF px{1, 0}, nx{-1, 0}, py{0, 1}, ny{0, -1};
    const TEdgeKind pin = TEdgeKind::Pin;
    const TEdgeKind socket = TEdgeKind::Socket;
    // Zero pins on the top edges of an open box make drawJointEdge draw them straight. In the
    // table, pin edges start one wall thickness inside the panel's rectangle so that their fingers
    // reach its border, while socket edges lie on the border itself.
    const int NWtop = open ? 0 : s.NW;
    const int NDtop = open ? 0 : s.ND;
    // clang-format off
    std::vector<TEdge> edges = {
        {O[kBottom] + TPointF{T[kLeft], T[kBack]}, px, ny, Win, T[kBack], 0, 0, s.NW, pin},
        {O[kBottom] + TPointF{T[kLeft], T[kBack] + Din}, px, py, Win, T[kFront], 0, 0, s.NW, pin},
        {O[kBottom] + TPointF{T[kLeft] + Win, T[kBack]}, py, px, Din, T[kRight], 0, 0, s.ND, pin},
        {O[kBottom] + TPointF{T[kLeft], T[kBack]}, py, nx, Din, T[kLeft], 0, 0, s.ND, pin},
        {O[kRight] + TPointF{0, T[kBack]}, px, ny, H, T[kBack], 0, 0, s.NH, pin},
        {O[kRight] + TPointF{0, T[kBack] + Din}, px, py, H, T[kFront], 0, 0, s.NH, pin},
        {O[kRight] + TPointF{H, T[kBack]}, py, nx, Din, T[kTop], 0, 0, NDtop, socket},
        {O[kRight] + TPointF{0, T[kBack]}, py, px, Din, T[kBottom], s.b0, 0, s.ND, socket},
        {O[kFront], px, py, W, T[kBottom], s.b0, 0, s.NW, socket},
        {O[kFront] + TPointF{0, H}, px, ny, W, T[kTop], 0, a, NWtop, socket},
        {O[kFront] + TPointF{W, 0}, py, nx, H, T[kRight], 0, a, s.NH, socket},
        {O[kFront], py, px, H, T[kLeft], 0, a, s.NH, socket},
        {O[kBack], px, py, W, T[kTop], 0, 0, NWtop, socket},
        {O[kBack] + TPointF{0, H}, px, ny, W, T[kBottom], s.b0, 0, s.NW, socket},
        {O[kBack] + TPointF{W, 0}, py, nx, H, T[kRight], 0, 0, s.NH, socket},
        {O[kBack], py, px, H, T[kLeft], 0, 0, s.NH, socket},
        {O[kLeft] + TPointF{0, T[kBack]}, px, ny, H, T[kBack], 0, 0, s.NH, pin},
        {O[kLeft] + TPointF{0, T[kBack] + Din}, px, py, H, T[kFront], 0, 0, s.NH, pin},
        {O[kLeft] + TPointF{H, T[kBack]}, py, nx, Din, T[kBottom], s.b0, 0, s.ND, socket},
        {O[kLeft] + TPointF{0, T[kBack]}, py, px, Din, T[kTop], 0, 0, NDtop, socket},
    };
    // The top panel has pins on all four sides. Left and right are swapped against the bottom, as
    // its left side adjoins the right panel on the sheet.
    if (s.closed) {
        edges.insert(edges.end(), {
            {O[kTop] + TPointF{T[kRight], T[kBack]}, px, ny, Win, T[kBack], 0, 0, s.NW, pin},
            {O[kTop] + TPointF{T[kRight], T[kBack] + Din}, px, py, Win, T[kFront], 0, 0, s.NW, pin},
            {O[kTop] + TPointF{T[kRight] + Win, T[kBack]}, py, px, Din, T[kLeft], 0, 0, s.ND, pin},
            {O[kTop] + TPointF{T[kRight], T[kBack]}, py, nx, Din, T[kRight], 0, 0, s.ND, pin},
        });
    }
    // clang-format on
    TBoxJointPaths paths;
    for (const TEdge& edge : edges)
        drawJointEdge(paths.CutPath, s, edge);
    if (values.Lid == TBoxLid::WithLid)
        addLidPlates(paths, s);
    else if (values.Lid == TBoxLid::SlidingLid)
        addSlidingLid(paths, s);
    return paths;
}

void applySameThickness(TBoxJointValues& values)
{
    for (size_t i = 1; i < values.nbBJ_Thickness.size(); ++i)
        values.nbBJ_Thickness[i] = values.nbBJ_Thickness[0];
}

TBoxInnerSize innerSizeShown(const TBoxJointValues& v)
{
    const auto& T = v.nbBJ_Thickness;
    const bool closed = v.Lid == TBoxLid::Closed;
    // With the default sizes the height is 44 for a closed box or a lid plate, 47 without a lid
    // and 50 - 3 - 3 - 2 = 42 with a sliding lid.
    double height = v.nbBJ_BoxHeight - T[kBottom] - (closed ? T[kTop] : 0);
    if (v.Lid == TBoxLid::WithLid)
        height -= T[kTop];
    else if (v.Lid == TBoxLid::SlidingLid)
        height -= T[kTop] + v.nbBJ_GrooveOffset;
    return {float(v.nbBJ_BoxWidth - T[kLeft] - T[kRight]), float(height),
            float(v.nbBJ_BoxDepth - T[kFront] - T[kBack])};
}

QString innerDimensionText(const TBoxJointValues& values,
                           const std::function<QString(const QString&, const QString&)>& translate)
{
    const TBoxInnerSize inner = innerSizeShown(values);
    // The label is both the key and the default text for translate, so changing its wording also
    // changes the key.
    const auto part = [&translate](const char* key, float value) {
        const QString name = QString::fromLatin1(key);
        return translate(name, name) + numbertext::fixed(value, 2) + QStringLiteral("mm");
    };
    return translate(QStringLiteral("BJ_STR_INNER_DIM"), QStringLiteral("Inner Dimension:")) +
           u' ' + part("Width=", inner.width) + QStringLiteral(" / ") +
           part("Height=", inner.height) + QStringLiteral(" / ") + part("Depth=", inner.depth);
}
