#pragma once

#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/pallets/Pallets.h"
#include "model/irons/PrickingIron.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A started editor at the first view (10 pixels per mm, origin at the canvas corner, so canvas
// (300, 100) is the drawing point (30, 10) mm) with the select tool pressed, helpers that add
// shapes through the edit path, and a mouse driven in canvas pixels.
class SelectionFixture : public ::testing::Test {
  protected:
    static constexpr TAlphaColor kColor = 0xFF00FFFFu;

    TEditor& editor() { return *m_started.editor; }
    TFakeEditorHost& host() { return m_started.host; }
    const TShapeList& drawing() { return editor().PathList(); }
    int undoSteps() { return editor().Document().undoCount(); }

    // ---- shapes ----
    static std::unique_ptr<TKV_Path> newShape() { return newTestShape(kColor); }
    TKV_Path& add(std::unique_ptr<TKV_Path> shape, int layer = 0)
    {
        return addThroughEdit(editor(), std::move(shape), layer);
    }
    TKV_Path& addLine(TPointF a, TPointF b, int layer = 0)
    {
        auto line = newShape();
        line->drawLinePath(a, b);
        return add(std::move(line), layer);
    }
    TKV_Path& addHole(TPointF centre, int layer = 0)
    {
        auto hole = newShape();
        hole->createStichPath(centre, false, &m_iron, 0, 0);
        return add(std::move(hole), layer);
    }
    int addLayer(bool visible = true)
    {
        TDocumentEdit edit(editor().Document());
        const int layer = edit.addLayer(-1, QString(), true);
        edit.setLayerVisible(layer, visible);
        return layer;
    }
    // Gives the shape the pen of a palette entry that no other shape has, and hides the entry.
    void hideLineTypeOf(TKV_Path& shape)
    {
        TPalletList& pallets = editor().PalletList();
        const int index = 5;
        ASSERT_NE(pallets.at(index)->Color(), kColor);
        shape.setColor(pallets.at(index)->Color());
        shape.setDash(pallets.at(index)->Dash());
        pallets.togglePalletVisible(index);
    }
    // Ids of the selected shapes, in drawing order.
    std::vector<int> selectedIds()
    {
        std::vector<int> ids;
        for (const auto& shape : drawing().shapes())
            if (shape->Selected())
                ids.push_back(shape->ID());
        return ids;
    }
    std::vector<int> idsInOrder()
    {
        std::vector<int> ids;
        for (const auto& shape : drawing().shapes())
            ids.push_back(shape->ID());
        return ids;
    }
    // Selected as a click selects them: a mark, no undo step.
    void select(std::initializer_list<const TKV_Path*> shapes)
    {
        TDocumentEdit marks(editor().Document());
        for (const TKV_Path* shape : shapes)
            marks.mark(shape->ID())->SetSelected(true);
    }

    // ---- the mouse, in canvas pixels ----
    void click(TPointF px, TShiftState shift = {}, TMouseButton button = TMouseButton::Left)
    {
        editor().pboxMouseDown(button, shift, px.x, px.y);
        editor().pboxMouseUp(button, shift, px.x, px.y);
    }
    void drag(TPointF from, TPointF to, TShiftState shift = {},
              TMouseButton button = TMouseButton::Left)
    {
        editor().pboxMouseDown(button, shift, from.x, from.y);
        editor().pboxMouseMove(shift, to.x, to.y);
        editor().pboxMouseUp(button, shift, to.x, to.y);
    }
    void doubleClick(TPointF px, TShiftState shift = {})
    {
        click(px, shift);
        editor().pboxMouseDown(TMouseButton::Left, shift, px.x, px.y);
        editor().pboxDblClick();
        editor().pboxMouseUp(TMouseButton::Left, shift, px.x, px.y);
    }

    // The iron of the stitching holes; it outlives the editor, as irons outlive the shapes.
    TPrickingIron m_iron;
    TStartedEditor m_started;
};
