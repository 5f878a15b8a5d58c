/*
 * Checks the labels of the status area in a started editor. The status line is driven by calls
 * with a mouse position and takes in the snap point and pending wheel steps. The labels about
 * shapes are driven by the selection: the tests mark shapes as selected, call updateActionStates
 * and then read the labels, so a check made before that call would see the earlier texts.
 */
#include "editor/document/Document.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionFixture.h"
#include "editor/snapping/SnapState.h"
#include "editor/status/StatusInfo.h"

namespace {

class StatusInfoTest : public SelectionFixture {
  protected:
    const TStatusLabels& labels() { return editor().Status().labels(); }
    TKV_Path& addEllipse(TPointF centre, float width, float height)
    {
        auto ellipse = newShape();
        ellipse->drawEllipsePath(centre, width, height);
        return add(std::move(ellipse));
    }
};

TEST_F(StatusInfoTest, TheStatusLineShowsTheMouseOrSnapPointAndPendingWheelSteps)
{
    int changes = 0;
    editor().Status().setChangedListener([&] { ++changes; });
    // The first view: 10 pixels per mm from the canvas corner.
    editor().Status().updateStatusLine(125, 302.5f);
    EXPECT_EQ(labels().lblStatus, QStringLiteral("Scale 10, Pos: (12.5, 30.25)"));
    EXPECT_EQ(changes, 1);
    editor().Status().updateStatusLine(125, 302.5f);
    EXPECT_EQ(changes, 1) << "the same text is not shown again";

    // The snap point takes the place of the mouse position, so the same mouse coordinates now give
    // (3, 4).
    editor().Snap().setSticky({3, 4});
    TDocumentEdit(editor().Document()).countWheelNotch(TWheelNotch::Rotate, 3);
    editor().Status().updateStatusLine(125, 302.5f);
    EXPECT_EQ(labels().lblStatus, QStringLiteral("Scale 10, Pos: (3, 4)<Sticky>;  Rotate: 3"));
    editor().Snap().clearSticky();
    // Takes the three counted notches back, so that no rotation is left pending.
    TDocumentEdit(editor().Document()).countWheelNotch(TWheelNotch::Rotate, -3);
}

TEST_F(StatusInfoTest, TheLabelsFollowTheSelection)
{
    TKV_Path& line = addLine({0, 0}, {30, 0});
    TKV_Path& circle = addEllipse({50, 50}, 20, 20);
    line.SetSelected(true);
    editor().updateActionStates();
    EXPECT_EQ(labels().lblID, QStringLiteral("ID=%1  ").arg(line.ID()));
    EXPECT_EQ(labels().lblLength, QStringLiteral("Length=30.00mm  "));
    EXPECT_TRUE(labels().lblRange.startsWith(QStringLiteral("Range=(0.00, 0.00)-(30.00, 0.00)")));
    // With one shape selected there is nothing to add up, so the total stays empty.
    EXPECT_TRUE(labels().lblTotalLength.isEmpty());

    // The ellipse after the line: its range part is gone, only the palette part is there.
    circle.SetSelected(true);
    editor().updateActionStates();
    EXPECT_EQ(labels().lblID, QStringLiteral("(Sel=2) ID=%1  ").arg(circle.ID()));
    EXPECT_EQ(labels().lblRange, QStringLiteral("; Palette=1; Color=FF00FFFF"));
    EXPECT_TRUE(labels().lblLength.startsWith(QStringLiteral("Diameter=20.00 ")));
    // The line's 30 plus the circumference 20 * pi, about 62.83, makes 92.83.
    EXPECT_TRUE(labels().lblTotalLength.startsWith(QStringLiteral("Total Length=92.8")))
        << labels().lblTotalLength.toStdString();

    // A dot alone names its id and palette; nothing is measured.
    line.SetSelected(false);
    circle.SetSelected(false);
    auto dot = newShape();
    dot->drawDotPath({5, 5}, 0.5f);
    TKV_Path& added = add(std::move(dot));
    added.SetSelected(true);
    editor().updateActionStates();
    // For a dot the id moves into the range label, and this one stays empty.
    EXPECT_TRUE(labels().lblID.isEmpty());
    EXPECT_TRUE(labels().lblLength.isEmpty());
    EXPECT_EQ(labels().lblRange,
              QStringLiteral("ID=%1; Palette=1; Color=FF00FFFF").arg(added.ID()));
}

TEST_F(StatusInfoTest, TwoSelectedLinesShowTheAngleWhereTheyMeet)
{
    // Crossing in the middle, and meeting at an end of each.
    const std::pair<TPointF, TPointF> second[] = {{{10, -10}, {10, 10}}, {{20, 0}, {30, 10}}};
    // Matched by index with the pairs above. In the second, the first line leaves the shared end
    // (20, 0) towards 180 degrees and the other towards 45, which makes 135.
    const double angles[] = {90, 135};
    for (int i = 0; i < 2; ++i) {
        // Without this the pair of the first round would stay selected and the count would not be
        // 2.
        editor().Selection().deselectAll();
        // The second pair lies 100 mm further along y, clear of the first pair, which is still in
        // the drawing.
        const TPointF off(0, 100.0f * float(i));
        TKV_Path& a = addLine(off, TPointF(20, 0) + off);
        TKV_Path& b = addLine(second[i].first + off, second[i].second + off);
        select({&a, &b});
        editor().updateActionStates();
        EXPECT_TRUE(labels().lblID.startsWith(
            QStringLiteral("Angle=%1 degree, (Sel=2) ID=").arg(angles[i], 0, 'f', 2)))
            << labels().lblID.toStdString();
    }
}

TEST_F(StatusInfoTest, TheArcCentreOfThreePointsAndItsTurnInTheStatusLine)
{
    TPointF centre;
    // All three points lie 5 mm from (10, 10), which comes back through the last argument.
    ASSERT_TRUE(editor().Status().arcCenterStatus({15, 10}, {10, 15}, {5, 10}, centre));
    EXPECT_NEAR(centre.x, 10, 1e-3);
    EXPECT_NEAR(centre.y, 10, 1e-3);
    // Either sign of the turn is accepted here; only the form of the text is fixed.
    EXPECT_TRUE(labels().lblStatus == QStringLiteral("Angle=1") ||
                labels().lblStatus == QStringLiteral("Angle=-1"));
    const QString before = labels().lblStatus;
    // Three points on one line have no centre.
    EXPECT_FALSE(editor().Status().arcCenterStatus({0, 0}, {5, 0}, {10, 0}, centre));
    // A failed call leaves the status line as it was.
    EXPECT_EQ(labels().lblStatus, before);
}

} // namespace
