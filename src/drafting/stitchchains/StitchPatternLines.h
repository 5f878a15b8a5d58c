#pragma once

#include "platform/AlphaColor.h"
#include "platform/PointF.h"

#include <vector>

class TKV_Path;
class TShapeList;

// One stitch of the pattern: the thread from a hole to its neighbour in the chain, in mm, in
// the thread colour of the hole it starts from.
struct TThreadLine {
    TPointF From;
    TPointF To;
    TAlphaColor Color = alphacolor::White;
};

// Which stitches of a seam are shown. They are counted along each chain from its head, the
// first being odd, drawn or not: even and odd stitches are the front and back threads of a
// saddle stitch.
struct TStitchSides {
    bool Even = true;
    bool Odd = true;
};

// The thread between two holes joins the nearest pair of their thread points, whichever of
// entry and exit they are: of |from.out - to.in|, |from.in - to.out|, |from.in - to.in| and
// |from.out - to.out| the smallest, the first of them on a tie.
TThreadLine threadLineBetween(const TKV_Path& from, const TKV_Path& to);

// The stitches of every chain of the drawing, chain by chain, each from its head. A chain runs
// forward along the next links from its head, or backward along the previous links when the
// head has no next link; the head is found by going back along the previous links until they
// leave the chain, come back round a ring, or run into a cycle. A hole on a hidden layer starts
// no stitch, but the stitch that ends at it is drawn. Every stitch is listed once, the one that
// closes a ring included.
std::vector<TThreadLine> stitchPatternLines(const TShapeList& drawing, TStitchSides sides);
