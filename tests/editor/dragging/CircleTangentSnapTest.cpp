// The tangent snap of a dragged circle through the broad phase against the loop over every line.
#include "editor/dragging/CircleTangentSnap.h"
#include "editor/dragging/DragFixture.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/PerpendicularFoot.h"
#include "platform/RecordingCanvas.h"

#include <random>

namespace {

// The rule word by word: every unselected line of the drawing in order.
TCircleTangentSnap plainTangentSnap(TEditor& editor, const TKV_Path& circle)
{
    TCircleTangentSnap snap;
    const double scale = editor.View().Scale().x;
    const float r = circle.Width() / 2;
    const TPointF centre = circle.storedCenter();
    float nearest = 0, second = 0;
    for (const auto& owned : editor.PathList().shapes()) {
        const TKV_Path& line = *owned;
        if (!line.is(TShapeKind::Line) || line.Selected())
            continue;
        TPointF u, f;
        float dist = 0;
        // The foot is sought from the centre as already shifted by earlier lines, so the result
        // depends on the drawing order. A line without a foot neither ranks nor snaps.
        if (!calcPerpendicularFoot(centre + snap.Millimetres, line, u, f, dist))
            continue;
        // Ranking comes before the pixel test, so both ids can be set while Found stays false. On
        // a tie the earlier line keeps its rank.
        if (snap.NearestLineId < 0 || dist < nearest) {
            snap.SecondLineId = snap.NearestLineId;
            second = nearest;
            snap.NearestLineId = line.ID();
            nearest = dist;
        } else if (snap.SecondLineId < 0 || dist < second) {
            snap.SecondLineId = line.ID();
            second = dist;
        }
        const TPointF q = centre + u * r;
        // The reach is 8 pixels from the rim of the unshifted circle: 0.8 mm at scale 10, 4 mm at
        // scale 2.
        if ((f - q).length() * scale >= 8)
            continue;
        const float g =
            float((editor.View().realToScreen(f) - (editor.View().realToScreen(q) + snap.Pixels))
                      .length());
        // With centre x 100.4, r 10 and scale 10, a line at x 90 lies 4 pixels outside the rim and
        // gives -4. The next, at 90.05, is then 9.95 from the shifted centre, inside the radius,
        // so its 0.5 pixels count backwards and leave -3.5.
        snap.Pixels += r > dist ? -(u * g) : u * g;
        snap.Millimetres = snap.Pixels / float(scale);
        snap.Found = true;
    }
    return snap;
}

class CircleTangentSnapTest : public DragFixture {};

TEST_F(CircleTangentSnapTest, GivesTheAnswersOfTheLoopOverEveryLine)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(0, 200);
    std::uniform_real_distribution<float> step(-15, 15);
    for (int i = 0; i < 400; ++i) {
        const TPointF a(coordinate(random), coordinate(random));
        // Every seventh line is selected, so both searches must pass over it.
        addLine(a, a + TPointF(step(random), step(random)), i % 7 == 0);
    }
    // A few lines crowd about one spot, so that offsets add up.
    for (int i = 0; i < 6; ++i)
        addLine({90.0f + i * 0.05f, 80}, {90.0f + i * 0.05f, 120}, false);
    TKV_Path& circle = addCircle({100, 100}, 20);

    std::uniform_real_distribution<float> place(-5, 205);
    int snapped = 0;
    for (const float scale : {10.0f, 2.0f}) {
        editor().View().setScale({scale, scale});
        for (int k = 0; k < 300; ++k) {
            const TPointF centre =
                k == 0 ? TPointF(100.4f, 100) : TPointF(place(random), place(random));
            circle.drawEllipsePath(centre, 20, 20);
            TRecordingCanvas canvas;
            const TCircleTangentSnap fast = snapCircleTangentToLines(editor(), circle, &canvas);
            const TCircleTangentSnap plain = plainTangentSnap(editor(), circle);
            ASSERT_EQ(fast.Found, plain.Found) << k;
            // Compared exactly, not within a tolerance: adding the same offsets in another order
            // could round differently.
            ASSERT_TRUE(fast.Millimetres.isExactly(plain.Millimetres)) << k;
            ASSERT_TRUE(fast.Pixels.isExactly(plain.Pixels)) << k;
            ASSERT_EQ(fast.NearestLineId, plain.NearestLineId) << k;
            ASSERT_EQ(fast.SecondLineId, plain.SecondLineId) << k;
            snapped += fast.Found ? 1 : 0;
        }
    }
    // Guards against a run where both searches agree merely because hardly any of the 600 places
    // snaps.
    EXPECT_GT(snapped, 20);
}

} // namespace
