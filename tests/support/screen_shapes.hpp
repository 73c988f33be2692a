#pragma once

#include <gtest/gtest.h>

#include <tuple>

#include "board/model/point.hpp"
#include "drive/driver.hpp"

namespace qb::test {

/// A window's size and the game's language: what a layout test runs over.
using WindowShape = std::tuple<Point, const char*>;

/// The 4:3, 16:9 and 21:9 windows that the game is laid out for, each in both languages.
inline auto EveryShapeInBothLanguages() {
    return testing::Combine(testing::Values(Point{1440, 1080}, Point{1920, 1080}, Point{2520, 1080}),
                            testing::Values("en", "ru"));
}

/// "1440x1080_ru".
inline std::string ShapeName(const testing::TestParamInfo<WindowShape>& info) {
    const Point size = std::get<0>(info.param);
    return fmt::format("{}x{}_{}", size.x, size.y, std::get<1>(info.param));
}

/// The next start opens the game's window in that shape and language.
inline void UseShape(Driver& game, const WindowShape& shape) {
    const auto& [size, language] = shape;
    game.options.width = size.x;
    game.options.height = size.y;
    game.options.setup.settings.language = language;
}

} // namespace qb::test
