#pragma once

#include "editor/tools/DrawingToolFixture.h"

#include <Qt>

// The modifier keys held with a key.
constexpr TShiftState kCtrl = TShiftStateFlag::Ctrl;
constexpr TShiftState kShift = TShiftStateFlag::Shift;
constexpr TShiftState kAlt = TShiftStateFlag::Alt;

// A started editor driven by its key rules.
class KeyFixture : public DrawingToolFixture {
  protected:
    bool key(int code, TShiftState shift = {})
    {
        return editor().FormKeyDown(code, QChar(), shift);
    }
    // A printable key: its key code follows the character, as Qt reports it.
    bool type(QChar ch, TShiftState shift = {})
    {
        return editor().FormKeyDown(ch.toUpper().unicode(), ch, shift);
    }
    QString pressedTool() { return editor().Tools().pressed().name(); }

    // A selected line from `a` to `b` (mm).
    TKV_Path& addSelectedLine(const TPointF& a, const TPointF& b)
    {
        auto line = newTestShape();
        line->drawLinePath(a, b);
        TKV_Path& added = addThroughEdit(editor(), std::move(line));
        added.SetSelected(true);
        return added;
    }
};
