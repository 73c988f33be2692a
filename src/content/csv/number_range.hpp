#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace qb {

/// The values that a number of a sheet may take. Every number is finite and within its type; its range, declared
/// beside the field or the constant that keeps it, narrows that to what makes sense there.
struct Range {
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    double least = -kInfinity;
    double most = kInfinity;
    /// The least itself is out: a period of 0 never ends.
    bool aboveLeast = false;

    static constexpr Range Any() { return {}; }
    static constexpr Range AtLeast(double least) { return {least, kInfinity, false}; }
    static constexpr Range Above(double least) { return {least, kInfinity, true}; }
    static constexpr Range Between(double least, double most) { return {least, most, false}; }

    bool Holds(double value) const {
        return value == value && (aboveLeast ? value > least : value >= least) && value <= most;
    }
    /// "at least 0", "above 0", "from 0 to 1".
    std::string Name() const;
};

/// The range of a field of a record that is read from a sheet by its description, declared beside the field. Every
/// number of such a record has one:
///     static constexpr FieldRange kRanges[] = {{"price", Ranges::kAtLeast0}};
struct FieldRange {
    std::string_view field;
    Range range;
};

/// The ranges that most numbers share.
namespace Ranges {

/// A count, an amount, a price, a weight, a level, a length of time: nothing less than none.
inline constexpr Range kAtLeast0 = Range::AtLeast(0);
/// A period, a step or a most that a refill reaches: 0 would never end or never move.
inline constexpr Range kAbove0 = Range::Above(0);
/// A switch: 0 off, 1 on.
inline constexpr Range kSwitch = Range::Between(0, 1);
/// A share of a hundred, such as a discount.
inline constexpr Range kPercent = Range::Between(0, 100);
/// A chance or a share of one.
inline constexpr Range kShare = Range::Between(0, 1);

} // namespace Ranges
} // namespace qb
