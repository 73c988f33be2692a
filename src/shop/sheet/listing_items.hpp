#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <functional>

#include "board/model/gi_config_provider.hpp"
#include "board/model/gi_data.hpp"
#include "framework/util/weights.hpp"

namespace qb {

/// A row of a shop table that names an item which does not exist: the table's title and the key.
struct UnknownItem {
    std::string table;
    GIKey key;
};

/// The items that the rows of the shop's tables name, found through the row types' descriptions: an item field, and
/// the items of the described fields, lists and weighted entries within a row. A new table's row type needs nothing
/// here; its fields are enough.
namespace ListingItems {

/// Whether an item of this key exists; the game asks its item types, the content check the items sheet.
using Exists = std::function<bool(const GIKey&)>;
/// The game's answer: its item types hold the key.
inline bool ExistsInGame(const GIKey& key) { return GIConfigProvider::GetConfig(key) != nullptr; }

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsPointer = false;
template <class T>
inline constexpr bool kIsPointer<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool kIsWeighted = false;
template <class T>
inline constexpr bool kIsWeighted<WeightNode<T>> = true;

/// Calls `visit` with the key of every item that `field` names, in the order of the fields.
template <class Field, class Visit>
void ForEach(const Field& field, const Visit& visit) {
    if constexpr (std::same_as<Field, std::shared_ptr<GIData>>) {
        if (field) visit(field->key);
    } else if constexpr (kIsList<Field>) {
        for (const auto& each : field) ForEach(each, visit);
    } else if constexpr (kIsPointer<Field>) {
        if (field) ForEach(*field, visit);
    } else if constexpr (kIsWeighted<Field>) {
        ForEach(field.value, visit);
    } else if constexpr (boost::describe::has_describe_members<Field>::value) {
        using Members = boost::describe::describe_members<Field, boost::describe::mod_any_access>;
        boost::mp11::mp_for_each<Members>([&](auto member) { ForEach(field.*member.pointer, visit); });
    }
}

/// The first item of the row that does not exist, if any.
template <class Row>
std::optional<GIKey> FirstUnknown(const Row& row, const Exists& exists) {
    std::optional<GIKey> unknown;
    ForEach(row, [&](const GIKey& key) {
        if (!unknown && !exists(key)) unknown = key;
    });
    return unknown;
}

/// Leaves out of the first `checked` rows each one that names an item which does not exist, so that no listing takes
/// a payment for nothing. Gives what it left out, in row order.
template <class Row>
std::vector<UnknownItem> LeaveOutUnknown(std::vector<Row>& rows, std::string_view table, const Exists& exists,
                                         std::size_t checked = SIZE_MAX) {
    std::vector<UnknownItem> leftOut;
    std::vector<Row> kept;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto unknown = i < checked ? FirstUnknown(rows[i], exists) : std::nullopt;
        if (unknown) {
            leftOut.push_back({std::string(table), *unknown});
        } else {
            kept.push_back(std::move(rows[i]));
        }
    }
    rows = std::move(kept);
    return leftOut;
}

} // namespace ListingItems
} // namespace qb
