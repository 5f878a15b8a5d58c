#pragma once

#include "platform/PathData.h"
#include "platform/PointF.h"
#include "platform/RectF.h"

#include <QString>
#include <array>
#include <functional>

// The lid of a box: a closed box has a top panel; an open one has none, a lid plate, or a lid
// that slides in grooves.
enum class TBoxLid { Closed, NoLid, WithLid, SlidingLid };

// The box-joint maker's controls (mm); the dialog keeps them while the program runs. Panels are
// indexed 0 bottom, 1 right, 2 front, 3 back, 4 left, 5 top.
struct TBoxJointValues {
    double nbBJ_BoxWidth = 45;
    double nbBJ_BoxHeight = 50;
    double nbBJ_BoxDepth = 60;
    double nbBJ_PinWidth = 5;
    double nbBJ_PinOverhang = 0;
    double nbBJ_BottomOffset = 0;
    std::array<double, 6> nbBJ_Thickness{3, 3, 3, 3, 3, 3};
    bool chkBJ_IsSameThickness = true;
    double nbBJ_Kerf = 0;
    TBoxLid Lid = TBoxLid::Closed;
    double nbBJ_GrooveOffset = 2;
    double nbBJ_GrooveDepth = 1.4;
};

namespace boxjoint {
constexpr int kBottom = 0;
constexpr int kRight = 1;
constexpr int kFront = 2;
constexpr int kBack = 3;
constexpr int kLeft = 4;
constexpr int kTop = 5;
} // namespace boxjoint

// The three paths of the sheet: outlines to cut, marks to score (a lid plate only) and grooves
// to engrave (a sliding lid only). Every edge is an open polyline of its own.
struct TBoxJointPaths {
    TPathData CutPath;
    TPathData ScorePath;
    TPathData EngravePath;
};

// The number of pins on an edge of outer length `length` whose ends are taken by boards of
// thickness t1 and t2: trunc((length - t1 - t2 - pin) / (2 pin)), at least 1.
int calcNumOfPins(float length, float t1, float t2, float pin);

// The sheet layout of the unfolded box: the upper-left corner and the size of panel
// 0 (bottom) to 5 (top), with a gap of 5 mm plus the pin overhang between panels.
TRectF getPanelRect(const TBoxJointValues& values, int panel);

// The flat pattern of the box with finger joints, kerf compensated.
TBoxJointPaths makeBoxJointPaths(const TBoxJointValues& values);

// "Same thickness": the first thickness copied into the other five.
void applySameThickness(TBoxJointValues& values);

// The inner width, height and depth; the height less the lid's board (and, for a sliding lid,
// the groove offset) for an open box with a lid.
struct TBoxInnerSize {
    float width;
    float height;
    float depth;
};
TBoxInnerSize innerSizeShown(const TBoxJointValues& values);

// The preview's heading: "Inner Dimension: Width=...mm / Height=...mm / Depth=...mm" in the
// language of `translate`.
QString innerDimensionText(const TBoxJointValues& values,
                           const std::function<QString(const QString&, const QString&)>& translate);
