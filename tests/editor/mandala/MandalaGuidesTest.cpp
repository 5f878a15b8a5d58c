/*
 * Checks that mandala guides are painted and can be snapped to only while the mode is on. The
 * fixture switches the mode on with six sections, and each test switches it off again for the
 * opposite case. Painting is judged from recorded canvas calls, snapping from the drawing point
 * returned.
 */
#include "editor/mandala/MandalaFixture.h"

#include "editor/snapping/Snapping.h"
#include "editor/view/ViewTransform.h"
#include "platform/RecordingCanvas.h"

namespace {

// Red rays (the section middles) drawn in one pass.
int middleRays(const TRecordingCanvas& canvas)
{
    int rays = 0;
    // Colour and opacity must both match, so other lines on the overlay are not counted.
    for (const TCanvasEntry* line : canvas.entriesOf(TCanvasCall::DrawLine))
        rays += line->Color == 0xFFFF0000u && line->Opacity == 0.6 ? 1 : 0;
    return rays;
}

TEST_F(MandalaFixture, GuidesArePaintedOverTheDrawingOnlyInMandalaMode)
{
    TRecordingCanvas staticLayers, overlays;
    editor().paintStaticLayers(staticLayers);
    editor().paintOverlays(overlays);
    EXPECT_EQ(middleRays(staticLayers), 0) << "a change of the guides keeps the cached drawing";
    EXPECT_EQ(middleRays(overlays), 6);
    EXPECT_EQ(overlays.count(TCanvasCall::DrawEllipse), 6) << "the default guide circles";

    mandala().chkMandalaModeChange(false);
    TRecordingCanvas off;
    editor().paintOverlays(off);
    EXPECT_EQ(middleRays(off), 0);
}

TEST_F(MandalaFixture, TheCentreAndTheGuidePointsAreSnapTargets)
{
    setSections(4);
    struct TCase {
        const char* name;
        TPointF near;
        TPointF target;
    };
    for (const TCase& c : {TCase{"the centre", {0.2f, 0.1f}, {0, 0}},
                           TCase{"the first circle on a ray", {5.2f, 0.1f}, {5, 0}},
                           TCase{"a section middle", {10.5f, 10.4f}, polar(45, 15)}}) {
        SCOPED_TRACE(c.name);
        // Snapping takes a screen position but answers in drawing units, so only the input is
        // converted.
        const TPointF screen = editor().View().realToScreen(c.near);
        const std::optional<TPointF> snapped = editor().Snapping().snapTargetAt(screen);
        ASSERT_TRUE(snapped);
        expectNearPoint(*snapped, c.target);
    }
    mandala().chkMandalaModeChange(false);
    const std::optional<TPointF> off =
        editor().Snapping().snapTargetAt(editor().View().realToScreen({5.2f, 0.1f}));
    // Something else may still attract the point, so only the guide's own target (5, 0) is ruled
    // out.
    EXPECT_TRUE(!off || !(*off == TPointF(5, 0)));
}

} // namespace
