/*
 * Keeps the list of living runs, in the order of their making.
 */
#include "framework/time/runs.hpp"

namespace qb {
namespace {

std::vector<const IRunsInTime*>& LivingRuns() {
    static std::vector<const IRunsInTime*> s_Runs;
    return s_Runs;
}

} // namespace

const std::vector<const IRunsInTime*>& IRunsInTime::All() { return LivingRuns(); }

IRunsInTime::IRunsInTime() { LivingRuns().push_back(this); }

// Delegates so that the copy is listed too, as its destructor will unlist it.
IRunsInTime::IRunsInTime(const IRunsInTime&) : IRunsInTime() {}

IRunsInTime::~IRunsInTime() { std::erase(LivingRuns(), this); }

} // namespace qb
