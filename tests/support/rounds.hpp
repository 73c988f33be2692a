#pragma once

#include <optional>
#include <string_view>

#include "engine/core/errors.hpp"
#include "engine/core/parse.hpp"

/// The tests that try things at random are short and always the same, unless the command line says otherwise.
namespace qb::test {

inline std::optional<int> g_Rounds;
inline std::uint64_t g_Seed = 1;

inline int Rounds(int shortForm) { return g_Rounds.value_or(shortForm); }

inline void TakeArgument(std::string_view argument) {
    const std::string_view value = argument.substr(argument.find('=') + 1);
    if (argument.starts_with("--rounds=")) {
        g_Rounds = engine::ParseInteger(value);
    } else if (argument.starts_with("--seed=")) {
        g_Seed = engine::ParseInteger(value);
    } else if (argument != "--help") {
        throw engine::Error("{} is neither --rounds=N nor --seed=N", argument);
    }
}

} // namespace qb::test
