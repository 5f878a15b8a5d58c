#pragma once

#include "editor/mouse/MouseEvent.h"

#include <memory>

class TCanvas;

// What follows the end of a gesture in the release.
enum class TGestureEnd {
    Done,        // the release ends with the gesture
    ClickFollows // the release goes on to the click handlers (a pan that did not move is a
                 // right or middle click)
};

// What Esc does to the gesture under way.
enum class TGestureEscape {
    Ignored,   // the gesture goes on; Esc does its usual work
    Held,      // the gesture goes on and Esc does nothing more (a shape drag)
    Cancelled, // the gesture undid itself and ends; Esc does nothing more (an end drag)
    Dropped    // the gesture ends without its release; Esc does its usual work (a rubber band)
};

// A drag with the mouse that lives from the press (or the first move after it) to the release:
// a pan, a shape or end drag, a range selection, a control point, a backdrop. The dispatcher
// runs one at a time.
class IMouseGesture {
  public:
    virtual ~IMouseGesture() = default;
    // The mouse moved with the button down; true when the canvas needs painting again.
    virtual bool move(const TMouseEvent& event) = 0;
    // The button went up.
    virtual TGestureEnd release(const TMouseEvent& event) = 0;
    // Painted in the overlay pass while the gesture runs (canvas pixels).
    virtual void paintOverlay(TCanvas&) const {}
    // Esc was pressed while the gesture runs.
    virtual TGestureEscape escape() { return TGestureEscape::Ignored; }
};

// Starts gestures. The dispatcher asks its sources in the order of their rank, at a press and,
// while the left button is down and no gesture runs, at each move; the first gesture returned
// runs.
class IMouseGestureSource {
  public:
    virtual ~IMouseGestureSource() = default;
    virtual std::unique_ptr<IMouseGesture> startOnPress(const TMouseEvent&) { return nullptr; }
    virtual std::unique_ptr<IMouseGesture> startOnMove(const TMouseEvent&) { return nullptr; }
};

// Ranks of the gesture sources: a press on a Bezier control point wins over a pan, and so on.
namespace gesturerank {
inline constexpr int ControlPoint = 100;
inline constexpr int Pan = 200;
inline constexpr int Backdrop = 300;
inline constexpr int EdgeDrag = 400;
inline constexpr int ShapeDrag = 500;
inline constexpr int RangeSelection = 600;
} // namespace gesturerank

// Ranks of the click handlers, which see every release that no gesture ended; the first that
// returns true ends the release.
namespace clickrank {
// Every release drops a rotation centre that was not placed by hand; it never ends the release.
inline constexpr int AutomaticRotationCentre = 50;
inline constexpr int SplitBezier = 100; // Alt + click on a selected Bezier
inline constexpr int Deselect = 200;    // a left release without Shift or Ctrl
inline constexpr int Tool = 300;        // the pressed tool takes a plain left click
inline constexpr int Selection = 400;   // click selection, context menu, middle-click delete
// The marking tool takes every left release, moved or not, before the deselection.
inline constexpr int Marking = 150;
// A right click on a Bezier control point opens the control point's menu instead.
inline constexpr int ControlPointMenu = 350;
// In line-symmetry mode a left click picks the mirror line instead of selecting.
inline constexpr int LineSymmetry = 380;
} // namespace clickrank

// Ranks of the double-click handlers, which see a double click the pressed tool did not take; the
// first that returns true takes it.
namespace doubleclickrank {
inline constexpr int ControlPoint = 100;   // the opposite control point made symmetric
inline constexpr int ChainSelection = 200; // the chain of connected shapes under the mouse
} // namespace doubleclickrank

// Ranks of the wheel handlers; the first that returns true takes the step.
namespace wheelrank {
inline constexpr int ScaleSelection = 100;  // Ctrl + Shift
inline constexpr int RotateSelection = 200; // Ctrl
inline constexpr int Pan = 300;             // Shift (with Alt: vertically)
inline constexpr int Tool = 400;            // Alt, when the pressed tool takes it
inline constexpr int Thickness = 500;       // Alt
inline constexpr int Zoom = 600;            // no modifier
} // namespace wheelrank
