#include "drafting/holes/HolesFixture.h"
#include "drafting/holes/StitchOrder.h"
#include "drafting/stitchchains/StitchLinks.h"
#include "editor/document/Document.h"
#include "editor/settings/KV_Options.h"

#include <Qt>

namespace {

using StitchOrderTest = HolesFixture;

// The seam from its head, by next links, as the holes' x coordinates.
std::vector<float> seamXs(const TShapeList& drawing, const TKV_Path* head)
{
    std::vector<float> xs;
    for (const TKV_Path* h = head; h && xs.size() < 100;
         h = findStitchingHole(drawing, h->NextStitchID()))
        xs.push_back(h->storedCenter().x);
    return xs;
}

// Every link names a hole that links back.
void expectTwoSided(const TShapeList& drawing)
{
    for (const auto& s : drawing.shapes()) {
        SCOPED_TRACE(s->ID());
        if (const TKV_Path* next = findStitchingHole(drawing, s->NextStitchID())) {
            EXPECT_EQ(next->PrevStitchID(), s->ID());
        }
        if (const TKV_Path* prev = findStitchingHole(drawing, s->PrevStitchID())) {
            EXPECT_EQ(prev->NextStitchID(), s->ID());
        }
    }
}

TEST_F(StitchOrderTest, FixOrderRunsFromTheHoleNearestTheMouse)
{
    std::vector<TKV_Path*> row;
    for (int i = 0; i < 5; ++i)
        row.push_back(addHole({float(4 * i), 0}, true));
    // An unselected hole linked into the row loses its link to it.
    TKV_Path* outside = addHole({0, 30});
    link(*outside, *row[2]);
    const int steps = undoSteps();

    actFixStitchingOrderExecute(editor(), {17, 1});
    EXPECT_EQ(seamXs(editor().PathList(), row[4]), (std::vector<float>{16, 12, 8, 4, 0}));
    EXPECT_EQ(row[4]->PrevStitchID(), -1);
    EXPECT_EQ(row[0]->NextStitchID(), -1);
    EXPECT_EQ(outside->NextStitchID(), -1);
    expectTwoSided(editor().PathList());
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(StitchOrderTest, EndsStitchHereSplitsTheSeamAfterTheHole)
{
    TKV_Path* a = addHole({0, 0});
    TKV_Path* b = addHole({4, 0}, true);
    TKV_Path* c = addHole({8, 0});
    link(*a, *b);
    link(*b, *c);
    const int steps = undoSteps();

    ASSERT_TRUE(execute("actEndsStitchHere"));
    EXPECT_EQ(seamXs(editor().PathList(), a), (std::vector<float>{0, 4}));
    EXPECT_EQ(c->PrevStitchID(), -1);
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(StitchOrderTest, NextHoleModeGrowsASeamAfterAnOpenTail)
{
    TKV_Path* last = addHole({0, 0}, true);
    TKV_Path* h1 = addHole({10, 0});
    TKV_Path* h2 = addHole({20, 0});
    TKV_Path* h3 = addHole({30, 0});
    const int steps = undoSteps();

    ASSERT_TRUE(execute("actSelectNextStitchingHole"));
    EXPECT_TRUE(editor().Options().FShowStitchPattern);
    for (const TKV_Path* h : {h1, h2, h3})
        clickSnappedAt(editor(), h->storedCenter());
    EXPECT_EQ(seamXs(editor().PathList(), last), (std::vector<float>{0, 10, 20, 30}));
    EXPECT_TRUE(h3->Selected());
    EXPECT_EQ(undoSteps(), steps + 3);

    // Esc ends the mode: a click selects again instead of linking.
    EXPECT_TRUE(editor().FormKeyDown(Qt::Key_Escape, QChar(), {}));
    const TKV_Path* h4 = addHole({40, 0});
    clickSnappedAt(editor(), h4->storedCenter());
    EXPECT_EQ(h4->PrevStitchID(), -1);
}

TEST_F(StitchOrderTest, NextHoleModeGrowsASeamBeforeItsHead)
{
    TKV_Path* head = addHole({0, 0}, true);
    TKV_Path* second = addHole({10, 0});
    link(*head, *second);
    TKV_Path* h1 = addHole({-10, 0});
    TKV_Path* h2 = addHole({-20, 0});

    ASSERT_TRUE(execute("actSelectNextStitchingHole"));
    clickSnappedAt(editor(), h1->storedCenter());
    clickSnappedAt(editor(), h2->storedCenter());
    EXPECT_EQ(seamXs(editor().PathList(), h2), (std::vector<float>{-20, -10, 0, 10}));
    expectTwoSided(editor().PathList());
}

TEST_F(StitchOrderTest, LinkingIntoTheMiddleOfASeamCutsTheOldNeighbourOff)
{
    struct Case {
        const char* name;
        bool headOfSeam; // link before the head of A-B instead of after B of A-B-C
    };
    for (const Case& c : {Case{"after a middle hole", false}, Case{"before a head", true}}) {
        SCOPED_TRACE(c.name);
        TKV_Path* a = addHole({0, 0});
        TKV_Path* b = addHole({4, 0});
        TKV_Path* cc = addHole({8, 0});
        TKV_Path* d = addHole({12, 10});
        TKV_Path* x = addHole({16, 10});
        link(*a, *b);
        link(*b, *cc);
        link(*x, *d); // d's old previous hole
        TDocumentEdit edit(editor().Document());
        if (c.headOfSeam) {
            // a is the head of a-b-c: d goes before it and stays after x.
            linkNextStitchingHole(edit, *a, *d);
            EXPECT_EQ(d->NextStitchID(), a->ID());
            EXPECT_EQ(a->PrevStitchID(), d->ID());
            EXPECT_EQ(x->NextStitchID(), d->ID());
        } else {
            // b has both links: d follows it; c and x lose their links to b and d.
            linkNextStitchingHole(edit, *b, *d);
            EXPECT_EQ(b->NextStitchID(), d->ID());
            EXPECT_EQ(d->PrevStitchID(), b->ID());
            EXPECT_EQ(cc->PrevStitchID(), -1);
            EXPECT_EQ(x->NextStitchID(), -1);
        }
        edit.commit();
        expectTwoSided(editor().PathList());
    }
}

} // namespace
