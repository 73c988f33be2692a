/*
 * Picks an index in proportion to its weight, with one draw against a running sum for floats and a
 * draw per element for ints.
 */
#include "framework/util/weights.hpp"

#include <numeric>

namespace qb::Weights {

std::size_t PickIndex(std::span<const float> weights) {
    if (weights.empty()) throw Error("there is nothing to choose from");
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (total == 0) return Random::Range(0, static_cast<int>(weights.size()));

    // Rounding may leave the draw at the total; the last element that has a chance takes it.
    const float draw = Random::Range(0.0f, total);
    std::size_t chosen = 0;
    float sum = 0;
    // With weights 1, 0, 3 and a draw of 1, the sum reaches 1 at index 0, index 1 has no chance,
    // and index 2 is chosen.
    for (std::size_t i = 0; i < weights.size() && sum <= draw; ++i) {
        if (weights[i] > 0) chosen = i;
        sum += weights[i];
    }
    return chosen;
}

int GetRandomWeightedIndex(const std::vector<int>& weights) {
    const int last = static_cast<int>(weights.size()) - 1;
    int remaining = std::accumulate(weights.begin(), weights.end(), 0, SaturatingAdd);
    // Weights 2, 3, 5 give index 0 a chance of 2 in 10, then index 1 one of 3 in 8, and otherwise
    // index 2.
    for (int i = 0; i < last; ++i) {
        if (Random::Range(0, remaining) < weights[i]) return i;
        remaining -= weights[i];
    }
    return last;
}

} // namespace qb::Weights
