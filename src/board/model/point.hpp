#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <compare>
#include <cstdlib>
#include <string>

#include "framework/prelude.hpp"

namespace qb {

/// The address of a cell: columns grow to the right, rows upward. Points order by column, then by row.
struct Point {
    int x = 0;
    int y = 0;

    static const Point Zero, One, Up, Down, Right, Left;

    Point Add(int dx, int dy) const { return {x + dx, y + dy}; }
    Point AddX(int dx) const { return Add(dx, 0); }
    Point AddY(int dy) const { return Add(0, dy); }
    /// The upper right cell of a block of this size whose lower left cell is this one.
    Point AddSize(Point size) const { return Add(size.x - 1, size.y - 1); }
    Point DistanceTo(Point target) const { return target - *this; }
    /// The number of steps to the target.
    int Distance(Point target, bool useDiagonal) const {
        const int dx = std::abs(target.x - x);
        const int dy = std::abs(target.y - y);
        return useDiagonal ? std::max(dx, dy) : dx + dy;
    }

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(Point other) const { return {x * other.x, y * other.y}; }
    Point operator/(Point other) const { return {x / other.x, y / other.y}; }
    Point operator*(int factor) const { return {x * factor, y * factor}; }
    Point operator/(int divisor) const { return {x / divisor, y / divisor}; }
    auto operator<=>(const Point&) const = default;

    Vec2 ToVec2() const { return {x, y}; }
    std::string ToString() const { return fmt::format("[{}:{}]", x, y); }

    DESCRIBE(Point, (), x, y)
};

inline constexpr Point Point::Zero{0, 0}, Point::One{1, 1};
inline constexpr Point Point::Up{0, 1}, Point::Down{0, -1}, Point::Right{1, 0}, Point::Left{-1, 0};

/// Something that stands on a cell.
class IHasCoordinates {
public:
    virtual Point Coordinates() const = 0;

protected:
    ~IHasCoordinates() = default;
};

} // namespace qb
