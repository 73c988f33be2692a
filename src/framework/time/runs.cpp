#include "framework/time/runs.hpp"

namespace qb {
namespace {

std::vector<const IRunsInTime*>& ListedRuns() {
    static std::vector<const IRunsInTime*> s_Listed;
    return s_Listed;
}

} // namespace

const std::vector<const IRunsInTime*>& IRunsInTime::All() { return ListedRuns(); }

IRunsInTime::IRunsInTime() { ListedRuns().push_back(this); }

IRunsInTime::IRunsInTime(const IRunsInTime&) : IRunsInTime() {}

IRunsInTime::~IRunsInTime() { std::erase(ListedRuns(), this); }

} // namespace qb
