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

    // Runs the benchmarks named on the command line with this reporter, then prints the table.
    // 1 for arguments the library does not know.
    int runBenchmarks(int& argc, char** argv)
    {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::Shutdown();
        printTable();
        return 0;
    }

    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                FTimes[run.run_name.args][run.run_name.function_name] = run.GetAdjustedRealTime();
    }

  protected:
    // The related runs side by side, printed after all ran.
    virtual void printTable() const = 0;
    // Arguments ("10000", "10000/3"; empty for none) → the times of the runs with them.
    const std::map<std::string, TTimes>& times() const { return FTimes; }
    // The time of the named benchmark's run with the arguments; 0 when it did not run.
    double timeOf(const std::string& name, const std::string& args = {}) const
    {
        const auto runs = FTimes.find(args);
        return runs == FTimes.end() ? 0 : timeOf(runs->second, name);
    }
    // The time of the named benchmark among one argument's runs; 0 when it did not run.
    static double timeOf(const TTimes& runs, const std::string& name)
    {
        const auto run = runs.find(name);
        return run == runs.end() ? 0 : run->second;
    }

  private:
    std::map<std::string, TTimes> FTimes;
};
