/*
 * Small templates for bounds-checked access to lists, copies of matrix rows and columns, and a
 * random pick. TryGetElement answers a bad index with an empty optional, while the matrix
 * functions and GetRandom go through at(), which throws.
 */
#pragma once

#include "framework/prelude.hpp"

namespace qb {

namespace ArrayExtentions {

template <class List>
bool ValidateIndex(const List& list, int index) {
    // The signed size lets a negative index be compared, and refused, without conversion.
    return index >= 0 && index < std::ssize(list);
}

template <class List>
std::optional<typename List::value_type> TryGetElement(const List& list, int index) {
    if (!ValidateIndex(list, index)) return std::nullopt;
    return *std::next(list.begin(), index);
}

// A matrix is a list of rows.
template <class T>
std::vector<T> GetRow(const std::vector<std::vector<T>>& matrix, int row) {
    return matrix.at(row);
}
template <class T>
std::vector<T> GetColumn(const std::vector<std::vector<T>>& matrix, int column) {
    std::vector<T> cells;
    // A row too short for the column throws, so no partial column is returned.
    for (const auto& row : matrix) cells.push_back(row.at(column));
    return cells;
}

} // namespace ArrayExtentions

namespace IListExtensions {

/// Throws for an empty list.
template <class List>
typename List::value_type GetRandom(const List& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

using Random::Shuffle;

} // namespace IListExtensions
} // namespace qb
