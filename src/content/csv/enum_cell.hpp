#pragma once

#include <limits>

#include "content/csv/parse_value.hpp"

namespace qb::ParseValue {

/// For the sheets that may give an enumeration's member by name or by number. Anything else gives nothing.
template <DescribedEnum T>
std::optional<T> NameOrNumber(CellText text) {
    if (!text) return std::nullopt;
    std::optional<T> found = EnumFromName<T>(*text);
    // Not -1: enumerations use that for "none".
    const int number = Int(text, std::numeric_limits<int>::min());
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto member) {
        if (static_cast<int>(member.value) == number) found = member.value;
    });
    return found;
}

} // namespace qb::ParseValue
