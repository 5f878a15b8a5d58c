/*
 * Holds one set of label texts and tells a single listener when it changes. Each update copies the
 * current set, alters its own fields and passes the copy to setLabels, so fields it does not touch
 * survive. A change of the selection runs in a fixed order: the info of the last shape, then the
 * angles put in front of its id, then the total length.
 */
#include "editor/status/StatusInfo.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/paint/ShapePaintContext.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/SnapState.h"
#include "editor/status/ShapeInfoTexts.h"
#include "editor/tools/ToolGeometry.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// These kinds add to the total length. A selection without any of them, such as one of texts only,
// gets just an id and a colour.
bool isMeasuredOutline(const TKV_Path& shape)
{
    return shape.is(TShapeKind::Line) || shape.is(TShapeKind::Bezier) ||
           shape.is(TShapeKind::Ellipse) || shape.is(TShapeKind::Arc);
}

// The direction of the line away from the point where it meets the other line.
TPointF directionAwayFrom(const TKV_Path& line, const TPointF& meeting)
{
    // Both lines must point away from the meeting point, or the angle would come out as its
    // supplement, 120 instead of 60. A line from (0, 0) to (10, 0) that meets the other at (10, 0)
    // therefore gives (-10, 0). A line met elsewhere keeps its direction from start to end.
    if (isSamePoint(line.EndPt(), meeting, kSameToHundredth))
        return line.StartPt() - line.EndPt();
    return line.EndPt() - line.StartPt();
}

} // namespace

void TStatusInfo::setStatusText(const QString& text)
{
    TStatusLabels labels = FLabels;
    labels.lblStatus = text;
    setLabels(labels);
}

void TStatusInfo::setLengthText(const QString& text)
{
    TStatusLabels labels = FLabels;
    labels.lblLength = text;
    setLabels(labels);
}

void TStatusInfo::setRangeText(const QString& text)
{
    TStatusLabels labels = FLabels;
    labels.lblRange = text;
    setLabels(labels);
}

void TStatusInfo::setLabels(const TStatusLabels& labels)
{
    // Equal texts end here, so repeated updates from mouse moves or painting do not wake the
    // listener. The new set is stored before the call, so a listener that reads labels() gets the
    // new texts.
    if (labels == FLabels)
        return;
    FLabels = labels;
    if (FChanged)
        FChanged();
}

void TStatusInfo::updateStatusLine(float x, float y)
{
    if (!FEditor.IsCreated())
        return;
    const TSnapState& snap = FEditor.Snap();
    QString suffix;
    TPointF position;
    // An existing sticky point takes the place of the mouse position, and the suffix says so. With
    // three rotate steps pending the line then ends in "<Sticky>;  Rotate: 3".
    if (snap.StickyExists()) {
        position = snap.StickyPoint();
        suffix = QStringLiteral("<Sticky>");
    } else {
        position = FEditor.View().screenXYToReal(x, y, false);
    }
    const TDocument& document = FEditor.Document();
    const QString wheel =
        rotateScaleStatus(document.RequireSnapshotRotate(), document.RequireSnapshotScale());
    if (!wheel.isEmpty())
        suffix += QStringLiteral(";  ") + wheel;
    TStatusLabels labels = FLabels;
    labels.lblStatus = statusLineText(FEditor.View().Scale().x, position, suffix);
    setLabels(labels);
}

void TStatusInfo::showShapeInfo(const TKV_Path& shape, int selectedBefore)
{
    const TShapeInfoTexts texts =
        shapeInfoTexts(shape, selectedBefore, [this](const QString& key, const QString& english) {
            return FEditor.translate(key, english);
        });
    // The status line, total length and stitch count are carried over unchanged.
    TStatusLabels labels = FLabels;
    labels.lblID = texts.lblID;
    labels.lblRange = texts.lblRange;
    labels.lblLength = texts.lblLength;
    setLabels(labels);
}

void TStatusInfo::showAngleOfSelectedLines()
{
    const std::vector<const TKV_Path*> selected =
        FEditor.Selection().getSelectedShapes(false, false);
    // Any other selection leaves the labels as they are.
    if (selected.size() != 2 || !selected[0]->is(TShapeKind::Line) ||
        !selected[1]->is(TShapeKind::Line))
        return;
    const TKV_Path& first = *selected[0];
    const TKV_Path& second = *selected[1];
    TStatusLabels labels = FLabels;
    // Each meeting of the two lines puts its angle in front, so with two meetings the later one
    // stands first. The id label must be rewritten by showShapeInfo beforehand, otherwise a second
    // call would add the same angles again.
    for (const TIntersection& ict : FEditor.Document().Intersections()) {
        if (!ict.involves(first.ID()) || !ict.involves(second.ID()))
            continue;
        const float angle = calcAngleBetween(directionAwayFrom(first, ict.Point),
                                             directionAwayFrom(second, ict.Point));
        labels.lblID = angleOfLinesText(angle) + labels.lblID;
    }
    setLabels(labels);
}

void TStatusInfo::updateSelectionLabels()
{
    TSelection& selection = FEditor.Selection();
    const std::vector<const TKV_Path*> selected = selection.getSelectedShapes(false, false);
    int outlines = 0;
    double totalLength = 0;
    for (const TKV_Path* shape : selected) {
        if (isMeasuredOutline(*shape)) {
            ++outlines;
            totalLength += double(shape->calcTotalLength());
        }
    }
    // Old texts are cleared before the last selected shape is named. With nothing selected, or a
    // negative palette index, the range label stays empty.
    if (outlines == 0) {
        TStatusLabels labels = FLabels;
        labels.lblID.clear();
        labels.lblLength.clear();
        labels.lblRange.clear();
        labels.lblNumOfStitches.clear();
        labels.lblTotalLength.clear();
        if (!selected.empty() && selected.back()->PalletIndex() >= 0) {
            const TKV_Path& last = *selected.back();
            labels.lblRange =
                QStringLiteral("ID=") + QString::number(last.ID()) + paletteAndColorText(last);
        }
        setLabels(labels);
        return;
    }
    // The last selected shape is described even when it is not an outline itself. The count passed
    // is that of the others: three selected shapes pass 2 and show "(Sel=3)".
    showShapeInfo(*selected.back(), selection.SelectionCount() - 1);
    showAngleOfSelectedLines();
    // The copy is taken only now because the two calls above have stored new texts, which an
    // earlier copy would overwrite. One outline leaves the total blank; two of 12 and 8 mm give
    // "Total Length=20.00mm  ".
    TStatusLabels labels = FLabels;
    labels.lblTotalLength = outlines == 1
                                ? QString()
                                : QStringLiteral("Total Length=") +
                                      numbertext::fixed(totalLength, 2) + QStringLiteral("mm  ");
    setLabels(labels);
}

bool TStatusInfo::arcCenterStatus(TPointF p, TPointF q, TPointF r, TPointF& centre)
{
    // The leading :: selects the free function; without it this method would call itself. The
    // points are copies, so an exchange of q and r does not reach the caller, but the direction
    // below is worked out with r as it stands after the call.
    if (!::arcCenterStatus(p, q, r, centre)) // may exchange q and r
        return false;
    TStatusLabels labels = FLabels;
    labels.lblStatus =
        QStringLiteral("Angle=") + QString::number(getRotationDirection(p, r, centre));
    setLabels(labels);
    return true;
}

void connectStatus(TEditor& editor)
{
    // The painted shape is normally part of the selection, so it is taken off the count; max keeps
    // an empty selection at 0 rather than -1.
    editor.Painter().addShapeContext([&editor](TShapePaintContext& context) {
        context.Hooks.showShapeInfo = [&editor](const TKV_Path& shape) {
            editor.Status().showShapeInfo(shape,
                                          std::max(0, editor.Selection().SelectionCount() - 1));
        };
    });
}
