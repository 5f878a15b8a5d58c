#pragma once

#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/snapping/Snapping.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A started editor at the first view (10 pixels per mm, origin at the canvas corner), with
// helpers that add shapes through the edit path, so that their intersections are found.
class SnappingFixture : public ::testing::Test {
  protected:
    static constexpr TAlphaColor kColor = 0xFF00FFFFu;

    TEditor& editor() { return *m_started.editor; }
    TSnapping& snapping() { return editor().Snapping(); }
    const TShapeList& drawing() { return editor().PathList(); }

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
    TKV_Path& addCircle(TPointF center, float diameter, int layer = 0)
    {
        auto circle = newShape();
        circle->drawEllipsePath(center, diameter, diameter);
        return add(std::move(circle), layer);
    }
    // A free path through the points (a template path unless given another type).
    TKV_Path& addPolyline(const std::vector<TPointF>& points,
                          const QString& type = shapetype::Other, int layer = 0)
    {
        auto shape = newShape();
        TPathData path;
        path.MoveTo(points.front());
        for (size_t i = 1; i < points.size(); ++i)
            path.LineTo(points[i]);
        shape->setData(path);
        shape->setShapeType(type);
        shape->setStartPt(points.front());
        shape->setEndPt(points.back());
        return add(std::move(shape), layer);
    }

    int addLayer() { return TDocumentEdit(editor().Document()).addLayer(-1, {}, true); }
    void setLayerVisible(int layer, bool visible)
    {
        TDocumentEdit(editor().Document()).setLayerVisible(layer, visible);
    }
    // The shape for setting a case up: changed in place, no undo step.
    TKV_Path& setUp(int id) { return *TDocumentEdit(editor().Document()).amend(id); }

    // Ids of shapes, for comparing answers.
    template <class TShape> static std::vector<int> idsOf(const std::vector<TShape*>& shapes)
    {
        std::vector<int> ids;
        for (const TKV_Path* s : shapes)
            ids.push_back(s->ID());
        return ids;
    }

    TStartedEditor m_started;
};

// A tool that draws shapes: the canvas follows the mouse and the grid is offered for snapping.
class TDrawingToolStub : public ITool {
  public:
    static QString toolName() { return QStringLiteral("sbDrawStub"); }
    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Draw"); }
    TToolTraits traits() const override
    {
        TToolTraits traits;
        traits.DrawsShapes = true;
        return traits;
    }
};
