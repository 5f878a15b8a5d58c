#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// A console reporter that also keeps the time of every run, by the run's arguments and then its
// benchmark's name, so that a program can print related runs side by side after they all ran.
class TTimingReporter : public benchmark::ConsoleReporter {
  public:
    using TTimes = std::map<std::string, double>; // benchmark name → time in the run's unit

    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                FTimes[run.run_name.args][run.run_name.function_name] = run.GetAdjustedRealTime();
    }

  protected:
    // Arguments ("10000", "10000/3"; empty for none) → the times of the runs with them.
    const std::map<std::string, TTimes>& times() const { return FTimes; }

  private:
    std::map<std::string, TTimes> FTimes;
};
