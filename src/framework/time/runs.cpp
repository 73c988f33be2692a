#include "framework/time/runs.hpp"

namespace qb {
namespace {

std::vector<const IRunsInTime*>& Living() {
    static std::vector<const IRunsInTime*> s_Living;
    return s_Living;
}

} // namespace

const std::vector<const IRunsInTime*>& IRunsInTime::All() { return Living(); }

IRunsInTime::IRunsInTime() { Living().push_back(this); }

IRunsInTime::IRunsInTime(const IRunsInTime&) : IRunsInTime() {}

IRunsInTime::~IRunsInTime() { std::erase(Living(), this); }

} // namespace qb
