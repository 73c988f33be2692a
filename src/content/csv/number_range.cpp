/*
 * Puts a range into words for error messages: an infinite end goes unsaid, and a strict lower
 * bound reads "above 0".
 */
#include "content/csv/number_range.hpp"

#include <fmt/format.h>

namespace qb {

std::string Range::Name() const {
    if (most == kInfinity) {
        if (least == -kInfinity) return "a finite number";
        return fmt::format("{} {}", aboveLeast ? "above" : "at least", least);
    }
    if (least == -kInfinity) return fmt::format("at most {}", most);
    return fmt::format("from {}{} to {}", least, aboveLeast ? " (not itself)" : "", most);
}

} // namespace qb
