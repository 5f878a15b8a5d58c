#pragma once

#include <cstdint>
#include <limits>

// How much work the crossing searches of one calculation may still do, counted in tests of
// boxes and of piece pairs. One budget serves every pair of shapes of the calculation, so a
// drawing whose long outlines lie over one another many times cannot hold the program for
// minutes: once the budget is spent, the searches find nothing more.
class TSearchBudget {
  public:
    explicit TSearchBudget(std::uint64_t tests) : FLeft(tests) {}
    static TSearchBudget unlimited()
    {
        return TSearchBudget(std::numeric_limits<std::uint64_t>::max());
    }

    // Takes `tests` from what is left; false, with nothing left, when not enough was left.
    bool spend(std::uint64_t tests = 1)
    {
        if (tests > FLeft) {
            FLeft = 0;
            FSpent = true;
            return false;
        }
        FLeft -= tests;
        return true;
    }
    // Whether some search was cut short.
    bool spent() const { return FSpent; }

  private:
    std::uint64_t FLeft;
    bool FSpent = false;
};
