#pragma once

#include "editor/tools/DrawingTool.h"
#include "editor/tools/MarkingProbe.h"
#include "editor/tools/TemporaryMarkLines.h"

#include <QtGlobal>
#include <memory>
#include <optional>

// "Marking": the first click on a shape (at a snap point) sets the origin; the next places a
// short mark across the connected outline at "Put a mark at … mm from the clicked Point", on the
// meeting point of that circle nearest the click. An origin between a shape's ends is shown by a
// red temporary line until the mark is placed. "Mark origins too" also marks the origin;
// "Continuous Marking" makes each mark the next origin. A click on another shape end or
// intersection starts again from there. Each mark is an undo step.
//
// The tool takes the left release itself, moved or not, before the click deselects anything.
class TDistMarkLineTool : public TDrawingTool {
  public:
    explicit TDistMarkLineTool(TEditor& editor);
    ~TDistMarkLineTool() override;
    static QString toolName() { return QStringLiteral("sbDistMarkLine"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Marking"); }
    QString hint() const override { return QStringLiteral("Hotkey: M"); }
    QChar hotkey() const override { return u'M'; }
    QString topTab() const override { return QStringLiteral("tabTop_DistMarking"); }

    // Registers the tool's release handler with the mouse dispatcher.
    void connectRelease();

    void activate() override;
    // The release handler does the work; the plain click falls through.
    bool click(const TCanvasClick&) override { return false; }
    void cancel() override;
    void paintPreview(TCanvas& canvas) const override;

    // A click at `point` (mm): sets the origin or places the mark. True when it did either.
    bool handleDistanceMarkToolClick(TPointF point);
    // The ends of a mark across `shape` at `point`: "  Length:" long, perpendicular to the
    // shape's straight segment nearest the point. Nothing when there is no such segment.
    std::optional<std::pair<TPointF, TPointF>> markAt(const TKV_Path& shape,
                                                      const TPointF& point) const;
    // Removes every red temporary line; repaints when there was one.
    void removeTempDistMarkLine();
    const TTemporaryMarkLines* temporaryLines() const { return FTemporary.get(); }

  protected:
    void clickAt(const TCanvasClick&) override {}

  private:
    // Marks `shape` at `point` through a new edit of its own (one undo step); false when the
    // shape has no straight segment there.
    bool placeDistanceMark(const TKV_Path& shape, const TPointF& point);
    void markOriginOnShapes(const TPointF& origin);
    // "Mark origins too": a mark across the shape at the origin (not the red line there), one
    // undo step of its own.
    void markOrigin(const TPointF& origin);
    // The probe of the current origin and distance, built again only when either or the
    // drawing changed.
    const TMarkingProbe& probe() const;
    TTemporaryMarkLines& temporary();

    std::unique_ptr<TTemporaryMarkLines> FTemporary;
    mutable std::unique_ptr<TMarkingProbe> FProbe;
    mutable quint64 FProbeRevision = 0;
};
