#pragma once

#include "editor/tools/Tool.h"
#include "model/offsets/OffsetCandidates.h"
#include "model/shape/KV_Path.h"

#include <vector>

class TEditor;

// "Offset" (sbOffset): the selected lines, arcs, ellipses and Bezier curves are shown offset by
// nbOffsetDist to the side of the cursor; a click on empty canvas makes the offsets. Clicks on
// shapes add them to the selection, so the same selection can be offset again and again.
//
// Both candidates of every selected shape are made once per selection, drawing revision and
// distance; a mouse move only picks the cursor's side of each, and painting draws the picks.
class TOffsetTool : public ITool {
  public:
    explicit TOffsetTool(TEditor& editor) : FEditor(editor) {}
    static QString toolName() { return QStringLiteral("sbOffset"); }
    // The range of the distance box, in millimetres.
    static constexpr double kMinDistance = 0.01;
    static constexpr double kMaxDistance = 1000;

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Offset"); }
    QString hint() const override { return QStringLiteral("Hotkey: O"); }
    QChar hotkey() const override { return u'O'; }
    TToolTraits traits() const override;
    QString topTab() const override { return QStringLiteral("tabTop_Offset"); }

    void activate() override;
    void deactivate() override;
    bool click(const TCanvasClick& click) override;
    bool move(const TMouseEvent& event) override;
    void released() override;
    void paintPreview(TCanvas& canvas) const override;

    // "Offset Width:" in millimetres, kept within its range; the preview follows.
    double nbOffsetDist() const { return FDistance; }
    void setNbOffsetDist(double distance);

    // The offsets the preview shows for the cursor at M (mm); the cache is brought up to date.
    std::vector<const TKV_Path*> previewShapes(const TPointF& M);

  private:
    struct TCachedOffset {
        std::unique_ptr<TKV_Path> source; // a copy of the selected shape
        TOffsetCandidates candidates;
        const TKV_Path* chosen = nullptr;
    };

    // The cache is a memo of the selection, the drawing and the distance, so painting may bring
    // it up to date: a selection changed from the keyboard (Ctrl+A) shows at once.
    void rebuildCache() const;
    void refreshCacheIfStale() const;
    void chooseSides(const TPointF& M) const;
    std::vector<int> selectedIds() const;
    void paintBezierHandles(TCanvas& canvas, const TKV_Path& curve) const;

    TEditor& FEditor;
    double FDistance = 3;
    mutable std::vector<TCachedOffset> FCache;
    mutable bool FCacheValid = false;
    mutable quint64 FCacheRevision = 0;
    mutable double FCacheDistance = 0;
    mutable std::vector<int> FCacheSelection;
};
