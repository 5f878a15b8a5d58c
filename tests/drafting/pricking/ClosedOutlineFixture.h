#pragma once

#include "drafting/pricking/PrickingFixture.h"
#include "editor/EditorControls.h"

#include <cmath>

// The stitching tool of PrickingFixture with helpers for closed outlines away from its line.
class ClosedOutlineFixture : public PrickingFixture {
  protected:
    ClosedOutlineFixture() { useBlades(2); }

    TKV_Path& addEllipse(const TPointF& centre, float width, float height)
    {
        auto shape = newShape();
        shape->drawEllipsePath(centre, width, height);
        return *addShape(std::move(shape));
    }
    TKV_Path& addBezier(const TPointF& a, const TPointF& c1, const TPointF& c2, const TPointF& b)
    {
        auto shape = newShape();
        shape->drawBezierPath(a, c1, c2, b);
        return *addShape(std::move(shape));
    }
    // The four sides of a rectangle, each from its start corner on round the outline.
    void addRectangle(const TPointF& corner, float width, float height)
    {
        const TPointF a = corner;
        const TPointF b = corner + TPointF(width, 0);
        const TPointF c = corner + TPointF(width, height);
        const TPointF d = corner + TPointF(0, height);
        addLine(a, b);
        addLine(b, c);
        addLine(c, d);
        addLine(d, a);
    }
    void useFixedPitch(double pitch)
    {
        editor().Controls().rbFixedPitch = true;
        editor().Controls().rbAutoPitchAdjust = false;
        m_drafting.Controls().nbFixedPitchLen = pitch;
    }
    void useAutoPitch(double pitch)
    {
        editor().Controls().rbFixedPitch = false;
        editor().Controls().rbAutoPitchAdjust = true;
        m_drafting.Controls().nbFixedPitchLen = pitch;
    }
    const TStitchControls& controls() { return m_drafting.Controls(); }

    // The holes in drawing order follow their links all round back to the first.
    void expectRing()
    {
        const std::vector<const TKV_Path*> made = holes();
        ASSERT_FALSE(made.empty());
        for (size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(made[i]->NextStitchID(), made[(i + 1) % made.size()]->ID());
            if (i > 0) {
                EXPECT_EQ(made[i]->PrevStitchID(), made[i - 1]->ID());
            }
        }
    }
    // The distances between consecutive holes, the closing one left out.
    std::vector<float> spacings()
    {
        const std::vector<const TKV_Path*> made = holes();
        std::vector<float> out;
        for (size_t i = 0; i + 1 < made.size(); ++i) {
            const TPointF d = made[i + 1]->storedCenter() - made[i]->storedCenter();
            out.push_back(std::hypot(d.x, d.y));
        }
        return out;
    }
};
