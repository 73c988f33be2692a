/*
 * Gathers figures from measuring functions and prints them as a table against their bounds. Each
 * function is filed in a map under its order, and constructing the table turns the entries filed
 * so far into benchmarks of one iteration. A benchmark leaves its rows in a shared list, which the
 * next report empties and prints.
 */
#include "measurements/table.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/errors.hpp"

namespace qb {
namespace {

// A static inside a function exists from its first use, so a namespace-scope Measurement in
// another source file can register whatever the initialisation order.
std::map<int, std::pair<const char*, Rows (*)()>>& Measurements() {
    static std::map<int, std::pair<const char*, Rows (*)()>> measurements;
    return measurements;
}

Rows g_Unprinted;

void Take(benchmark::State& state, Rows (*measure)()) {
    for (auto _ : state) {
        for (const Row& row : measure()) {
            state.counters[fmt::format("{} ({})", row.what, row.unit)] = row.measured;
            g_Unprinted.push_back(row);
        }
    }
}

} // namespace

// A second measurement with the same order replaces the first.
Measurement::Measurement(int order, const char* name, Rows (*measure)()) { Measurements()[order] = {name, measure}; }

Table::Table() {
    for (const auto& [order, measurement] : Measurements()) {
        benchmark::RegisterBenchmark(measurement.first, Take, measurement.second)->Iterations(1);
    }
}

bool Table::ReportContext(const Context& context) {
    PrintBasicContext(&GetErrorStream(), context);
    fmt::print("{:<62}{:>10}{:>8}\n", "", "measured", "bound");
    return true;
}

void Table::ReportRuns(const std::vector<Run>&) {
    for (const Row& row : std::exchange(g_Unprinted, {})) {
        const std::string bound = row.bound ? fmt::format("{}", *row.bound) : "";
        const char* verdict = !row.bound || g_IsSmokeRun ? "" : row.measured <= *row.bound ? "met" : "MISSED";
        fmt::print("{:<62}{:>10.2f}{:>8} {:<6}{}\n", row.what, row.measured, bound, row.unit, verdict);
    }
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) throw Error("nothing was measured");
    std::ranges::sort(samples);
    // The nearest rank, counted from 1: of 10 samples, a share of 0.5 gives the 5th smallest and
    // 0.95 gives ceil(9.5), the 10th. The share must be above 0 and at most 1.
    return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

} // namespace qb
