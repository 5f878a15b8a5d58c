#pragma once

// The "Move or copy to a set distance" dialog's controls, named after them; they keep their
// values between uses.
struct TMoveCopyValues {
    double nbDistanceX = 0; // mm
    double nbDistanceY = 0; // mm
    bool chkCopyInsteadOfMove = false;
};

namespace movecopy {
// Both distance boxes take -1000 to 1000 mm.
inline constexpr double kMaxDistance = 1000;
} // namespace movecopy

class IMoveCopyDialog {
  public:
    virtual ~IMoveCopyDialog() = default;
    // Shows the controls with `values`; true on OK, with the controls' values written back.
    virtual bool execute(TMoveCopyValues& values) = 0;
};
