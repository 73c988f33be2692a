#pragma once

#include "framework/prelude.hpp"

namespace qb {

enum class FilterType { White, Black };
DESCRIBE_ENUM(FilterType, White, Black)

/// Values that are allowed (white) or refused (black).
template <class T>
struct FilterNode {
    FilterType type = FilterType::White;
    std::vector<T> list;

    /// Blocks nothing.
    static FilterNode Empty() { return {FilterType::Black, {}}; }
    /// Blocks everything.
    static FilterNode Full() { return {FilterType::White, {}}; }

    bool IsBlocks(const T& value) const { return (std::ranges::find(list, value) != list.end()) == IsBlack(); }
    bool IsAllows(const T& value) const { return !IsBlocks(value); }
    bool IsWhite() const { return type == FilterType::White; }
    bool IsBlack() const { return type == FilterType::Black; }
};

/// Kept items stay in their order. With no nodes, or an empty list, all are kept.
namespace ListFilter {

/// Keeps what matches a white value and no black one; so black nodes alone keep nothing.
template <class T, class D, class Comparer = std::equal_to<>>
std::vector<T> FilterOut(std::vector<T> toFilter, const std::vector<FilterNode<D>>& nodes, Comparer comparer = {}) {
    if (nodes.empty()) return toFilter;
    const auto isListed = [&](const T& item, FilterType type) {
        return std::ranges::any_of(nodes, [&](const FilterNode<D>& node) {
            return node.type == type &&
                   std::ranges::any_of(node.list, [&](const D& value) { return comparer(item, value); });
        });
    };
    std::erase_if(toFilter, [&](const T& item) {
        return !isListed(item, FilterType::White) || isListed(item, FilterType::Black);
    });
    return toFilter;
}

template <class T>
std::vector<T> FilterOut(std::vector<T> toFilter, FilterType blockType, const std::vector<T>& blockList) {
    if (blockList.empty()) return toFilter;
    const FilterNode<T> filter{blockType, blockList};
    std::erase_if(toFilter, [&](const T& item) { return filter.IsBlocks(item); });
    return toFilter;
}

template <class T>
std::vector<T> FilterOutWhite(std::vector<T> toFilter, const std::vector<T>& blockList) {
    return FilterOut(std::move(toFilter), FilterType::White, blockList);
}

template <class T>
std::vector<T> FilterOutBlack(std::vector<T> toFilter, const std::vector<T>& blockList) {
    return FilterOut(std::move(toFilter), FilterType::Black, blockList);
}

} // namespace ListFilter
} // namespace qb
