#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "content/csv/number_range.hpp"

namespace qb {

/// A key of the constants or the flags that the game reads, and what its value may be.
struct ConstantRange {
    enum class Kind { Whole, Fraction, Flag, Text };

    std::string_view key;
    Kind kind = Kind::Whole;
    /// For a whole number or a fraction.
    Range range = Ranges::kAtLeast0;
};

namespace ConstantRanges {

/// Every key that the game reads from the constants and the flags, each with its range.
std::span<const ConstantRange> All();
/// The declaration of a key; none for a key that the game does not read.
const ConstantRange* Find(std::string_view key);

} // namespace ConstantRanges
} // namespace qb
