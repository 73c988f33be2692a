/*
 * Turns a stored date's text into a date when first asked and keeps the result.
 */
#include "framework/time/ref_date_time.hpp"

#include "framework/time/time_master.hpp"

namespace qb {

RefDateTime RefDateTime::Now() { return RefDateTime(TimeMaster::Now()); }

DateTime RefDateTime::Value() const {
    // A failed parse leaves the flag false, so the next call tries again.
    if (!is_parsed) {
        const auto date = TimeMaster::TryParseDateTime(data);
        parsed = date.value_or(DateTime());
        is_parsed = date.has_value();
    }
    return parsed;
}

} // namespace qb
