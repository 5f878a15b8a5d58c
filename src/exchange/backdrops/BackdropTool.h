#pragma once

#include "editor/mouse/MouseGesture.h"
#include "editor/tools/Tool.h"

class TEditor;
class TTracingBackdrops;

// "Tracing" (sbBackdrop): the backdrop chosen in the Tracing tab is marked, and a left drag
// moves the backdrop under the press. The tool itself makes nothing.
class TBackdropTool : public ITool {
  public:
    TBackdropTool(TEditor& editor, TTracingBackdrops& backdrops)
        : FEditor(editor), FBackdrops(backdrops)
    {
    }
    static QString toolName() { return QStringLiteral("sbBackdrop"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Tracing"); }
    QString hint() const override { return QStringLiteral("Hotkey: W"); }
    QChar hotkey() const override { return u'W'; }
    TToolTraits traits() const override;
    QString topTab() const override { return QStringLiteral("tabTop_Backdrop"); }

    void activate() override;
    void deactivate() override;

  private:
    TEditor& FEditor;
    TTracingBackdrops& FBackdrops;
};

// With the tracing tool pressed, a left press on a backdrop starts its drag: the backdrop follows
// the mouse (no snapping) and is chosen in the Tracing tab. While it moves, the canvas keeps the
// layers above the backdrops as they are and paints only the backdrops again.
class TBackdropDragSource : public IMouseGestureSource {
  public:
    TBackdropDragSource(TEditor& editor, TTracingBackdrops& backdrops)
        : FEditor(editor), FBackdrops(backdrops)
    {
    }
    std::unique_ptr<IMouseGesture> startOnPress(const TMouseEvent& event) override;

  private:
    TEditor& FEditor;
    TTracingBackdrops& FBackdrops;
};
