#include "framework/time/renewals.hpp"

namespace qb {
namespace {

std::vector<const IRenewsWithTime*>& Living() {
    static std::vector<const IRenewsWithTime*> s_Living;
    return s_Living;
}

} // namespace

const std::vector<const IRenewsWithTime*>& IRenewsWithTime::All() { return Living(); }

IRenewsWithTime::IRenewsWithTime() { Living().push_back(this); }

IRenewsWithTime::IRenewsWithTime(const IRenewsWithTime&) : IRenewsWithTime() {}

IRenewsWithTime::~IRenewsWithTime() { std::erase(Living(), this); }

} // namespace qb
