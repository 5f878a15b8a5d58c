/*
 * Checks that text typed into a number box is evaluated, clamped and kept in the editor's
 * controls, and that the new value reaches the selected shapes. The tests add shapes through the
 * edit path, select them and send the text with the name of its box to the key handler or to the
 * commit call. The outcome is read from the returned value, the controls, the shapes, the host's
 * messages, the undo steps and the intersection records.
 */
#include "editor/EditorControls.h"
#include "editor/document/Document.h"
#include "editor/selection/SelectionFixture.h"

namespace {

class NumberBoxEditsTest : public SelectionFixture {
  protected:
    TEditorControls& controls() { return editor().Controls(); }
    TKV_Path& addEllipse(TPointF centre, float width, float height)
    {
        auto ellipse = newShape();
        ellipse->drawEllipsePath(centre, width, height);
        return add(std::move(ellipse));
    }
    // Measured from the stored end points in double, so the check does not lean on a length the
    // editor worked out.
    static double lengthOf(const TKV_Path& line)
    {
        return std::hypot(double(line.EndPt().x) - line.StartPt().x,
                          double(line.EndPt().y) - line.StartPt().y);
    }
    int recordsOf(int shapeId)
    {
        int count = 0;
        for (const TIntersection& ict : editor().Document().Intersections())
            count += ict.involves(shapeId) ? 1 : 0;
        return count;
    }
};

TEST_F(NumberBoxEditsTest, EnterInTheLengthBoxSetsTheSelectedLinesLengthsWithTheirIntersections)
{
    TKV_Path& a = addLine({0, 0}, {3, 4});
    TKV_Path& zero = addLine({50, 50}, {50, 50});
    const TKV_Path& other = addLine({0, 0}, {10, 0});
    // Upright at x = 20. The first line ends at x = 3 and misses it; at length 36.5 it passes x =
    // 20 at y = 26.67 and crosses.
    const TKV_Path& crossed = addLine({20, 0}, {20, 40});
    ASSERT_EQ(recordsOf(crossed.ID()), 0);
    select({&a, &zero});
    const int steps = undoSteps();

    EXPECT_EQ(
        editor().nbLineLengthKeyDown(QStringLiteral("nbLineLength"), QStringLiteral("12*3+0.5")),
        36.5);
    EXPECT_EQ(controls().nbLineLength, 36.5);
    EXPECT_NEAR(lengthOf(a), 36.5, 1e-4);
    EXPECT_EQ(a.StartPt(), TPointF(0, 0));
    // The direction (3, 4) / 5 is kept: 36.5 * 3 / 5 = 21.9.
    EXPECT_NEAR(a.EndPt().x, 21.9, 1e-4);
    EXPECT_EQ(zero.EndPt(), TPointF(50, 50)) << "a line without direction stays";
    EXPECT_EQ(recordsOf(crossed.ID()), 1) << "the longer line now crosses";
    EXPECT_EQ(lengthOf(other), 10);
    // Both selected lines are covered by a single undo step.
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(NumberBoxEditsTest, TypedValuesAreClampedAndRefusedTextKeepsTheValue)
{
    struct TCase {
        const char* box;
        const char* text;
        double value;
        bool reported;
    };
    // Values outside a box's range move to the nearer limit without a message. "3+" is no complete
    // expression, so the box keeps its 20 and the host gets one message. The rows share one
    // editor: the second leaves 100000 in the length box, which is checked after the loop.
    const TCase cases[] = {
        {"nbLineLength", "-5", 0.01, false},        {"nbLineLength", "1000000", 100000, false},
        {"nbLineAngle", "400", 360, false},         {"nbRectWidth", "2*10", 20, false},
        {"nbArc_HalfMoonRatio", "150", 100, false}, {"nbRforArc", "3+", 20, true},
    };
    for (const TCase& c : cases) {
        host().messages.clear();
        const std::optional<double> value =
            editor().nbLineLengthKeyDown(QLatin1String(c.box), QLatin1String(c.text));
        ASSERT_TRUE(value.has_value()) << c.box;
        EXPECT_EQ(*value, c.value) << c.box << " " << c.text;
        EXPECT_EQ(host().messages.size(), c.reported ? 1 : 0) << c.text;
    }
    EXPECT_EQ(controls().nbLineLength, 100000);
    EXPECT_EQ(controls().nbRforArc, 20);
    // Leaving the box commits the same way, without a message for refused text.
    host().messages.clear();
    EXPECT_EQ(editor().commitNumberBox(QStringLiteral("nbRectHeight"), QStringLiteral("5000")),
              1000);
    EXPECT_EQ(editor().commitNumberBox(QStringLiteral("nbRectHeight"), QStringLiteral("x")), 1000);
    EXPECT_TRUE(host().messages.isEmpty());
    EXPECT_FALSE(editor().commitNumberBox(QStringLiteral("nbUnknown"), QStringLiteral("1")));
}

TEST_F(NumberBoxEditsTest, EnterInAnEllipseBoxResizesTheSelectedEllipsesAsTheirChecksSay)
{
    TKV_Path& ellipse = addEllipse({50, 50}, 10, 10);
    ellipse.SetSelected(true);
    struct TCase {
        bool x, y;
        const char* box;
        float width, height;
    };
    // The ellipse is not reset between rows, so each starts from the size the one before left. In
    // the last row the text goes to the y box only, yet the width grows from 16 to 30.
    const TCase cases[] = {
        {false, false, "nbEllipseXlen", 10, 10}, // neither: nothing
        {true, false, "nbEllipseXlen", 30, 30},  // a circle of the x box
        {false, true, "nbEllipseYlen", 16, 16},  // a circle of the y box
        {true, true, "nbEllipseYlen", 30, 16},   // both: width and height
    };
    // Both values are set beforehand because the last row takes its width from the x box without
    // typing in it.
    controls().nbEllipseXlen = 30;
    controls().nbEllipseYlen = 16;
    for (const TCase& c : cases) {
        controls().chkEllipseXlen = c.x;
        controls().chkEllipseYlen = c.y;
        const QString box = QLatin1String(c.box);
        const QString text =
            box == QLatin1String("nbEllipseXlen") ? QStringLiteral("30") : QStringLiteral("16");
        editor().nbLineLengthKeyDown(box, text);
        EXPECT_FLOAT_EQ(ellipse.Width(), c.width) << c.x << c.y;
        EXPECT_FLOAT_EQ(ellipse.Height(), c.height) << c.x << c.y;
        EXPECT_EQ(ellipse.storedCenter(), TPointF(50, 50));
    }
}

} // namespace
