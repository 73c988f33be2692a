/*
 * Keeps the list of living renewals, which constructors join and the destructor leaves.
 */
#include "framework/time/renewals.hpp"

namespace qb {
namespace {

// Made on first use, so that an object built during static initialisation finds it ready.
std::vector<const IRenewsWithTime*>& Living() {
    static std::vector<const IRenewsWithTime*> s_Living;
    return s_Living;
}

} // namespace

const std::vector<const IRenewsWithTime*>& IRenewsWithTime::All() { return Living(); }

// Drops the dates and the save's bookkeeping, which can change without the player taking anything.
Value IRenewsWithTime::StockOf(const Value& record, std::initializer_list<std::string_view> dates) {
    Value::Members stock = record.AsObject();
    std::erase_if(stock, [&](const auto& member) {
        return member.first == "HasChanges" || member.first == "SavedVersion" ||
               std::ranges::count(dates, member.first) > 0;
    });
    return stock;
}

IRenewsWithTime::IRenewsWithTime() { Living().push_back(this); }

// A copy lists its own address; assignment leaves the list alone.
IRenewsWithTime::IRenewsWithTime(const IRenewsWithTime&) : IRenewsWithTime() {}

IRenewsWithTime::~IRenewsWithTime() { std::erase(Living(), this); }

} // namespace qb
