#pragma once

#include <functional>

#include "framework/prelude.hpp"

namespace qb {

/// Names a listing sold for real money: its family ("Soft", "Hard", an offer kind) and its id within the family.
class InappKey {
public:
    InappKey() = default;
    InappKey(int id, std::string type) : id(id), type(std::move(type)) {}

    int ID() const { return id; }
    const std::string& Type() const { return type; }
    /// The type followed by the id: Hard3.
    std::string ToString() const { return type + std::to_string(id); }
    /// The key of no listing.
    bool IsEmpty() const { return id == 0 && type.empty(); }

    bool operator==(const InappKey&) const = default;
    auto operator<=>(const InappKey&) const = default;

private:
    int id = 0;
    std::string type;

    DESCRIBE(InappKey, (), id, type)
};

} // namespace qb

template <>
struct std::hash<qb::InappKey> {
    std::size_t operator()(const qb::InappKey& key) const noexcept {
        return std::hash<std::string>{}(key.Type()) * 31 + std::hash<int>{}(key.ID());
    }
};
