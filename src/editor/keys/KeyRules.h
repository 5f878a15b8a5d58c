#pragma once

#include "editor/RankedList.h"
#include "editor/ShiftState.h"

#include <QChar>
#include <QString>
#include <functional>
#include <vector>

class ISelectionTransforms;
class ITool;
class TEditor;

// Ranks of the Esc handlers, which see Esc before the editor's own Esc rules; the first that
// returns true ends the key.
namespace escaperank {
inline constexpr int NextHoleMode = 100; // the next-hole selection mode ends
} // namespace escaperank

// The keyboard of the main window: which key runs what, with which modifiers, in which order.
// Keys come as Qt key codes (Qt::Key) with the typed character, if any. The main window hands
// over only keys that Qt's shortcuts and the focused control left alone, so that keys typed into
// the text box or a number box never reach these rules. The commands are reached by name through
// the action registry, or through the area that owns them; the tools by their hotkeys and traits
// through the tool registry.
class TKeyRules {
  public:
    explicit TKeyRules(TEditor& editor) : FEditor(editor) {}
    TKeyRules(const TKeyRules&) = delete;
    TKeyRules& operator=(const TKeyRules&) = delete;

    // ---- what other areas contribute ----
    using TEscapeHandler = std::function<bool()>;
    void addEscapeHandler(int rank, TEscapeHandler handler);
    // Runs first in the general Esc, after the modes of higher rank and the gestures (the ruler
    // goes off, layer-move mode ends, ...).
    void addGeneralEscapeStep(std::function<void()> step);
    // A mode that the general Esc ends after its steps, in place of the tool's and the
    // selection's Esc: true when the mode was on (and is now off).
    void addGeneralEscapeMode(std::function<bool()> endMode);
    // Not owned; null for none.
    void setSelectionTransforms(ISelectionTransforms* transforms) { FTransforms = transforms; }
    ISelectionTransforms* SelectionTransforms() const { return FTransforms; }

    // ---- the window's key handlers ----
    // The rules in order; the first that applies ends the handling. True when one applied.
    bool FormKeyDown(int key, QChar ch, TShiftState shift);
    // A wheel rotation or scaling ends as one undo step; releasing Shift ends its previews.
    void FormKeyUp(int key, QChar ch, TShiftState shift);

  private:
    bool escape();
    void generalEscape();
    bool arrowKey(int key, TShiftState shift);
    bool functionKey(int key);
    bool scaleOrRotateKey(int key, QChar ch, TShiftState shift);
    bool stitchPatternKey(QChar ch);
    bool letterKey(int key, QChar ch, TShiftState shift);
    // Presses the tool's button and runs the tool switch.
    bool pressTool(const ITool& tool);
    bool runAction(const QString& name);
    void repaint();
    // After a change of the Shift state: it changes what the overlays show, and the drawing's
    // picture only while a gesture runs (the end of a curve being dragged follows it), so otherwise
    // only the overlays are painted again.
    void repaintForShift();

    TEditor& FEditor;
    TRankedList<TEscapeHandler> FEscapeHandlers;
    std::vector<std::function<void()>> FGeneralEscapeSteps;
    std::vector<std::function<bool()>> FGeneralEscapeModes;
    ISelectionTransforms* FTransforms = nullptr;
};
