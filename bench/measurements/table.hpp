#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/prelude.hpp"

namespace qb {

/// A measured figure and the most that it may be. One without a bound is there to explain its neighbours.
struct Row {
    std::string what;
    double measured = 0;
    std::string unit;
    std::optional<double> bound;
};
using Rows = std::vector<Row>;

/// Declared at namespace scope, it makes a benchmark of a function that plays the game and gives rows of the table.
/// They run by rising `order`.
struct Measurement {
    Measurement(int order, const char* name, Rows (*measure)());
};

/// Prints the rows as their benchmarks end. The library's other formats get them as counters.
class Table final : public benchmark::BenchmarkReporter {
public:
    Table();

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
};

inline bool g_IsSmokeRun = false;
/// How often to repeat something: as asked, or next to never in a smoke run.
inline int Rounds(int count) { return g_IsSmokeRun ? 1 + count / 2000 : count; }

/// The sample that this share of the samples does not exceed.
double Percentile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) { return Percentile(samples, 0.5); }
inline constexpr double kMilliseconds = 1000;

} // namespace qb
