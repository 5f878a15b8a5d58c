#pragma once

#include "drafting/dimensions/DimensionLayout.h"
#include "editor/tools/Tool.h"

#include <vector>

class TEditor;

// The dimension tool's check boxes.
struct TDimensionControls {
    bool chkDms_SingleLine = false;  // S: one line with arrows at both ends, the text beside it
    bool chkDms_TextInside = false;  // I: single line only: the text on the inner side
    bool chkDms_TextReverse = false; // R: the text reads from the second point to the first
    bool chkDms_ArrowOnly = false;   // W: no extension lines
};

// "Dimension": three clicks make a linear dimension (the two measured points, then the place of
// the dimension line); a first click on the inside of an arc and a second click make a radius
// dimension with its text at the second click. The shapes are LINEs with arrow flags and a TEXT,
// all marked as dimension shapes; the lines of a linear dimension share a group. Between clicks
// the preview follows the cursor.
class TDimensionTool : public ITool {
  public:
    explicit TDimensionTool(TEditor& editor) : FEditor(editor) {}
    static QString toolName() { return QStringLiteral("sbDimensionLine"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Dimension"); }
    QString hint() const override { return QStringLiteral("Hotkey: #"); }
    QChar hotkey() const override { return u'#'; }
    // The letters of its check boxes, which key() flips.
    QString ownLetters() const override { return QStringLiteral("RWIS"); }
    QString topTab() const override { return QStringLiteral("tabTop_Dimension"); }
    TToolTraits traits() const override;
    void activate() override;
    bool click(const TCanvasClick& click) override;
    bool move(const TMouseEvent&) override { return !FClickedPoints.empty(); }
    // R, W, I and S flip the tool's check boxes; Esc drops the clicked points.
    bool key(int key, QChar ch, TShiftState shift) override;
    void cancel() override;
    void paintPreview(TCanvas& canvas) const override;

    // Appends the point; makes the dimension on the click that completes it, in one undo step.
    void handleDimensionToolClick(const TPointF& point);

    TDimensionControls& Controls() { return FControls; }
    const TDimensionControls& Controls() const { return FControls; }
    const std::vector<TPointF>& clickedPoints() const { return FClickedPoints; }
    // The arc of a radius dimension under way (by id), -1 for none.
    int DimensionShape() const { return FDimensionShape; }
    // The style from the panel's values.
    TDimensionStyle style() const;

  private:
    // The layout with the cursor at `cursor`: radius when an arc was picked, else linear.
    std::optional<TDimensionLayout> layoutAt(const TPointF& cursor) const;
    void makeDimension(const TPointF& cursor, bool grouped);
    void endConstruction();

    TEditor& FEditor;
    TDimensionControls FControls;
    std::vector<TPointF> FClickedPoints;
    int FDimensionShape = -1;
};
