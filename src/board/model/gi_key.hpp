#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "framework/prelude.hpp"

namespace qb {

/// Names a type of item: a merge chain and a level in it, written together as in "Coin3".
struct GIKey {
    /// The level, from 1; 0 means no item.
    int id = 0;
    std::string collection;

    /// The trailing digits are the level, and none mean level 1. Throws when nothing else is left for the chain.
    static GIKey Parse(std::string_view text);
    std::string ToString() const;
    std::string LocalizedName() const;

    bool operator==(const GIKey&) const = default;
    /// By chain, as in a dictionary, then by level.
    std::strong_ordering operator<=>(const GIKey& other) const;

    DESCRIBE(GIKey, (), id, collection)
};

} // namespace qb

template <>
struct fmt::formatter<qb::GIKey> : fmt::formatter<std::string> {
    auto format(const qb::GIKey& key, format_context& context) const {
        return formatter<std::string>::format(key.ToString(), context);
    }
};
