/*
 * Paints the thread between chained holes from a kept list of lines. The list is in drawing units
 * and converted at each paint, so a change of view alone does not make it wrong.
 */
#include "drafting/stitchchains/StitchPattern.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/document/Document.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/settings/KV_Options.h"
#include "editor/view/ViewTransform.h"
#include "platform/Canvas.h"

namespace {

// The line's box, grown by the pen, misses the screen.
bool isOffScreen(const QPointF& from, const QPointF& to, float thickness, const QRectF& screen)
{
    // A line running left or up would give a negative size: from x 50 to x 10 the width is -40
    // until normalized.
    const QRectF box = QRectF(from, to).normalized();
    // Growing the box also gives level and upright lines an area; a box of no height or width
    // never intersects anything.
    return !box.adjusted(-thickness, -thickness, thickness, thickness).intersects(screen);
}

} // namespace

void TStitchPattern::chkShowStitchPatternChange()
{
    // Only this box is copied to the options; threadLines() reads the even and odd boxes straight
    // from the controls.
    FEditor.Options().FShowStitchPattern = FEditor.Controls().chkShowStitchPattern;
    FEditor.repaintCanvas();
}

void TStitchPattern::drawStitchPattern(TCanvas& canvas, const TPaintTarget& target) const
{
    const TKV_Options& options = FEditor.Options();
    if (!options.FShowStitchPattern)
        return;
    const float thickness = options.FStitchThickness;
    canvas.setStrokeThickness(thickness);
    canvas.setStrokeDash(TStrokeDash::Solid);
    const QRectF screen(0, 0, canvas.width(), canvas.height());
    for (const TThreadLine& line : threadLines()) {
        const QPointF from = target.View->realToScreen(line.From).toQPointF();
        const QPointF to = target.View->realToScreen(line.To).toQPointF();
        // Printing skips the screen test and draws each line.
        if (!target.IsPrinting && isOffScreen(from, to, thickness, screen))
            continue;
        canvas.setStrokeColor(line.Color);
        canvas.DrawLine(from, to, options.FStitchOpacity);
    }
}

const std::vector<TThreadLine>& TStitchPattern::threadLines() const
{
    const TShapeList& drawing = FEditor.Document().PathList();
    const TEditorControls& controls = FEditor.Controls();
    const TLinesKey key{&drawing, drawing.GeometryRevision(), FEditor.StaticRevision(),
                        controls.chkShowEvenStitches, controls.chkShowOddStitches};
    if (!FHasLines || key != FLinesKey) {
        FLines = stitchPatternLines(drawing, {key.Even, key.Odd});
        FLinesKey = key;
        FHasLines = true;
    }
    // The reference is to the kept list, whose contents change at the next rebuild.
    return FLines;
}
