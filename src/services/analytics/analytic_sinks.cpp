/*
 * Turns values into text; all but texts and booleans become JSON.
 */
#include "services/analytics/analytic_sinks.hpp"

namespace qb {

std::string AnalyticText(const Value& value) {
    if (value.IsText()) return value.AsText();
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    return WriteJson(value);
}

} // namespace qb
