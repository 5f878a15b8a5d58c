/*
 * Checks the sets of copies the mandala mode makes round a centre, some drawn by mouse clicks on a
 * tool, others by calling createMandalaCopies inside a document edit. Members of a set share a
 * MandalaID, and the tests read setOf as ordered by section, so index i stands i sections round
 * from index 0. Where no test sets the number, there are six sections of 60 degrees. Points are
 * given by polar as an angle in degrees and a distance from the centre. The last test covers
 * entering and leaving the mode and the tools it locks.
 */
#include "editor/mandala/MandalaFixture.h"

#include "editor/EditorControls.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/tools/CircleTool.h"
#include "editor/tools/LineTool.h"

namespace {

TEST_F(MandalaFixture, ALineDrawnInSectionOneBecomesSixLines)
{
    press(TLineTool::toolName());
    // With six sections, 100 degrees falls in section 1, which runs from 60 to 120. It lies 40
    // degrees into that section, so copy i is expected at 40 + 60 * i.
    const TPointF start = polar(100, 10), end = polar(100, 20);
    const int before = undoSteps();
    clickAt(start);
    clickAt(end);

    ASSERT_EQ(shapeCount(), 6);
    EXPECT_EQ(undoSteps(), before + 1) << "one step for the whole set";
    const std::vector<const TKV_Path*> set = setOf(shape(0).MandalaID());
    ASSERT_EQ(set.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(set[i]->NumMandalaSections(), 6);
        EXPECT_EQ(set[i]->Selected(), i == 1) << "only the copy at the drawn place";
        expectNearPoint(set[i]->StartPt(), polar(40 + 60 * i, 10));
        expectNearPoint(set[i]->EndPt(), polar(40 + 60 * i, 20));
    }
    // Exact equality here, unlike the near checks above: the copy at the drawn place must keep the
    // clicked coordinates, without the rounding a rotation brings.
    EXPECT_EQ(set[1]->StartPt(), start);
    EXPECT_EQ(set[1]->EndPt(), end);
}

TEST_F(MandalaFixture, CirclesOnTheCentreBecomeArcsAndEllipsesStayEllipses)
{
    struct TCase {
        const char* name;
        TPointF centre;
        float width, height;
        TShapeKind kind;
    };
    for (const TCase& c : {
             TCase{"a circle on the centre", {0, 0}, 20, 20, TShapeKind::Arc},
             TCase{"an ellipse off the centre", {30, 0}, 10, 6, TShapeKind::Ellipse},
             TCase{"an ellipse on the centre", {0, 0}, 10, 6, TShapeKind::Ellipse},
         }) {
        SCOPED_TRACE(c.name);
        auto ellipse = newTestShape();
        ellipse->drawEllipsePath(c.centre, c.width, c.height);
        // The next free id is read before the edit hands out any, because the new set is looked up
        // by it afterwards.
        const int first = editor().Document().LastID() + 1;
        {
            TDocumentEdit edit(editor().Document());
            mandala().createMandalaCopies(edit, *ellipse, false);
            edit.commit();
        }
        const std::vector<const TKV_Path*> set = setOf(first);
        ASSERT_EQ(set.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            const TKV_Path& s = *set[i];
            EXPECT_TRUE(s.is(c.kind));
            if (c.kind == TShapeKind::Arc) {
                // A full circle shared by six sections leaves 360 / 6 = 60 degrees each. The sign
                // is dropped, so either drawing direction passes.
                EXPECT_NEAR(std::fabs(s.SweepAngle()), 60, 1e-3);
                // A width of 20 gives the radius 10, and each arc begins on the boundary of its
                // section.
                expectNearPoint(s.StartPt(), polar(60 * i, 10));
            } else {
                EXPECT_FLOAT_EQ(s.Width(), c.width) << "ellipses do not turn";
                EXPECT_FLOAT_EQ(s.Height(), c.height);
                // Only the centre moves round: (30, 0) is turned to each section while width and
                // height stay 10 by 6. With the centre at the origin all six lie on one another.
                expectNearPoint(s.storedCenter(), rotateToMandalaSection(6, i, c.centre, {}));
            }
        }
    }
}

TEST_F(MandalaFixture, EditingOneCopyRemakesTheOthersAndMissingOnesWithNewIds)
{
    press(TLineTool::toolName());
    clickAt(polar(30, 10));
    clickAt(polar(30, 20));
    const int setId = shape(0).MandalaID();
    // Ids are kept rather than pointers, since the edit removes one of these shapes. The set is
    // fetched anew after the commit.
    const int removedId = setOf(setId)[4]->ID();
    const int leaderId = setOf(setId)[0]->ID();
    {
        TDocumentEdit edit(editor().Document());
        edit.remove(removedId);
        // Both changes share one edit, so the set has a gap at section 4 and new ends in section
        // 0. The drawn line stays at 30 degrees but now runs from 5 to 25, and the copy made again
        // is expected at 30 + 60 * 4 = 270 degrees.
        edit.change(leaderId)->drawLinePath(polar(30, 5), polar(30, 25));
        edit.commit();
    }
    const std::vector<const TKV_Path*> set = setOf(setId);
    ASSERT_EQ(set.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        expectNearPoint(set[i]->StartPt(), polar(30 + 60 * i, 5));
        expectNearPoint(set[i]->EndPt(), polar(30 + 60 * i, 25));
    }
    EXPECT_NE(set[4]->ID(), removedId) << "the copy made again is a shape of its own";
    EXPECT_GT(set[4]->ID(), leaderId);
}

TEST_F(MandalaFixture, MembersWithBrokenSetFieldsChangeNothing)
{
    struct TCase {
        const char* name;
        int sections;
        int section;
    };
    // Each case breaks one rule: a set needs at least two sections, not absurdly many, and a
    // section index from 0 to the number less one. With six sections, 6 is therefore already one
    // too far.
    for (const TCase& c : {TCase{"no sections", 0, 0}, TCase{"one section", 1, 0},
                           TCase{"too many sections", 100000, 3},
                           TCase{"section out of range", 6, 6}, TCase{"negative section", 6, -1}}) {
        SCOPED_TRACE(c.name);
        auto line = newTestShape();
        line->drawLinePath({1, 1}, {5, 5});
        // A fresh set id makes the line claim membership of a set, so that its broken fields come
        // into play when it is added.
        line->setMandalaID(editor().getNewID());
        line->setNumMandalaSections(c.sections);
        line->setMandalaSectionID(c.section);
        const int before = shapeCount();
        TKV_Path& added = add(std::move(line));
        EXPECT_EQ(shapeCount(), before + 1) << "no copies were made";
        EXPECT_EQ(added.EndPt(), TPointF(5, 5));
    }
}

TEST_F(MandalaFixture, MirroringSwapsTheOffsetsAcrossTheSectionMiddle)
{
    // Four sections are 90 degrees wide, so the middle of the first is at 45 degrees. Mirroring
    // across it swaps x and y: (10, 2) becomes (2, 10) and (20, 5) becomes (5, 20).
    setSections(4);
    press(TLineTool::toolName());
    clickAt({10, 2});
    clickAt({20, 5});
    const int mirroredBefore = shapeCount();
    ASSERT_EQ(mirroredBefore, 4);
    const int steps = undoSteps();
    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actMirrorMandalaItem")));

    ASSERT_EQ(shapeCount(), 8);
    EXPECT_EQ(undoSteps(), steps + 1);
    // The first set fills the indexes 0 to 3, so shape 4 is the first of the mirrored set.
    const std::vector<const TKV_Path*> set = setOf(shape(4).MandalaID());
    ASSERT_EQ(set.size(), 4u);
    expectNearPoint(set[0]->StartPt(), {2, 10});
    expectNearPoint(set[0]->EndPt(), {5, 20});
    EXPECT_TRUE(set[0]->Selected());
}

TEST_F(MandalaFixture, TemplateCopiesTurnWithTheirSection)
{
    setSections(4);
    auto path = newTestShape();
    path->setShapeType(QStringLiteral("OTHER"));
    TPathData data;
    // The bounds run from 18 to 22 in x and from -1 to 1 in y, which puts the centre at (20, 0).
    data.MoveTo({18, -1});
    data.LineTo({22, -1});
    data.LineTo({22, 1});
    data.ClosePath();
    path->setData(data);
    path->getBoundary(true);
    const int first = editor().Document().LastID() + 1;
    {
        TDocumentEdit edit(editor().Document());
        mandala().createMandalaCopies(edit, *path, true);
        edit.commit();
    }
    const std::vector<const TKV_Path*> set = setOf(first);
    ASSERT_EQ(set.size(), 4u);
    // A quarter turn clockwise: the copy below the centre has its right-angle corner turned with
    // it. (The template's centre lies on a section boundary, so its section may be either.)
    const auto below = std::find_if(set.begin(), set.end(), [](const TKV_Path* copy) {
        const TPointF c = copy->Data().GetBounds().centerPoint();
        return std::fabs(c.x) < 1e-3f && std::fabs(c.y - 20) < 1e-3f;
    });
    ASSERT_NE(below, set.end());
    // A quarter turn takes (x, y) to (-y, x), with y growing downwards. The centre (20, 0) goes to
    // (0, 20), and point 2, drawn at (22, 1), goes to (-1, 22).
    expectNearPoint((*below)->Data().Points(2).Point, {-1, 22});
    for (const TKV_Path* copy : set)
        EXPECT_FALSE(copy->Selected());
}

TEST_F(MandalaFixture, SkippedIntersectionsLeaveCopiesWithoutAny)
{
    auto crossing = newTestShape();
    // This line crosses the upright one drawn below, from (0, 10) to (0, 20), at (0, 15). At least
    // one meeting point is therefore there to be found when the search is not skipped.
    crossing->drawLinePath({-30, 15}, {30, 15});
    add(std::move(crossing));
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "found");
        editor().Controls().chkMandala_NoIntersectionCalc = skip;
        {
            // Drops what is already known, so that the count at the end of a round comes from that
            // round's copies. The block closes this edit before the next one opens on the same
            // document.
            TDocumentEdit clear(editor().Document());
            for (const TKV_Path* shape : editor().PathList().shapes())
                clear.forgetIntersections(shape->ID());
        }
        auto line = newTestShape();
        line->drawLinePath({0, 10}, {0, 20});
        TDocumentEdit edit(editor().Document());
        mandala().createMandalaCopies(edit, *line, true);
        edit.commit();
        EXPECT_EQ(editor().Document().Intersections().Count() == 0, skip);
    }
}

TEST_F(MandalaFixture, ASelectedMemberLendsItsGridToNewSets)
{
    auto line = newTestShape();
    line->drawLinePath({50, 10}, {60, 10});
    line->setMandalaID(editor().getNewID());
    // Eight sections differ from the six the other tests start with, so the panel can show 8 only
    // if it was loaded from this member.
    line->setNumMandalaSections(8);
    line->setMandalaRotation(15);
    line->setMandalaCenter({40, 10});
    TKV_Path& member = add(std::move(line));
    member.SetSelected(true);
    mandala().loadGridFrom(member);
    EXPECT_EQ(mandala().panelGrid().NumSections, 8);
    EXPECT_EQ(mandala().panelGrid().Rotation, 15.0f);
    EXPECT_EQ(mandala().LastMandalaCenter(), TPointF(40, 10));
}

} // namespace

namespace {

TEST_F(MandalaFixture, TheModeShutsOutToolsThatMakeNoSetsAndQLeavesIt)
{
    // The press is refused: the select tool ends up pressed, and the refused button is disabled as
    // well.
    press(QStringLiteral("sbCenterLine"));
    EXPECT_TRUE(editor().Tools().isPressed(QStringLiteral("sbSelect")));
    EXPECT_FALSE(editor().Tools().isEnabled(QStringLiteral("sbCenterLine")));

    // The key code is 0, so the handler has to go by the character. It takes either case, and the
    // same key enters the mode again.
    EXPECT_TRUE(editor().FormKeyDown(0, QChar(u'Q'), {}));
    EXPECT_FALSE(mandala().isMandalaMode());
    press(QStringLiteral("sbCenterLine"));
    EXPECT_TRUE(editor().Tools().isPressed(QStringLiteral("sbCenterLine")));

    EXPECT_TRUE(editor().FormKeyDown(0, QChar(u'q'), {}));
    EXPECT_TRUE(mandala().isMandalaMode());
    EXPECT_TRUE(editor().Tools().isPressed(QStringLiteral("sbMandala")));
}

} // namespace
